#include "core/format/RecordLineParts.h"
#include "core/format/RecordSource.h"
#include "core/format/WriterSections.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"

namespace area::detail {

void writeMobile(Mobile& mob, TextOut& out) {
    if (readsAsSource(mob)) {
        out.put(mob.source);
        return;
    }
    mob.actFlags = flagText(mob.actBits);
    mob.affectFlags = flagText(mob.affectBits);
    out.put("#").line(mob.vnum);
    out.putWithoutHashes(mob.keywords).line("~");
    out.putWithoutHashes(mob.shortDescription).line("~");
    out.putMultiLine(mob.longDescription, true).endLine();
    out.line("~");
    out.putMultiLine(mob.description, true).endLine();
    out.line("~");
    const std::vector<KeptLine>& kept = mob.keptLines;
    putRecordLine(kept, kMobileActLine, mobileActLine(mob), out);
    putRecordLine(kept, kMobileLevelLine, mobileLevelLine(mob), out);
    std::size_t items = 0; // parts written, to place the lines kept among them
    putUnreadAt(mob.unread, items, out);
    auto part = [&] { putUnreadAt(mob.unread, ++items, out); };
    out.line("0d0+0 0d0+0 0 0");
    putRecordLine(kept, kMobileSexLine, mobileSexLine(mob), out);
    part();
    putRecordLine(kept, kMobileRaceLine, "R " + std::to_string(mob.race), out);
    part();
    putRecordLine(kept, kMobileClassLine, "C " + std::to_string(mob.class_), out);
    part();
    int legend = leadingInt(mob.legendTeam);
    if (legend >= 1 && legend <= 3) {
        putRecordLine(kept, kMobileLegendLine, "L " + std::to_string(legend), out);
        part();
    }
    if (mob.spawnConditionIndex > -1 && mob.spawnTypeIndex > -1) {
        out.put("K ").put(mob.spawnCondition).put(" ").put(mob.spawnType).put(" ");
        out.put(mob.spawnVnum).put(" ").put(mob.spawnRoom).put(" ").put(mob.spawnMessage);
        out.line("~");
        part();
    }
    putUnreadBeyond(mob.unread, items, out);
}

void writeMobiles(AreaModel& model, TextOut& out) {
    out.line("#MOBILES");
    std::vector<Mobile>& mobiles = model.mobiles;
    RecordAccess access{[&](std::size_t i) { return std::string_view(mobiles[i].vnum); },
                        [&](std::size_t i) { return mobiles[i].blankLinesBefore; },
                        [&](std::size_t i) { writeMobile(mobiles[i], out); }};
    writeRecordsWithKept(mobiles.size(), access, model.keptMobiles, true,
                         model.fileSections.blankLinesEndingMobiles, out);
    out.line("#0");
}

} // namespace area::detail
