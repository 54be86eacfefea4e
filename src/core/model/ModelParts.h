#pragma once

// The parts of an area an edit can touch, and the one table that maps each to its member of
// AreaModel. The change recorder, the reader and whoever else goes over "every part" use
// this table, so a part added to the model is added here once.

#include "core/model/AreaModel.h"

#include <cstddef>

namespace area {

// The two header records and every record sequence.
enum class ModelPart {
    Header,
    AreaData,
    Helps,
    Mobiles,
    Objects,
    Rooms,
    MobResets,
    GroundObjectResets,
    ContainerResets,
    DoorResets,
    RandomExitResets,
    Shops,
    Specials,
};
inline constexpr std::size_t kPartCount = 13;

// Calls `act` with the AreaModel member pointer of `part` (`&AreaModel::rooms` for Rooms).
template <class Act> decltype(auto) withPartMember(ModelPart part, Act&& act) {
    switch (part) {
    case ModelPart::Header:
        return act(&AreaModel::header);
    case ModelPart::AreaData:
        return act(&AreaModel::areaData);
    case ModelPart::Helps:
        return act(&AreaModel::helps);
    case ModelPart::Mobiles:
        return act(&AreaModel::mobiles);
    case ModelPart::Objects:
        return act(&AreaModel::objects);
    case ModelPart::Rooms:
        return act(&AreaModel::rooms);
    case ModelPart::MobResets:
        return act(&AreaModel::mobResets);
    case ModelPart::GroundObjectResets:
        return act(&AreaModel::groundObjectResets);
    case ModelPart::ContainerResets:
        return act(&AreaModel::containerResets);
    case ModelPart::DoorResets:
        return act(&AreaModel::doorResets);
    case ModelPart::RandomExitResets:
        return act(&AreaModel::randomExitResets);
    case ModelPart::Shops:
        return act(&AreaModel::shops);
    case ModelPart::Specials:
        break;
    }
    return act(&AreaModel::specials);
}

// Calls `act(part, member pointer)` for every part, in the order above.
template <class Act> void forEachPartMember(Act&& act) {
    for (std::size_t index = 0; index < kPartCount; ++index) {
        const auto part = static_cast<ModelPart>(index);
        withPartMember(part, [&](auto member) { act(part, member); });
    }
}

// True when every part of `a` equals the same part of `b` (selection and kept text aside).
inline bool samePartsOf(const AreaModel& a, const AreaModel& b) {
    bool same = true;
    forEachPartMember([&](ModelPart, auto member) { same = same && a.*member == b.*member; });
    return same;
}

} // namespace area
