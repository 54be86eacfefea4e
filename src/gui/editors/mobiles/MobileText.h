#pragma once

#include <QString>
#include <string>

namespace area {

// Model text (Windows-1252 bytes, CR LF line ends) as a control shows it, and back. Typed
// text loses every '~': it would end the string in the area file.
QString shownText(const std::string& text);
std::string typedText(const QString& text);

} // namespace area
