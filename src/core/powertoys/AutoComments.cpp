/*
 * Builds a plan of comment changes for an area's reset lines, one loop in planAutoComments serving
 * every reset kind. Each kind comes with its own wording function, which looks up the records the
 * reset names through one ResetNames built from the model. A wording function gives nothing when a
 * named record or door is missing, and those resets are counted into the plan's note instead of
 * changed. Only comments whose new text differs from the current trimmed text become changes.
 * Non-blank comments are passed over unless replaceExisting is set.
 */
#include "core/powertoys/AutoComments.h"

#include "core/editing/EditText.h"
#include "core/editing/ResetEditing.h"
#include "core/model/ColourCodes.h"
#include "core/model/Directions.h"

#include <optional>

namespace area {

namespace {

// A record's text as a comment shows it: colour codes gone, blanks run together, one line.
std::string plainName(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '|' starts a colour code only when a closing '|' follows and the word between passes
        // isColourCodeWord. The whole code is then skipped, so "|R|red" gives "red", while a lone
        // '|' is kept as text.
        if (text[i] == '|') {
            const std::size_t close = text.find('|', i + 1);
            if (close != std::string_view::npos &&
                isColourCodeWord(text.substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        // Line ends and tabs count as blanks. A blank is dropped at the start or after another
        // blank, so "  a\n\tb" gives "a b"; '~' is always dropped.
        const char c = text[i] == '\r' || text[i] == '\n' || text[i] == '\t' ? ' ' : text[i];
        if (c == '~' || (c == ' ' && (out.empty() || out.back() == ' ')))
            continue;
        out += c;
    }
    // Runs are already collapsed, so at most one trailing blank is left here.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Finds the records a reset names and words them.
class ResetNames {
  public:
    // The three lookups are built once and reused for every reset; model_ is a reference, so a
    // ResetNames must not outlive the model it was made from.
    explicit ResetNames(const AreaModel& model)
        : model_(model), mobiles_(model.mobiles), objects_(model.objects), rooms_(model.rooms) {}

    std::optional<std::string> mobile(std::string_view vnum) const {
        // find gives the record's index in the model's vector, or a negative number when no record
        // has the vnum.
        const int i = mobiles_.find(vnum);
        if (i < 0)
            return std::nullopt;
        const Mobile& m = model_.mobiles[static_cast<std::size_t>(i)];
        // The short description, else the keywords, else "mob <vnum>", each cleaned by plainName.
        return firstOf(m.shortDescription, m.keywords, "mob " + m.vnum);
    }
    std::optional<std::string> object(std::string_view vnum) const {
        const int i = objects_.find(vnum);
        if (i < 0)
            return std::nullopt;
        const Object& o = model_.objects[static_cast<std::size_t>(i)];
        return firstOf(o.shortDescription, o.keywords, "object " + o.vnum);
    }
    const Room* room(std::string_view vnum) const {
        const int i = rooms_.find(vnum);
        return i < 0 ? nullptr : &model_.rooms[static_cast<std::size_t>(i)];
    }
    std::optional<std::string> roomName(std::string_view vnum) const {
        const Room* r = room(vnum);
        if (!r)
            return std::nullopt;
        // Rooms offer no second text, so an empty name falls straight to "room <vnum>".
        return firstOf(r->name, {}, "room " + r->vnum);
    }

  private:
    // Each candidate is cleaned before it is tested, so a text of only colour codes or blanks
    // counts as empty and the next one is tried.
    static std::string firstOf(std::string_view text, std::string_view fallback,
                               const std::string& last) {
        std::string name = plainName(text);
        if (name.empty())
            name = plainName(fallback);
        return name.empty() ? plainName(last) : name;
    }

    const AreaModel& model_;
    VnumLookup mobiles_;
    VnumLookup objects_;
    VnumLookup rooms_;
};

std::optional<std::string> mobComment(const ResetNames& names, const MobReset& reset) {
    auto mob = names.mobile(reset.mobVnum);
    auto room = names.roomName(reset.roomVnum);
    if (!mob || !room)
        return std::nullopt;
    return "Mob loads: " + *mob + " in " + *room;
}

std::optional<std::string> groundComment(const ResetNames& names, const GroundObjectReset& reset) {
    auto object = names.object(reset.objVnum);
    // A ground object's room is carried in targetVnum.
    auto room = names.roomName(reset.targetVnum);
    if (!object || !room)
        return std::nullopt;
    return *object + " loads in " + *room;
}

std::optional<std::string> containerComment(const ResetNames& names, const ContainerReset& reset) {
    auto object = names.object(reset.objVnum);
    // The container is itself an object, so its vnum is looked up among the objects, not the
    // rooms.
    auto container = names.object(reset.targetVnum);
    if (!object || !container)
        return std::nullopt;
    return *object + " loads in container: " + *container;
}

// The state is matched after trimming; any text but "0", "1" or "2" is worded as not resetting.
std::string_view doorStateWords(std::string_view state) {
    if (state == "0")
        return "is open";
    if (state == "1")
        return "is closed";
    if (state == "2")
        return "is closed and locked";
    return "does not reset";
}

std::optional<std::string> doorComment(const ResetNames& names, const DoorReset& reset) {
    const Room* room = names.room(reset.roomVnum);
    // The door field must be a single digit 0 to 5, used as the index into the room's exits; "12"
    // or "n" gives nothing and the reset is counted as skipped.
    if (!room || reset.door.size() != 1 || reset.door[0] < '0' || reset.door[0] > '5')
        return std::nullopt;
    const int direction = reset.door[0] - '0';
    if (!room->exits[static_cast<std::size_t>(direction)].inUse())
        return std::nullopt; // the line names a door the room does not have
    // The room was just found by this vnum, so roomName finds a room here and the dereference
    // holds.
    return std::string(directionWord(direction)) + " door in " + *names.roomName(room->vnum) + " " +
           std::string(doorStateWords(trimmedBlanks(reset.state)));
}

std::optional<std::string> randomExitComment(const ResetNames& names,
                                             const RandomExitReset& reset) {
    auto room = names.roomName(reset.roomVnum);
    if (!room)
        return std::nullopt;
    // The count is named only when it is a plain number: "2" gives "Randomizes 2 exits in ...",
    // anything else "Randomizes exits in ...".
    const std::string_view count = trimmedBlanks(reset.exitCount);
    return "Randomizes " + (isPlainNumber(count) ? std::string(count) + " " : std::string()) +
           "exits in " + *room;
}

} // namespace

TextPlan planAutoComments(const AreaModel& model, const AutoCommentOptions& options) {
    TextPlan plan;
    const ResetNames names(model);
    int skipped = 0;
    // Generic over the reset kind: resets is any container of records with a comment field, and
    // commentFor returns an optional text.
    auto consider = [&](bool chosen, TextSlot slot, const auto& resets, auto commentFor) {
        if (!chosen)
            return;
        for (std::size_t i = 0; i < resets.size(); ++i) {
            const std::string& comment = resets[i].comment;
            const std::string_view written = trimmedBlanks(comment);
            // Filled comments are passed over before any lookup, so they are never counted as
            // skipped.
            if (!options.replaceExisting && !written.empty())
                continue;
            const std::optional<std::string> made = commentFor(names, resets[i]);
            if (!made) {
                ++skipped;
                continue;
            }
            // The made text goes through commentText before the comparison, so a second run over
            // comments already written makes no changes.
            std::string after = detail::commentText(*made);
            if (after != written)
                plan.changes.push_back({slot, static_cast<int>(i), -1, comment, std::move(after)});
        }
    };
    consider(options.mobResets, TextSlot::MobResetComment, model.mobResets, mobComment);
    consider(options.groundObjectResets, TextSlot::GroundObjectResetComment,
             model.groundObjectResets, groundComment);
    consider(options.containerResets, TextSlot::ContainerResetComment, model.containerResets,
             containerComment);
    consider(options.doorResets, TextSlot::DoorResetComment, model.doorResets, doorComment);
    consider(options.randomExitResets, TextSlot::RandomExitResetComment, model.randomExitResets,
             randomExitComment);
    // The note is set only when some reset was skipped, worded for one or for many.
    if (skipped > 0)
        plan.note =
            std::to_string(skipped) +
            (skipped == 1 ? " reset names a record the area lacks; its comment stays as it is."
                          : " resets name a record the area lacks; their comments stay "
                            "as they are.");
    return plan;
}

} // namespace area
