#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace area {

// Model text (Windows-1252 bytes, CR LF line ends) as a widget shows it, and back. Typed '~'
// is dropped on the way back: it would end the string in the file.
QString fieldText(std::string_view bytes);
std::string modelText(const QString& text);

} // namespace area
