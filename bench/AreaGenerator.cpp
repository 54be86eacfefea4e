/*
 * Builds the text of a synthetic area by appending each section in a fixed order to one string,
 * with Random supplying word choices and some numbers. Writer sizes the mobile and object lists
 * from the room count, and the resets, shops and specials refer back to those vnums. Every draw
 * advances the single generator, so adding or removing one draw changes all later text for the
 * same seed.
 */
#include "AreaGenerator.h"

#include <array>
#include <cstdint>

namespace area::bench {

namespace {

// Small deterministic generator, so that runs compare like with like.
class Random {
  public:
    // The multiply and add wrap in unsigned 32-bit arithmetic before the result is widened into
    // the 64-bit state.
    explicit Random(unsigned seed) : state_(seed * 2654435761u + 1) {}
    // A 64-bit xorshift step with shifts 13, 7 and 17; the value returned is bits 11 to 42 of the
    // new state.
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>(state_ >> 11);
    }
    // n must not be zero, since the result is a remainder of division by n.
    std::size_t below(std::size_t n) { return next() % n; }

  private:
    std::uint64_t state_;
};

constexpr std::array<const char*, 16> kWords = {
    "ancient", "stone",  "corridor", "torch",  "shadow", "moss",     "wooden", "door",
    "quiet",   "forest", "river",    "market", "tower",  "crumbled", "silver", "banner"};

const char* const kCrLf = "\r\n";

class Writer {
  public:
    // For example, 100000 rooms give 25001 mobiles and 25001 objects. The +1 keeps both counts
    // non-zero, which the remainders taken in resets() depend on. The reservation is a size guess
    // that spares the string repeated growth.
    Writer(std::size_t rooms, unsigned seed) : rooms_(rooms), random_(seed) {
        mobiles_ = rooms / 4 + 1;
        objects_ = rooms / 4 + 1;
        out_.reserve(rooms * 540 + 4096);
    }

    // out_ is moved out at the end, so a second call would build on a moved-from string.
    std::string run() {
        header();
        helps();
        mobiles();
        objects();
        roomsSection();
        resets();
        shops();
        specials();
        line("#$");
        return std::move(out_);
    }

  private:
    // With at most 100000 rooms, the vnum ranges of rooms, mobiles and objects stay apart. A
    // larger area would run room vnums into the mobile range.
    static constexpr std::size_t kRoomBase = 100000;
    static constexpr std::size_t kMobileBase = 200000;
    static constexpr std::size_t kObjectBase = 300000;

    void line(std::string_view text) {
        out_ += text;
        out_ += kCrLf;
    }
    void number(std::size_t n) { out_ += std::to_string(n); }
    void words(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (i)
                out_ += ' ';
            out_ += kWords[random_.below(kWords.size())];
        }
    }
    // Each line is "The", seven random words and a full stop.
    void sentenceLines(std::size_t lines) {
        for (std::size_t l = 0; l < lines; ++l) {
            out_ += "The ";
            words(7);
            out_ += '.';
            out_ += kCrLf;
        }
    }
    std::size_t roomVnum(std::size_t i) const { return kRoomBase + i; }

    void header() {
        line("#AREA {1 50} Bench   Generated Area~");
        line("");
        line("#AREADATA");
        line("P 1");
        line("F 0");
        // Names the first two room vnums, 100000 and 100001.
        out_ += "O " + std::to_string(roomVnum(0)) + " " + std::to_string(roomVnum(1)) +
                " -1 -1 -1\r\n";
        line("S");
        line("");
    }

    void helps() {
        line("#HELPS");
        for (int i = 0; i < 3; ++i) {
            out_ += "0 BENCHHELP" + std::to_string(i) + "~\r\n";
            sentenceLines(3);
            line("~");
        }
        line("0$~");
        line("");
    }

    void mobiles() {
        line("#MOBILES");
        for (std::size_t i = 0; i < mobiles_; ++i) {
            out_ += '#';
            number(kMobileBase + i);
            out_ += kCrLf;
            words(2);
            out_ += " guard~\r\n";
            out_ += "a ";
            words(1);
            out_ += " guard~\r\n";
            sentenceLines(1);
            line("~");
            sentenceLines(3);
            line("~");
            // The flag fields vary with the index: every third mobile and every fifth mobile get
            // different values.
            out_ += (i % 3 == 0) ? "1|2|64" : "1|512";
            out_ += (i % 5 == 0) ? " 32|128 " : " 0 ";
            number(random_.below(2000));
            out_ += " S\r\n";
            number(1 + random_.below(60));
            out_ += " 0 0\r\n";
            line("0d0+0 0d0+0 0 0");
            out_ += "0 0 ";
            number(random_.below(3));
            out_ += kCrLf;
            out_ += "R ";
            number(random_.below(60));
            out_ += "\r\nC ";
            number(random_.below(24));
            out_ += kCrLf;
            if (i % 7 == 0)
                line("L 1");
            line("");
        }
        line("#0");
        line("");
    }

    void objects() {
        line("#OBJECTS");
        for (std::size_t i = 0; i < objects_; ++i) {
            out_ += '#';
            number(kObjectBase + i);
            out_ += kCrLf;
            words(2);
            out_ += " sword~\r\n";
            out_ += "a ";
            words(1);
            out_ += " sword~\r\n";
            out_ += "Here lies a sword of ";
            words(2);
            out_ += ".~\r\n";
            line("~");
            // Odd and even objects alternate between two value lines.
            line(i % 2 ? "5 1|64 1|8192" : "9 0 1|8");
            line("0 2 6 3");
            out_ += std::to_string(1 + random_.below(20)) + " " +
                    std::to_string(random_.below(5000)) + " 0\r\n";
            if (i % 4 == 0) {
                line("E");
                line("runes~");
                sentenceLines(1);
                line("~");
            }
            if (i % 3 == 0)
                line("A 18 2");
            line("");
        }
        line("#0");
        line("");
    }

    void exitLines(int direction, std::size_t to) {
        out_ += 'D';
        // The direction becomes a single digit, so it must be between 0 and 9.
        out_ += static_cast<char>('0' + direction);
        out_ += kCrLf;
        line("~");
        line("~");
        out_ += "0 0 ";
        number(to);
        out_ += kCrLf;
    }

    void roomsSection() {
        line("#ROOMS");
        // Rooms form a grid 100 wide: east/west and north/south neighbours.
        constexpr std::size_t kWidth = 100;
        // Example with 250 rooms: room 0 gets east 100001 and south 100100. Room 99 gets no east
        // exit, because 100 % 100 is 0. Rooms 200 to 249 get no south exit. Room 249 gets no east
        // exit, because 250 is not below rooms_.
        for (std::size_t i = 0; i < rooms_; ++i) {
            out_ += '#';
            number(roomVnum(i));
            out_ += kCrLf;
            out_ += "Room of the ";
            words(2);
            out_ += "~\r\n";
            sentenceLines(4);
            line("~");
            out_ += (i % 10 == 0) ? "0 8|1024 " : "0 0 ";
            number(random_.below(14));
            out_ += kCrLf;
            if (i >= kWidth)
                exitLines(0, roomVnum(i - kWidth));
            if ((i + 1) % kWidth && i + 1 < rooms_)
                exitLines(1, roomVnum(i + 1));
            if (i + kWidth < rooms_)
                exitLines(2, roomVnum(i + kWidth));
            if (i % kWidth)
                exitLines(3, roomVnum(i - 1));
            if (i % 20 == 0) {
                line("E");
                line("sign~");
                sentenceLines(1);
                line("~");
            }
            line("S");
        }
        line("#0");
        line("");
    }

    void resets() {
        line("#RESETS");
        // Each mobile is reset in a random room and equipped with the object of the same index.
        // Even mobiles are also given the next object, every third puts a further object in that
        // room, and every eleventh puts an object inside another. The remainders keep every object
        // vnum inside the object range.
        for (std::size_t m = 0; m < mobiles_; ++m) {
            std::size_t room = roomVnum(random_.below(rooms_));
            out_ += "M 0 " + std::to_string(kMobileBase + m) + " 1 " + std::to_string(room) +
                    " * a guard\r\n";
            out_ += "E 0 " + std::to_string(kObjectBase + m % objects_) + " 0 16\r\n";
            if (m % 2 == 0)
                out_ += "G 0 " + std::to_string(kObjectBase + (m + 1) % objects_) + " 0\r\n";
            if (m % 3 == 0)
                out_ += "O 0 " + std::to_string(kObjectBase + (m + 2) % objects_) + " 0 " +
                        std::to_string(room) + " * a sword\r\n";
            if (m % 11 == 0)
                out_ += "P 0 " + std::to_string(kObjectBase + (m + 3) % objects_) + " 0 " +
                        std::to_string(kObjectBase + m % objects_) + " * in a chest\r\n";
        }
        // Door resets go on every 50th room, starting at 100000. Random-exit resets go on every
        // 500th room, starting at room 25.
        for (std::size_t r = 0; r < rooms_; r += 50)
            out_ += "D 0 " + std::to_string(roomVnum(r)) + " 1 1 * a door\r\n";
        for (std::size_t r = 25; r < rooms_; r += 500)
            out_ += "R 0 " + std::to_string(roomVnum(r)) + " 4 * maze\r\n";
        line("S");
        line("");
    }

    void shops() {
        line("#SHOPS");
        // For 25001 mobiles this makes 626 shops, at mobiles 0, 40, … 25000.
        for (std::size_t m = 0; m < mobiles_; m += 40) {
            number(kMobileBase + m);
            out_ += kCrLf;
            line("5 9 0 0 0");
            line("150 50");
            line("0 23");
            line("");
        }
        line("0");
        line("");
    }

    void specials() {
        line("#SPECIALS");
        // For 25001 mobiles this makes 1001 specials, one for every 25th mobile.
        for (std::size_t m = 0; m < mobiles_; m += 25)
            out_ += "M " + std::to_string(kMobileBase + m) + " spec_guard\r\n";
        line("S");
        line("");
    }

    std::size_t rooms_;
    std::size_t mobiles_;
    std::size_t objects_;
    Random random_;
    std::string out_;
};

} // namespace

// Each call uses a fresh Writer and generator, so the same rooms and seed always give the same
// text.
std::string generateArea(std::size_t rooms, unsigned seed) {
    return Writer(rooms, seed).run();
}

} // namespace area::bench
