/*
 * Keeps the hidden findings of each area file in the settings store. findingKey hashes a finding's
 * rule, kind, vnum, exit and message into a 16-digit hex key. hiddenFindings and
 * storeHiddenFindings read and write those keys as one space-separated value, stored under a key
 * made from the hashed file path. copyHiddenFindings carries that value over to a new path.
 */
#include "core/check/HiddenFindings.h"

#include <cstdint>
#include <cstdio>

namespace area {

namespace {

// 64-bit FNV-1a: short, stable keys for texts of any length and any bytes.
std::string hashText(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    // The buffer holds 16 hex digits plus the terminating null; %016llx pads with zeros, so every
    // key has the same width.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

} // namespace

std::string findingKey(const Finding& finding) {
    std::string identity(finding.rule);
    // Newlines separate the fields so that shifted boundaries, such as rule "a" with kind "bc"
    // against rule "ab" with kind "c", give different texts.
    identity += '\n';
    identity += recordKindName(finding.kind);
    identity += '\n';
    identity += finding.vnum;
    identity += '\n';
    identity += std::to_string(finding.exit);
    identity += '\n';
    identity += finding.message;
    return hashText(identity);
}

std::string hiddenFindingsKey(std::string_view file) {
    // A path holds characters a settings key cannot (slashes make groups): its hash stands in.
    return "HiddenFindings/" + hashText(file);
}

std::set<std::string> hiddenFindings(const SettingsStore& settings, std::string_view file) {
    std::set<std::string> keys;
    const std::string stored = settings.value(hiddenFindingsKey(file));
    // Splits on single spaces; the empty pieces left by doubled or leading spaces are skipped, and
    // the set drops duplicates.
    for (std::size_t start = 0; start < stored.size();) {
        std::size_t end = stored.find(' ', start);
        if (end == std::string::npos)
            end = stored.size();
        if (end > start)
            keys.insert(stored.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

void storeHiddenFindings(SettingsStore& settings, std::string_view file,
                         const std::set<std::string>& keys) {
    std::string value;
    // A std::set iterates in sorted order, so the same keys always produce the same stored value.
    for (const std::string& key : keys) {
        if (!value.empty())
            value += ' ';
        value += key;
    }
    storeSetting(settings, hiddenFindingsKey(file), value);
}

void copyHiddenFindings(SettingsStore& settings, std::string_view from, std::string_view to) {
    if (from == to)
        return;
    // Replaces whatever `to` held with `from`'s stored value.
    storeSetting(settings, hiddenFindingsKey(to), settings.value(hiddenFindingsKey(from)));
}

} // namespace area
