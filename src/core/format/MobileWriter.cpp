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
    // Kept lines go back after the slot of the furthest part read before them, the slot
    // written or not, so none lands before a part it could be read as.
    putUnreadAt(mob.unread, 0, out);
    out.line("0d0+0 0d0+0 0 0");
    putRecordLine(kept, kMobileSexLine, mobileSexLine(mob), out);
    putUnreadAt(mob.unread, kMobileDiceSlot, out);
    putRecordLine(kept, kMobileRaceLine, "R " + std::to_string(mob.race), out);
    putUnreadAt(mob.unread, kMobileRaceSlot, out);
    putRecordLine(kept, kMobileClassLine, "C " + std::to_string(mob.class_), out);
    putUnreadAt(mob.unread, kMobileClassSlot, out);
    int legend = leadingInt(mob.legendTeam);
    if (legend >= 1 && legend <= 3)
        putRecordLine(kept, kMobileLegendLine, "L " + std::to_string(legend), out);
    putUnreadAt(mob.unread, kMobileLegendSlot, out);
    if (mob.spawnConditionIndex > -1 && mob.spawnTypeIndex > -1) {
        out.put("K ").put(mob.spawnCondition).put(" ").put(mob.spawnType).put(" ");
        out.put(mob.spawnVnum).put(" ").put(mob.spawnRoom).put(" ").put(mob.spawnMessage);
        out.line("~");
    }
    putUnreadAt(mob.unread, kMobileSpawnSlot, out);
    putUnreadBeyond(mob.unread, kMobileSpawnSlot, out);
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
