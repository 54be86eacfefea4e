// The conversion report's names, its text for a terminal and its JSON.

#include "core/convert/Conversion.h"

#include <cstdio>
#include <map>

namespace area {

namespace {

// Indexed by the numeric value of ConvertedKind, so the order here has to follow the enum's order;
// convertedKindName, plural and the summary lines all read it that way.
constexpr std::array<std::string_view, kConvertedKindCount> kKindNames = {
    "area", "help", "mobile", "object", "room", "reset", "shop", "special"};
// Same order as kKindNames; these are the JSON keys of the "records" object and the words used for
// counts other than one.
constexpr std::array<std::string_view, kConvertedKindCount> kKindPlurals = {
    "areas", "helps", "mobiles", "objects", "rooms", "resets", "shops", "specials"};

// The model's bytes are Windows-1252; JSON wants UTF-8. Bytes 0x80-0x9F that the code page
// leaves undefined go out as the control characters of the same number.
constexpr std::array<unsigned short, 32> kHigh = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

// Writes one code point as UTF-8 in one to three bytes, so it only handles values below 0x10000,
// which covers every byte value and every kHigh entry; e.g. 0xE9 gives C3 A9, and 0x20AC gives E2
// 82 AC.
void putCodePoint(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void putJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else if (c >= 0x80 && c < 0xA0) {
                putCodePoint(out, kHigh[c - 0x80]);
            } else {
                putCodePoint(out, c);
            }
        }
    }
    out += '"';
}

// Picks the singular name only for exactly one, e.g. 1 gives "1 room" while 0 gives "0 rooms".
std::string plural(std::size_t n, ConvertedKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return std::to_string(n) + " " + std::string(n == 1 ? kKindNames[i] : kKindPlurals[i]);
}

} // namespace

std::string_view convertedKindName(ConvertedKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

// Note breaks out of the switch to the final return, so Note and any value not listed both give
// "note".
std::string_view reportActionName(ReportAction action) {
    switch (action) {
    case ReportAction::Dropped:
        return "dropped";
    case ReportAction::Guessed:
        return "guessed";
    case ReportAction::Defaulted:
        return "defaulted";
    case ReportAction::Note:
        break;
    }
    return "note";
}

// A linear scan of every entry; reportSummary calls it once per action and kind, so a summary
// makes 4 × kConvertedKindCount passes over the entries.
std::size_t ConversionReport::countOf(ReportAction action, ConvertedKind kind) const {
    std::size_t n = 0;
    for (const ReportEntry& e : entries)
        if (e.action == action && e.kind == kind)
            ++n;
    return n;
}

// Builds "kind #vnum: field value: action (what)", leaving out the vnum, value and what parts with
// their separators when empty; help entries put a space before the vnum instead of '#'. E.g. an
// object with vnum "3001", field "wear", value "x", action Guessed, what "y" gives "object #3001:
// wear x: guessed (y)".
std::string reportEntryText(const ReportEntry& entry) {
    std::string out(convertedKindName(entry.kind));
    if (!entry.vnum.empty())
        out += (entry.kind == ConvertedKind::Help ? " " : " #") + entry.vnum;
    out += ": ";
    out += entry.field;
    if (!entry.value.empty())
        out += " " + entry.value;
    out += ": ";
    out += reportActionName(entry.action);
    if (!entry.what.empty())
        out += " (" + entry.what + ")";
    return out;
}

// Writes a fixed layout: source and dialect, a "records" object with read and converted counts for
// every kind including area, and an "entries" array in report order.
std::string reportToJson(const ConversionReport& report, std::string_view sourceName) {
    std::string out = "{\n  \"source\": ";
    putJsonString(out, sourceName);
    out += ",\n  \"dialect\": ";
    putJsonString(out, dialectName(report.dialect));
    out += ",\n  \"records\": {";
    for (std::size_t k = 0; k < kConvertedKindCount; ++k) {
        // The first member is preceded only by a newline; every later one by a comma and a
        // newline.
        out += k ? ",\n    " : "\n    ";
        putJsonString(out, kKindPlurals[k]);
        out += ": {\"read\": " + std::to_string(report.counts[k].read) +
               ", \"converted\": " + std::to_string(report.counts[k].converted) + "}";
    }
    out += "\n  },\n  \"entries\": [";
    bool first = true;
    for (const ReportEntry& e : report.entries) {
        out += first ? "\n    {" : ",\n    {";
        first = false;
        out += "\"action\": ";
        putJsonString(out, reportActionName(e.action));
        out += ", \"kind\": ";
        putJsonString(out, convertedKindName(e.kind));
        out += ", \"vnum\": ";
        putJsonString(out, e.vnum);
        out += ", \"field\": ";
        putJsonString(out, e.field);
        out += ", \"value\": ";
        putJsonString(out, e.value);
        out += ", \"what\": ";
        putJsonString(out, e.what);
        // A line of 0 is written as null rather than as a number.
        out += ", \"line\": " + (e.line ? std::to_string(e.line) : std::string("null")) + "}";
    }
    // With no entries the array closes at once as "[]"; otherwise the closing bracket goes on its
    // own line.
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

// The first line lists converted counts per kind, adding "(of N)" where read and converted differ,
// e.g. 5 mobiles converted of 6 read gives "5 mobiles (of 6)". Each action with entries then gets
// a line of per-kind counts using singular names, and at most detailLines entries follow, plus a
// count of the rest.
std::string reportSummary(const ConversionReport& report, std::size_t detailLines) {
    std::string out = "converted from " + std::string(dialectName(report.dialect)) + ":";
    bool any = false;
    // Starts at 1, so the area kind never appears here; kinds with nothing read and nothing
    // converted are skipped.
    for (std::size_t k = 1; k < kConvertedKindCount; ++k) {
        const KindCount& c = report.counts[k];
        if (!c.read && !c.converted)
            continue;
        out += any ? ", " : " ";
        any = true;
        out += plural(c.converted, static_cast<ConvertedKind>(k));
        if (c.read != c.converted)
            out += " (of " + std::to_string(c.read) + ")";
    }
    if (!any)
        out += " nothing";
    out += "\n";
    for (ReportAction action : {ReportAction::Dropped, ReportAction::Guessed,
                                ReportAction::Defaulted, ReportAction::Note}) {
        std::string line;
        for (std::size_t k = 0; k < kConvertedKindCount; ++k) {
            const std::size_t n = report.countOf(action, static_cast<ConvertedKind>(k));
            if (!n)
                continue;
            line += line.empty() ? "" : ", ";
            // Always the singular name, e.g. "dropped: 3 object, 1 room".
            line += std::to_string(n) + " " + std::string(kKindNames[k]);
        }
        if (!line.empty())
            out += std::string(reportActionName(action)) + ": " + line + "\n";
    }
    // A detailLines of 0 shows no entries, only the "... N more" line.
    const std::size_t shown = std::min(detailLines, report.entries.size());
    for (std::size_t i = 0; i < shown; ++i)
        out += "  " + reportEntryText(report.entries[i]) + "\n";
    if (shown < report.entries.size())
        out += "  ... " + std::to_string(report.entries.size() - shown) +
               " more (--report writes them all)\n";
    return out;
}

} // namespace area
