#include "core/explorer/MobileView.h"

#include "core/explorer/ColourCodes.h"
#include "core/model/TextNumber.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace area {

namespace {

// Words of the wear locations 0 to 19, in the order the game numbers them.
constexpr std::array<std::string_view, 20> kWearWords = {
    "used as light",    "worn on finger",   "worn on finger",
    "worn around neck", "worn around neck", "worn on body",
    "worn on head",     "worn on legs",     "worn on feet",
    "worn on hands",    "worn on arms",     "held in offhand",
    "worn about body",  "worn about waist", "worn on wrist",
    "worn on wrist",    "wielded",          "held",
    "floating",         "floating"};

// Labels are padded to one width so the object names start in one column.
constexpr std::size_t kLabelWidth = 35;

struct Candidate {
    const MobReset* reset;
    const Mobile* mobile;
};

std::string upperCased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A given object written without a wear location counts as carried, as the file writer
// stores it ("-1").
std::string wearLocationOf(const EquipReset& item) {
    return item.wearLocation.empty() ? std::string("-1") : item.wearLocation;
}

// "0" to "19" exactly; anything else has no label.
int labelIndex(const std::string& location) {
    for (std::size_t i = 0; i < kWearWords.size(); ++i)
        if (location == std::to_string(i))
            return static_cast<int>(i);
    return -1;
}

std::string wearLabel(int index) {
    std::string label = "|G|&#60;";
    label += kWearWords[static_cast<std::size_t>(index)];
    label += "&#62;|Y|";
    if (label.size() < kLabelWidth)
        label.append(kLabelWidth - label.size(), ' ');
    return label;
}

const Object* findObject(const AreaModel& model, std::string_view vnum) {
    for (const Object& object : model.objects)
        if (object.vnum == vnum)
            return &object;
    return nullptr;
}

void appendEquipment(const AreaModel& model, const Mobile& mobile, const MobReset& reset,
                     ExplorerSink& sink) {
    std::vector<const EquipReset*> items;
    for (const EquipReset& item : reset.equipment)
        items.push_back(&item);
    if (items.empty())
        return;
    std::stable_sort(items.begin(), items.end(), [](const EquipReset* a, const EquipReset* b) {
        return wearLocationOf(*a) < wearLocationOf(*b);
    });

    std::string worn;
    std::string inventory;
    for (const EquipReset* item : items) {
        const std::string location = wearLocationOf(*item);
        const Object* object = findObject(model, item->objVnum);
        if (location == "-1") {
            if (object)
                inventory += "    " + escapeHtml(object->shortDescription) + "\r\n";
            continue;
        }
        if (int index = labelIndex(location); index >= 0)
            worn += wearLabel(index);
        if (object)
            worn += escapeHtml(object->shortDescription) + "\r\n";
    }

    if (!worn.empty()) {
        sink.appendHtml(makeColourRun(
            "|C|" + escapeHtml(mobile.shortDescription) + " is using: \r\n", "#990000"));
        worn += "\r\n";
        sink.appendHtml(makeColourRun(worn, "#CCCC66"));
    }
    if (!inventory.empty()) {
        inventory += "\r\n";
        sink.appendHtml(
            makeColourRun("|C|You peek at the inventory: \r\n|W|" + inventory, "#CCCCCC"));
    }
}

// The `wanted`-th (from 1) mobile standing in the room whose keywords hold `key`, counting
// each reset in the room in file order and, for each, the mobiles of its vnum in model
// order. Vnums are not unique, so a reset may stand for several mobiles; the mobiles are
// matched once and each reset only counts its matches, which keeps a room of thousands of
// duplicates linear.
std::optional<Candidate> findMobileInRoom(const AreaModel& model, std::string_view room,
                                          const std::string& key, int wanted) {
    if (wanted < 1)
        return std::nullopt;
    std::unordered_map<std::string_view, std::vector<const Mobile*>> matchingByVnum;
    for (const Mobile& mobile : model.mobiles)
        if (upperCased(mobile.keywords).find(key) != std::string::npos)
            matchingByVnum[mobile.vnum].push_back(&mobile);

    std::size_t remaining = static_cast<std::size_t>(wanted);
    for (const MobReset& reset : model.mobResets) {
        if (reset.roomVnum != room)
            continue;
        auto found = matchingByVnum.find(reset.mobVnum);
        if (found == matchingByVnum.end())
            continue;
        const std::vector<const Mobile*>& mobiles = found->second;
        if (remaining <= mobiles.size())
            return Candidate{&reset, mobiles[remaining - 1]};
        remaining -= mobiles.size();
    }
    return std::nullopt;
}

} // namespace

bool lookAtMobile(const AreaModel& model, std::string_view currentRoom, std::string_view argument,
                  ExplorerSink& sink) {
    if (currentRoom.empty())
        return false;

    int wanted = 1;
    std::string_view name = argument;
    if (std::size_t dot = name.find('.'); dot != std::string_view::npos) {
        wanted = leadingInt(name.substr(0, dot));
        name = name.substr(dot + 1);
    }
    std::optional<Candidate> chosen =
        findMobileInRoom(model, currentRoom, upperCased(name), wanted);
    if (!chosen || chosen->mobile->keywords.empty())
        return false;

    const Mobile& mobile = *chosen->mobile;
    sink.appendHtml(makeColourRun(escapeHtml(mobile.description), "#CCCC66"));
    sink.appendHtml("<br>");
    sink.appendHtml(makeColourRun(escapeHtml(mobile.shortDescription), "#990000"));
    sink.appendHtml(
        "<font face=\"Courier New\"color=\"#990000\"> &nbsp;is in perfect health.<br></font>");
    sink.appendHtml("<br>");
    // The equipment of the reset that put this very mobile here: two guards of one vnum in a
    // room each show their own gear, not both sets.
    appendEquipment(model, mobile, *chosen->reset, sink);
    return true;
}

} // namespace area
