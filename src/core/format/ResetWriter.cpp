#include "core/format/ResetLines.h"
#include "core/format/WriterSections.h"
#include "core/model/TextNumber.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace area::detail {

namespace {

void writeEquipment(EquipReset& eq, TextOut& out) {
    eq = normalizedEquip(std::move(eq));
    out.line(equipResetText(eq));
}

void writeObjectReset(char letter, const GroundObjectReset& reset, TextOut& out) {
    out.line(objectResetText(letter, reset));
}

// The O and P lines that close each mobile's block, in sequence order. Block 0 holds the
// lines read before the first M line, which read back there without an anchor. Block i + 1
// follows mobile reset i, the last M line of the anchor's vnum; a line whose anchor no M
// line names, or that the editor left without one, goes to the last block, at the end.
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
        const bool readFirst = resets[i].anchorMobVnum.empty() && !resets[i].afterMobs;
        blockOf[i] = it != lastMob.end() ? it->second + 1 : readFirst ? 0 : mobCount;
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

void writeBlock(std::size_t block, char letter, const Blocks& blocks,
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

    for (const UnreadLines& lines : model.unreadResetLines)
        out.put(lines.text);
    writeBlock(0, 'O', ground, model.groundObjectResets, out);
    writeBlock(0, 'P', container, model.containerResets, out);
    for (std::size_t i = 0; i < mobCount; ++i) {
        out.passOnIfFull();
        MobReset& mob = model.mobResets[i];
        out.line(mobResetText(mob));
        // Lines kept under the mobile stand among its equipment; those after the last
        // equipment line close the block, after its O and P lines.
        for (std::size_t e = 0; e < mob.equipment.size(); ++e) {
            putUnreadAt(mob.unread, e, out);
            writeEquipment(mob.equipment[e], out);
        }
        writeBlock(i + 1, 'O', ground, model.groundObjectResets, out);
        writeBlock(i + 1, 'P', container, model.containerResets, out);
        for (const UnreadLines& lines : mob.unread)
            if (lines.after >= mob.equipment.size())
                out.put(lines.text);
    }
    for (const DoorReset& door : model.doorResets)
        out.line(doorResetText(door));
    for (const RandomExitReset& random : model.randomExitResets)
        out.line(randomExitResetText(random));
    out.line("S");
}

} // namespace area::detail
