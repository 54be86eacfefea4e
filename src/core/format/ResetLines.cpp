/*
 * Reads reset lines (M, E, G, O, P, D, R) and special lines into records and writes records back
 * as lines. resetLineStart checks the letter and number and gives where the rest begins,
 * splitLineFields cuts that rest into at most three fields and a comment, and each parse function
 * maps those fields onto one record. Each *Line function builds the writer's own form through
 * fieldsLine. Each *Text function returns that form for a record with no kept line; otherwise it
 * re-parses the kept line and passes the kept line, that line's writer form and the record's
 * writer form to mergedLine.
 */
#include "core/format/ResetLines.h"

#include "core/format/AreaText.h"
#include "core/format/WrittenForm.h"
#include "core/model/TextNumber.h"

namespace area::detail {

namespace {

// Only blanks are dropped, so a line whose comment is empty still ends in " *".
std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The words of a line joined by blanks. An empty field before a filled one is written "0",
// since the words are read between runs of blanks and an empty one would shift those after
// it; empty fields at the end are left out, and read back empty.
std::string fieldsLine(std::initializer_list<std::string_view> fields) {
    // count becomes the 1-based position of the last filled field; e.g. {"M","0","3001","","3000"}
    // gives 5 and is written "M 0 3001 0 3000", while {"M","0","3001","",""} gives 3 and is
    // written "M 0 3001".
    std::size_t count = 0, i = 0;
    for (std::string_view field : fields) {
        ++i;
        if (!field.empty())
            count = i;
    }
    std::string out;
    i = 0;
    for (std::string_view field : fields) {
        // With every field empty, count stays 0 and the result is an empty string.
        if (i++ == count)
            break;
        if (!out.empty())
            out += ' ';
        out += field.empty() ? std::string_view("0") : field;
    }
    return out;
}

std::string_view withoutLeadingBlanks(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// The rest of a kept line, after its letter and number.
std::string_view restOf(std::string_view line) {
    // A line that is not a reset has restAt 0, so the whole line is returned.
    return line.substr(resetLineStart(line).restAt);
}

} // namespace

LineFields splitLineFields(std::string_view rest, std::size_t count) {
    LineFields out;
    // Fields are taken only from the text before the first '*'; a field is a run of non-blanks.
    std::size_t star = rest.find('*');
    std::string_view head = star == std::string_view::npos ? rest : rest.substr(0, star);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && i < out.fields.size(); ++i) {
        pos = head.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos) {
            // Setting pos to the end leaves the comment empty when the line has fewer fields than
            // asked for.
            pos = head.size();
            break;
        }
        std::size_t end = head.find(' ', pos);
        if (end == std::string_view::npos)
            end = head.size();
        out.fields[i] = head.substr(pos, end - pos);
        pos = end;
    }
    // After a star the comment keeps its leading blanks, so "3001 1 3000 * guard" gives " guard"
    // and the writer's " *" prefix restores "* guard"; without a star, "3001 1 3000 guard" gives
    // "guard".
    if (star != std::string_view::npos)
        out.comment = rest.substr(star + 1);
    else
        out.comment = withoutLeadingBlanks(head.substr(pos));
    return out;
}

// Both leading words must be one character long, so "M 10" or "MM 0" are not resets.
ResetLineStart resetLineStart(std::string_view line) {
    auto words = leadingWords<2>(line);
    ResetLineStart start;
    if (words[0].size() != 1 || words[1].size() != 1)
        return start;
    char letter = words[0][0];
    char number = words[1][0];
    bool zero = number == '0';
    bool equip = (letter == 'E' || letter == 'G') && (zero || number == '1');
    bool other =
        (letter == 'M' || letter == 'O' || letter == 'P' || letter == 'D' || letter == 'R') && zero;
    if (!equip && !other)
        return start;
    start.letter = letter;
    // The offset comes from the second word's position in line; for "M 0 3001" it is 3, just past
    // the "0".
    start.restAt = static_cast<std::size_t>(words[1].data() - line.data()) + 1;
    return start;
}

MobReset parseMobReset(std::string_view rest) {
    LineFields f = splitLineFields(rest, 3);
    MobReset reset;
    reset.mobVnum = f.fields[0];
    reset.limit = f.fields[1];
    reset.roomVnum = f.fields[2];
    reset.comment = f.comment;
    return reset;
}

EquipReset parseEquipReset(std::string_view rest, bool given) {
    // A G line reads only the object and limit, so text after them becomes the comment, which no
    // equipment record stores.
    LineFields f = splitLineFields(rest, given ? 2 : 3);
    EquipReset eq;
    eq.objVnum = f.fields[0];
    eq.limit = f.fields[1];
    eq.wearLocation = f.fields[2];
    eq.given = given;
    // An inventory object has no wear location; "-1" is how the file says so.
    if (given && eq.wearLocation.empty())
        eq.wearLocation = "-1";
    return eq;
}

// The second field is not stored; objectResetLine always writes "0" in its place.
GroundObjectReset parseObjectReset(std::string_view rest) {
    LineFields f = splitLineFields(rest, 3);
    GroundObjectReset reset;
    reset.objVnum = f.fields[0];
    reset.targetVnum = f.fields[2];
    reset.comment = f.comment;
    return reset;
}

DoorReset parseDoorReset(std::string_view rest) {
    LineFields f = splitLineFields(rest, 3);
    DoorReset reset;
    reset.roomVnum = f.fields[0];
    reset.door = f.fields[1];
    reset.state = f.fields[2];
    reset.comment = f.comment;
    return reset;
}

RandomExitReset parseRandomExitReset(std::string_view rest) {
    LineFields f = splitLineFields(rest, 2);
    RandomExitReset reset;
    reset.roomVnum = f.fields[0];
    reset.exitCount = f.fields[1];
    reset.comment = f.comment;
    return reset;
}

Special parseSpecial(std::string_view rest) {
    LineFields f = splitLineFields(rest, 2);
    Special special;
    special.mobVnum = f.fields[0];
    special.specName = f.fields[1];
    return special;
}

// given is cleared only when the limit does not read as 2 and the wear location reads as 0 or
// more; e.g. limit "1", wear "5" turns a G into an E, while an empty wear location first becomes
// "-1" and leaves given as it was.
EquipReset normalizedEquip(EquipReset eq) {
    if (eq.wearLocation.empty())
        eq.wearLocation = "-1";
    if (leadingInt(eq.limit) != 2 && leadingInt(eq.wearLocation) >= 0)
        eq.given = false;
    return eq;
}

std::string mobResetLine(const MobReset& r) {
    return withoutTrailingBlanks(fieldsLine({"M", "0", r.mobVnum, r.limit, r.roomVnum}) + " *" +
                                 r.comment);
}

// A limit other than 2 is written as 0: limit "2" gives "G 0 obj 2", a given object "G 0 obj 0",
// and otherwise "E 0 obj 0 wear".
std::string equipResetLine(const EquipReset& eq) {
    if (leadingInt(eq.limit) == 2)
        return fieldsLine({"G", "0", eq.objVnum, "2"});
    if (eq.given)
        return fieldsLine({"G", "0", eq.objVnum, "0"});
    return fieldsLine({"E", "0", eq.objVnum, "0", eq.wearLocation});
}

std::string objectResetLine(char letter, const GroundObjectReset& r) {
    const std::string letterText(1, letter);
    return withoutTrailingBlanks(fieldsLine({letterText, "0", r.objVnum, "0", r.targetVnum}) +
                                 " *" + r.comment);
}

std::string doorResetLine(const DoorReset& r) {
    return withoutTrailingBlanks(fieldsLine({"D", "0", r.roomVnum, r.door, r.state}) + " *" +
                                 r.comment);
}

std::string randomExitResetLine(const RandomExitReset& r) {
    return withoutTrailingBlanks(fieldsLine({"R", "0", r.roomVnum, r.exitCount}) + " *" +
                                 r.comment);
}

// A special line has no reset number: "M vnum name".
std::string specialLine(const Special& s) {
    return fieldsLine({"M", s.mobVnum, s.specName});
}

// A kept line is read again for the writer's line of the fields it held, and written with
// the changes since merged in (see mergedLine).
std::string mobResetText(const MobReset& r) {
    if (r.line.empty())
        return mobResetLine(r);
    return mergedLine(r.line, mobResetLine(parseMobReset(restOf(r.line))), mobResetLine(r),
                      CommentField::AfterStar);
}

std::string equipResetText(const EquipReset& eq) {
    if (eq.line.empty())
        return equipResetLine(eq);
    // The kept line's own letter decides how it is re-parsed, since the record's given flag may
    // have changed; the re-parse is normalized so both forms passed on are built the same way.
    bool given = resetLineStart(eq.line).letter == 'G';
    return mergedLine(eq.line,
                      equipResetLine(normalizedEquip(parseEquipReset(restOf(eq.line), given))),
                      equipResetLine(eq));
}

std::string objectResetText(char letter, const GroundObjectReset& r) {
    // A kept line whose letter differs from the list being written is not used, and the record is
    // written fresh.
    if (r.line.empty() || resetLineStart(r.line).letter != letter)
        return objectResetLine(letter, r);
    return mergedLine(r.line, objectResetLine(letter, parseObjectReset(restOf(r.line))),
                      objectResetLine(letter, r), CommentField::AfterStar);
}

std::string doorResetText(const DoorReset& r) {
    if (r.line.empty())
        return doorResetLine(r);
    return mergedLine(r.line, doorResetLine(parseDoorReset(restOf(r.line))), doorResetLine(r),
                      CommentField::AfterStar);
}

std::string randomExitResetText(const RandomExitReset& r) {
    if (r.line.empty())
        return randomExitResetLine(r);
    return mergedLine(r.line, randomExitResetLine(parseRandomExitReset(restOf(r.line))),
                      randomExitResetLine(r), CommentField::AfterStar);
}

std::string specialText(const Special& s) {
    if (s.line.empty())
        return specialLine(s);
    // The leading "M" is dropped before parsing, and no comment field is passed on.
    return mergedLine(s.line, specialLine(parseSpecial(std::string_view(s.line).substr(1))),
                      specialLine(s));
}

} // namespace area::detail
