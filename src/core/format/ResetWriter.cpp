#include "core/format/WriterSections.h"
#include "core/model/TextNumber.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace area::detail {

namespace {

void writeEquipment(EquipReset& eq, TextOut& out) {
    if (eq.wearLocation.empty())
        eq.wearLocation = "-1";
    if (leadingInt(eq.limit) == 2) {
        out.put("G 0 ").put(eq.objVnum).line(" 2");
        return;
    }
    if (leadingInt(eq.wearLocation) >= 0)
        eq.given = false;
    if (eq.given)
        out.put("G 0 ").put(eq.objVnum).line(" 0");
    else
        out.put("E 0 ").put(eq.objVnum).put(" 0 ").line(eq.wearLocation);
}

void writeObjectReset(std::string_view letter, const GroundObjectReset& reset, TextOut& out) {
    out.put(letter).put(" 0 ").put(reset.objVnum).put(" 0 ").put(reset.targetVnum);
    out.put(" *").line(reset.comment);
}

// The O and P lines that close each mobile's block, in sequence order. Block 0 holds the
// lines without a mobile (no anchor, or one that no M line names): they go before the
// first M line, where they read back without an anchor. Block i + 1 follows mobile
// reset i, the last M line of the anchor's vnum.
struct Blocks {
    std::vector<std::size_t> start; // per block, into order
    std::vector<std::size_t> order; // record indices grouped by block
};

Blocks groupByAnchor(const std::vector<GroundObjectReset>& resets,
                     const std::unordered_map<std::string_view, std::size_t>& lastMob,
                     std::size_t mobCount) {
    std::vector<std::size_t> blockOf(resets.size());
    std::vector<std::size_t> count(mobCount + 2, 0);
    for (std::size_t i = 0; i < resets.size(); ++i) {
        auto it =
            resets[i].anchorMobVnum.empty() ? lastMob.end() : lastMob.find(resets[i].anchorMobVnum);
        blockOf[i] = it == lastMob.end() ? 0 : it->second + 1;
        ++count[blockOf[i] + 1];
    }
    Blocks blocks;
    blocks.start.assign(mobCount + 2, 0);
    for (std::size_t b = 1; b < count.size(); ++b)
        blocks.start[b] = blocks.start[b - 1] + count[b];
    blocks.order.resize(resets.size());
    std::vector<std::size_t> fill(blocks.start.begin(), blocks.start.end() - 1);
    for (std::size_t i = 0; i < resets.size(); ++i)
        blocks.order[fill[blockOf[i]]++] = i;
    return blocks;
}

void writeBlock(std::size_t block, std::string_view letter, const Blocks& blocks,
                const std::vector<GroundObjectReset>& resets, TextOut& out) {
    for (std::size_t k = blocks.start[block]; k < blocks.start[block + 1]; ++k)
        writeObjectReset(letter, resets[blocks.order[k]], out);
}

} // namespace

void writeResets(AreaModel& model, TextOut& out) {
    out.line("#RESETS");
    std::unordered_map<std::string_view, std::size_t> lastMob;
    lastMob.reserve(model.mobResets.size());
    for (std::size_t i = 0; i < model.mobResets.size(); ++i)
        if (!model.mobResets[i].mobVnum.empty())
            lastMob[model.mobResets[i].mobVnum] = i;
    std::size_t mobCount = model.mobResets.size();
    Blocks ground = groupByAnchor(model.groundObjectResets, lastMob, mobCount);
    Blocks container = groupByAnchor(model.containerResets, lastMob, mobCount);

    writeBlock(0, "O", ground, model.groundObjectResets, out);
    writeBlock(0, "P", container, model.containerResets, out);
    for (std::size_t i = 0; i < mobCount; ++i) {
        MobReset& mob = model.mobResets[i];
        out.put("M 0 ").put(mob.mobVnum).put(" ").put(mob.limit).put(" ").put(mob.roomVnum);
        out.put(" *").line(mob.comment);
        for (EquipReset& eq : mob.equipment)
            writeEquipment(eq, out);
        writeBlock(i + 1, "O", ground, model.groundObjectResets, out);
        writeBlock(i + 1, "P", container, model.containerResets, out);
    }
    for (const DoorReset& door : model.doorResets) {
        out.put("D 0 ").put(door.roomVnum).put(" ").put(door.door).put(" ").put(door.state);
        out.put(" *").line(door.comment);
    }
    for (const RandomExitReset& random : model.randomExitResets) {
        out.put("R 0 ").put(random.roomVnum).put(" ").put(random.exitCount);
        out.put(" *").line(random.comment);
    }
    out.line("S");
}

} // namespace area::detail
