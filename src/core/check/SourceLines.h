#pragma once

// Where the records of an area stand in its file text. The model keeps no line numbers, so
// the check builds this small index when the text is at hand: rooms, mobiles and objects by
// vnum (the n-th record of a vnum in the model is the n-th in the file: the vnum sort keeps
// the order of equal vnums), the rest by position, as the reader takes them.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace area {

class SourceLines {
  public:
    // No text: every line is unknown (0).
    SourceLines() = default;
    // `text` is the normalized text the model was read from; it must outlive the index.
    explicit SourceLines(std::string_view text);

    // Where one room, mobile or object stands in the file.
    struct Record {
        std::string_view vnum;
        std::size_t line = 0;
        std::size_t exitsAt = 0; // index of its six exit lines (rooms only)
        std::string_view text{}; // from its "#vnum" line to the next record
    };
    enum class Kind { Room, Mobile, Object };
    // The `occurrence`-th record with that vnum (0 for the first), null when the file has none.
    // `previous`, the record found for the record before in the model, makes the lookup one
    // step when the model is in the file's vnum order.
    const Record* record(Kind kind, std::string_view vnum, std::size_t occurrence,
                         const Record* previous = nullptr) const;
    // A room's "D<direction>" line, or the room's line when it has none.
    std::size_t exitLine(const Record& room, int direction) const;

    bool known() const { return !text_.empty(); }
    std::string_view text() const { return text_; }

    // Lines by position in the model's sequence of that kind.
    std::size_t mobReset(std::size_t position) const;
    std::size_t equipReset(std::size_t mobReset, std::size_t equipment) const;
    std::size_t groundObjectReset(std::size_t position) const { return at(groundLines_, position); }
    std::size_t containerReset(std::size_t position) const { return at(containerLines_, position); }
    std::size_t doorReset(std::size_t position) const { return at(doorLines_, position); }
    std::size_t randomExitReset(std::size_t position) const { return at(randomLines_, position); }
    std::size_t shop(std::size_t position) const { return at(shopLines_, position); }
    std::size_t special(std::size_t position) const { return at(specialLines_, position); }
    std::size_t help(std::size_t position) const { return at(helpLines_, position); }

  private:
    static std::size_t at(const std::vector<std::size_t>& lines, std::size_t position) {
        return position < lines.size() ? lines[position] : 0;
    }
    static const Record* find(const std::vector<Record>& records, std::string_view vnum,
                              std::size_t occurrence);
    const std::vector<Record>& records(Kind kind) const;

    class Walk;
    void addRoom(const std::vector<std::string_view>& lines, std::size_t line);
    void addResetLine(std::string_view line, std::size_t number);

    std::string_view text_;
    std::vector<Record> rooms_, mobiles_, objects_; // sorted by vnum text, stable
    std::vector<std::array<std::size_t, 6>> exitLines_;
    std::vector<std::size_t> mobLines_;
    std::vector<std::vector<std::size_t>> equipLines_;
    std::vector<std::size_t> groundLines_, containerLines_, doorLines_, randomLines_;
    std::vector<std::size_t> shopLines_, specialLines_, helpLines_;
};

} // namespace area
