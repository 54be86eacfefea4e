#include "core/convert/Conversion.h"

namespace area {

ConversionResult convertArea(std::string_view, Dialect dialect) {
    ConversionResult result;
    result.report.dialect = dialect;
    if (dialect == Dialect::Native) {
        result.error = "already in this game's format";
        return result;
    }
    result.error = "conversion is not built yet";
    return result;
}

} // namespace area
