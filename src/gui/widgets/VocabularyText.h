#pragma once

#include <QString>
#include <string_view>

namespace area {

// A name of the built-in vocabulary tables (plain ASCII) as a control shows it.
inline QString vocabularyText(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace area
