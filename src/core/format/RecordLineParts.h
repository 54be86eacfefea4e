#pragma once

// Which line of its record a kept line is (KeptLine::part): the reader that keeps it and the
// writer that writes it back in its place agree on these.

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

} // namespace area::detail
