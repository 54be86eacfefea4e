#pragma once

// Helpers for the conversion tests: records by vnum and report entries by what they say.

#include "core/convert/Conversion.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace area::testing {

template <class Records> const auto* byVnum(const Records& records, std::string_view vnum) {
    for (const auto& r : records)
        if (r.vnum == vnum)
            return &r;
    return static_cast<const typename Records::value_type*>(nullptr);
}

// An entry of that action about that record whose field and value hold the given texts.
inline bool hasEntry(const ConversionReport& report, ReportAction action, ConvertedKind kind,
                     std::string_view vnum, std::string_view field, std::string_view value = {}) {
    for (const ReportEntry& e : report.entries)
        if (e.action == action && e.kind == kind && e.vnum == vnum &&
            e.field.find(field) != std::string::npos && e.value.find(value) != std::string::npos)
            return true;
    return false;
}

// Converts text that must convert.
inline ConversionResult converted(std::string_view text, Dialect dialect) {
    ConversionResult r = convertArea(text, dialect);
    EXPECT_TRUE(r.ok) << r.error;
    return r;
}

} // namespace area::testing
