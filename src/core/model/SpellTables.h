#pragma once

// Spell and skill names for the object values that hold a spell number. Scrolls, wands,
// staves and pills hold a spell slot number; a ticket holds a skill number ("SN").

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace area {

struct SpellRow {
    std::string_view name;
    int number;
};

// 338 rows, spell name to slot number, in filling order. Some slots carry two names.
std::span<const SpellRow> slotTable();
// 555 rows, skill or spell name to skill number, in number order; every number once.
std::span<const SpellRow> skillNumberTable();

// Name-ordered map from spell or skill name to number, holding one of the two tables at a
// time: the one filled last. Each dialog that offers spell names owns one.
class SpellMap {
  public:
    void fillSlotTable();
    void fillSkillNumberTable();
    void clear();

    // Exact lookup of a name.
    std::optional<int> number(std::string_view name) const;
    // The name of a number; for a number with several names, the one that sorts last.
    std::optional<std::string> name(int number) const;

    bool empty() const { return byName_.empty(); }
    std::size_t size() const { return byName_.size(); }
    // Names in byte order, with their numbers (for filling drop-down lists).
    const std::map<std::string, int, std::less<>>& entries() const { return byName_; }
    std::vector<std::string> names() const;

  private:
    void fill(std::span<const SpellRow> rows);

    std::map<std::string, int, std::less<>> byName_;
    std::map<int, std::string> byNumber_;
};

} // namespace area
