/*
 * Turns a reference into a jump to the record that uses it. showUsingRecord picks a list by the
 * reference's place, and for resets resetTarget gives the other record of that reset by vnum. That
 * record is looked up in the shell's area, then across the open world, where the area holding it
 * becomes current. showRecord switches to the kind's panel and selects a position; whatever has no
 * list ends on the resets or miscellaneous panel.
 */
#include "gui/world/RecordJump.h"

#include "core/Session.h"
#include "gui/base/Panel.h"
#include "gui/base/Shell.h"
#include "gui/world/WorldSession.h"

namespace area {

namespace {

// The panel that lists records of the kind; Rooms for a value outside the enum.
PanelKind panelOf(VnumKind kind) {
    switch (kind) {
    case VnumKind::Room:
        return PanelKind::Rooms;
    case VnumKind::Mobile:
        return PanelKind::Mobiles;
    case VnumKind::Object:
        return PanelKind::Objects;
    }
    return PanelKind::Rooms;
}

struct Target {
    VnumKind kind;
    std::string vnum;
};

// The record a reset's jump shows: the one of the reset the reference does not name.
std::optional<Target> resetTarget(const AreaModel& m, const Reference& r) {
    using P = ReferencePlace;
    // The position is the reset's index in the list its place belongs to; an index past the end
    // gives no target.
    const std::size_t i = r.position;
    switch (r.place) {
    case P::MobResetMobile:
        if (i < m.mobResets.size())
            return Target{VnumKind::Room, m.mobResets[i].roomVnum};
        break;
    // A reference from a reset's room or from an equipped object leads to the mobile that reset
    // loads.
    case P::MobResetRoom:
    case P::EquipResetObject:
        if (i < m.mobResets.size())
            return Target{VnumKind::Mobile, m.mobResets[i].mobVnum};
        break;
    case P::GroundResetObject:
        if (i < m.groundObjectResets.size())
            return Target{VnumKind::Room, m.groundObjectResets[i].targetVnum};
        break;
    case P::GroundResetRoom:
        if (i < m.groundObjectResets.size())
            return Target{VnumKind::Object, m.groundObjectResets[i].objVnum};
        break;
    case P::ContainerResetObject:
        if (i < m.containerResets.size())
            return Target{VnumKind::Object, m.containerResets[i].targetVnum};
        break;
    case P::ContainerResetContainer:
        if (i < m.containerResets.size())
            return Target{VnumKind::Object, m.containerResets[i].objVnum};
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

void showRecord(Shell& shell, VnumKind kind, int position) {
    const PanelKind panelKind = panelOf(kind);
    shell.showPanel(panelKind);
    Panel* panel = shell.currentPanel();
    // Selects only when the panel shown is the one asked for, so a position never goes to a list
    // of another kind.
    if (panel && panel->kind() == panelKind)
        panel->selectRecord(position);
}

void showUsingRecord(Shell& shell, const Reference& r, WorldSession* world) {
    using P = ReferencePlace;
    const AreaModel& model = shell.session().model;
    const int position = static_cast<int>(r.position);
    switch (r.place) {
    case P::Exit:
    case P::ExitKey:
        showRecord(shell, VnumKind::Room, position);
        return;
    case P::SpawnVnum:
    case P::SpawnRoom:
        showRecord(shell, VnumKind::Mobile, position);
        return;
    case P::ObjectValue:
        showRecord(shell, VnumKind::Object, position);
        return;
    case P::ShopKeeper:
    case P::SpecialMobile:
    case P::AreaData:
        shell.showPanel(PanelKind::Miscellaneous);
        return;
    default:
        break;
    }
    // A reset leads by vnum: first in the shell's area, then, with a world open, in the area find
    // returns. For example, a mob reset loading into a room of another area switches to that area
    // and selects the room there.
    if (const auto target = resetTarget(model, r)) {
        const int at = recordPosition(model, target->kind, target->vnum);
        if (at >= 0) {
            showRecord(shell, target->kind, at);
            return;
        }
        if (const auto found = world ? world->find(target->kind, target->vnum) : std::nullopt) {
            world->setCurrent(found->area);
            showRecord(shell, target->kind, found->position);
            return;
        }
    }
    // With no target, or no record of that vnum anywhere, the jump ends on the resets panel.
    shell.showPanel(PanelKind::Resets);
}

} // namespace area
