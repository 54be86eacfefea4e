/*
 * Builds a plan of description rewrites without touching the model. Each text of a chosen kind
 * goes through formatDescription and is kept only when the result differs. Texts are visited in a
 * fixed order: helps, then mobiles, then object extras, then each room's description followed by
 * its extra descriptions, so the plan's changes come in that order. Each change carries its slot,
 * record index, extra index, old text and new text.
 */
#include "core/powertoys/MassAutoFormat.h"

#include "core/tools/DescriptionFormatter.h"

namespace area {

TextPlan planMassAutoFormat(const AreaModel& model, const MassAutoFormatOptions& options) {
    TextPlan plan;
    // Any spacing other than 1 falls back to 2, so 0 or 3 both give two blanks after a sentence.
    const int spacing = options.spacing == 1 ? 1 : 2;
    auto consider = [&](TextSlot slot, std::size_t record, std::size_t item,
                        const std::string& text) {
        // Skipping empty texts means formatting can never turn an empty description into
        // something.
        if (text.empty())
            return;
        std::string after = formatDescription(text, spacing);
        if (after != text)
            plan.changes.push_back(
                {slot, static_cast<int>(record), static_cast<int>(item), text, std::move(after)});
    };
    // The extra index for texts that are not extra descriptions; the int conversion in consider
    // turns it into -1.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    if (options.helpTexts)
        for (std::size_t h = 0; h < model.helps.size(); ++h)
            consider(TextSlot::HelpText, h, none, model.helps[h].text);
    if (options.mobileDescriptions)
        for (std::size_t m = 0; m < model.mobiles.size(); ++m)
            consider(TextSlot::MobileDescription, m, none, model.mobiles[m].description);
    if (options.objectExtraDescriptions)
        for (std::size_t o = 0; o < model.objects.size(); ++o) {
            const auto& extras = model.objects[o].extraDescriptions;
            for (std::size_t e = 0; e < extras.size(); ++e)
                consider(TextSlot::ObjectExtraDescription, o, e, extras[e].description);
        }
    for (std::size_t r = 0; r < model.rooms.size(); ++r) {
        const Room& room = model.rooms[r];
        if (options.roomDescriptions)
            consider(TextSlot::RoomDescription, r, none, room.description);
        if (options.roomExtraDescriptions)
            for (std::size_t e = 0; e < room.extraDescriptions.size(); ++e)
                consider(TextSlot::RoomExtraDescription, r, e,
                         room.extraDescriptions[e].description);
    }
    return plan;
}

} // namespace area
