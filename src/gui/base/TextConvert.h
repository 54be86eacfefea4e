#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace area {

// The model holds Windows-1252 bytes; widgets hold QString. These two convert at the widget
// boundary, byte for byte, so a text survives a round trip through a control unchanged.
QString toQString(std::string_view bytes);
std::string toBytes(const QString& text);

} // namespace area
