#include "core/convert/Conversion.h"

namespace area {

WorldConversionResult convertWorld(const std::string&, const std::string&,
                                   const WorldConversionOptions&, const ConversionProgress&,
                                   const std::atomic<bool>*) {
    WorldConversionResult result;
    result.error = "conversion is not built yet";
    return result;
}

std::string worldSummary(const WorldConversionResult& result, std::size_t) {
    return result.error;
}

} // namespace area
