#include "core/format/WriterSections.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"

namespace area::detail {

namespace {

void writeMobile(Mobile& mob, TextOut& out) {
    mob.actFlags = flagText(mob.actBits);
    mob.affectFlags = flagText(mob.affectBits);
    out.put("#").line(mob.vnum);
    out.putWithoutHashes(mob.keywords).line("~");
    out.putWithoutHashes(mob.shortDescription).line("~");
    out.putMultiLine(mob.longDescription, true).endLine();
    out.line("~");
    out.putMultiLine(mob.description, true).endLine();
    out.line("~");
    out.put(mob.actFlags).put(" ").put(mob.affectFlags).put(" ").put(mob.alignment).line(" S");
    out.put(mob.level).line(" 0 0");
    out.line("0d0+0 0d0+0 0 0");
    out.put("0 0 ").line(mob.sex);
    out.put("R ").line(std::to_string(mob.race));
    out.put("C ").line(std::to_string(mob.class_));
    int legend = leadingInt(mob.legendTeam);
    if (legend >= 1 && legend <= 3)
        out.put("L ").line(std::to_string(legend));
    if (mob.spawnConditionIndex > -1 && mob.spawnTypeIndex > -1) {
        out.put("K ").put(mob.spawnCondition).put(" ").put(mob.spawnType).put(" ");
        out.put(mob.spawnVnum).put(" ").put(mob.spawnRoom).put(" ").put(mob.spawnMessage);
        out.line("~");
    }
}

} // namespace

void writeMobiles(std::vector<Mobile>& mobiles, TextOut& out) {
    out.line("#MOBILES");
    for (std::size_t i = 0; i < mobiles.size(); ++i) {
        if (i)
            out.endLine();
        writeMobile(mobiles[i], out);
    }
    out.line("#0");
}

} // namespace area::detail
