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
