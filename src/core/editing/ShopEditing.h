#pragma once

#include "core/model/AreaModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace area {

// The detail fields of the "Shops" dialog: the selected positions of the "Types of objects
// traded" list (the item type list) and the two hours.
struct ShopDetails {
    std::vector<int> typePositions;
    std::string openHour;
    std::string closeHour;
};

// What the dialog shows for a shop: each traded type with a list entry selects it.
ShopDetails shopDetails(const Shop& shop);

enum class ShopAddStatus {
    Added,
    NoMob,  // no keeper chosen
    Exists, // "Shop already exists"
};

struct ShopAddOutcome {
    ShopAddStatus status = ShopAddStatus::Added;
    int index = -1;
};

// The shops as the "Shops" dialog edits them, one selected. The keeper's vnum number is the
// key: one shop per keeper.
class ShopsEditor {
  public:
    explicit ShopsEditor(std::vector<Shop>& shops) : shops_(shops) {}

    const std::vector<Shop>& shops() const { return shops_; }
    int selected() const { return selected_; }

    // "Add": appends a shop of the keeper with empty types and hours; selects nothing.
    ShopAddOutcome add(std::string_view keeperVnum);
    // A keeper was picked: `fields` go into the shop selected before, then `index` is selected.
    void select(int index, const ShopDetails& fields);
    // "Remove": drops the selected shop; nothing is selected afterwards.
    bool remove();
    // "OK" passes its fields for the selected shop, "Cancel" none.
    void finish(const ShopDetails* fields);

  private:
    void storeInto(int index, const ShopDetails& fields);

    std::vector<Shop>& shops_;
    int selected_ = -1;
};

// Stores the fields into the shop. The first five selected types in list order fill the five
// slots (empty slots stay empty); a selection equal to what the shop shows keeps its types as
// they are, types without a list entry included. The two profit values have no field and are
// never changed.
void storeShopDetails(Shop& shop, const ShopDetails& fields);

} // namespace area
