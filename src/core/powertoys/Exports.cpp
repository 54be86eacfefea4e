/*
 * Builds the texts of two exports and writes them. mobSkeletonText gives every mobile eight fixed
 * lines keyed by its vnum. objectsCsvText gives one row per object from its stored fields, the
 * words of its wear bits and sums of its applies. writeExportFile hands a text to
 * saveTextAtomically and reports the result with the path. exportPath picks the file's place.
 */
#include "core/powertoys/Exports.h"

#include "core/format/AreaWriter.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"

#include <cstdint>
#include <string_view>

namespace area {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Commas would split a field, full stops are dropped with them.
std::string withoutPunctuation(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '.' && c != ',')
            out += c;
    return out;
}

// The words follow the wear bits 1 to 15. "Finger" has no blank after it, so a ring that is
// also worn at the neck shows "FingerNeck ": the table's readers expect it that way.
constexpr std::string_view kWearWords[] = {
    "Finger",  "Neck ",  "Body ",  "Head ",  "Legs ",  "Feet ", "Hands ", "Arms ",
    "Shield ", "About ", "Waist ", "Wrist ", "Wield ", "Hold ", "Wear ",
};

// The sum of the modifiers of the applies at the locations first..last.
std::int64_t applySum(const Object& object, int first, int last) {
    // Locations and modifiers are read with leadingInt; the sum is 64-bit so many large modifiers
    // do not overflow an int.
    std::int64_t sum = 0;
    for (const Apply& apply : object.applies) {
        const int location = leadingInt(apply.location);
        if (location >= first && location <= last)
            sum += leadingInt(apply.modifier);
    }
    return sum;
}

const char* typeColumn(const Object& object) {
    // Item type 5 is listed as Weapon, 9 as Armour, and every other value, including unreadable
    // text, as Other.
    switch (leadingInt(object.itemType)) {
    case 5:
        return "Weapon";
    case 9:
        return "Armour";
    default:
        return "Other";
    }
}

} // namespace

std::string mobSkeletonText(const AreaModel& model) {
    std::string text;
    for (const Mobile& mobile : model.mobiles) {
        const std::string& vnum = mobile.vnum;
        for (const std::string& line :
             {"*" + vnum + " = " + mobile.shortDescription, "begin " + vnum, std::string("T ER"),
              std::string("C PCT < 10"), std::string("A ~"), std::string("E"), std::string("Q"),
              "end " + vnum}) {
            text += line;
            text += kLineEnd;
        }
    }
    text += kLineEnd;
    text += "S";
    return text;
}

std::string wearWords(const std::string& wearFlags) {
    // Word i goes with bit i + 1, so a flag with bits 1 and 2 set gives "FingerNeck ".
    const double bits = flagTextToNumber(wearFlags);
    std::string words;
    for (std::size_t i = 0; i < std::size(kWearWords); ++i)
        if (hasBit(bits, static_cast<int>(i) + 1))
            words += kWearWords[i];
    return words;
}

std::string objectsCsvText(const AreaModel& model) {
    // The header ends without a comma, while every object row ends with one after its tenth field.
    std::string text = "Vnum,Short,Type,Wear,Ac mod,Saves mod,Hit mod,Dam mod,Weight,Area";
    text += kLineEnd;
    // The area name is cleaned once and repeated in every row.
    const std::string areaName = withoutPunctuation(model.header.name);
    for (const Object& object : model.objects) {
        const std::string fields[] = {
            object.vnum,
            withoutPunctuation(object.shortDescription),
            typeColumn(object),
            wearWords(object.wearFlags),
            std::to_string(applySum(object, 17, 17)),
            std::to_string(applySum(object, 20, 25)),
            std::to_string(applySum(object, 18, 18)),
            std::to_string(applySum(object, 19, 19)),
            object.weight,
            areaName,
        };
        for (const std::string& field : fields) {
            text += field;
            text += ',';
        }
        text += kLineEnd;
    }
    return text;
}

ExportResult writeExportFile(const std::string& path, const std::string& text) {
    SaveResult saved = saveTextAtomically(path, text);
    return {saved.ok, path, saved.error};
}

std::string exportPath(const std::string& areaFile, const std::string& name) {
    // Everything up to and including the last '/' is kept, so "/areas/keep.are" with "objects.csv"
    // gives "/areas/objects.csv"; with no slash the bare name lands in the working folder.
    const std::size_t slash = areaFile.rfind('/');
    if (slash == std::string::npos)
        return name;
    return areaFile.substr(0, slash + 1) + name;
}

} // namespace area
