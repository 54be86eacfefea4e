#pragma once

// Every field of an area that names a room, mobile or object by its vnum (an exit's
// destination and key, a reset's mobile, room or object, a shop's keeper, a spawn, an object
// value that holds a vnum...), the records' own vnums aside. One walk, for reading and for
// rewriting: whoever moves a record's vnum (a world shift, Change vnum) rewrites the same
// fields that whoever counts them first counts.

#include "core/model/AreaModel.h"
#include "core/model/FlagCodec.h"
#include "core/model/ModelParts.h"
#include "core/model/TextNumber.h"
#include "core/powertoys/ValueVnums.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace area {

// Where a field stands: the part and the position of its record (0 for the area data).
struct FieldSite {
    ModelPart part = ModelPart::AreaData;
    int index = 0;
    bool operator==(const FieldSite&) const = default;
};

namespace reference_fields {

// Hands `number` (the part of `text` from `from` to `to`) to the visitor; when it answers with
// a vnum and the text may be written, that vnum takes the number's place.
template <class Text, class Visit>
bool visitNumber(Text& text, VnumKind kind, FieldSite site, Visit& visit, std::size_t from = 0,
                 std::size_t to = std::string::npos) {
    const std::string_view all(text);
    if (from > all.size())
        return false;
    const std::string_view number = all.substr(from, to == std::string::npos ? to : to - from);
    const std::optional<std::int64_t> moved = visit(number, kind, site);
    if (!moved)
        return false;
    if constexpr (!std::is_const_v<Text>) {
        std::string rewritten = text.substr(0, from) + std::to_string(*moved);
        if (to != std::string::npos)
            rewritten += text.substr(to);
        text = std::move(rewritten);
    }
    return true;
}

template <class Model, class Visit> void objectValues(Model& model, Visit& visit) {
    for (std::size_t i = 0; i < model.objects.size(); ++i) {
        auto& object = model.objects[i];
        const FieldSite site{ModelPart::Objects, static_cast<int>(i)};
        const int type = leadingInt(object.itemType);
        const int ticket = leadingInt(object.values[3]);
        for (const ValueVnum& entry : kValueVnums) {
            if (entry.itemType != type)
                continue;
            auto& value = object.values[static_cast<std::size_t>(entry.value)];
            switch (entry.form) {
            case ValueForm::Whole:
                visitNumber(value, entry.kind, site, visit);
                break;
            case ValueForm::AfterDash: {
                // The bits come first: a value starting with "-" holds no room.
                const std::size_t dash = std::string_view(value).find('-');
                if (dash != std::string::npos && dash != 0)
                    visitNumber(value, entry.kind, site, visit, dash + 1);
                break;
            }
            case ValueForm::TicketTarget:
                if (ticketSendsToRoom(ticket))
                    visitNumber(value, VnumKind::Room, site, visit);
                else if (ticketGivesObject(ticket))
                    visitNumber(value, VnumKind::Object, site, visit);
                break;
            case ValueForm::TicketLastItem:
                if (ticketGivesObject(ticket) && value.size() > 1 && value.front() == '-')
                    visitNumber(value, entry.kind, site, visit, 1);
                break;
            }
        }
    }
}

} // namespace reference_fields

// Calls `visit(std::string_view number, VnumKind kind, FieldSite site)` for every field of
// `model` that names a record, in the order of the parts. The visitor answers
// std::optional<std::int64_t>: a vnum to write in the number's place (written only when
// `Model` is not const), or nothing. A spawn that both loads a mobile and hands out an object
// is offered as a mobile first, then, when the visitor answers nothing, as an object.
template <class Model, class Visit> void forEachReferenceField(Model& model, Visit&& visit) {
    using reference_fields::visitNumber;
    constexpr bool writes = !std::is_const_v<Model>;
    auto& data = model.areaData;
    const FieldSite areaData{ModelPart::AreaData, 0};
    visitNumber(data.dumpRoom, VnumKind::Room, areaData, visit);
    visitNumber(data.jailRoom, VnumKind::Room, areaData, visit);
    visitNumber(data.deathRow, VnumKind::Room, areaData, visit);
    visitNumber(data.executioner, VnumKind::Mobile, areaData, visit);
    visitNumber(data.seekerMob, VnumKind::Mobile, areaData, visit);
    visitNumber(data.seekerRoom, VnumKind::Room, areaData, visit);

    for (std::size_t i = 0; i < model.mobiles.size(); ++i) {
        auto& mobile = model.mobiles[i];
        const FieldSite site{ModelPart::Mobiles, static_cast<int>(i)};
        const double type = flagTextToNumber(mobile.spawnType);
        const bool loadsMobile = hasBit(type, 0);
        const bool handlesObject =
            hasBit(type, 1) || hasBit(type, 2) || hasBit(type, 4) || hasBit(type, 5);
        if (loadsMobile && !handlesObject)
            visitNumber(mobile.spawnVnum, VnumKind::Mobile, site, visit);
        else if (handlesObject && !loadsMobile)
            visitNumber(mobile.spawnVnum, VnumKind::Object, site, visit);
        else if (!visitNumber(mobile.spawnVnum, VnumKind::Mobile, site, visit))
            visitNumber(mobile.spawnVnum, VnumKind::Object, site, visit);
        visitNumber(mobile.spawnRoom, VnumKind::Room, site, visit);
    }

    reference_fields::objectValues(model, visit);

    for (std::size_t i = 0; i < model.rooms.size(); ++i) {
        const FieldSite site{ModelPart::Rooms, static_cast<int>(i)};
        for (std::size_t d = 0; d < ExitSlots::size(); ++d) {
            // Reading an unused slot through the const side allocates nothing.
            const Exit& seen = std::as_const(model.rooms[i].exits)[d];
            if (seen.toRoom.empty() && seen.keyVnum.empty())
                continue;
            std::string toRoom = seen.toRoom;
            std::string keyVnum = seen.keyVnum;
            const bool leads = visitNumber(toRoom, VnumKind::Room, site, visit);
            const bool locks = visitNumber(keyVnum, VnumKind::Object, site, visit);
            if constexpr (writes) {
                if (leads)
                    model.rooms[i].exits[d].toRoom = std::move(toRoom);
                if (locks)
                    model.rooms[i].exits[d].keyVnum = std::move(keyVnum);
            }
        }
    }

    for (std::size_t i = 0; i < model.mobResets.size(); ++i) {
        auto& reset = model.mobResets[i];
        const FieldSite site{ModelPart::MobResets, static_cast<int>(i)};
        visitNumber(reset.mobVnum, VnumKind::Mobile, site, visit);
        visitNumber(reset.roomVnum, VnumKind::Room, site, visit);
        for (auto& item : reset.equipment)
            visitNumber(item.objVnum, VnumKind::Object, site, visit);
    }
    for (std::size_t i = 0; i < model.groundObjectResets.size(); ++i) {
        auto& reset = model.groundObjectResets[i];
        const FieldSite site{ModelPart::GroundObjectResets, static_cast<int>(i)};
        visitNumber(reset.objVnum, VnumKind::Object, site, visit);
        visitNumber(reset.targetVnum, VnumKind::Room, site, visit);
        visitNumber(reset.anchorMobVnum, VnumKind::Mobile, site, visit);
    }
    for (std::size_t i = 0; i < model.containerResets.size(); ++i) {
        auto& reset = model.containerResets[i];
        const FieldSite site{ModelPart::ContainerResets, static_cast<int>(i)};
        visitNumber(reset.objVnum, VnumKind::Object, site, visit);
        visitNumber(reset.targetVnum, VnumKind::Object, site, visit);
        visitNumber(reset.anchorMobVnum, VnumKind::Mobile, site, visit);
    }
    for (std::size_t i = 0; i < model.doorResets.size(); ++i)
        visitNumber(model.doorResets[i].roomVnum, VnumKind::Room,
                    FieldSite{ModelPart::DoorResets, static_cast<int>(i)}, visit);
    for (std::size_t i = 0; i < model.randomExitResets.size(); ++i)
        visitNumber(model.randomExitResets[i].roomVnum, VnumKind::Room,
                    FieldSite{ModelPart::RandomExitResets, static_cast<int>(i)}, visit);
    for (std::size_t i = 0; i < model.shops.size(); ++i)
        visitNumber(model.shops[i].keeperVnum, VnumKind::Mobile,
                    FieldSite{ModelPart::Shops, static_cast<int>(i)}, visit);
    for (std::size_t i = 0; i < model.specials.size(); ++i)
        visitNumber(model.specials[i].mobVnum, VnumKind::Mobile,
                    FieldSite{ModelPart::Specials, static_cast<int>(i)}, visit);
}

} // namespace area
