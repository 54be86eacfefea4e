// libFuzzer target: any bytes through load -> write -> load must not crash, and the second
// save must give the bytes of the first (a normalized area is a fixed point); the area check
// must run through whatever was read.

#include "core/check/AreaCheck.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string normalizeArea(std::string_view raw) {
    area::AreaModel model;
    area::readArea(area::normalizeAreaText(raw), model);
    model.sortByVnumText();
    return area::writeArea(model, area::LineEnds::Dos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view raw(reinterpret_cast<const char*>(data), size);

    std::string once = normalizeArea(raw);
    if (area::normalizeAreaText(once) != once)
        std::abort(); // the writer wrote a line the loader would change
    if (normalizeArea(once) != once)
        std::abort(); // a second save differs from the first

    // The text editor path reads text as it stands; the readers also take raw text.
    area::AreaModel model;
    area::replaceAreaFromText(raw, model);
    area::AreaModel rawModel;
    area::readArea(raw, rawModel);
    area::writeArea(rawModel, area::LineEnds::Unix);

    // The area check, with the line index over the text the model came from.
    std::string text = area::normalizeAreaText(raw);
    area::AreaModel checked;
    area::readArea(text, checked);
    checked.sortByVnumText();
    area::checkArea({checked, text});
    return 0;
}
