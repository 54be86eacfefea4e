// Changes that reach into several areas: the world shift with its references, Change vnum,
// the safe delete, each area's share of them undone through its recorder, and the free vnum
// ranges.

#include "../RealAreasFolder.h"
#include "AreaModelTesting.h"
#include "core/editing/ModelChange.h"
#include "core/format/AreaWriter.h"
#include "core/world/ChangeVnum.h"
#include "core/world/FreeVnums.h"
#include "core/world/RecordedWorldEdits.h"
#include "core/world/SafeDelete.h"
#include "core/world/WorldCheck.h"
#include "core/world/WorldShift.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

using namespace area;
using area::testing::sameModel;

namespace {

// Builds three small areas in memory whose rooms, mobiles, objects and resets point across one
// another, then checks that a world shift, Change vnum and a delete reach each area that holds a
// reference. It also checks that each area's share, recorded through its own EditRecorder, undoes
// back to the model it started from, and it checks the free vnum ranges. Table-driven tests call
// SetUp again inside their loops so that every case starts from the same three models. The last
// test opens a real area folder and shifts midgaard by 20000 with one recorder per area. It
// requires the check findings that name no moved vnum to stay the same, and after undo it requires
// every area to write out the same text as before.
Room room(const char* vnum, std::vector<std::pair<int, std::string>> exits = {},
          const char* key = "") {
    Room r;
    r.vnum = vnum;
    r.name = std::string("Room ") + vnum;
    r.sector = "1";
    for (const auto& [direction, to] : exits) {
        // An exit is addressed by its direction number, so a pair {0, "200"} sets the exit in slot
        // 0, which the tests treat as north.
        r.exits[static_cast<std::size_t>(direction)].toRoom = to;
        // Every exit given in one call gets the same key; a room that needs a different key for
        // each exit would need its own setup.
        r.exits[static_cast<std::size_t>(direction)].keyVnum = key;
    }
    return r;
}

Mobile mobile(const char* vnum) {
    Mobile m;
    m.vnum = vnum;
    m.keywords = "guard";
    return m;
}

Object object(const char* vnum) {
    Object o;
    o.vnum = vnum;
    o.keywords = "key";
    o.itemType = "18";
    return o;
}

// alpha: rooms 100 and 101, mobile 150. Room 100 leads north into beta's 200 behind beta's
// key 250; room 101 leads north to 999, which no area holds. Its resets load beta's mobile
// (with beta's object in its hands) into 100 and close beta's door.
// beta: rooms 200 and 201 (201 leads west back to 200), mobile 250 with a shop and a special,
// object 250, and an M reset of alpha's mobile into its room 200.
// gamma: room 300, which holds a room 250 too and names it (its own).
class WorldChange : public ::testing::Test {
  protected:
    void SetUp() override {
        // Resetting all three models first lets a test call SetUp again between cases without
        // records left over from the last case.
        alpha = beta = gamma = AreaModel();
        // Room 100's north exit names beta's room 200 and beta's object 250 as its key; room 101's
        // north exit names 999, which no area holds.
        alpha.rooms = {room("100", {{0, "200"}}, "250"), room("101", {{0, "999"}})};
        alpha.mobiles = {mobile("150")};
        // Alpha's only M reset refers to beta twice: the mobile it loads (250) and, through the
        // equipment line, the object that mobile is given (250).
        MobReset load;
        load.mobVnum = "250";
        load.limit = "1";
        load.roomVnum = "100";
        EquipReset held;
        held.objVnum = "250";
        held.limit = "0";
        held.given = true;
        load.equipment.push_back(held);
        alpha.mobResets = {load};
        // The door reset names beta's room 200, so it is a room reference from alpha into beta,
        // not into alpha's own rooms.
        DoorReset door;
        door.roomVnum = "200";
        door.door = "2";
        door.state = "1";
        alpha.doorResets = {door};

        beta.rooms = {room("200"), room("201", {{3, "200"}})};
        beta.mobiles = {mobile("250")};
        beta.objects = {object("250")};
        // Beta's M reset loads alpha's mobile 150 into beta's own room 200, so when beta moves,
        // the room field moves but the mobile field must not.
        MobReset guard;
        guard.mobVnum = "150";
        guard.limit = "1";
        guard.roomVnum = "200";
        beta.mobResets = {guard};
        // The shop keeper and the special both name beta's mobile 250, which makes them beta's
        // references to its own record.
        Shop shop;
        shop.keeperVnum = "250";
        beta.shops = {shop};
        Special special;
        special.mobVnum = "250";
        special.specName = "spec_guard";
        beta.specials = {special};

        // Gamma holds a room 250, the same number as beta's mobile and object, and room 300 exits
        // east into it; a vnum that matches in a different kind must not be moved.
        gamma.rooms = {room("250"), room("300", {{1, "250"}})};
    }

    // The order here fixes the area indexes that every call below uses: alpha 0, beta 1, gamma 2.
    std::vector<AreaModel*> models() { return {&alpha, &beta, &gamma}; }
    // These names follow the order of models(), so the refusal text functions can turn an area
    // index into a file name.
    std::vector<std::string> names() const { return {"alpha.are", "beta.are", "gamma.are"}; }

    AreaModel alpha, beta, gamma;
};

TEST_F(WorldChange, AShiftMovesTheReferencesInEveryArea) {
    const AreaModel gammaBefore = gamma;
    // Shifts area 1 (beta) by 1000 and also moves every reference to beta's records that the other
    // areas hold.
    const WorldShiftPlan plan = shiftWorld(models(), 1, 1000);
    ASSERT_FALSE(plan.refused()) << worldShiftRefusal(plan, names());

    EXPECT_EQ(beta.rooms[0].vnum, "1200");
    EXPECT_EQ(beta.rooms[1].exits[3].toRoom, "1200");
    EXPECT_EQ(beta.shops[0].keeperVnum, "1250");
    EXPECT_EQ(beta.mobResets[0].mobVnum, "150"); // alpha's mobile stays where it is
    EXPECT_EQ(alpha.rooms[0].exits[0].toRoom, "1200");
    EXPECT_EQ(alpha.rooms[0].exits[0].keyVnum, "1250");
    // No area holds 999, so nothing moves it.
    EXPECT_EQ(alpha.rooms[1].exits[0].toRoom, "999");
    EXPECT_EQ(alpha.mobResets[0].mobVnum, "1250");
    // Room 100 is alpha's own room, so only the mobile field of this reset follows the shift.
    EXPECT_EQ(alpha.mobResets[0].roomVnum, "100");
    EXPECT_EQ(alpha.mobResets[0].equipment[0].objVnum, "1250");
    EXPECT_EQ(alpha.doorResets[0].roomVnum, "1200");
    // gamma names its own room 250, not beta's mobile or object 250.
    EXPECT_TRUE(sameModel(gamma, gammaBefore));

    // Each entry counts the references changed in one area, not the records moved. Alpha has 5:
    // the exit target, the key, the reset's mobile, the equipment object and the door reset room.
    // Beta has 4: room 201's exit, its M reset room, the shop keeper and the special. Gamma
    // changed nothing and is not listed.
    const std::vector<AreaReferenceCount> expected = {{0, 5}, {1, 4}};
    EXPECT_EQ(plan.changes, expected);
}

TEST_F(WorldChange, WithoutReferencesOnlyTheAreaMoves) {
    const AreaModel alphaBefore = alpha;
    // With references off, only beta's own records move; alpha still names 200 and 250.
    const WorldShiftPlan plan = shiftWorld(models(), 1, 1000, {.references = false});
    ASSERT_FALSE(plan.refused());
    EXPECT_EQ(beta.rooms[0].vnum, "1200");
    EXPECT_TRUE(sameModel(alpha, alphaBefore));
    ASSERT_EQ(plan.changes.size(), 1u);
    EXPECT_EQ(plan.changes[0].area, 1u);
}

TEST_F(WorldChange, AShiftOntoAnotherAreasVnumsIsRefusedAndChangesNothing) {
    struct Case {
        std::size_t area;
        std::int64_t amount;
        const char* refusal;
    };
    // Each case shifts one area onto vnums that another area holds, and the refusal names the
    // first clash it finds. For example, beta by -100 turns room 200 into 100, which alpha holds.
    // Alpha by 150 turns room 100 into 250, which gamma holds as a room.
    const Case cases[] = {
        {1, -100,
         "Shifting by -100 would give room 200 the vnum 100, which alpha.are holds. Nothing was "
         "shifted."},
        {0, 100,
         "Shifting by 100 would give room 100 the vnum 200, which beta.are holds. Nothing was "
         "shifted."},
        {0, 150,
         "Shifting by 150 would give room 100 the vnum 250, which gamma.are holds. Nothing was "
         "shifted."},
        {1, -250, nullptr}, // the area's own refusal: a vnum below 1
    };
    for (const Case& c : cases) {
        // Re-running SetUp restores the fixture, so each case sees the same world even if an
        // earlier case changed it.
        SetUp();
        const AreaModel a = alpha, b = beta, g = gamma;
        const WorldShiftPlan plan = shiftWorld(models(), c.area, c.amount);
        EXPECT_TRUE(plan.refused()) << c.amount;
        // The last case sets no text: beta by -250 would turn room 200 into -50, so the refusal
        // comes from the area itself and only the refused status is checked.
        if (c.refusal) {
            EXPECT_EQ(worldShiftRefusal(plan, names()), c.refusal);
        }
        // A refused shift must leave all three areas untouched, not only the one asked to move.
        EXPECT_TRUE(sameModel(alpha, a) && sameModel(beta, b) && sameModel(gamma, g));
    }
}

TEST_F(WorldChange, AKeptRecordMovesByItsVnumAndTheNumbersInsideAreListed) {
    // A kept room is stored as raw text placed after room 201; its own #205 header makes it hold
    // vnum 205, and inside it the number 201 appears in an exit.
    beta.keptRooms = {
        {"201", "#205\r\nA kept room~\r\n~\r\n0 0 1\r\nD0\r\n~\r\n~\r\n0 0 201\r\nS\r\n"}};
    // Alpha's room 101 gets an east exit into 205, which only the kept record holds, so the shift
    // has to treat kept records as holdings.
    alpha.rooms[1].exits[1].toRoom = "205";
    const WorldShiftPlan plan = shiftWorld(models(), 1, 1000);
    ASSERT_FALSE(plan.refused());
    // The record's position moves with the room it follows (201 to 1201), and its header is
    // rewritten from #205 to #1205.
    EXPECT_EQ(beta.keptRooms[0].afterVnum, "1201");
    EXPECT_TRUE(beta.keptRooms[0].text.starts_with("#1205\r\n"));
    // The numbers inside the kept text are not rewritten, so 201 stays as it was.
    EXPECT_NE(beta.keptRooms[0].text.find("0 0 201\r\n"), std::string::npos);
    EXPECT_EQ(alpha.rooms[1].exits[1].toRoom, "1205");
    // Instead, plan.unread reports that record 205 in area 1 names vnum 201, which has moved, so
    // someone can fix it by hand.
    ASSERT_EQ(plan.unread.size(), 1u);
    EXPECT_EQ(plan.unread[0].area, 1u);
    EXPECT_EQ(plan.unread[0].record, 205);
    EXPECT_EQ(plan.unread[0].vnum, 201);
}

// Each area's share recorded on its own, as the GUI does it: undo gives every area back.
TEST_F(WorldChange, EachAreasShareOfAShiftUndoesThroughItsRecorder) {
    const std::vector<AreaModel> before = {alpha, beta, gamma};
    // The plan supplies the moves and the list of areas to edit; the edits themselves come from
    // the recorded calls in the loop.
    const WorldShiftPlan plan = planWorldShift(models(), 1, 1000);
    ASSERT_FALSE(plan.refused());
    // The holdings are taken once, before the loop, and every area's moveReferences call reads
    // that same snapshot.
    const WorldHoldings holdings(models());
    std::vector<ModelChange> changes;
    for (const AreaReferenceCount& change : plan.changes) {
        AreaModel& model = *models()[change.area];
        EditRecorder recorder(model);
        // Only beta, the area being shifted, moves its own records; every other area listed only
        // rewrites its references, using plan.moves.
        if (change.area == 1)
            recorded::shiftArea(recorder, 1000, areaShiftOptions({}));
        else
            recorded::moveReferences(recorder, plan.moves, holdings, change.area);
        // finish() returns the edits as one ModelChange, which the loop below undoes on the same
        // area.
        changes.push_back(recorder.finish());
    }
    EXPECT_EQ(alpha.rooms[0].exits[0].toRoom, "1200");
    // Each change is undone on the area it was recorded on, matched by position in plan.changes.
    for (std::size_t i = 0; i < changes.size(); ++i)
        changes[i].undo(*models()[plan.changes[i].area]);
    EXPECT_TRUE(sameModel(alpha, before[0]));
    EXPECT_TRUE(sameModel(beta, before[1]));
    EXPECT_TRUE(sameModel(gamma, before[2]));
}

TEST_F(WorldChange, ChangeVnumMovesTheRecordAndEveryReferenceToIt) {
    // Changes beta's room at index 0 (200); the spaces around 209 are trimmed, as the expected
    // vnum "209" shows.
    const VnumChangePlan plan = changeVnum(models(), 1, VnumKind::Room, 0, " 209 ");
    ASSERT_EQ(plan.status, VnumChangeStatus::Changed);
    EXPECT_EQ(beta.rooms[0].vnum, "201"); // vnum-text order: 201 before 209
    EXPECT_EQ(beta.rooms[1].vnum, "209");
    // After the rooms are sorted, the former room 201 sits at index 0, and its west exit now names
    // 209.
    EXPECT_EQ(beta.rooms[0].exits[3].toRoom, "209");
    EXPECT_EQ(beta.mobResets[0].roomVnum, "209");
    EXPECT_EQ(alpha.rooms[0].exits[0].toRoom, "209");
    EXPECT_EQ(alpha.doorResets[0].roomVnum, "209");
    // Alpha changes 2 references (the exit and the door reset room) and beta changes 2 (its exit
    // and its M reset room).
    const std::vector<AreaReferenceCount> expected = {{0, 2}, {1, 2}};
    EXPECT_EQ(plan.changes, expected);
}

TEST_F(WorldChange, ChangeVnumIsRefusedWhenTheVnumIsTakenOrNoVnum) {
    struct Case {
        VnumKind kind;
        const char* typed;
        VnumChangeStatus status;
        const char* message;
    };
    // 201 is beta's own room, so it is TakenHere; 100 is alpha's, so it is TakenElsewhere. The
    // Mobile case changes beta's mobile 250 and clashes with alpha's 150. 0, text with letters,
    // empty text and a number too long to be a vnum are NotAVnum, and their message is only
    // required to be non-empty. Typing 200, the room's own vnum, is Unchanged and gives an empty
    // message.
    const Case cases[] = {
        {VnumKind::Room, "201", VnumChangeStatus::TakenHere, "This area has a room 201 already."},
        {VnumKind::Room, "100", VnumChangeStatus::TakenElsewhere,
         "alpha.are has a room 100 already."},
        {VnumKind::Mobile, "150", VnumChangeStatus::TakenElsewhere,
         "alpha.are has a mobile 150 already."},
        {VnumKind::Room, "0", VnumChangeStatus::NotAVnum, nullptr},
        {VnumKind::Room, "12a", VnumChangeStatus::NotAVnum, nullptr},
        {VnumKind::Room, "", VnumChangeStatus::NotAVnum, nullptr},
        {VnumKind::Room, "99999999999", VnumChangeStatus::NotAVnum, nullptr},
        {VnumKind::Room, "200", VnumChangeStatus::Unchanged, ""},
    };
    // The snapshot is taken once, because no case may change either model.
    const AreaModel a = alpha, b = beta;
    for (const Case& c : cases) {
        const VnumChangePlan plan = changeVnum(models(), 1, c.kind, 0, c.typed);
        EXPECT_EQ(plan.status, c.status) << c.typed;
        if (c.message) {
            EXPECT_EQ(vnumChangeRefusal(plan, names()), c.message);
        } else {
            EXPECT_FALSE(vnumChangeRefusal(plan, names()).empty());
        }
        EXPECT_TRUE(sameModel(alpha, a) && sameModel(beta, b)) << c.typed;
    }
}

TEST_F(WorldChange, ChangeVnumUndoesThroughTheRecorders) {
    const std::vector<AreaModel> before = {alpha, beta, gamma};
    // currentRoom is set to index 0 so the test can see whether it follows the record when the
    // record is re-sorted.
    beta.currentRoom = 0;
    const VnumChangePlan plan = planVnumChange(models(), 1, VnumKind::Room, 0, "209");
    const WorldHoldings holdings(models());
    std::vector<ModelChange> changes;
    for (const AreaReferenceCount& change : plan.changes) {
        EditRecorder recorder(*models()[change.area]);
        if (change.area == 1)
            EXPECT_EQ(recorded::changeRecordVnum(recorder, plan, 0), 1);
        else
            recorded::moveReferences(recorder, plan.moves, holdings, change.area);
        changes.push_back(recorder.finish());
    }
    EXPECT_EQ(beta.currentRoom, 1); // still the room it was
    for (std::size_t i = 0; i < changes.size(); ++i)
        changes[i].undo(*models()[plan.changes[i].area]);
    // currentRoom was set by hand, outside any recorder, so it is restored by hand before the
    // models are compared.
    beta.currentRoom = before[1].currentRoom;
    EXPECT_TRUE(sameModel(alpha, before[0]));
    EXPECT_TRUE(sameModel(beta, before[1]));
}

TEST_F(WorldChange, DeletingARoomRemovesTheExitsAndResetsIntoItInEveryArea) {
    // Deletes beta's room 200 with the default options and returns each use it removed.
    const std::vector<Reference> uses = deleteRecord(models(), 1, VnumKind::Room, 0, {});
    EXPECT_EQ(uses.size(), 4u); // alpha's exit and door reset, beta's exit and M reset
    ASSERT_EQ(beta.rooms.size(), 1u);
    EXPECT_EQ(beta.rooms[0].vnum, "201");
    EXPECT_FALSE(std::as_const(beta.rooms[0].exits)[3].inUse());
    EXPECT_FALSE(std::as_const(alpha.rooms[0].exits)[0].inUse());
    EXPECT_TRUE(alpha.doorResets.empty());
    EXPECT_TRUE(beta.mobResets.empty());
    // Room 101's exit names 999, not the deleted 200, so it stays.
    EXPECT_EQ(alpha.rooms[1].exits[0].toRoom, "999");
}

TEST_F(WorldChange, ExitsKeptOnRequestStay) {
    // With removeExits off, exits still name the deleted 200, but the door reset into it is
    // removed all the same.
    deleteRecord(models(), 1, VnumKind::Room, 0, {.removeExits = false});
    EXPECT_EQ(alpha.rooms[0].exits[0].toRoom, "200");
    EXPECT_EQ(beta.rooms[0].exits[3].toRoom, "200");
    EXPECT_TRUE(alpha.doorResets.empty());
}

TEST_F(WorldChange, DeletingAMobileTakesItsResetsShopAndSpecial) {
    // Deleting beta's mobile 250 also removes alpha's M reset that loads it, along with the shop
    // and special that name it.
    deleteRecord(models(), 1, VnumKind::Mobile, 0, {});
    EXPECT_TRUE(beta.mobiles.empty());
    EXPECT_TRUE(alpha.mobResets.empty()); // with the equipment line under it
    EXPECT_TRUE(beta.shops.empty());
    EXPECT_TRUE(beta.specials.empty());
    EXPECT_EQ(alpha.rooms[0].exits[0].keyVnum, "250"); // a key names the object, not the mobile
}

TEST_F(WorldChange, DeletingAnObjectTakesItsEquipmentLineAndKeepsTheKeyForTheCheck) {
    // Deleting object 250 removes only the equipment line. The M reset stays, and the exit key
    // stays, so the world check can report it.
    deleteRecord(models(), 1, VnumKind::Object, 0, {});
    ASSERT_EQ(alpha.mobResets.size(), 1u);
    EXPECT_TRUE(alpha.mobResets[0].equipment.empty());
    EXPECT_EQ(alpha.rooms[0].exits[0].keyVnum, "250");
}

TEST_F(WorldChange, ADeleteUndoesThroughTheRecorders) {
    const std::vector<AreaModel> before = {alpha, beta, gamma};
    // Each kind is deleted and then undone before the next one, so every pass starts from the
    // models in before.
    for (VnumKind kind : {VnumKind::Room, VnumKind::Mobile, VnumKind::Object}) {
        const std::vector<Reference> uses =
            recordUses(models(), 1, kind, kind == VnumKind::Room ? 200 : 250, 0);
        std::vector<ModelChange> changes;
        for (std::size_t a = 0; a < 3; ++a) {
            // The uses are split by area, so that each area's recorder removes only the uses in
            // its own model.
            std::vector<Reference> here;
            for (const Reference& r : uses)
                if (r.area == a)
                    here.push_back(r);
            EditRecorder recorder(*models()[a]);
            // Every area removes its uses first, even when it has none; only beta then removes the
            // record itself.
            recorded::removeUses(recorder, here, {});
            if (a == 1)
                recorded::removeRecord(recorder, kind, 0);
            changes.push_back(recorder.finish());
        }
        for (std::size_t a = 0; a < 3; ++a)
            changes[a].undo(*models()[a]);
        EXPECT_TRUE(sameModel(alpha, before[0]));
        EXPECT_TRUE(sameModel(beta, before[1]));
        EXPECT_TRUE(sameModel(gamma, before[2]));
    }
}

// The References window's index: an area read again after its edit answers for it; the
// others answer as they were last read.
TEST_F(WorldChange, WorldReferencesReadOneAreaAgainAfterItsEdit) {
    // reset(3) sizes the index for three areas; update reads one area's model into its slot.
    WorldReferences references;
    references.reset(3);
    for (std::size_t a = 0; a < 3; ++a)
        references.update(a, *models()[a]);
    // Each reference is reduced to its area and place, so that the expected lists stay short.
    auto places = [&](VnumKind kind, std::int64_t vnum) {
        std::vector<std::pair<std::uint32_t, ReferencePlace>> found;
        for (const Reference& r : references.find(kind, vnum))
            found.emplace_back(r.area, r.place);
        return found;
    };
    using P = ReferencePlace;
    using Found = std::vector<std::pair<std::uint32_t, ReferencePlace>>;
    EXPECT_EQ(places(VnumKind::Room, 200),
              (Found{{0, P::Exit}, {0, P::DoorResetRoom}, {1, P::Exit}, {1, P::MobResetRoom}}));

    gamma.rooms[1].exits[0].toRoom = "200";
    alpha.doorResets.clear();
    references.update(2, gamma);
    EXPECT_EQ(places(VnumKind::Room, 200), (Found{{0, P::Exit},
                                                  {0, P::DoorResetRoom},
                                                  {1, P::Exit},
                                                  {1, P::MobResetRoom},
                                                  {2, P::Exit}}));
    references.update(0, alpha);
    EXPECT_EQ(places(VnumKind::Room, 200),
              (Found{{0, P::Exit}, {1, P::Exit}, {1, P::MobResetRoom}, {2, P::Exit}}));
    EXPECT_EQ(places(VnumKind::Mobile, 250),
              (Found{{0, P::MobResetMobile}, {1, P::ShopKeeper}, {1, P::SpecialMobile}}));
}

TEST_F(WorldChange, FreeRangesLieBetweenTheAreasRuns) {
    using R = VnumRange;
    // The held vnums are taken kind by kind: rooms 100-101, 200-201 and 250-300 (gamma's rooms),
    // mobiles 150 and 250, object 250. Combined, this leaves 1-99, 102-149, 151-199, 202-249 and
    // 301 up.
    const std::int64_t top = kLargestVnum;
    EXPECT_EQ(freeVnumRanges(models(), std::nullopt),
              (std::vector<R>{{1, 99}, {102, 149}, {151, 199}, {202, 249}, {301, top}}));
    EXPECT_EQ(freeVnumRanges(models(), VnumKind::Room),
              (std::vector<R>{{1, 99}, {102, 199}, {202, 249}, {301, top}}));
    EXPECT_EQ(freeVnumRanges(models(), VnumKind::Object), (std::vector<R>{{1, 249}, {251, top}}));
    // The third argument drops ranges shorter than 98. 202-249 holds 48 vnums and is dropped.
    // 102-199 holds exactly 98 and stays, so the bound includes ranges of exactly that length.
    EXPECT_EQ(freeVnumRanges(models(), VnumKind::Room, 98),
              (std::vector<R>{{1, 99}, {102, 199}, {301, top}}));
    std::vector<AreaModel*> none;
    // With no areas, the whole range from 1 to kLargestVnum is free.
    EXPECT_EQ(freeVnumRanges(none, std::nullopt), (std::vector<R>{{1, top}}));
}

} // namespace

// ---- a real world -------------------------------------------------------------------------

namespace {

// Every number a finding names, in its vnum and its message.
std::set<std::int64_t> numbersOf(const Finding& finding) {
    std::set<std::int64_t> numbers;
    // The space keeps the last digit of the vnum from joining the first digit of the message.
    const std::string text = finding.vnum + " " + finding.message;
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        // A run of digits that vnumOf does not accept is skipped instead of being added.
        if (auto n = vnumOf(std::string_view(text).substr(i, end - i)))
            numbers.insert(*n);
        i = end;
    }
    return numbers;
}

// The findings that name none of `vnums`, as comparable lines.
std::multiset<std::string> findingsApart(const World& world, const std::set<std::int64_t>& vnums) {
    // A multiset keeps identical findings from different places, so a change in how many there are
    // still shows up as a difference.
    std::multiset<std::string> kept;
    for (const WorldFinding& wf : checkWorld(world)) {
        const std::set<std::int64_t> named = numbersOf(wf.finding);
        // A finding that names any moved vnum, old or new, is dropped, because its text may change
        // with the shift.
        if (std::any_of(named.begin(), named.end(), [&](auto n) { return vnums.count(n); }))
            continue;
        // The line combines the file name, the rule and the message, so findings can be compared
        // across a reindex by value.
        kept.insert(world.areas[wf.area].fileName + " " + std::string(wf.finding.rule) + " " +
                    wf.finding.message);
    }
    return kept;
}

} // namespace

TEST(RealWorldShift, MidgaardMovesWithEveryExitIntoItAndUndoGivesEveryAreaBack) {
    const std::filesystem::path folder = area::testing::realAreasFolder() / "rom24";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no real areas";
    WorldOpenResult opened = openWorld(folder.string());
    ASSERT_TRUE(opened.ok);
    World& world = opened.world;
    std::vector<AreaModel*> models;
    std::size_t midgaard = world.areas.size();
    for (std::size_t a = 0; a < world.areas.size(); ++a) {
        models.push_back(&world.areas[a].model);
        if (world.areas[a].fileName == "midgaard.are")
            midgaard = a;
    }
    ASSERT_LT(midgaard, world.areas.size());
    constexpr std::int64_t kAmount = 20000;
    std::vector<std::string> before;
    // Each area's written text is kept so that, after undo, the test can require the exact same
    // output.
    for (AreaModel* model : models)
        before.push_back(writeArea(*model, LineEnds::Dos));

    // Every exit of another area into a room of midgaard.
    struct Into {
        std::size_t area, room, direction;
        std::int64_t vnum;
    };
    std::vector<Into> into;
    // The vnums moved, as they were and as they become: a finding naming one of them may
    // change (the load report names kept records as they were read).
    std::set<std::int64_t> moved;
    // Every vnum midgaard holds is recorded both as it is and as it will be after the shift;
    // objects with vnums 138 through 156 are left out of the set.
    for (const VnumKind kind : {VnumKind::Room, VnumKind::Mobile, VnumKind::Object})
        for (const VnumPlace& place : world.index(kind).all())
            if (place.area == midgaard &&
                (kind != VnumKind::Object || place.vnum < 138 || place.vnum > 156)) {
                moved.insert(place.vnum);
                moved.insert(place.vnum + kAmount);
            }
    // Collects each exit in another area whose target room midgaard holds, so the test can check
    // later that it follows the shift.
    for (std::size_t a = 0; a < models.size(); ++a)
        for (std::size_t r = 0; r < models[a]->rooms.size(); ++r)
            for (std::size_t d = 0; d < ExitSlots::size(); ++d) {
                const auto to = vnumOf(std::as_const(models[a]->rooms[r].exits)[d].toRoom);
                // Skips midgaard's own rooms, targets that are not numbers, and targets that no
                // area holds.
                if (a == midgaard || !to || world.rooms.find(*to).empty())
                    continue;
                // The holder as read decides whether the target is midgaard's room.
                const VnumPlace* holder = world.rooms.findRead(*to);
                if (holder && holder->area == midgaard)
                    into.push_back({a, r, d, *to});
            }
    ASSERT_FALSE(into.empty());
    const std::multiset<std::string> findingsBefore = findingsApart(world, moved);

    // Shifted as the GUI does it: each area's share under its own recorder.
    const WorldShiftPlan plan = planWorldShift(models, midgaard, kAmount);
    ASSERT_FALSE(plan.refused()) << worldShiftRefusal(plan, {});
    const WorldHoldings holdings(models);
    std::vector<std::pair<std::size_t, ModelChange>> changes;
    {
        EditRecorder recorder(*models[midgaard]);
        ASSERT_EQ(recorded::shiftArea(recorder, kAmount, areaShiftOptions({})).status,
                  VnumShiftStatus::Shifted);
        changes.emplace_back(midgaard, recorder.finish());
    }
    for (const AreaReferenceCount& change : plan.changes) {
        if (change.area == midgaard)
            continue;
        EditRecorder recorder(*models[change.area]);
        recorded::moveReferences(recorder, plan.moves, holdings, change.area);
        changes.emplace_back(change.area, recorder.finish());
    }
    // The index is rebuilt so that the check below sees the shifted vnums.
    world.reindex();
    // Each exit into midgaard must now name its old target plus 20000.
    for (const Into& exit : into)
        EXPECT_EQ(std::as_const(models[exit.area]->rooms[exit.room].exits)[exit.direction].toRoom,
                  std::to_string(exit.vnum + kAmount))
            << world.areas[exit.area].fileName;
    const std::multiset<std::string> findingsAfter = findingsApart(world, moved);
    std::vector<std::string> gone, come;
    // The two multisets are sorted, so set_difference in both directions lists every finding lost
    // or gained, counting repeats.
    std::set_difference(findingsBefore.begin(), findingsBefore.end(), findingsAfter.begin(),
                        findingsAfter.end(), std::back_inserter(gone));
    std::set_difference(findingsAfter.begin(), findingsAfter.end(), findingsBefore.begin(),
                        findingsBefore.end(), std::back_inserter(come));
    for (const std::string& finding : gone)
        ADD_FAILURE() << "gone: " << finding;
    for (const std::string& finding : come)
        ADD_FAILURE() << "new: " << finding;

    // Each change is undone on the area it was recorded for, in the order it was recorded.
    for (auto& [area, change] : changes)
        change.undo(*models[area]);
    for (std::size_t a = 0; a < models.size(); ++a)
        EXPECT_EQ(writeArea(*models[a], LineEnds::Dos), before[a]) << world.areas[a].fileName;
}
