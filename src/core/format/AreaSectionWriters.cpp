#include "core/format/ResetLines.h"
#include "core/format/WriterSections.h"

namespace area::detail {

namespace {

constexpr std::size_t kCreatorColumns = 8;

std::string_view orMinusOne(const std::string& value) {
    return value.empty() ? std::string_view("-1") : std::string_view(value);
}

std::string_view orDefault(const std::string& value, std::string_view fallback) {
    return value.empty() ? fallback : std::string_view(value);
}

// A text that ends on its '~' line is written so, its last line with its blanks; a last
// line that is empty as written (nothing or only the '#' the writer drops) cannot end there:
// it would read as no line at all.
void writeHelpText(const HelpEntry& help, TextOut& out) {
    std::string_view text = help.text;
    std::size_t lastLineStart = text.rfind('\n');
    lastLineStart = lastLineStart == std::string_view::npos ? 0 : lastLineStart + 1;
    std::string_view lastLine = text.substr(lastLineStart);
    if (!help.endsOnTildeLine || lastLine.find_first_not_of('#') == std::string_view::npos) {
        out.putMultiLine(text, true).endLine();
        out.line("~");
        return;
    }
    std::string_view head = text.substr(0, lastLineStart);
    for (std::size_t pos = 0; pos < head.size();) {
        std::size_t brk = head.find('\n', pos);
        std::string_view line = head.substr(pos, brk - pos);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        out.putWithoutHashes(line).endLine();
        pos = brk + 1;
    }
    out.putWithoutHashes(lastLine).line("~");
}

} // namespace

void writeAreaHeader(const AreaHeader& header, TextOut& out) {
    out.put("#AREA {").put(header.levelRange).put("} ").put(header.creator);
    // The name starts at a fixed column; a creator that fills it still gets one blank so
    // that the reader can tell where the creator ends.
    std::size_t pad =
        header.creator.size() < kCreatorColumns ? kCreatorColumns - header.creator.size() : 1;
    out.put(std::string(pad, ' ')).put(header.name).line("~");
}

void writeAreaData(const AreaModel& model, TextOut& out) {
    const AreaData& data = model.areaData;
    out.line("#AREADATA");
    if (!data.planeNumber.empty())
        out.put("P ").line(data.planeNumber);
    if (!data.areaFlags.empty())
        out.put("F ").line(data.areaFlags);
    const std::string* justice[] = {&data.dumpRoom, &data.jailRoom, &data.deathRow,
                                    &data.executioner, &data.justiceFactor};
    bool anyJustice = false;
    for (const std::string* value : justice)
        anyJustice = anyJustice || !value->empty();
    if (anyJustice) {
        out.put("O");
        for (const std::string* value : justice)
            out.put(" ").put(orMinusOne(*value));
        out.endLine();
    }
    if (!data.seekerCondition.empty()) {
        out.put("K ").put(data.seekerCondition).put(" ").put(data.seekerCommand).put(" ");
        out.put(data.seekerMob).put(" ").put(orMinusOne(data.seekerRoom)).put(" ");
        out.put(data.seekerText).line("~");
    }
    for (const UnreadLines& lines : model.unreadAreaDataLines)
        out.put(lines.text);
    out.line("S");
}

void writeHelps(const std::vector<HelpEntry>& helps, bool evenEmpty, TextOut& out) {
    if (helps.empty() && !evenEmpty)
        return;
    out.line("#HELPS");
    for (const HelpEntry& help : helps) {
        out.put(help.level).put(" ").put(help.keywords).line("~");
        writeHelpText(help, out);
    }
    out.line("0$~");
}

void writeShops(const AreaModel& model, bool evenEmpty, TextOut& out) {
    const std::vector<Shop>& shops = model.shops;
    const std::vector<UnreadLines>& unread = model.unreadShopLines;
    bool opened = false;
    bool anyShop = false;
    auto open = [&] {
        if (!opened)
            out.line("#SHOPS");
        opened = true;
    };
    if (!unread.empty() || evenEmpty)
        open();
    putUnreadAt(unread, 0, out);
    for (std::size_t i = 0; i < shops.size(); ++i) {
        const Shop& shop = shops[i];
        // A keeper line that is empty or "0" cannot be read back as a shop.
        if (shop.keeperVnum.empty() || shop.keeperVnum == "0") {
            putUnreadAt(unread, i + 1, out);
            continue;
        }
        // Shops are separated by a blank line; none stands before the first.
        if (anyShop)
            out.endLine();
        open();
        anyShop = true;
        out.line(shop.keeperVnum);
        for (std::size_t t = 0; t < shop.buyTypes.size(); ++t)
            out.put(t ? " " : "").put(orDefault(shop.buyTypes[t], "0"));
        out.endLine();
        out.put(orDefault(shop.profitBuy, "150")).put(" ").line(orDefault(shop.profitSell, "50"));
        out.put(orDefault(shop.openHour, "0")).put(" ").line(orDefault(shop.closeHour, "23"));
        putUnreadAt(unread, i + 1, out);
    }
    putUnreadBeyond(unread, shops.size(), out);
    if (opened)
        out.line("0");
}

void writeSpecials(const AreaModel& model, TextOut& out) {
    out.line("#SPECIALS");
    const std::vector<UnreadLines>& unread = model.unreadSpecialLines;
    putUnreadAt(unread, 0, out);
    for (std::size_t i = 0; i < model.specials.size(); ++i) {
        out.line(specialText(model.specials[i]));
        putUnreadAt(unread, i + 1, out);
    }
    putUnreadBeyond(unread, model.specials.size(), out);
    out.line("S");
    out.endLine();
}

} // namespace area::detail
