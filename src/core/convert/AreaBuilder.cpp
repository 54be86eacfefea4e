/*
 * Converts a parsed source area into the target AreaModel and records every value it drops,
 * guesses or defaults in a ConversionReport. buildArea builds a one-shot Builder. Its build()
 * converts the header, helps, mobiles, objects, rooms, resets, shops and specials in that order,
 * then fills in the counts and sorts the report by source line. Builder keeps references to the
 * source and the report, plus the source family, and that family selects the ROM, Merc or SMAUG
 * rules at many points. Vocabulary lookups go through mapNumber and mapWord, which return a
 * Mapped; most callers here treat a negative target as having no counterpart.
 */
#include "core/convert/AreaBuilder.h"

#include "core/convert/Choices.h"
#include "core/convert/SourceStream.h"
#include "core/model/FlagCodec.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace area::convert {

namespace {

// The Variant family gets every SMAUG-specific rule that checks this.
bool isSmaug(Family f) {
    return f == Family::Smaug || f == Family::Variant;
}

// Writes back out, in plain decimal, the number that numberOf reads from the text.
std::string numberText(std::string_view text) {
    return std::to_string(numberOf(text));
}

// Casts each char to unsigned char before tolower, because passing a negative char value to
// tolower is undefined.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string bitsText(double value) {
    return flagText(value);
}

// A value as text for a report: empty stands as "".
std::string shown(const Mapped& m, int value) {
    // Used in report values, so an unmapped bit or number still shows up as its raw number.
    return m.name.empty() ? std::to_string(value) : m.name;
}

// Holds the per-conversion state for buildArea. Each method converts one kind of source record and
// adds its report lines directly to report_.
class Builder {
  public:
    Builder(const SourceArea& source, ConversionReport& report)
        : src_(source), report_(report), family_(source.family) {}

    // The resets step needs mobResets to be filled in source order, and count() must run last
    // because it reads every model list.
    AreaModel build() {
        AreaModel model;
        header(model);
        // Source fields that the parser already found to have no counterpart are reported first,
        // with the line the parser recorded.
        for (const SourceDropped& d : src_.dropped)
            add(ReportAction::Dropped, d.kind, d.vnum, d.field, d.value, "no counterpart", d.line);
        for (const SourceHelp& h : src_.helps)
            model.helps.push_back(help(h));
        for (const SourceMobile& m : src_.mobiles)
            model.mobiles.push_back(mobile(m, model));
        for (const SourceObject& o : src_.objects)
            model.objects.push_back(object(o));
        for (const SourceRoom& r : src_.rooms)
            model.rooms.push_back(room(r));
        resets(model);
        for (const SourceShop& s : src_.shops)
            model.shops.push_back(shop(s));
        for (const SourceSpecial& s : src_.specials)
            special(s, model);
        count(model);
        std::stable_sort(
            report_.entries.begin(), report_.entries.end(),
            [](const ReportEntry& a, const ReportEntry& b) { return a.line < b.line; });
        return model;
    }

  private:
    void add(ReportAction action, ConvertedKind kind, std::string vnum, std::string field,
             std::string value, std::string what, std::size_t line) {
        report_.entries.push_back({action, kind, std::move(vnum), std::move(field),
                                   std::move(value), std::move(what), line});
    }
    // Reports each field that the parser kept aside for this record as dropped, all on the
    // record's own line.
    void lost(ConvertedKind kind, const std::string& vnum, const std::vector<SourceLost>& lost,
              std::size_t line) {
        for (const SourceLost& l : lost)
            add(ReportAction::Dropped, kind, vnum, l.field, l.value, "no counterpart", line);
    }
    void guessed(ConvertedKind kind, const std::string& vnum, const std::string& field,
                 const Mapped& m, std::size_t line) {
        // Reports the mapped name together with the mapping's own note, not the raw source value.
        add(ReportAction::Guessed, kind, vnum, field, m.name, m.note, line);
    }

    // Maps each bit; returns the target's flag value, reporting what did not map.
    double flags(Vocabulary vocabulary, const std::vector<int>& bits, ConvertedKind kind,
                 const std::string& vnum, const char* field, std::size_t line,
                 const std::vector<int>& ignore = {}) {
        // The flag value is summed as powers of two in a double, which holds every bit up to 31
        // exactly. For example, source bits {3, 7} that map to 3 and 5 give 8 + 32 = 40.
        double value = 0;
        for (int bit : bits) {
            // Bits in the ignore list are skipped silently, with no report line.
            if (std::find(ignore.begin(), ignore.end(), bit) != ignore.end())
                continue;
            const Mapped m = mapNumber(vocabulary, family_, bit);
            // A target outside 0..31 does not fit the flag value, so it is reported as dropped;
            // this covers the negative no-counterpart case.
            if (m.target >= 0 && m.target < 32) {
                value += std::ldexp(1.0, m.target);
                if (m.guessed)
                    guessed(kind, vnum, field, m, line);
            } else {
                add(ReportAction::Dropped, kind, vnum, field, shown(m, bit), "no counterpart",
                    line);
            }
        }
        return value;
    }

    void header(AreaModel& model) {
        model.header.levelRange = src_.levelRange;
        model.header.creator = src_.creator;
        model.header.name = src_.name;
        // The defaulted-header note appears only when the source had rooms but no header; a file
        // with only helps gets no note.
        if (!src_.hasHeader && !src_.rooms.empty())
            add(ReportAction::Defaulted, ConvertedKind::Area, "", "area header", "",
                "none in the source: left empty", 0);
    }

    HelpEntry help(const SourceHelp& h) {
        HelpEntry out;
        // The help level is stored both as normalized text and as an int, both taken from the same
        // numberOf reading.
        out.level = numberText(h.level);
        out.levelValue = static_cast<int>(numberOf(h.level));
        out.keywords = h.keywords;
        out.text = h.text;
        lost(ConvertedKind::Help, h.keywords, h.lost, h.line);
        return out;
    }

    Mobile mobile(const SourceMobile& m, AreaModel&) {
        const ConvertedKind kind = ConvertedKind::Mobile;
        Mobile out;
        out.vnum = m.vnum;
        out.keywords = m.keywords;
        out.shortDescription = m.shortDescription;
        out.longDescription = m.longDescription;
        out.description = m.description;
        out.alignment = m.alignment;
        out.level = m.level;
        // legendTeam is always written as "0"; no source field feeds it.
        out.legendTeam = "0";
        // ROM keeps a mobile's class in four act bits.
        const std::vector<int> classBits =
            family_ == Family::Rom ? std::vector<int>{16, 17, 18, 19} : std::vector<int>{};
        std::vector<int> ignored = classBits;
        ignored.push_back(0); // every mobile is an NPC here
        // Bit 0 and the ROM class bits are left out of the mapping, and then 1 is added, so bit 0
        // is always set. For example, ROM act bits {0, 17, 5} skip 0 and 17 and give 1 plus
        // whatever bit 5 maps to.
        double act = 1 + flags(Vocabulary::Act, m.act, kind, m.vnum, "act flag", m.line, ignored);
        out.affectBits = flags(Vocabulary::Affect, m.affect, kind, m.vnum, "affect flag", m.line);
        // Sex.
        const std::string sex = lower(m.sex);
        // Sex is compared after lowercasing. The digits 0 to 2 pass through unchanged and the
        // words map onto them. Anything else becomes "0": "either" is reported as guessed and
        // other values as defaulted.
        if (sex == "0" || sex == "1" || sex == "2") {
            out.sex = sex;
        } else if (sex == "none" || sex == "neutral") {
            out.sex = "0";
        } else if (sex == "male") {
            out.sex = "1";
        } else if (sex == "female") {
            out.sex = "2";
        } else {
            out.sex = "0";
            add(sex == "either" ? ReportAction::Guessed : ReportAction::Defaulted, kind, m.vnum,
                "sex", m.sex,
                sex == "either" ? "chosen at random by the source game: Neuter (default)"
                                : "no such sex here: Neuter (default)",
                m.line);
        }
        // Race.
        if (m.hasRace) {
            // When a race word does not map, it falls back to target 22 without a report line of
            // its own.
            Mapped r = mapWord(Vocabulary::Race, family_, m.race);
            if (r.target < 0)
                r.target = 22;
            out.race = r.target;
            if (r.guessed)
                guessed(kind, m.vnum, "race", r, m.line);
            else if (family_ == Family::Variant)
                add(ReportAction::Guessed, kind, m.vnum, "race", m.race,
                    "the modified game's race number read by stock SMAUG's race list", m.line);
            // For SMAUG-family sources, an undead race adds 2^12 = 4096 to act, and this is
            // reported as a guess.
            if (isSmaug(family_) && isUndeadRace(m.race)) {
                act += std::ldexp(1.0, 12);
                add(ReportAction::Guessed, kind, m.vnum, "race", m.race,
                    "undead by race: ACT_UNDEAD set", m.line);
            }
        } else if (isSmaug(family_)) {
            out.race = 0;
            add(ReportAction::Defaulted, kind, m.vnum, "race", "",
                "none in the source: SMAUG's default Human", m.line);
        } else {
            out.race = 24;
            add(ReportAction::Defaulted, kind, m.vnum, "race", "",
                "none in the source: Animal (default)", m.line);
        }
        // Class.
        int cls = -1;
        // Only ROM has class bits; for other families classBits is empty and cls stays -1. The
        // first bit found in the order 16, 17, 18, 19 wins and maps to class 1, 0, 2 or 3 in turn.
        for (int bit : classBits)
            if (std::find(m.act.begin(), m.act.end(), bit) != m.act.end() && cls < 0)
                cls = bit == 16 ? 1 : bit == 17 ? 0 : bit == 18 ? 2 : 3;
        if (cls >= 0) {
            out.class_ = cls;
        } else if (m.hasClass) {
            // A class word that does not map falls back to 3, and only a guessed mapping is
            // reported.
            Mapped c = mapWord(Vocabulary::Class, family_, m.className);
            if (c.target < 0)
                c.target = 3;
            out.class_ = c.target;
            if (c.guessed)
                guessed(kind, m.vnum, "class", c, m.line);
        } else {
            out.class_ = 3;
            add(ReportAction::Defaulted, kind, m.vnum, "class", "",
                "none in the source: Warrior (default)", m.line);
        }
        // act and the affect bits are kept both as numbers and as flag text, both made from the
        // same value.
        out.actBits = act;
        out.actFlags = bitsText(act);
        out.affectFlags = bitsText(out.affectBits);
        lost(kind, m.vnum, m.lost, m.line);
        return out;
    }

    // Spell slot from a value as the source wrote it.
    std::string spell(const std::string& value, ConvertedKind kind, const std::string& vnum,
                      std::size_t line, const char* field) {
        Mapped m;
        // For non-ROM families, a numeric spell is always read against Merc's spell numbering,
        // whatever the source family. In ROM, a number of zero or less means no spell and returns
        // "0" without a report. Words, and positive ROM numbers, go through the family's word
        // list.
        if (isNumberWord(value) && family_ != Family::Rom)
            m = mapNumber(Vocabulary::Spell, Family::Merc, static_cast<int>(numberOf(value)));
        else if (isNumberWord(value) && numberOf(value) <= 0)
            return "0";
        else
            m = mapWord(Vocabulary::Spell, family_, value);
        // An unknown spell leaves the slot at "0" and reports the name the mapping gave.
        if (m.target < 0) {
            add(ReportAction::Dropped, kind, vnum, field, m.name, "no such spell here: 0", line);
            return "0";
        }
        return std::to_string(m.target);
    }

    std::string liquid(const std::string& value, const std::string& vnum, std::size_t line) {
        // A liquid may be written as a number or as a word; each form is looked up in the family's
        // liquid vocabulary.
        Mapped m = isNumberWord(value)
                       ? mapNumber(Vocabulary::Liquid, family_, static_cast<int>(numberOf(value)))
                       : mapWord(Vocabulary::Liquid, family_, value);
        // An unknown liquid becomes "0", and the report notes that as Water.
        if (m.target < 0) {
            add(ReportAction::Defaulted, ConvertedKind::Object, vnum, "liquid", m.name,
                "no such liquid here: Water", line);
            return "0";
        }
        if (m.guessed)
            guessed(ConvertedKind::Object, vnum, "liquid", m, line);
        return std::to_string(m.target);
    }

    // Any value that reads as nonzero becomes "1", and everything else becomes "0".
    static std::string truth(const std::string& v) { return numberOf(v) != 0 ? "1" : "0"; }

    // Fills the four target object values according to the mapped item type. The target values
    // start at "0". The used array has room for six source values and marks the ones this item
    // type consumed, so that the loop at the end can report every leftover nonzero source value as
    // dropped.
    void values(const SourceObject& o, int target, Object& out) {
        const ConvertedKind kind = ConvertedKind::Object;
        std::array<std::string, 4> v = {"0", "0", "0", "0"};
        std::array<bool, 6> used{};
        const auto& s = o.values;
        // Reading a source value through take marks it as used. Code that reads s[i] directly must
        // set used[i] itself.
        auto take = [&](std::size_t i) -> const std::string& {
            used[i] = true;
            return s[i];
        };
        // SMAUG's spell words, where its items hold -1 for "the spell named below".
        auto smaugSpell = [&](std::size_t valueIndex, std::size_t wordIndex) {
            if (wordIndex < o.spells.size())
                return spell(o.spells[wordIndex], kind, o.vnum, o.line, "spell");
            return spell(take(valueIndex), kind, o.vnum, o.line, "spell");
        };
        switch (target) {
        case 1: { // light
            long long hours = numberOf(take(2));
            // ROM's light duration of 999 is written as -1.
            if (family_ == Family::Rom && hours == 999)
                hours = -1;
            v[2] = std::to_string(hours);
            break;
        }
        case 2:
        case 10:
        case 26: // scroll, potion, pill
            v[0] = numberText(take(0));
            // Slots 1 to 3 are spells. A SMAUG item with spell words takes them in order, so spell
            // word 0 goes to slot 1.
            for (std::size_t i = 1; i <= 3; ++i) {
                used[i] = true;
                v[i] = isSmaug(family_) && !o.spells.empty()
                           ? smaugSpell(i, i - 1)
                           : spell(s[i], kind, o.vnum, o.line, "spell");
            }
            // A ROM fifth spell is reported only when it is written as a word, meaning nonempty,
            // not '' and not a number. used[4] is then set for ROM so that the value is not
            // reported a second time as a leftover.
            if (family_ == Family::Rom && !s[4].empty() && s[4] != "''" && numberOf(s[4]) == 0 &&
                !isNumberWord(s[4]))
                add(ReportAction::Dropped, kind, o.vnum, "fifth spell", s[4], "no counterpart",
                    o.line);
            used[4] = family_ == Family::Rom;
            break;
        case 3:
        case 4: // wand, staff
            v[0] = numberText(take(0));
            v[1] = numberText(take(1));
            v[2] = numberText(take(2));
            // A wand or staff has one spell, in slot 3; for SMAUG it comes from the first spell
            // word.
            used[3] = true;
            v[3] = isSmaug(family_) && !o.spells.empty()
                       ? smaugSpell(3, 0)
                       : spell(s[3], kind, o.vnum, o.line, "spell");
            break;
        case 5: { // weapon: type digit and two damage digits
            int type = 0;
            Mapped damage;
            // In ROM, the weapon class in s[0] is always reported as dropped. Weapon flag 5 in
            // s[4] sets the type digit to 1, and every other flag is reported by its letter ('A' +
            // bit).
            if (family_ == Family::Rom) {
                used[0] = used[3] = used[4] = true;
                add(ReportAction::Dropped, kind, o.vnum, "weapon class", s[0], "no counterpart",
                    o.line);
                if (std::find(decodeFlagsOf(s[4]).begin(), decodeFlagsOf(s[4]).end(), 5) !=
                    decodeFlagsOf(s[4]).end())
                    type = 1;
                for (int b : decodeFlagsOf(s[4]))
                    if (b != 5)
                        add(ReportAction::Dropped, kind, o.vnum, "weapon flag",
                            std::string(1, static_cast<char>('A' + b)), "no counterpart", o.line);
                damage = mapWord(Vocabulary::Damage, family_, s[3]);
            } else {
                used[3] = true;
                damage = mapNumber(Vocabulary::Damage, family_, static_cast<int>(numberOf(s[3])));
            }
            // An unmapped damage type falls back to 0 silently.
            if (damage.target < 0)
                damage.target = 0;
            if (damage.guessed)
                guessed(kind, o.vnum, "weapon damage", damage, o.line);
            // v[3] is the type digit followed by a damage number padded to two digits. For
            // example, type 1 with damage 7 gives "107", and type 0 with damage 12 gives "012".
            v[3] = std::to_string(type) + (damage.target < 10 ? "0" : "") +
                   std::to_string(damage.target);
            // Damage dice are reported only when at least one of the two values reads as nonzero.
            if (!s[1].empty() || !s[2].empty())
                if (numberOf(s[1]) != 0 || numberOf(s[2]) != 0)
                    add(ReportAction::Dropped, kind, o.vnum, "damage dice", s[1] + "d" + s[2],
                        "no counterpart", o.line);
            used[1] = used[2] = true;
            // For SMAUG-family sources, s[0] stays unmarked, so a nonzero s[0] is reported by the
            // leftover loop.
            if (!isSmaug(family_))
                used[0] = true;
            break;
        }
        case 15: { // container
            v[0] = numberText(take(0));
            const std::vector<int> bits = decodeFlagsOf(take(1));
            double kept = 0;
            // Only container bits 0 to 3 are kept. For example, bits {0, 2, 5} keep 1 + 4 = 5 and
            // report bit 5, written as the letter 'F' for ROM and as "5" for other families.
            for (int b : bits) {
                if (b >= 0 && b <= 3)
                    kept += std::ldexp(1.0, b);
                else
                    add(ReportAction::Dropped, kind, o.vnum, "container flag",
                        family_ == Family::Rom ? std::string(1, static_cast<char>('A' + b))
                                               : std::to_string(b),
                        "no counterpart", o.line);
            }
            v[1] = std::to_string(static_cast<long long>(kept));
            const long long key = numberOf(take(2));
            // A key vnum of zero or less is written as "0".
            v[2] = key > 0 ? std::to_string(key) : "0";
            break;
        }
        case 17: // drink container
            v[0] = numberText(take(0));
            v[1] = numberText(take(1));
            v[2] = liquid(take(2), o.vnum, o.line);
            // The fourth drink-container value is reduced to 0 or 1.
            v[3] = truth(take(3));
            break;
        case 25: // fountain
            // The first two fountain values are consumed here: s[0] is reported only when it is
            // nonzero, and s[1] is consumed silently. ROM's s[3] is also consumed without a
            // report.
            used[0] = used[1] = true;
            v[2] = liquid(take(2), o.vnum, o.line);
            if (numberOf(s[0]) != 0)
                add(ReportAction::Dropped, kind, o.vnum, "capacity", s[0], "no counterpart",
                    o.line);
            if (family_ == Family::Rom)
                used[3] = true;
            break;
        case 19: // food
            v[0] = numberText(take(0));
            v[3] = truth(take(3));
            break;
        case 20: // money
            // ROM money is given in silver and gold and is folded into gold alone. For example,
            // silver 250 and gold 3 give 3 + 2 = 5, and the leftover 50 silver is reported as
            // rounded down.
            if (family_ == Family::Rom) {
                const long long silver = numberOf(take(0));
                const long long gold = numberOf(take(1));
                v[0] = std::to_string(gold + silver / 100);
                if (silver % 100)
                    add(ReportAction::Guessed, kind, o.vnum, "silver", s[0],
                        "rounded down to whole gold pieces", o.line);
            } else {
                v[0] = numberText(take(0));
            }
            break;
        case 28: // portal
            // ROM keeps the portal's value in its fourth slot, while other families use the first.
            v[0] = numberText(take(family_ == Family::Rom ? 3 : 0));
            break;
        default:
            break;
        }
        // Empty values, "0" and "''" count as nothing to report.
        for (std::size_t i = 0; i < s.size(); ++i)
            if (!used[i] && !s[i].empty() && s[i] != "0" && s[i] != "''")
                add(ReportAction::Dropped, kind, o.vnum, "value " + std::to_string(i), s[i],
                    "no counterpart for this item type", o.line);
        // SMAUG spell words on any item type other than scroll, potion, pill, wand or staff have
        // no slot to go to, so each one is reported.
        if (isSmaug(family_) && target != 2 && target != 10 && target != 26 && target != 3 &&
            target != 4)
            for (const std::string& w : o.spells)
                add(ReportAction::Dropped, kind, o.vnum, "spell", w, "no counterpart", o.line);
        out.values = v;
    }

    static std::vector<int> decodeFlagsOf(const std::string& text) { return decodeFlags(text); }

    Object object(const SourceObject& o) {
        const ConvertedKind kind = ConvertedKind::Object;
        Object out;
        out.vnum = o.vnum;
        out.keywords = o.keywords;
        out.shortDescription = o.shortDescription;
        out.longDescription = o.longDescription;
        out.actionDescription = o.actionDescription;
        // ROM writes the item type as a word, and the other families write it as a number.
        Mapped type = family_ == Family::Rom
                          ? mapWord(Vocabulary::ItemType, family_, o.itemTypeWord)
                          : mapNumber(Vocabulary::ItemType, family_, o.itemType);
        // An unknown item type becomes 13. It is reported as a guess, using the raw number when
        // the mapping returned no name.
        if (type.target < 0) {
            type.target = 13;
            add(ReportAction::Guessed, kind, o.vnum, "item type",
                type.name.empty() ? std::to_string(o.itemType) : type.name,
                "no such kind here: Trash", o.line);
        } else if (type.guessed) {
            guessed(kind, o.vnum, "item type", type, o.line);
        }
        out.itemType = std::to_string(type.target);
        out.extraFlags =
            bitsText(flags(Vocabulary::ExtraFlag, o.extra, kind, o.vnum, "extra flag", o.line));
        out.wearFlags =
            bitsText(flags(Vocabulary::WearFlag, o.wear, kind, o.vnum, "wear flag", o.line));
        // values() must run after the type has been mapped, because it switches on the target
        // type, including the fallback 13.
        values(o, type.target, out);
        out.weight = o.weight;
        out.worth = o.cost;
        out.extraDescriptions = o.extras;
        // Applies that map are kept with their modifier; applies that do not map are reported with
        // the modifier as the value.
        for (const SourceApply& a : o.applies) {
            const Mapped m = mapNumber(Vocabulary::Apply, family_, a.location);
            if (m.target >= 0) {
                out.applies.push_back({std::to_string(m.target), a.modifier});
                if (m.guessed)
                    guessed(kind, o.vnum, "apply", m, o.line);
            } else {
                add(ReportAction::Dropped, kind, o.vnum, "apply " + shown(m, a.location),
                    a.modifier, "no counterpart", o.line);
            }
        }
        lost(kind, o.vnum, o.lost, o.line);
        return out;
    }

    std::string lockState(const SourceExit& e, const std::string& vnum, std::size_t line) {
        // For non-SMAUG families the exit info is a number. Values 0 to 2 pass through unchanged.
        // Values 3 and 4 become 4 and 5 for ROM but "0" for Merc, without a report. Any other
        // value is defaulted to "0" with a report.
        if (!isSmaug(family_)) {
            const long long locks = numberOf(e.info);
            switch (locks) {
            case 0:
            case 1:
            case 2:
                return std::to_string(locks);
            case 3:
                return family_ == Family::Rom ? "4" : "0";
            case 4:
                return family_ == Family::Rom ? "5" : "0";
            default:
                break;
            }
            add(ReportAction::Defaulted, ConvertedKind::Room, vnum, "door state", e.info,
                "no such door here: No door", line);
            return "0";
        }
        // For SMAUG the info is a flag set. Bit 0 marks a door, and bits 5, 23 and 10 are the
        // three lock traits that are combined below. Every other bit is reported by name.
        const std::vector<int> bits = decodeFlags(e.info);
        auto has = [&](int b) { return std::find(bits.begin(), bits.end(), b) != bits.end(); };
        for (int b : bits)
            if (b != 0 && b != 5 && b != 10 && b != 23)
                add(ReportAction::Dropped, ConvertedKind::Room, vnum,
                    "exit " + std::to_string(e.direction) + " flag",
                    std::string(b < 29 ? exitBitName(b) : "bit " + std::to_string(b)),
                    "no counterpart", line);
        // Without the door bit the result is "0", even when lock traits are present.
        if (!has(0))
            return "0";
        const bool pick = has(5), bash = has(23), pass = has(10);
        // Each combination of the three traits has its own state, from "1" up to "8". For example,
        // bits {0, 5, 23} give "7".
        if (pick && bash && pass)
            return "8";
        if (pick && bash)
            return "7";
        if (bash && pass)
            return "6";
        if (pick && pass)
            return "5";
        if (pass)
            return "4";
        if (bash)
            return "3";
        if (pick)
            return "2";
        return "1";
    }

    static std::string exitBitName(int bit) {
        static const char* names[] = {
            "isdoor",    "closed", "locked",   "secret",     "swim",       "pickproof",
            "fly",       "climb",  "dig",      "eatkey",     "nopassdoor", "hidden",
            "passage",   "portal", "r1",       "r2",         "can_climb",  "can_enter",
            "can_leave", "auto",   "noflee",   "searchable", "bashed",     "bashproof",
            "nomob",     "window", "can_look", "isbolt",     "bolted"};
        // The caller must keep bit below 29, because the table has no bounds check.
        return names[bit];
    }

    Room room(const SourceRoom& r) {
        const ConvertedKind kind = ConvertedKind::Room;
        Room out;
        out.vnum = r.vnum;
        out.name = r.name;
        out.description = r.description;
        out.roomFlagBits = flags(Vocabulary::RoomFlag, r.flags, kind, r.vnum, "room flag", r.line);
        out.roomFlags = bitsText(out.roomFlagBits);
        // An unknown sector is reported and becomes 0, which the note calls Inside.
        Mapped sector = mapNumber(Vocabulary::Sector, family_, r.sector);
        if (sector.target < 0) {
            add(ReportAction::Defaulted, kind, r.vnum, "sector", shown(sector, r.sector),
                "no such sector here: Inside", r.line);
            sector.target = 0;
        } else if (sector.guessed) {
            guessed(kind, r.vnum, "sector", sector, r.line);
        }
        out.sector = std::to_string(sector.target);
        // The eleven names 0 to 10 are used only in report text. Only directions 0 to 5 are
        // converted; the rest are dropped.
        static const char* dirNames[] = {"north",     "east",      "south",     "west",
                                         "up",        "down",      "northeast", "northwest",
                                         "southeast", "southwest", "somewhere"};
        for (const SourceExit& e : r.exits) {
            const std::string dir = e.direction >= 0 && e.direction <= 10
                                        ? dirNames[e.direction]
                                        : std::to_string(e.direction);
            if (e.direction < 0 || e.direction > 5) {
                add(ReportAction::Dropped, kind, r.vnum, "exit " + dir, "to " + e.toRoom,
                    "no such direction here", r.line);
                continue;
            }
            // Exits whose target reads as zero or less are dropped, and the report keeps the
            // exit's description.
            if (numberOf(e.toRoom) <= 0) {
                // The source's way of a direction to look at but not to go.
                add(ReportAction::Dropped, kind, r.vnum, "exit " + dir,
                    "to " + e.toRoom + (e.description.empty() ? "" : ": " + e.description),
                    "leads to no room", r.line);
                continue;
            }
            Exit& slot = out.exits[static_cast<std::size_t>(e.direction)];
            // Only the first exit in each direction is kept, and later ones are reported.
            if (slot.inUse()) {
                add(ReportAction::Dropped, kind, r.vnum, "second exit " + dir, "to " + e.toRoom,
                    "one exit a direction here", r.line);
                continue;
            }
            slot.description = e.description;
            slot.keywords = e.keywords;
            slot.lockState = lockState(e, r.vnum, r.line);
            slot.keyVnum = e.key;
            slot.toRoom = e.toRoom.empty() ? "0" : e.toRoom;
        }
        out.extraDescriptions = r.extras;
        lost(kind, r.vnum, r.lost, r.line);
        return out;
    }

    // Converts resets in source order. lastMob is the mobile vnum of the last M reset that was
    // converted, and later O and P resets record it as their anchor. lastMobArgs holds that M's
    // arguments exactly as written. mobDropped makes the E and G resets that follow a dropped M be
    // dropped too.
    void resets(AreaModel& model) {
        const ConvertedKind kind = ConvertedKind::Reset;
        std::string lastMob;
        std::array<std::string, 4> lastMobArgs{};
        bool mobDropped = false;
        for (const SourceReset& given : src_.resets) {
            // The reset is copied because it may be replaced by a shifted reading.
            SourceReset r = given;
            // line holds the reset letter as text, used as the start of report fields; it is not a
            // line number.
            const std::string line(1, r.letter);
            // A nonempty room field means the reset was written inside a room, so its room
            // argument must name that room.
            if (!r.room.empty() && !namesItsRoom(r)) {
                // A reset written inside a room names that room; one that does not was
                // written without its first number: read it so when that names the room.
                SourceReset shifted = r;
                // The shifted reading moves the arguments one place to the right. For example, M
                // "3005 1 3001" inside room 3001 becomes M 0 3005 1 3001. That reading is accepted
                // when args[3] now names the room and, for an M, mobile 3005 exists in the source.
                shifted.args = {"0", r.args[0], r.args[1], r.args[2]};
                if (namesItsRoom(shifted) &&
                    (r.letter != 'M' || hasMobile(numberText(shifted.args[1])))) {
                    add(ReportAction::Guessed, kind, numberText(shifted.args[1]), line + " reset",
                        r.args[0] + " " + r.args[1] + " " + r.args[2] + " " + r.args[3],
                        "its first number missing: read as " + line + " 0 " + shifted.args[1] +
                            " " + shifted.args[2] + " " + shifted.args[3],
                        r.line);
                    r = shifted;
                } else {
                    add(ReportAction::Dropped, kind, numberText(r.args[1]), line + " reset",
                        r.args[0] + " " + r.args[1] + " " + r.args[2] + " " + r.args[3],
                        "names another room than room " + r.room + ", which it stands in", r.line);
                    // An M dropped here also drops the E and G resets that follow it.
                    if (r.letter == 'M')
                        mobDropped = true;
                    continue;
                }
            }
            const std::string written =
                r.args[0] + " " + r.args[1] + " " + r.args[2] + " " + r.args[3];
            if (r.letter == 'M') {
                mobDropped = false;
                // The unshifted arguments are stored, so the comparison below matches what the
                // source actually repeated.
                lastMobArgs = given.args;
            } else if ((r.letter == 'E' || r.letter == 'G') &&
                       (mobDropped || (!r.room.empty() && given.args == lastMobArgs))) {
                add(ReportAction::Dropped, kind, numberText(r.args[1]), line + " reset", written,
                    mobDropped ? "its mobile's reset was dropped"
                               : "repeats its mobile's line instead of naming an object",
                    r.line);
                continue;
            }
            // Resets for mobiles and objects need a positive vnum in args[1].
            if (std::string_view("MOPEG").find(r.letter) != std::string_view::npos &&
                numberOf(r.args[1]) <= 0) {
                add(ReportAction::Dropped, kind, numberText(r.args[1]), line + " reset", written,
                    r.letter == 'M' ? "names no mobile" : "names no object", r.line);
                if (r.letter == 'M')
                    mobDropped = true;
                continue;
            }
            // An empty argument counts as "0", and any other argument is normalized through
            // numberText.
            auto arg = [&](std::size_t i) {
                return r.args[i].empty() ? "0" : numberText(r.args[i]);
            };
            const std::string subject = arg(1);
            auto drop = [&](const std::string& field, const std::string& value, const char* what) {
                add(ReportAction::Dropped, kind, subject, line + " " + field, value, what, r.line);
            };
            for (const SourceLost& l : r.lost)
                drop(l.field, l.value, "no counterpart");
            switch (r.letter) {
            case 'M': {
                MobReset m;
                m.mobVnum = arg(1);
                m.limit = arg(2);
                m.roomVnum = arg(3);
                m.comment = r.comment;
                model.mobResets.push_back(std::move(m));
                lastMob = arg(1);
                break;
            }
            case 'E':
            case 'G': {
                // Equipment attaches to the last converted M reset. With none yet, the reset is
                // dropped.
                if (model.mobResets.empty()) {
                    drop("reset", "object " + arg(1), "no mobile before it to carry it");
                    break;
                }
                EquipReset e;
                e.objVnum = arg(1);
                // The target limit is always "0". For non-Merc sources, a nonzero limit is
                // reported as dropped.
                e.limit = "0";
                e.given = r.letter == 'G';
                e.wearLocation = "-1";
                if (r.letter == 'E') {
                    const int loc = static_cast<int>(numberOf(arg(3)));
                    const Mapped m = mapNumber(Vocabulary::WearLocation, family_, loc);
                    // A wear location that maps to kAsGiven turns the E reset into a given item. A
                    // location with no mapping also becomes given, but is reported as dropped.
                    if (m.target == kAsGiven) {
                        e.given = true;
                        add(ReportAction::Guessed, kind, subject, "E wear location", arg(3), m.note,
                            r.line);
                    } else if (m.target < 0) {
                        drop("wear location", arg(3), "no such place here: given instead");
                        e.given = true;
                    } else {
                        e.wearLocation = std::to_string(m.target);
                    }
                }
                if (family_ != Family::Merc && arg(2) != "0")
                    drop("limit", arg(2), "no counterpart");
                model.mobResets.back().equipment.push_back(std::move(e));
                break;
            }
            case 'O':
            case 'P': {
                GroundObjectReset g;
                g.objVnum = arg(1);
                g.targetVnum = arg(3);
                // The anchor is empty when no M reset has been converted yet.
                g.anchorMobVnum = lastMob;
                g.comment = r.comment;
                if (r.letter == 'P' && isSmaug(family_) && arg(0) != "0" && arg(0) != "1")
                    drop("nesting level", arg(0), "no counterpart");
                // Counts of 0, 1 and -1 pass silently, while other counts are reported; the reset
                // itself is kept either way.
                if (arg(2) != "0" && arg(2) != "1" && arg(2) != "-1")
                    drop("count", arg(2), "no counterpart");
                if (r.letter == 'O')
                    model.groundObjectResets.push_back(std::move(g));
                else
                    model.containerResets.push_back(std::move(g));
                break;
            }
            case 'D': {
                const long long door = numberOf(arg(2));
                const long long state = numberOf(arg(3));
                // A door reset needs a direction from 0 to 5 and a state from 0 to 2. Otherwise
                // the reset is dropped and nothing is added.
                if (door < 0 || door > 5) {
                    drop("door", arg(2), "no such direction here");
                    break;
                }
                if (state < 0 || state > 2) {
                    drop("state", arg(3), "no such door state here");
                    break;
                }
                model.doorResets.push_back({arg(1), arg(2), arg(3), r.comment, {}});
                break;
            }
            case 'R':
                model.randomExitResets.push_back({arg(1), arg(2), r.comment, {}});
                break;
            default:
                // Any letter not handled above is dropped and reported with all four arguments as
                // written.
                drop("reset", r.args[0] + " " + r.args[1] + " " + r.args[2] + " " + r.args[3],
                     "no such reset here");
                break;
            }
        }
    }

    // Looks up the vnum among the source mobiles, comparing the exact text.
    bool hasMobile(const std::string& vnum) const {
        for (const SourceMobile& m : src_.mobiles)
            if (m.vnum == vnum)
                return true;
        return false;
    }

    // Whether a reset written inside a room names that room where its letter names one.
    static bool namesItsRoom(const SourceReset& r) {
        // Letters that carry no room argument always pass.
        switch (r.letter) {
        case 'M':
        case 'O':
            return numberText(r.args[3]) == r.room;
        case 'D':
        case 'R':
            return numberText(r.args[1]) == r.room;
        default:
            return true;
        }
    }

    Shop shop(const SourceShop& s) {
        const ConvertedKind kind = ConvertedKind::Shop;
        Shop out;
        out.keeperVnum = s.keeper;
        // The five trade slots are taken in order. A zero slot is skipped, and an unmapped slot is
        // reported and left as it was.
        for (std::size_t i = 0; i < 5; ++i) {
            const int t = s.types[i];
            if (t == 0)
                continue;
            const Mapped m = mapNumber(Vocabulary::ItemType, family_, t);
            if (m.target < 0) {
                add(ReportAction::Dropped, kind, s.keeper, "trade type", shown(m, t),
                    "no such kind here", s.line);
                continue;
            }
            if (m.guessed)
                guessed(kind, s.keeper, "trade type", m, s.line);
            out.buyTypes[i] = std::to_string(m.target);
        }
        long long buy = numberOf(s.profitBuy), sell = numberOf(s.profitSell);
        if (isSmaug(family_)) {
            // SMAUG's loader keeps buying dearer than selling.
            buy = std::clamp(buy, std::min(sell + 5, 1000LL), 1000LL);
            sell = std::clamp(sell, 0LL, std::max(buy - 5, 0LL));
        }
        out.profitBuy = std::to_string(buy);
        out.profitSell = std::to_string(sell);
        out.openHour = s.openHour;
        out.closeHour = s.closeHour;
        return out;
    }

    void special(const SourceSpecial& s, AreaModel& model) {
        // The mapped target is used only to test that a counterpart exists. The special's name is
        // stored uppercased, not as its mapped number.
        const Mapped m = mapWord(Vocabulary::Special, family_, s.name);
        if (m.target < 0) {
            add(ReportAction::Dropped, ConvertedKind::Special, s.vnum, "special", s.name,
                "no such special here", s.line);
            return;
        }
        Special out;
        out.mobVnum = s.vnum;
        std::string upper(s.name);
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out.specName = upper;
        model.specials.push_back(std::move(out));
    }

    void count(const AreaModel& model) {
        auto set = [&](ConvertedKind k, std::size_t read, std::size_t converted) {
            report_.counts[static_cast<std::size_t>(k)] = {read, converted};
        };
        set(ConvertedKind::Help, src_.helps.size(), model.helps.size());
        set(ConvertedKind::Mobile, src_.mobiles.size(), model.mobiles.size());
        set(ConvertedKind::Object, src_.objects.size(), model.objects.size());
        set(ConvertedKind::Room, src_.rooms.size(), model.rooms.size());
        // Converted resets count each M, each piece of its equipment and each entry in the other
        // reset lists. This is compared with the number of source resets read.
        std::size_t resets = model.groundObjectResets.size() + model.containerResets.size() +
                             model.doorResets.size() + model.randomExitResets.size();
        for (const MobReset& m : model.mobResets)
            resets += 1 + m.equipment.size();
        set(ConvertedKind::Reset, src_.resets.size(), resets);
        set(ConvertedKind::Shop, src_.shops.size(), model.shops.size());
        set(ConvertedKind::Special, src_.specials.size(), model.specials.size());
    }

    // src_ and report_ are references, so the source and the report must outlive the Builder;
    // buildArea keeps it alive only for the single build call.
    const SourceArea& src_;
    ConversionReport& report_;
    Family family_;
};

} // namespace

// Entries are appended to report, and its counts for these seven kinds are overwritten.
AreaModel buildArea(const SourceArea& source, ConversionReport& report) {
    return Builder(source, report).build();
}

} // namespace area::convert
