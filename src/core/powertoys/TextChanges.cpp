/*
 * Resolves a TextChange's slot, record and item to the string it names in an AreaModel, and uses
 * that lookup to label, apply and preview changes. slotText is the single lookup: textAt uses it
 * read-only and applyTextChanges uses it writable. placeLabel calls textAt to turn away positions
 * the model no longer holds before it indexes the collections directly. Applying compares each
 * target with the change's before text, so a plan made earlier is only applied where the area
 * still reads the same. The excerpt, first-difference and count helpers shape what the preview
 * shows.
 */
#include "core/powertoys/TextChanges.h"

#include "core/format/ResetLines.h"
#include "core/model/Directions.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace area {

namespace {

template <class Records> bool inRange(const Records& records, int index) {
    // The sign is checked before the cast, so -1, the default for a record or item with none, is
    // out of range instead of becoming a huge index.
    return index >= 0 && static_cast<std::size_t>(index) < records.size();
}

template <class Records> auto* recordAt(Records& records, int index) {
    return inRange(records, index) ? &records[static_cast<std::size_t>(index)] : nullptr;
}

// Serves both the read-only and the writable lookup: when Model is const, every returned pointer
// is to const std::string.
template <class Model> auto* slotText(Model& model, TextSlot slot, int record, int item) {
    using Text = std::conditional_t<std::is_const_v<Model>, const std::string, std::string>;
    // A typed null gives every return the same pointer type, which auto return deduction needs; a
    // bare nullptr would deduce std::nullptr_t and clash with the other returns.
    Text* none = nullptr;
    switch (slot) {
    case TextSlot::RoomName:
    case TextSlot::RoomDescription: {
        auto* room = recordAt(model.rooms, record);
        if (!room)
            return none;
        return slot == TextSlot::RoomName ? &room->name : &room->description;
    }
    case TextSlot::RoomExtraDescription: {
        auto* room = recordAt(model.rooms, record);
        auto* extra = room ? recordAt(room->extraDescriptions, item) : nullptr;
        return extra ? &extra->description : none;
    }
    case TextSlot::ExitDescription: {
        auto* room = recordAt(model.rooms, record);
        // An unused slot is not a text of the area; reading it must not allocate it either.
        if (!room || item < 0 || item >= kDirectionCount ||
            !std::as_const(room->exits)[static_cast<std::size_t>(item)].inUse())
            return none;
        // Reached only once the slot is known to be in use, so this non-const access only touches
        // an exit that already exists.
        return &room->exits[static_cast<std::size_t>(item)].description;
    }
    case TextSlot::MobileLongDescription:
    case TextSlot::MobileDescription: {
        auto* mobile = recordAt(model.mobiles, record);
        if (!mobile)
            return none;
        return slot == TextSlot::MobileDescription ? &mobile->description
                                                   : &mobile->longDescription;
    }
    case TextSlot::ObjectExtraDescription: {
        auto* object = recordAt(model.objects, record);
        auto* extra = object ? recordAt(object->extraDescriptions, item) : nullptr;
        return extra ? &extra->description : none;
    }
    case TextSlot::HelpText: {
        auto* help = recordAt(model.helps, record);
        return help ? &help->text : none;
    }
    case TextSlot::MobResetComment: {
        auto* reset = recordAt(model.mobResets, record);
        return reset ? &reset->comment : none;
    }
    case TextSlot::GroundObjectResetComment: {
        auto* reset = recordAt(model.groundObjectResets, record);
        return reset ? &reset->comment : none;
    }
    case TextSlot::ContainerResetComment: {
        auto* reset = recordAt(model.containerResets, record);
        return reset ? &reset->comment : none;
    }
    case TextSlot::DoorResetComment: {
        auto* reset = recordAt(model.doorResets, record);
        return reset ? &reset->comment : none;
    }
    case TextSlot::RandomExitResetComment: {
        auto* reset = recordAt(model.randomExitResets, record);
        return reset ? &reset->comment : none;
    }
    }
    // Reached only for a value outside the enumerators.
    return none;
}

// A reset line kept as read takes the new comment when it is written (see mergedLine).
template <class Reset> void setResetComment(Reset& reset, const std::string& comment) {
    reset.comment = comment;
}

// Indexes without a bounds check: applyTextChanges calls it only after slotText has found the same
// record. Non-reset slots fall through and leave the model unchanged.
void setComment(AreaModel& model, const TextChange& change) {
    const auto index = static_cast<std::size_t>(change.record);
    switch (change.slot) {
    case TextSlot::MobResetComment:
        setResetComment(model.mobResets[index], change.after);
        return;
    case TextSlot::GroundObjectResetComment:
        setResetComment(model.groundObjectResets[index], change.after);
        return;
    case TextSlot::ContainerResetComment:
        setResetComment(model.containerResets[index], change.after);
        return;
    case TextSlot::DoorResetComment:
        setResetComment(model.doorResets[index], change.after);
        return;
    case TextSlot::RandomExitResetComment:
        setResetComment(model.randomExitResets[index], change.after);
        return;
    default:
        return;
    }
}

bool isResetComment(TextSlot slot) {
    // Any slot not owned by rooms, mobiles, objects or helps is one of the five reset collections
    // that partOf maps to.
    return partOf(slot) != ModelPart::Rooms && partOf(slot) != ModelPart::Mobiles &&
           partOf(slot) != ModelPart::Objects && partOf(slot) != ModelPart::Helps;
}

// Helps and resets have no vnum and get an empty string; the record index must already be known to
// be valid.
std::string vnumOf(const AreaModel& model, const TextChange& change) {
    switch (partOf(change.slot)) {
    case ModelPart::Rooms:
        return model.rooms[static_cast<std::size_t>(change.record)].vnum;
    case ModelPart::Mobiles:
        return model.mobiles[static_cast<std::size_t>(change.record)].vnum;
    case ModelPart::Objects:
        return model.objects[static_cast<std::size_t>(change.record)].vnum;
    default:
        return {};
    }
}

// No bounds check; placeLabel calls it only after textAt has resolved the same record and item.
template <class Records> std::string keywordsOf(const Records& records, int record, int item) {
    return records[static_cast<std::size_t>(record)]
        .extraDescriptions[static_cast<std::size_t>(item)]
        .keywords;
}

// Drops a trailing " *" from the formatted line, so a line ending "... 8108 *" is labelled "...
// 8108".
std::string withoutCommentStar(std::string line) {
    if (line.ends_with(" *"))
        line.resize(line.size() - 2);
    return line;
}

// A reset's line as the writer writes it, without its comment.
std::string resetLineLabel(const AreaModel& model, const TextChange& change) {
    const auto i = static_cast<std::size_t>(change.record);
    switch (change.slot) {
    case TextSlot::MobResetComment: {
        // Works on a copy with its comment cleared, so the formatter writes the bare line and the
        // model is left as it was.
        MobReset r = model.mobResets[i];
        r.comment.clear();
        return withoutCommentStar(detail::mobResetLine(r));
    }
    case TextSlot::GroundObjectResetComment:
    case TextSlot::ContainerResetComment: {
        const bool ground = change.slot == TextSlot::GroundObjectResetComment;
        // Container resets share the ground reset's type and formatter and are told apart only by
        // the letter 'P' or 'O'.
        GroundObjectReset r = ground ? model.groundObjectResets[i] : model.containerResets[i];
        r.comment.clear();
        return withoutCommentStar(detail::objectResetLine(ground ? 'O' : 'P', r));
    }
    case TextSlot::DoorResetComment: {
        DoorReset r = model.doorResets[i];
        r.comment.clear();
        return withoutCommentStar(detail::doorResetLine(r));
    }
    case TextSlot::RandomExitResetComment: {
        RandomExitReset r = model.randomExitResets[i];
        r.comment.clear();
        return withoutCommentStar(detail::randomExitResetLine(r));
    }
    default:
        return {};
    }
}

} // namespace

const std::string* textAt(const AreaModel& model, TextSlot slot, int record, int item) {
    // A const model selects the read-only instance of slotText.
    return slotText(model, slot, record, item);
}

ModelPart partOf(TextSlot slot) {
    switch (slot) {
    case TextSlot::RoomName:
    case TextSlot::RoomDescription:
    case TextSlot::RoomExtraDescription:
    case TextSlot::ExitDescription:
        return ModelPart::Rooms;
    case TextSlot::MobileLongDescription:
    case TextSlot::MobileDescription:
        return ModelPart::Mobiles;
    case TextSlot::ObjectExtraDescription:
        return ModelPart::Objects;
    case TextSlot::HelpText:
        return ModelPart::Helps;
    case TextSlot::MobResetComment:
        return ModelPart::MobResets;
    case TextSlot::GroundObjectResetComment:
        return ModelPart::GroundObjectResets;
    case TextSlot::ContainerResetComment:
        return ModelPart::ContainerResets;
    case TextSlot::DoorResetComment:
        return ModelPart::DoorResets;
    case TextSlot::RandomExitResetComment:
        return ModelPart::RandomExitResets;
    }
    // Reached only for a value outside the enumerators; Rooms is the fallback.
    return ModelPart::Rooms;
}

std::string placeLabel(const AreaModel& model, const TextChange& change) {
    // Checked first, because the switch below indexes the collections without bounds checks.
    if (!textAt(model, change.slot, change.record, change.item))
        return "(gone)";
    switch (change.slot) {
    case TextSlot::RoomName:
        return "Room " + vnumOf(model, change) + " name";
    case TextSlot::RoomDescription:
        return "Room " + vnumOf(model, change) + " description";
    case TextSlot::RoomExtraDescription:
        return "Room " + vnumOf(model, change) + " extra " +
               keywordsOf(model.rooms, change.record, change.item);
    case TextSlot::ExitDescription:
        return "Room " + vnumOf(model, change) + " exit " + std::string(directionWord(change.item));
    case TextSlot::MobileLongDescription:
        return "Mobile " + vnumOf(model, change) + " long description";
    case TextSlot::MobileDescription:
        return "Mobile " + vnumOf(model, change) + " description";
    case TextSlot::ObjectExtraDescription:
        return "Object " + vnumOf(model, change) + " extra " +
               keywordsOf(model.objects, change.record, change.item);
    case TextSlot::HelpText: {
        const HelpEntry& help = model.helps[static_cast<std::size_t>(change.record)];
        // Help entries have no vnum, so their level and keywords name them instead.
        return "Help " + help.level + " " + help.keywords;
    }
    default:
        // The five reset slots are labelled by their formatted line.
        return resetLineLabel(model, change);
    }
}

TextApplyOutcome applyTextChanges(AreaModel& model, std::span<const TextChange> changes) {
    TextApplyOutcome outcome;
    for (const TextChange& change : changes) {
        std::string* text = slotText(model, change.slot, change.record, change.item);
        // A missing target, or one that no longer equals before, counts as stale and is skipped.
        // Later changes still go ahead.
        if (!text || *text != change.before) {
            ++outcome.stale;
            continue;
        }
        // Reset comments are written through setComment on the reset record, not through the
        // returned pointer.
        if (isResetComment(change.slot))
            setComment(model, change);
        else
            *text = change.after;
        ++outcome.applied;
    }
    return outcome;
}

std::size_t firstDifference(std::string_view a, std::string_view b) {
    // The four-iterator mismatch stops at the shorter end: "abc" and "abd" give 2, and "ab" and
    // "abc" also give 2.
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(left - a.begin());
}

std::string textExcerpt(std::string_view text, std::size_t at, std::size_t width) {
    at = std::min(at, text.size());
    // Start a third of the width before the point, on a word's start where one is near.
    std::size_t start = at > width / 3 ? at - width / 3 : 0;
    auto isBreak = [](char c) { return c == ' ' || c == '\r' || c == '\n'; };
    if (start > 0 && !isBreak(text[start - 1])) {
        const std::size_t blank = text.find_first_of(" \r\n", start);
        if (blank != std::string_view::npos && blank < at)
            start = blank + 1;
    }
    // Leading line feeds and spaces are skipped only when the excerpt does not begin at the text's
    // start; a CR is not skipped here.
    while (start > 0 && start < text.size() && (text[start] == '\n' || text[start] == ' '))
        ++start;
    const std::size_t end = std::min(text.size(), start + width);
    std::string out = start > 0 ? "..." : "";
    for (std::size_t i = start; i < end; ++i) {
        // A CR followed by an LF inside the excerpt shows as a single pilcrow; a lone CR or LF
        // also shows as one.
        if (text[i] == '\r' && i + 1 < end && text[i + 1] == '\n')
            continue; // the LF shows the line end
        // 0xB6 is the pilcrow in Windows-1252.
        out += (text[i] == '\r' || text[i] == '\n') ? '\xB6' : text[i];
    }
    if (end < text.size())
        out += "...";
    return out;
}

std::string changeCountText(std::size_t count) {
    // Zero has its own wording, and one takes the singular.
    if (count == 0)
        return "No changes";
    return std::to_string(count) + (count == 1 ? " change" : " changes");
}

} // namespace area
