#include "gui/base/TextConvert.h"

#include "core/model/TextCodec.h"

#include <QList>

namespace area {

QString toQString(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        // Every Windows-1252 character lies in the basic plane: one UTF-16 unit each.
        text.append(QChar(static_cast<char16_t>(cp1252ToUnicode(static_cast<unsigned char>(c)))));
    }
    return text;
}

std::string toBytes(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (uint ch : text.toUcs4()) {
        auto byte = unicodeToCp1252(static_cast<char32_t>(ch));
        bytes.push_back(byte ? static_cast<char>(*byte) : '?'); // not in the file's code page
    }
    return bytes;
}

} // namespace area
