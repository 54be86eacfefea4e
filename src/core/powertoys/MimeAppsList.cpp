/*
 * Edits mimeapps.list as a list of lines, so lines this code does not own pass through unchanged.
 * Group headers are any trimmed bracketed line. entryOf parses a key=value line into its
 * semicolon-separated application list, and lineOf writes one back in key=a;b; form.
 * mimeAppsWithDefault works inside the first [Default Applications] group; mimeAppsWithout walks
 * every group but edits only the two listed groups. When nothing needs changing, both return the
 * input text itself, so its exact bytes, including a missing final newline, stay as they were.
 */
#include "core/powertoys/MimeAppsList.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace area {

namespace {

constexpr std::string_view kDefaultGroup = "[Default Applications]";
constexpr std::string_view kAddedGroup = "[Added Associations]";

std::string_view trimmed(std::string_view text) {
    // Carriage returns are trimmed too, so a CR-LF line compares equal to its plain text.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final newline yields no empty trailing line: "a\n" splits to one line, and "" splits to
    // none.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

bool isGroupHeader(std::string_view line) {
    const std::string_view t = trimmed(line);
    // At least two characters are required, so a lone "[" is not a header, while "[]" is.
    return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

bool isBlank(std::string_view line) {
    return trimmed(line).empty();
}

// A "key=value" line (comments and headers are none).
struct Entry {
    std::string key;
    std::vector<std::string> applications;
};

// Example: " x/y = a.desktop ; ;b.desktop" gives key "x/y" with applications a.desktop and
// b.desktop, because empty items between semicolons are dropped. Comments, headers and lines
// without '=' give nullopt.
std::optional<Entry> entryOf(std::string_view line) {
    const std::string_view t = trimmed(line);
    if (t.empty() || t.front() == '#' || isGroupHeader(t))
        return std::nullopt;
    const auto equals = t.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    Entry entry{std::string(trimmed(t.substr(0, equals))), {}};
    std::string_view value = t.substr(equals + 1);
    while (!value.empty()) {
        const auto semicolon = value.find(';');
        const std::string_view item = trimmed(value.substr(0, semicolon));
        if (!item.empty())
            entry.applications.emplace_back(item);
        if (semicolon == std::string_view::npos)
            break;
        value.remove_prefix(semicolon + 1);
    }
    return entry;
}

std::string lineOf(const Entry& entry) {
    std::string line = entry.key + '=';
    for (const std::string& application : entry.applications)
        line += application + ';';
    return line;
}

// The header line of the group, or nullopt.
std::optional<std::size_t> findGroup(const std::vector<std::string>& lines,
                                     std::string_view header) {
    // Only the first matching header is found, so a second group with the same name is never
    // edited.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (trimmed(lines[i]) == header)
            return i;
    return std::nullopt;
}

// One past the last line of the group whose header is at `header`.
std::size_t groupEnd(const std::vector<std::string>& lines, std::size_t header) {
    // The group runs to the next header or to the end of the text; blank and comment lines inside
    // it count as part of the group.
    std::size_t end = header + 1;
    while (end < lines.size() && !isGroupHeader(lines[end]))
        ++end;
    return end;
}

} // namespace

std::string mimeAppsWithDefault(std::string_view text, std::string_view mimeType,
                                std::string_view desktopId) {
    std::vector<std::string> lines = splitLines(text);
    const std::optional<std::size_t> header = findGroup(lines, kDefaultGroup);
    // With no group, one is appended at the end, after a blank separator line when the last line
    // is not already blank.
    if (!header) {
        if (!lines.empty() && !isBlank(lines.back()))
            lines.emplace_back();
        lines.emplace_back(kDefaultGroup);
        lines.push_back(lineOf({std::string(mimeType), {std::string(desktopId)}}));
        return joinLines(lines);
    }
    const std::size_t end = groupEnd(lines, *header);
    // insertAt tracks one past the last non-blank line, so a new entry lands before the blank
    // lines that separate this group from the next one.
    std::size_t insertAt = *header + 1;
    for (std::size_t i = *header + 1; i < end; ++i) {
        if (!isBlank(lines[i]))
            insertAt = i + 1;
        std::optional<Entry> entry = entryOf(lines[i]);
        if (!entry || entry->key != mimeType)
            continue;
        // The program moves to the front and the other applications keep their order, with any
        // further copy of the program dropped: "b;a;" becomes "a;b;" for a.
        Entry wanted{entry->key, {std::string(desktopId)}};
        for (const std::string& application : entry->applications)
            if (application != desktopId)
                wanted.applications.push_back(application);
        // The program is already first and listed once, so the original text is returned even if
        // its spacing differs from lineOf's form.
        if (wanted.applications == entry->applications)
            return std::string(text);
        lines[i] = lineOf(wanted);
        return joinLines(lines);
    }
    // No line names the type, so a new one is added at insertAt.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                 lineOf({std::string(mimeType), {std::string(desktopId)}}));
    return joinLines(lines);
}

std::string mimeAppsWithout(std::string_view text, std::string_view desktopId) {
    std::vector<std::string> lines = splitLines(text);
    std::vector<std::string> kept;
    bool changed = false;
    std::size_t i = 0;
    while (i < lines.size()) {
        // Lines before the first header, and every group other than the two owned ones, are copied
        // unchanged.
        if (!isGroupHeader(lines[i])) {
            kept.push_back(lines[i++]);
            continue;
        }
        const std::size_t end = groupEnd(lines, i);
        const std::string_view name = trimmed(lines[i]);
        if (name != kDefaultGroup && name != kAddedGroup) {
            kept.insert(kept.end(), lines.begin() + static_cast<std::ptrdiff_t>(i),
                        lines.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
            continue;
        }
        std::vector<std::string> group{lines[i]};
        bool removedHere = false;
        for (std::size_t j = i + 1; j < end; ++j) {
            std::optional<Entry> entry = entryOf(lines[j]);
            // Lines that do not name the program, including comments and blanks, are kept byte for
            // byte.
            if (!entry || std::find(entry->applications.begin(), entry->applications.end(),
                                    desktopId) == entry->applications.end()) {
                group.push_back(lines[j]);
                continue;
            }
            // Every copy of the program is removed: "x=a;b;a;" becomes "x=b;" for a, and "x=a;"
            // disappears entirely.
            std::erase(entry->applications, std::string(desktopId));
            removedHere = true;
            if (!entry->applications.empty())
                group.push_back(lineOf(*entry));
        }
        const bool onlyBlanksLeft = std::all_of(group.begin() + 1, group.end(),
                                                [](const std::string& l) { return isBlank(l); });
        // A group that held nothing but this program's lines goes, with its blank lines.
        if (!(removedHere && onlyBlanksLeft))
            kept.insert(kept.end(), group.begin(), group.end());
        changed = changed || removedHere;
        i = end;
    }
    if (!changed)
        return std::string(text);
    // Trailing blank lines are trimmed only when something changed, and a file left with nothing
    // becomes the empty string rather than a lone newline.
    while (!kept.empty() && isBlank(kept.back()))
        kept.pop_back();
    return kept.empty() ? std::string() : joinLines(kept);
}

} // namespace area
