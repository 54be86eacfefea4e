// libFuzzer target: any bytes converted under every dialect must not crash or hang; what
// converts must be written in this game's format that reads back with nothing unread, and the
// same bytes must convert to the same text again.

#include "core/convert/Conversion.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    area::detectDialect(raw);
    for (area::Dialect dialect :
         {area::Dialect::Rom, area::Dialect::Merc, area::Dialect::RomOrMerc, area::Dialect::Smaug,
          area::Dialect::SmaugVariant, area::Dialect::SmaugFuss, area::Dialect::Undetermined}) {
        area::ConversionResult result = area::convertArea(raw, dialect);
        area::reportToJson(result.report);
        area::reportSummary(result.report);
        if (!result.ok)
            continue;
        const std::string written = area::writeArea(result.model, area::LineEnds::Dos);
        area::AreaModel reread;
        if (area::readArea(written, reread).hasUnreadContent())
            std::abort(); // the converted area holds something its own reader cannot take
        area::ConversionResult again = area::convertArea(raw, dialect);
        if (area::writeArea(again.model, area::LineEnds::Dos) != written)
            std::abort(); // converting twice gave different text
    }
    return 0;
}
