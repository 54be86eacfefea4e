#pragma once

// The lines of a record that hold numbers, as the writer writes them. The reader builds the
// same lines from the fields it read, to tell whether writing them would lose something
// (KeptLine), and the writer names each line by its part so a kept line goes back in place.

#include "core/model/AreaModel.h"

#include <string>

namespace area::detail {

enum RecordLinePart : int {
    kMobileActLine = 1,
    kMobileLevelLine,
    kMobileSexLine,
    kMobileRaceLine,
    kMobileClassLine,
    kMobileLegendLine,
    kObjectTypeLine,
    kObjectValuesLine,
    kObjectWeightLine,
    kRoomFlagLine,
    kRoomAlignmentLine,
    kRoomClassLine,
    kRoomExitLine, // + the exit's direction
};

// The slots of a mobile's parts after its strings, in the order the writer puts them: lines
// kept among the parts go back after the slot of the furthest part read before them.
enum MobileSlot : std::size_t {
    kMobileDiceSlot = 1, // the dice and sex lines
    kMobileRaceSlot,
    kMobileClassSlot,
    kMobileLegendSlot,
    kMobileSpawnSlot,
};

// A room's exits take the slots 1 to kDirectionCount, one per direction, whether written or
// not; its other parts count on from there.
constexpr std::size_t kRoomExitSlots = kDirectionCount;

// An object's quality is written after all its other parts: a line kept after it goes back
// after the quality's slot, even when more descriptions or applies followed it in the file.
constexpr std::size_t kObjectQualitySlot = std::size_t(1) << 30;

// An empty number is written "0": the game reads numbers between runs of blanks, so an empty
// one would shift the numbers after it.
std::string mobileActLine(const Mobile& mob);
std::string mobileLevelLine(const Mobile& mob);
std::string mobileSexLine(const Mobile& mob);
std::string objectTypeLine(const Object& obj);
std::string objectValuesLine(const Object& obj);
std::string objectWeightLine(const Object& obj);
std::string roomFlagLine(const Room& room);
std::string exitLine(const Exit& exit);

} // namespace area::detail
