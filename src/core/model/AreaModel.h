#pragma once

// The one in-memory area. Fields hold the exact text that stands in the file
// (a vnum is its decimal text); flag sets carry a numeric shadow beside the text.
// Text is raw bytes (Windows-1252); multi-line texts separate lines with CR LF.

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace area {

// Lines of the file that no field takes, kept byte for byte (each line ending in CR LF) and
// written back where they stood: after `after` of their holder's own parts (a room's exits
// and extra descriptions, a mobile reset's equipment, a section's shops...).
struct UnreadLines {
    std::size_t after = 0;
    std::string text;
    bool operator==(const UnreadLines&) const = default;
};

// A whole record a section reader could not read (a mobile of another layout), or lines
// between records, kept after the record of vnum `afterVnum` ("" for the section's start).
struct KeptRecord {
    std::string afterVnum;
    std::string text;
    int blankLinesBefore = -1; // as for Mobile
    bool operator==(const KeptRecord&) const = default;
};

// A section the reader does not know (or a second copy of one it knows, or lines between
// sections), kept after the known section `afterSection` ("" for the file's start, "#$" for
// after the end line).
struct KeptSection {
    std::string afterSection;
    std::string text;
    bool operator==(const KeptSection&) const = default;
};

// The known sections a file held. A save writes a section the file lacked only once the
// builder has put something in it, so a file opened and saved comes back as it was; an area
// not read from a file (File > New) gets every section the game expects.
struct FileSections {
    bool fromFile = false;
    bool areaHeader = false;
    bool areaData = false;
    bool helps = false;
    bool mobiles = false;
    bool objects = false;
    bool rooms = false;
    bool resets = false;
    bool shops = false;
    bool specials = false;
    bool endLine = false; // "#$"
    // Blank lines the file had before the "#0" that ends the mobiles, objects and rooms.
    int blankLinesEndingMobiles = 0;
    int blankLinesEndingObjects = 0;
    int blankLinesEndingRooms = 0;
    bool operator==(const FileSections&) const = default;
};

struct AreaHeader {
    std::string levelRange;
    std::string creator;
    std::string name;

    bool operator==(const AreaHeader&) const = default;
};

struct AreaData {
    std::string planeNumber;
    std::string areaFlags;
    std::string dumpRoom;
    std::string jailRoom;
    std::string deathRow;
    std::string executioner;
    std::string justiceFactor;
    std::string seekerCondition;
    std::string seekerCommand;
    std::string seekerMob;
    std::string seekerRoom;
    std::string seekerText;

    bool operator==(const AreaData&) const = default;
};

struct HelpEntry {
    std::string level;
    int levelValue = 0;
    std::string keywords;
    std::string text;

    bool operator==(const HelpEntry&) const = default;
};

struct Mobile {
    std::string vnum;
    std::string keywords;
    std::string shortDescription;
    std::string longDescription;
    std::string description;
    std::string actFlags;
    double actBits = 0;
    std::string affectFlags;
    double affectBits = 0;
    std::string alignment;
    std::string level;
    std::string sex;
    int race = 24;
    int class_ = 3;
    std::string legendTeam;
    int spawnConditionIndex = -1;
    int spawnTypeIndex = -1;
    std::string spawnCondition;
    std::string spawnType;
    std::string spawnVnum;
    std::string spawnRoom;
    std::string spawnMessage;
    // Lines of the record no field takes, and the record as read when writing it would not
    // give the same text: written back as is while the fields are still what it reads as.
    std::vector<UnreadLines> unread{};
    std::string source{};
    // Blank lines that stood before the record in its section, written back as they were;
    // -1 for a record the builder added (the writer's own spacing).
    int blankLinesBefore = -1;

    bool operator==(const Mobile&) const = default;
};

struct ExtraDescription {
    std::string keywords;
    std::string description;

    bool operator==(const ExtraDescription&) const = default;
};

struct Apply {
    std::string location;
    std::string modifier;

    bool operator==(const Apply&) const = default;
};

struct Object {
    std::string vnum;
    std::string keywords;
    std::string shortDescription;
    std::string longDescription;
    std::string actionDescription;
    std::string itemType;
    std::string extraFlags;
    std::string wearFlags;
    std::array<std::string, 4> values;
    std::string weight;
    std::string worth;
    std::string quality;
    std::vector<ExtraDescription> extraDescriptions;
    std::vector<Apply> applies;
    // Lines of the record no field takes, and the record as read when writing it would not
    // give the same text: written back as is while the fields are still what it reads as.
    std::vector<UnreadLines> unread{};
    std::string source{};
    int blankLinesBefore = -1; // as for Mobile

    bool operator==(const Object&) const = default;
};

inline constexpr int kDirectionCount = 6; // north, east, south, west, up, down

struct Exit {
    std::string description;
    std::string keywords;
    std::string lockState;
    std::string keyVnum;
    std::string toRoom;

    bool inUse() const { return !toRoom.empty(); }

    bool operator==(const Exit&) const = default;
};

// The six exit slots of a room, used like an array of six exits. Most rooms use two or three
// slots, so a slot's record is only allocated when it is written through; reading an unused
// slot gives an empty exit. This keeps a large area's rooms at a third of their size.
class ExitSlots {
  public:
    ExitSlots() = default;
    ExitSlots(const ExitSlots& other) {
        for (std::size_t d = 0; d < size(); ++d)
            if (other.slots_[d])
                slots_[d] = std::make_unique<Exit>(*other.slots_[d]);
    }
    ExitSlots& operator=(const ExitSlots& other) {
        if (this != &other) {
            ExitSlots copy(other);
            slots_ = std::move(copy.slots_);
        }
        return *this;
    }
    ExitSlots(ExitSlots&&) noexcept = default;
    ExitSlots& operator=(ExitSlots&&) noexcept = default;

    static constexpr std::size_t size() { return kDirectionCount; }

    // Slots compare by what they hold: a slot never written equals one holding an empty exit.
    bool operator==(const ExitSlots& other) const {
        for (std::size_t d = 0; d < size(); ++d)
            if (!((*this)[d] == other[d]))
                return false;
        return true;
    }

    Exit& operator[](std::size_t direction) {
        std::unique_ptr<Exit>& slot = slots_[direction];
        if (!slot)
            slot = std::make_unique<Exit>();
        return *slot;
    }
    const Exit& operator[](std::size_t direction) const {
        return slots_[direction] ? *slots_[direction] : empty();
    }
    Exit& at(std::size_t direction) {
        check(direction);
        return (*this)[direction];
    }
    const Exit& at(std::size_t direction) const {
        check(direction);
        return (*this)[direction];
    }

    template <class Slots, class Value> class Iterator {
      public:
        Iterator(Slots* slots, std::size_t index) : slots_(slots), index_(index) {}
        Value& operator*() const { return (*slots_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

      private:
        Slots* slots_;
        std::size_t index_;
    };
    auto begin() { return Iterator<ExitSlots, Exit>(this, 0); }
    auto end() { return Iterator<ExitSlots, Exit>(this, size()); }
    auto begin() const { return Iterator<const ExitSlots, const Exit>(this, 0); }
    auto end() const { return Iterator<const ExitSlots, const Exit>(this, size()); }

  private:
    static const Exit& empty() {
        static const Exit none;
        return none;
    }
    static void check(std::size_t direction) {
        if (direction >= size())
            throw std::out_of_range("exit direction");
    }

    std::array<std::unique_ptr<Exit>, kDirectionCount> slots_;
};

inline constexpr const char* kPlaceholderRoomVnum = "xx";

struct Room {
    std::string vnum;
    std::string name;
    std::string description;
    std::string roomFlags;
    double roomFlagBits = 0;
    std::string sector;
    ExitSlots exits;
    std::vector<ExtraDescription> extraDescriptions;
    std::string alignmentRestriction; // empty: no restriction
    double alignmentRestrictionBits = 0;
    std::string classRestriction; // empty: no restriction
    double classRestrictionBits = 0;
    // Lines of the record no field takes, and the record as read when writing it would not
    // give the same text: written back as is while the fields are still what it reads as.
    std::vector<UnreadLines> unread{};
    std::string source{};
    int blankLinesBefore = -1; // as for Mobile

    bool operator==(const Room&) const = default;
};

struct EquipReset {
    std::string objVnum;
    std::string limit;
    std::string wearLocation;
    bool given = false; // G line (inventory) rather than E line (worn)
    // The line as read when the writer would write these fields another way (aligned
    // columns, related games' extra numbers); written back while the fields are unchanged.
    std::string line{};

    bool operator==(const EquipReset&) const = default;
};

struct MobReset {
    std::string mobVnum;
    std::string limit;
    std::string roomVnum;
    std::string comment;
    std::vector<EquipReset> equipment;
    // Lines under this mobile no field takes, placed among its equipment lines.
    std::vector<UnreadLines> unread{};
    std::string line{}; // as for EquipReset

    bool operator==(const MobReset&) const = default;
};

// O (object on the ground) and P (object in a container) lines share one shape.
struct GroundObjectReset {
    std::string objVnum;
    std::string targetVnum;
    std::string anchorMobVnum; // mobile of the nearest M line above, empty if none
    std::string comment;
    // The line as read when the writer would write these fields another way (aligned
    // columns, related games' extra numbers); written back while the fields are unchanged.
    std::string line{};
    // Set by the editor for a line it leaves without an anchor (a new one, or one whose level
    // mob was taken away): it is written after the last mobile's block, where the game
    // finds its container loaded. Only lines read before the first M line stay there.
    bool afterMobs = false;

    bool operator==(const GroundObjectReset&) const = default;
};
using ContainerReset = GroundObjectReset;

struct DoorReset {
    std::string roomVnum;
    std::string door;
    std::string state;
    std::string comment;
    // The line as read when the writer would write these fields another way (aligned
    // columns, related games' extra numbers); written back while the fields are unchanged.
    std::string line{};

    bool operator==(const DoorReset&) const = default;
};

struct RandomExitReset {
    std::string roomVnum;
    std::string exitCount;
    std::string comment;
    // The line as read when the writer would write these fields another way (aligned
    // columns, related games' extra numbers); written back while the fields are unchanged.
    std::string line{};

    bool operator==(const RandomExitReset&) const = default;
};

struct Shop {
    std::string keeperVnum;
    std::array<std::string, 5> buyTypes;
    std::string profitBuy;
    std::string profitSell;
    std::string openHour;
    std::string closeHour;

    bool operator==(const Shop&) const = default;
};

struct Special {
    std::string mobVnum;
    std::string specName;
    // The line as read when the writer would write these fields another way (aligned
    // columns, related games' extra numbers); written back while the fields are unchanged.
    std::string line{};

    bool operator==(const Special&) const = default;
};

struct AreaModel {
    AreaHeader header;
    AreaData areaData;
    std::vector<HelpEntry> helps;
    std::vector<Mobile> mobiles;
    std::vector<Object> objects;
    std::vector<Room> rooms;
    std::vector<MobReset> mobResets;
    std::vector<GroundObjectReset> groundObjectResets;
    std::vector<ContainerReset> containerResets;
    std::vector<DoorReset> doorResets;
    std::vector<RandomExitReset> randomExitResets;
    std::vector<Shop> shops;
    std::vector<Special> specials;

    // What the reader kept unread, to be written back where it stood.
    std::vector<KeptSection> keptSections;
    std::vector<KeptRecord> keptMobiles;
    std::vector<KeptRecord> keptObjects;
    std::vector<KeptRecord> keptRooms;
    std::vector<UnreadLines> unreadAreaDataLines; // before its closing S
    std::vector<UnreadLines> unreadResetLines;    // before the first M line
    std::vector<UnreadLines> unreadShopLines;     // after: shops read before them
    std::vector<UnreadLines> unreadSpecialLines;  // after: specials read before them
    FileSections fileSections;

    // Editor selection: index into the sequence, -1 for none.
    int currentRoom = -1;
    int currentMobile = -1;
    int currentObject = -1;
    int currentMobReset = -1;
    int currentGroundObjectReset = -1;
    int currentContainerReset = -1;
    int currentDoorReset = -1;
    int currentRandomExitReset = -1;

    // Every record and the selection.
    bool operator==(const AreaModel&) const = default;

    void clear();
    // File > New: an empty area holding only the placeholder room.
    void resetToNew();
    // Rooms, mobiles and objects in byte-wise vnum-text order; equal vnums keep their order.
    void sortByVnumText();
};

} // namespace area
