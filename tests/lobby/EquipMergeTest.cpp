// The merge rule the merge views apply to the player's records (dots, the
// one-key offer, the grid order) and the equipment merge view: headless on
// the lobby scene, and against the in-process local server after a real
// start-up, where a fresh login on the same database must show what the
// merge left and a refused merge changes nothing.
#include "EquipInfoFixture.h"
#include "Equip39Fixture.h"

#include "app/localserver/PlayerStore.h"
#include "core/records/ItemRecords.h"
#include "engine/host/Attribution.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LoadingPanel.h"
#include "app/localserver/SqliteDb.h"
#include "core/services/MultilingualManager.h"
#include "server/http/HttpServerManager.h"
#include "lobby/gear/AniSyntheticView.h"
#include "lobby/gear/EquipSyntheticView.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_combine_formula.h"
#include "lobby/gear/GearRecords.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/RoleSyntheticView.h"
#include "lobby/gear/mergeInfo.h"
#include "lobby/shell/RewardOnLobbyPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using Records = GearRecords::Records;

// Slot 1 gives 1 as the fifth argument and any other slot gives 2, matching the type and subtype
// pairs the server tests seed: heroes are 1/1, gear is 2/slot. Status defaults to 1; the tests
// pass 2 for an item that is worn.
std::shared_ptr<BackpackItemData> Rec(int id, const std::string& card, int slot, int quality, int status = 1) {
    return std::make_shared<BackpackItemData>(id, card, 1, 1, slot == 1 ? 1 : 2, slot, quality, status);
}

// Keeps the records' own order, so comparing the result with a literal list checks the sorting as
// well as which items are there.
std::vector<int> Ids(const Records& records) {
    std::vector<int> ids;
    for (const auto& r : records) ids.push_back(r->ItemId);
    return ids;
}

// Keyed by item id, so two lists compare equal whatever order their records come in. Two records
// with one id would fold into a single entry, so ids within a test must differ.
std::map<int, bool> Dots(const Records& records) {
    std::map<int, bool> dots;
    for (const auto& r : records) dots[r->ItemId] = r->IsCanSyn;
    return dots;
}

// Adds nothing to HubTest. The tests on it call GearRecords directly on records built with Rec and
// open no view.
class MergeRule : public hubtest::HubTest {};

}  // namespace

// Every order of the same records lights the same dots: a record's dot is
// its own count of materials against its CostNum, worn items counting.
TEST_F(MergeRule, DotsDoNotDependOnRecordOrder) {
    // The list holds shared pointers, so every permutation below reorders the same ten objects,
    // and a mark written by one pass is still on the record when the next one starts.
    const Records base = {
        Rec(1, "E201", 2, 10), Rec(2, "E201", 2, 10), Rec(3, "E201", 2, 10, 2),  // three 10s of a card, one worn
        Rec(4, "E202", 2, 10),                                                   // a lone 10
        Rec(5, "E203", 2, 41), Rec(6, "E204", 2, 40), Rec(7, "E203", 2, 40),     // a 41 with two 40s of its slot
        Rec(8, "E301", 3, 42), Rec(9, "E302", 3, 40),                            // a 42 one 40 short
        Rec(10, "E303", 3, 62),
    };
    // Records 1 to 3 each find two others of their card, the worn one included. Record 5, a 41,
    // finds the 40s 6 and 7. Those two stay dark because each finds only one other 40 in slot 2.
    // Record 8 finds just record 9, and 62 has no next quality.
    const std::map<int, bool> expected = {{1, true},  {2, true},  {3, true},  {4, false}, {5, true},
                                          {6, false}, {7, false}, {8, false}, {9, false}, {10, false}};
    // Holds indices into base. They start ascending, which is the first arrangement in the order
    // std::next_permutation walks, so no arrangement is skipped at the start.
    std::vector<int> order(base.size());
    std::iota(order.begin(), order.end(), 0);
    int permutations = 0;
    do {
        Records records;
        for (int i : order) {
            // Each mark is first set to the opposite of what is expected. SetSynRedDot must
            // therefore write both true and false; code that only lit dots and never cleared them
            // would fail here.
            base[std::size_t(i)]->IsCanSyn = !expected.at(base[std::size_t(i)]->ItemId);  // stale marks
            records.push_back(base[std::size_t(i)]);
        }
        GearRecords::SetSynRedDot(records);
        // An ASSERT, so the first wrong order ends the test with its number instead of repeating
        // the same failure for up to 2000 orders.
        ASSERT_EQ(Dots(records), expected) << "permutation " << permutations;
        ++permutations;
    } while (std::next_permutation(order.begin(), order.end()) && permutations < 2000);
    // Ten records have 10! orders and the loop stops after 2000. Since 7! is 5040, those change
    // only the last seven places and records 1 to 3 stay in front. Reversing the indices moves
    // them to the back, an arrangement the loop doesn't reach.
    std::reverse(order.begin(), order.end());
    Records reversed;
    for (int i : order) reversed.push_back(base[std::size_t(i)]);
    GearRecords::SetSynRedDot(reversed);
    EXPECT_EQ(Dots(reversed), expected);
}

// A table of bags, each with the answer CanOnceSyn must give. The heroes flag is passed separately
// from the records because the same qualities can give different answers for equipment and for
// heroes.
TEST_F(MergeRule, OneKeyOffer) {
    struct Case {
        const char* what;
        Records records;
        bool heroes;
        bool offered;
    };
    // Tens need three of one card. A 42 of equipment is offered with two 40s of its own slot,
    // while a 42 hero with two 40s isn't. Bags of 40s or of a 41 with 40s aren't offered either,
    // although the manual merge takes them, so this rule is narrower than the one behind the dots.
    const Case cases[] = {
        {"nothing", {}, false, false},
        {"three 10s of a card", {Rec(1, "E201", 2, 10), Rec(2, "E201", 2, 10), Rec(3, "E201", 2, 10)}, false, true},
        {"10s of two cards", {Rec(1, "E201", 2, 10), Rec(2, "E202", 2, 10), Rec(3, "E201", 2, 10)}, false, false},
        {"42 equipment with two 40s", {Rec(1, "E201", 2, 42), Rec(2, "E202", 2, 40), Rec(3, "E203", 2, 40)}, false,
         true},
        {"42 equipment with 40s of another slot",
         {Rec(1, "E201", 2, 42), Rec(2, "E301", 3, 40), Rec(3, "E302", 3, 40)},
         false,
         false},
        {"42 hero with two 40s", {Rec(1, "C001", 1, 42), Rec(2, "C002", 1, 40), Rec(3, "C003", 1, 40)}, true, false},
        {"three 10s of a hero", {Rec(1, "C001", 1, 10), Rec(2, "C001", 1, 10), Rec(3, "C001", 1, 10)}, true, true},
        {"three 40s", {Rec(1, "E201", 2, 40), Rec(2, "E202", 2, 40), Rec(3, "E203", 2, 40)}, false, false},
        {"41 with 40s", {Rec(1, "E201", 2, 41), Rec(2, "E202", 2, 40), Rec(3, "E203", 2, 40)}, false, false},
        {"three 40 heroes", {Rec(1, "C001", 1, 40), Rec(2, "C002", 1, 40), Rec(3, "C003", 1, 40)}, true, false},
        {"three 62s", {Rec(1, "E201", 2, 62), Rec(2, "E202", 2, 62), Rec(3, "E203", 2, 62)}, false, false},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since the expectation alone would print only
        // two booleans.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GearRecords::CanOnceSyn(c.records, c.heroes), c.offered);
    }
}

// The grid's order with a main: its candidates, the main, then the other
// qualities; same-quality items that are no candidates are left out.
TEST_F(MergeRule, ListSortForMainsOf10And41And42) {
    // The input is already in descending quality. The expected orders below keep the input's
    // sequence inside each group, so changing the sequence here changes them too.
    const Records sorted = {
        Rec(1, "E201", 2, 50), Rec(2, "E202", 2, 42), Rec(3, "E201", 2, 42), Rec(4, "E203", 2, 41),
        Rec(5, "E204", 2, 41), Rec(6, "E201", 2, 40), Rec(7, "E202", 2, 40), Rec(8, "E201", 2, 10),
        Rec(9, "E202", 2, 10), Rec(10, "E201", 2, 10),
    };
    struct Case {
        int main;
        std::vector<int> order;
    };
    // Each expected list has nine of the ten ids. For main 8, item 10 shares its card and quality
    // and comes first, then 8 itself, then 1 to 7; item 9 is a 10 of another card and drops out.
    // For main 3 only item 6 leads, and item 7, a 40 of another card, stays among the rest.
    const Case cases[] = {
        // A 10: same-card 10s only, then itself, then the other qualities.
        {8, {10, 8, 1, 2, 3, 4, 5, 6, 7}},
        // A 41: the 40s of any card, itself, the rest; the other 41 is not listed.
        {4, {6, 7, 4, 1, 2, 3, 8, 9, 10}},
        // A 42: only the same card's 40s, itself, the rest; the other 42 is not listed.
        {3, {6, 3, 1, 4, 5, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        // The result of find_if is dereferenced with no check for the end, so each case's main
        // must be an id present in the sorted list.
        const auto main = *std::find_if(sorted.begin(), sorted.end(), [&](const auto& r) { return r->ItemId == c.main; });
        EXPECT_EQ(Ids(GearRecords::ListSort(sorted, *main)), c.order);
    }
}

// Every rung a main can stand on has a shipped formula whose materials the
// merge views' slots hold (one slot for 1, two otherwise), so what the view
// sends is what the server's "1 + CostNum" ids ask for.
TEST_F(MergeRule, EveryRungHasAFormulaTheSlotsCanFill) {
    // Walks the ladder from 10 and stops at 62, the top, which has no step of its own: eleven
    // qualities, 10 to 61. The test for 0 ends the loop should NextQuality break off before 62.
    for (int quality = 10; quality != 0 && quality != 62; quality = GearRecords::NextQuality(quality)) {
        SCOPED_TRACE(quality);
        const auto* formula = GearRecords::Formula(quality);
        // Has to be fatal, because the next lines read through the pointer.
        ASSERT_NE(formula, nullptr);
        EXPECT_TRUE(formula->CostNum == 1 || formula->CostNum == 2) << "CostNum " << formula->CostNum;
        // CostType 1 asks for materials of the same card and 2 for materials of the same slot; the
        // change comes at 40. The view tests rely on this when they feed a 40 with other cards.
        EXPECT_EQ(formula->CostType, quality < 40 ? 1 : 2);
    }
}

// Inside a tier the step adds 1 or jumps to the next ten, as 42 goes to 50. The answer 0 means
// there is no next quality, both for the top, 62, and for a value that isn't on the ladder, such
// as 6.
TEST_F(MergeRule, Ladder) {
    const std::pair<int, int> steps[] = {{10, 20}, {20, 30}, {30, 40}, {40, 41}, {41, 42}, {42, 50}, {50, 51},
                                         {51, 52}, {52, 60}, {60, 61}, {61, 62}, {62, 0},  {6, 0}};
    for (const auto& [from, to] : steps) EXPECT_EQ(GearRecords::NextQuality(from), to) << from;
}

// --- the view, headless ----------------------------------------------------------------------

namespace {

// Runs the equipment merge view on the lobby scene with no server. Tests put records in with
// Owned, then Open the view, and then choose items with Tap.
class EquipMergeView : public equiptest::GearTest {
protected:
    void SetUp() override {
        GearTest::SetUp();
        hub = Lobby();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use hub
        // without checking it again.
        ASSERT_TRUE(hub);
        hubtest::PutAwayUnlockTip(*hub);
    }
    // Also appends the record to AllEquipItemDatas, the player's equipment list. The tests call
    // this before Open, so the view starts with the whole bag.
    std::shared_ptr<BackpackItemData> Owned(int id, const std::string& card, int slot, int quality, int status = 1) {
        auto record = Own(id, card, slot, quality, status);
        GameData::PlayerData->AllEquipItemDatas.push_back(record);
        return record;
    }
    // Three frames pass between opening the view and handing it out, so that tests read the grid
    // after the view has had time to update. The reference points into the hub's scene and isn't
    // owned by the test.
    EquipSyntheticView& Open() {
        hub->OpenView(ViewType::EquipSyn);
        eng::Loop::RunFrames(3);
        return *hub->EquipSyntheticView->GetComp<EquipSyntheticView>();
    }
    // Inactive cells are skipped, so leftovers that aren't displayed don't count as items. Sorting
    // by Index gives the grid's order without depending on the order of the child objects.
    static std::vector<EquipItem*> GridCells(EquipSyntheticView& view) {
        std::vector<EquipItem*> out;
        for (EquipItem* cell : view.gridView->Owner().GetCompsInChildren<EquipItem>())
            if (cell->Owner().ActiveSelf()) out.push_back(cell);
        std::sort(out.begin(), out.end(), [](const EquipItem* a, const EquipItem* b) { return a->Index < b->Index; });
        return out;
    }
    // Returns null when no visible cell shows the item. Several tests dereference the result
    // directly, so they may only ask for items they expect to be listed.
    static EquipItem* GridCell(EquipSyntheticView& view, int id) {
        for (EquipItem* cell : GridCells(view))
            if (cell->ItemId == id) return cell;
        return nullptr;
    }
    // A tap on the cell as the player's, its flight landed.
    static void Tap(EquipItem& cell) {
        // Calls the selection handler directly and so passes by the button. A locked cell isn't
        // refused here, which is why the tests check Interactable on their own. The half second
        // lets the flight finish, so slots can be read as soon as this returns.
        EquipItem::Merge.Select(cell);
        RunSeconds(0.5);
    }

    // The overlay a request leaves open when no server answers here.
    void Overlayless() {
        if (hub->LoadingPanel) hub->LoadingPanel->ClosePanel();
    }

    LobbyUIController* hub = nullptr;
};

}  // namespace

TEST_F(EquipMergeView, EmptyBagGreysTheOneKeyButton) {
    EquipSyntheticView& view = Open();
    EXPECT_TRUE(view.Listed().empty());
    EXPECT_FALSE(view.btn_syn->Interactable());
    // Besides being disabled, the button must be drawn with the hub's shared lock material, which
    // is the grey look. The test compares the pointer, so a copy of the material would not pass.
    EXPECT_EQ(view.btn_syn->Owner().GetComp<eng::Image>()->GetMaterial(), hub->LOCK_material);
    EXPECT_FALSE(view.btn_comp->Owner().ActiveSelf());
}

// A 10 main with two same-card materials: the slots fill, the merge button
// shows, the worn and other-card cells are locked; tapping the main drops everything.
TEST_F(EquipMergeView, ChoosingAMainAndItsMaterials) {
    // Item 1 is worn, 2 and 3 are spare copies of the same card, 4 is another card of the same
    // quality, and 5 is at the top quality. Together they cover a locked, a usable, an unlisted
    // and a hidden item.
    Owned(1, "E201", 2, 10, 2);
    Owned(2, "E201", 2, 10);
    Owned(3, "E201", 2, 10);
    Owned(4, "E202", 2, 10);
    Owned(5, "E201", 2, 62);
    EquipSyntheticView& view = Open();
    EXPECT_EQ(view.Listed().size(), 4u) << "62s never appear";
    EXPECT_TRUE(view.btn_syn->Interactable());
    ASSERT_TRUE(GridCell(view, 2));
    // Item 2 finds its two materials in 1 and 3, so the worn item counts for the dot even though
    // it can't be put into a slot further down. Item 4 is the only 10 of its card.
    EXPECT_TRUE(GridCell(view, 2)->img_redDot->Owner().ActiveSelf());
    EXPECT_FALSE(GridCell(view, 4)->img_redDot->Owner().ActiveSelf());

    Tap(*GridCell(view, 2));
    // Fatal, since the checks after it read the main through this pointer.
    ASSERT_TRUE(view.SynItem);
    EXPECT_EQ(view.SynItem->ItemId, 2);
    // A 10 needs two materials, so the view uses its two-slot layout, whose first slot is
    // EquipItem_2_1, and not the single-slot one.
    EXPECT_FALSE(view.IsOne);
    // The candidates 1 and 3 come first and the main last, as in ListSort. The worn item 1 stays
    // in the list; it is locked, not removed.
    EXPECT_EQ(Ids(view.Listed()), (std::vector<int>{1, 3, 2})) << "the other card's 10 is not listed";
    EXPECT_TRUE(view.EquipItem_2_1->Owner().ActiveSelf());
    EXPECT_EQ(int(view.EquipItem_upShown->QualityType), 20);
    EXPECT_TRUE(view.MergeInfo->IsOpen());
    // The tip shows the number of materials in coloured text, here the formula's 2. The whole tag
    // is searched for, so a change of colour or spacing breaks this check.
    EXPECT_NE(view.MergeInfo->Text_tip->Text().find("<color=#F9E039> x2</color>"), std::string::npos);
    EXPECT_TRUE(view.trans_SelectTip->ActiveSelf());
    EXPECT_FALSE(view.btn_filtrate->Interactable()) << "no filter while a main is chosen";
    EXPECT_TRUE(GridCell(view, 1)->trans_lock->ActiveSelf()) << "a worn item is no material";

    Tap(*GridCell(view, 3));
    EXPECT_EQ(view.EquipItem_2_1->ItemId, 3);
    // Gives the view a frame to react to the filled slot before the merge button is read.
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(view.btn_comp->Owner().ActiveSelf()) << "one slot of two is filled";
    EXPECT_FALSE(GridCell(view, 1)->Btn_click->Interactable()) << "a locked cell takes no tap";
    // The same item again empties its slot.
    Tap(*GridCell(view, 3));
    // An ItemId of 0 marks an empty slot. The cell's own IsSelectToMat mark must be cleared along
    // with it, or slot and grid would disagree.
    EXPECT_EQ(view.EquipItem_2_1->ItemId, 0);
    EXPECT_FALSE(GridCell(view, 3)->IsSelectToMat);

    // Dropping the main brings back the unrestricted list, so item 4, which had been left out as a
    // 10 of another card, returns and the count is four again.
    Tap(*GridCell(view, 2));
    EXPECT_FALSE(view.SynItem);
    EXPECT_EQ(view.Listed().size(), 4u);
    EXPECT_FALSE(view.MergeInfo->IsOpen());
}

// The copy that flies from the grid is a layer of its own at order 60, over
// the grid's mask and the overlay, at 168.3 x 168.3; it is gone once it lands.
TEST_F(EquipMergeView, TheFlyingCopySortsAt60) {
    Owned(1, "E201", 2, 10);
    Owned(2, "E201", 2, 10);
    EquipSyntheticView& view = Open();
    // Select is called without the Tap helper, because Tap waits half a second and the copy would
    // already have landed. One frame is enough for it to exist.
    EquipItem::Merge.Select(*GridCell(view, 1));
    eng::Loop::RunFrames(1);
    eng::SceneObject* copy = view.Owner().FindChild("insNewItem");
    ASSERT_TRUE(copy);
    auto* canvas = copy->GetComp<eng::Canvas>();
    ASSERT_TRUE(canvas);
    // Without its own sorting turned on, the canvas would be drawn in its parent's order and the
    // 60 would have no effect. Checking the layer list as well shows that the canvas really takes
    // part in drawing.
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 60);
    const auto layers = eng::Canvas::Layers();
    EXPECT_NE(std::find(layers.begin(), layers.end(), canvas), layers.end());
    EXPECT_EQ(copy->GetComp<eng::RectNode>()->SizeDelta(), (eng::Vec2{168.3f, 168.3f}));
    RunSeconds(0.5);
    EXPECT_FALSE(view.Owner().FindChild("insNewItem"));
    ASSERT_TRUE(view.SynItem);
}

// Drives the filter menu through its handlers. The arrow's vertical scale shows the menu's state:
// -1 while open, 1 once a choice has closed it.
TEST_F(EquipMergeView, FilterAndArrow) {
    Owned(1, "E201", 2, 10);
    Owned(2, "E301", 3, 10);
    EquipSyntheticView& view = Open();
    view.btnFiltrateEvent();
    EXPECT_TRUE(view.trans_btnRoot->ActiveSelf());
    EXPECT_EQ(view.img_arrow->GetTransform().LocalScale().y, -1);
    // The argument is the number of the menu entry, not the slot: entry 1 selects slot 3, and
    // entry 0, used below, lists everything again.
    view.FilterBy(1);  // gloves: slot 3
    RunSeconds(0.3);
    EXPECT_EQ(Ids(view.Listed()), std::vector<int>{2});
    EXPECT_FALSE(view.trans_btnRoot->ActiveSelf());
    EXPECT_EQ(view.img_arrow->GetTransform().LocalScale().y, 1);
    EXPECT_TRUE(view.img_selectIcon->Owner().ActiveSelf());
    view.FilterBy(0);
    RunSeconds(0.3);
    EXPECT_EQ(view.Listed().size(), 2u);
}

// The preview of a 20 main: 788 or 789 as the stat label and the new tier's skill.
TEST_F(EquipMergeView, PreviewNamesTheStatAndTheNewTiersSkill) {
    // Choosing a main is enough to fill the preview, so no material is tapped in this test.
    Owned(1, "E201", 2, 20);
    Owned(2, "E201", 2, 20);
    EquipSyntheticView& view = Open();
    Tap(*GridCell(view, 1));
    // The expected label is looked up by its text id, 788 for a ValueType of 1 and 789 otherwise,
    // so the check doesn't depend on the language in use.
    EXPECT_EQ(view.text_upValueType->Text(),
              MultilingualManager::GetValue(view.SynItem->ValueType == 1 ? 788 : 789));
    EXPECT_TRUE(view.text_upSkillInfo->Owner().ActiveSelf()) << "20 to 30 gains the blue skill";
    EXPECT_FALSE(view.text_upSkillInfo->Text().empty());
    EXPECT_FALSE(view.text_upValue->Text().empty());
}

// A reply with several backpack entries: one "equipment_upgrade" per
// entry, the main refilled from its own entry, the consumed items gone.
TEST_F(EquipMergeView, EveryReplyEntrySendsAnUpgradeEvent) {
    // With no server here, the reply is built by hand and passed to the view through
    // AccountManager, then ShowReward is called as if it had arrived. The main and both materials
    // are chosen first, as they would be before a real merge.
    Owned(1, "E201", 2, 10);
    Owned(2, "E201", 2, 10);
    Owned(3, "E201", 2, 10);
    EquipSyntheticView& view = Open();
    Tap(*GridCell(view, 1));
    ASSERT_TRUE(view.SynItem);
    Tap(*GridCell(view, 2));
    Tap(*GridCell(view, 3));
    // Attribution keeps its state outside the test. It is reset before recording starts and again
    // at the end, so events from other tests don't enter the count and this test's events don't
    // stay behind.
    eng::Attribution::Reset();
    eng::Attribution::SetRecording(true);
    eng::Attribution::Init("test", "");
    eng::Attribution::Start();
    auto reply = std::make_shared<ComplexData>();
    reply->body = std::make_shared<ComplexBody>();
    reply->body->complex = std::make_shared<Complex>();
    auto& complex = *reply->body->complex;
    complex.backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
    // Entry 1 is the main and 7 is an id the player doesn't own. Both must send an event, so the
    // events follow the entries of the reply and not the single merge the player asked for.
    for (int id : {1, 7}) {
        auto entry = std::make_shared<Backpack>();
        entry->id = id;
        entry->itemId = "E201";
        entry->type = 2;
        entry->subtype = 2;
        entry->quality = 20;
        entry->lv = 1;
        entry->status = 1;
        complex.backpack->push_back(entry);
    }
    // The ids of the two materials. ShowReward has to remove these records, which leaves item 1
    // alone in the list.
    complex.consumeItem = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2, 3});
    AccountManager::Instance()->ComplexData = reply;
    view.compBtnEvent();  // sets the main the reply is read against; its own reply is not waited for
    Overlayless();
    // Called directly after the overlay is closed. It reads the reply stored above and the main
    // that compBtnEvent remembered, so both must be set before this line.
    view.ShowReward();
    int upgrades = 0;
    for (const auto& e : eng::Attribution::Recorded()) {
        if (e.name != "equipment_upgrade") continue;
        ++upgrades;
        // The values are recorded as text, so the numbers are compared as "2" and "20". The
        // entries have status 1, not worn, and is_use is therefore "False".
        EXPECT_EQ(*e.values.Find("upgrade_type"), "2");
        EXPECT_EQ(*e.values.Find("after_quality"), "20");
        EXPECT_EQ(*e.values.Find("is_use"), "False");
    }
    EXPECT_EQ(upgrades, 2);
    EXPECT_EQ(Ids(view.Listed()), std::vector<int>{1}) << "the materials left the records";
    EXPECT_FALSE(view.SynItem) << "back to no main";
    eng::Attribution::Reset();
}

// --- against the local server ------------------------------------------------------------

namespace {

// Runs the view against the in-process server. The order is fixed: Enter logs in, Seed writes to
// the server's database, Relogin makes the client load it, and only then does Open show the view.
class EquipMergeServer : public equipinfotest::EquipInfoChain {
protected:
    // Replaces the player's equipment on the server with these, then a new start shows them.
    void Seed(const std::vector<Backpack>& items) {
        SqliteDb db;
        std::string error;
        // An ASSERT in a helper returns from the helper alone. The test body would run on with an
        // empty ids list, so each test checks HasFatalFailure right after seeding.
        ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
        PlayerStore store(db);
        // Needs a finished login. The uid is text, and std::stoll throws if it doesn't start with
        // a number.
        const int64_t uid = std::stoll(HttpServerManager::Uid);
        ids.clear();
        // Removes only type 2, the equipment. Heroes and other items from the new account stay, so
        // counts taken later are about gear alone.
        for (const Backpack& item : store.Items(uid))
            if (item.type == 2) store.RemoveItem(uid, item.id);
        // Ids come from the store and are collected in the order given, so ids[n] is the nth item
        // passed to Seed. The tests name items by that position and never by a fixed number.
        for (Backpack item : items) ids.push_back(store.AddItem(uid, item).id);
    }
    // The type must be 2, or the next Seed would not find the item to remove it. The slot goes
    // into subtype, the field the merge rules group by from 40 up.
    static Backpack Gear(const std::string& card, int slot, int quality, int status = 1) {
        Backpack b;
        b.itemId = card;
        b.type = 2;
        b.subtype = slot;
        b.quality = quality;
        b.lv = 2;
        b.amount = 1;
        b.status = status;
        return b;
    }
    // Looks the hub up anew, because a relogin starts the lobby again and a pointer taken before
    // it must not be used. Call it after Relogin.
    EquipSyntheticView& Open() {
        hub = LobbyUIController::Instance();
        Wait(0.3);
        hubtest::PutAwayUnlockTip(*hub);
        hub->OpenView(ViewType::EquipSyn);
        RunGame(0.1);
        return *hub->EquipSyntheticView->GetComp<EquipSyntheticView>();
    }
    static EquipItem* GridCell(EquipSyntheticView& view, int id) {
        for (EquipItem* cell : view.gridView->Owner().GetCompsInChildren<EquipItem>())
            if (cell->Owner().ActiveSelf() && cell->ItemId == id) return cell;
        return nullptr;
    }
    // A real pointer tap at the middle of the cell's button, unlike the headless Tap. True means
    // that the tap was delivered, not that the item was taken, so tests look at the slots
    // afterwards. A null cell gives false.
    static bool TapCell(EquipItem* cell) {
        if (!cell || !eng::UiDriver::TapAt(eng::UiDriver::ScreenCentre(cell->Btn_click->Owner()))) return false;
        Wait(0.6);  // the press (real time) and the flight
        return true;
    }
    // The condition is never true, so the game keeps running for the full time given. The unit is
    // real seconds, since presses and requests don't follow the game's clock.
    static void Wait(double realSeconds) {
        RunUntilReal([] { return false; }, realSeconds);
    }
    // Taps the button at `path` and lets its request and what follows settle.
    static bool Press(const char* path, double settle) {
        if (!eng::UiDriver::Tap(path)) return false;
        Wait(0.3);
        return Settle(settle);
    }
    // Filled by the latest seeding and emptied at the start of each one. If opening the database
    // fails, it keeps its former content.
    std::vector<int32_t> ids;
};

}  // namespace

TEST_F(EquipMergeServer, ManualMergeKeepsItsResultAfterANewStart) {
    Enter();
    // All three 40s are different cards of slot 2, which shows that a 40 takes materials by slot.
    // The first is worn and may still be the main.
    Seed({Gear("E201", 2, 40, 2), Gear("E202", 2, 40), Gear("E203", 2, 40), Gear("E204", 2, 41)});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Relogin();
    EquipSyntheticView& view = Open();
    ASSERT_EQ(view.Listed().size(), 4u);
    ASSERT_TRUE(TapCell(GridCell(view, ids[0]))) << "the worn 40 is the main";
    ASSERT_TRUE(TapCell(GridCell(view, ids[1])));
    ASSERT_TRUE(TapCell(GridCell(view, ids[2])));
    // Passes in two ways: the cell takes no tap, or it takes one and the 41 doesn't reach the
    // second slot. The two checks below then confirm that the slots still hold the 40s.
    EXPECT_FALSE(TapCell(GridCell(view, ids[3])) && view.EquipItem_2_2->ItemId == ids[3]) << "a 41 is no material";
    ASSERT_EQ(view.EquipItem_2_1->ItemId, ids[1]);
    ASSERT_EQ(view.EquipItem_2_2->ItemId, ids[2]);
    RunGame(0.1);
    ASSERT_TRUE(view.btn_comp->Owner().ActiveSelf());
    // Starts only now, so that the count covers the button press and not the requests of the login
    // before it.
    eng::LogCapture log;
    ASSERT_TRUE(Press("Canvas/EquipSyntheticView/btn_comp", 2.5));
    EXPECT_EQ(Sent(log, "complex"), 1);
    // A snapshot of what the client holds after the merge. The last line compares it with what a
    // fresh login reads, so a result shown on screen but never stored would fail there.
    const equipinfotest::Owned shown = equipinfotest::Owned::Now();
    ASSERT_TRUE(shown.items.count(ids[0]));
    EXPECT_EQ(shown.items.at(ids[0]).quality, 41);
    EXPECT_EQ(shown.items.count(ids[1]) + shown.items.count(ids[2]), 0u) << "the materials are gone";
    EXPECT_FALSE(view.SynItem) << "back to no main";
    EXPECT_TRUE(view.btn_comp->Interactable());
    EXPECT_EQ(Relogin(), shown);
}

// Above the forties too the two slots make a merge the server takes: a 52
// with two 50s of its slot becomes a 60.
TEST_F(EquipMergeServer, ManualMergeOfA52TakesTwo50s) {
    Enter();
    // The materials of a 52 are 50s, the first step of its tier, just as a 42 takes 40s. The spare
    // fourth item shows that exactly the two chosen ones are used up.
    Seed({Gear("E201", 2, 52), Gear("E202", 2, 50), Gear("E203", 2, 50), Gear("E204", 2, 50)});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Relogin();
    EquipSyntheticView& view = Open();
    ASSERT_TRUE(TapCell(GridCell(view, ids[0])));
    ASSERT_TRUE(view.SynItem);
    EXPECT_FALSE(view.IsOne);
    ASSERT_TRUE(TapCell(GridCell(view, ids[1])));
    ASSERT_TRUE(TapCell(GridCell(view, ids[2])));
    RunGame(0.1);
    ASSERT_TRUE(view.btn_comp->Owner().ActiveSelf());
    ASSERT_TRUE(Press("Canvas/EquipSyntheticView/btn_comp", 2.5));
    const equipinfotest::Owned shown = equipinfotest::Owned::Now();
    ASSERT_TRUE(shown.items.count(ids[0]));
    EXPECT_EQ(shown.items.at(ids[0]).quality, 60);
    EXPECT_EQ(shown.items.count(ids[1]) + shown.items.count(ids[2]), 0u);
    EXPECT_TRUE(shown.items.count(ids[3])) << "the third 50 stays";
    EXPECT_EQ(Relogin(), shown);
}

TEST_F(EquipMergeServer, OneKeyMergeShowsTheAnimationAndReturns) {
    Enter();
    // Two separate merges for one press: three 10s of a card become a 20, and the 42 with two 40s
    // of slot 3 becomes a 50. Six items end as two.
    Seed({Gear("E201", 2, 10), Gear("E201", 2, 10), Gear("E201", 2, 10), Gear("E301", 3, 42), Gear("E302", 3, 40),
          Gear("E303", 3, 40)});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Relogin();
    EquipSyntheticView& view = Open();
    ASSERT_TRUE(view.btn_syn->Interactable());
    ASSERT_TRUE(Press("Canvas/EquipSyntheticView/btn_syn", 0.5));
    EXPECT_TRUE(hub->AniSyntheticView->ActiveSelf());
    // Runs past the length of the merge clip, with 0.3 seconds to spare, because the reward panel
    // is expected only after the animation.
    RunGame(AniSyntheticView::kClip + 0.3);
    auto* rewards = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
    ASSERT_TRUE(rewards && rewards->Owner().ActiveSelf());
    const equipinfotest::Owned shown = equipinfotest::Owned::Now();
    // Each result keeps the id of its main, so the seeded ids still find them. A missing id makes
    // at() throw, which GoogleTest reports as a failure.
    EXPECT_EQ(shown.items.at(ids[0]).quality, 20);
    EXPECT_EQ(shown.items.at(ids[3]).quality, 50);
    EXPECT_EQ(shown.items.size(), 2u);
    hub->AniSyntheticView->GetComp<AniSyntheticView>()->CloseView();
    RunGame(0.1);
    EXPECT_TRUE(view.Owner().ActiveSelf()) << "back in the merge view";
    // The remaining 20 and 50 differ in quality and slot, so neither has a material and the button
    // must be disabled again.
    EXPECT_FALSE(view.btn_syn->Interactable()) << "recomputed: nothing left to merge";
    EXPECT_EQ(Relogin(), shown);
}

// Each merge refused: selection, records and cells as they were, the button usable.
TEST_F(EquipMergeServer, RefusedMergesChangeNothing) {
    Enter();
    Seed({Gear("E201", 2, 10), Gear("E201", 2, 10), Gear("E201", 2, 10)});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Relogin();
    // From here on the server refuses every "complex" request until Clear. It is set after the
    // relogin and covers both halves of the test, the manual and the one-key merge, as both use
    // this route.
    server->Faults().Set("complex", {.kind = RouteFault::Kind::Refuse, .code = 2, .message = "refused by the test"});
    EquipSyntheticView& view = Open();
    const equipinfotest::Owned before = equipinfotest::Owned::Now();

    ASSERT_TRUE(TapCell(GridCell(view, ids[0])));
    ASSERT_TRUE(TapCell(GridCell(view, ids[1])));
    ASSERT_TRUE(TapCell(GridCell(view, ids[2])));
    RunGame(0.1);
    ASSERT_TRUE(Press("Canvas/EquipSyntheticView/btn_comp", 2.5));
    hub->CloseUnLockTip();
    // Compares everything the client holds with the snapshot taken before the first tap, so a
    // material removed too early, ahead of the answer, would show up.
    EXPECT_EQ(equipinfotest::Owned::Now(), before);
    ASSERT_TRUE(view.SynItem);
    EXPECT_EQ(view.SynItem->ItemId, ids[0]);
    EXPECT_EQ(view.EquipItem_2_1->ItemId, ids[1]);
    EXPECT_EQ(view.EquipItem_2_2->ItemId, ids[2]);
    EXPECT_TRUE(view.btn_comp->Interactable());
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());

    // Drops the main and its materials, so that the second half starts from no selection and tests
    // the one-key button alone.
    view.SetDown(nullptr, false);
    RunGame(0.1);
    ASSERT_TRUE(Press("Canvas/EquipSyntheticView/btn_syn", 0.5));
    EXPECT_EQ(equipinfotest::Owned::Now(), before);
    EXPECT_TRUE(view.btn_syn->Interactable());
    EXPECT_FALSE(hub->AniSyntheticView->ActiveSelf());
    server->Faults().Clear("complex");
    // The snapshot came from the client. Logging in again reads the server's own data, which shows
    // that the refusal changed nothing there either.
    EXPECT_EQ(Relogin(), before);
}

// --- the hero merge view ------------------------------------------------------------------

namespace {

// Reuses the lobby set-up and the hub pointer of the equipment fixture and adds the hero versions
// of its helpers.
class HeroMergeView : public EquipMergeView {
protected:
    // A hero with status 2 is also entered in PlayerData's static fields as the one in use. A
    // second such hero would overwrite the first there, so each test makes at most one.
    std::shared_ptr<BackpackItemData> Hero(int id, const std::string& hero, int quality, int status = 1) {
        auto record = Own(id, hero, 1, quality, status);
        GameData::PlayerData->AllRoleItemDatas.push_back(record);
        if (status == 2) {
            PlayerData::NowUseRoleItemId = id;
            PlayerData::NowUseRoleCharId = hero;
        }
        return record;
    }
    RoleSyntheticView& OpenHeroes() {
        hub->OpenView(ViewType::RoleSyn);
        eng::Loop::RunFrames(3);
        return *hub->RoleSyntheticView->GetComp<RoleSyntheticView>();
    }
    static RoleItem* HeroCell(RoleSyntheticView& view, int id) {
        for (RoleItem* cell : view.gridView->Owner().GetCompsInChildren<RoleItem>())
            if (cell->Owner().ActiveSelf() && cell->ItemId == id) return cell;
        return nullptr;
    }
    // Calls the view's handler directly, so a disabled cell isn't refused here. Tests that care
    // about the lock read the button's Interactable.
    static void TapHero(RoleSyntheticView& view, RoleItem& cell) {
        view.OnCellTap(cell);
        RunSeconds(0.5);
    }
};

}  // namespace

// The hero in use can be the main but is never a material; a 42 hero with
// 40s offers no one-key merge.
TEST_F(HeroMergeView, TheHeroInUseIsNoMaterial) {
    Hero(1, "C001", 10, 2);
    Hero(2, "C001", 10);
    Hero(3, "C001", 10);
    Hero(4, "C002", 42);
    Hero(5, "C003", 40);
    Hero(6, "C004", 40);
    RoleSyntheticView& view = OpenHeroes();
    EXPECT_EQ(view.Listed().size(), 6u);
    // Only the C001 heroes make the offer, and the one in use has to be counted to reach three.
    // The 42 with two 40s adds nothing for heroes.
    EXPECT_TRUE(view.btn_syn->Interactable()) << "three 10s of C001";
    TapHero(view, *HeroCell(view, 2));
    ASSERT_TRUE(view.SynItem);
    // The cell remains in the grid with its in-use mark; it just can't be tapped. It is fetched
    // again after the tap, since choosing a main rearranges the list.
    RoleItem* inUse = HeroCell(view, 1);
    ASSERT_TRUE(inUse);
    EXPECT_TRUE(inUse->trans_use->ActiveSelf());
    EXPECT_FALSE(inUse->buttonClick->Interactable()) << "the hero in use is no material";
    EXPECT_TRUE(HeroCell(view, 3)->buttonClick->Interactable());
    TapHero(view, *HeroCell(view, 3));
    EXPECT_EQ(view.RoleItem_2_1->ItemId, 3);
    // The main again: everything dropped.
    TapHero(view, *HeroCell(view, 2));
    EXPECT_FALSE(view.SynItem);
    EXPECT_EQ(view.MaterialIds(), (std::array<int, 3>{0, 0, 0}));

    // The in-use hero as the main.
    TapHero(view, *HeroCell(view, 1));
    ASSERT_TRUE(view.SynItem);
    EXPECT_EQ(view.SynItem->ItemId, 1);
}

TEST_F(HeroMergeView, OneKeyIsNeverOfferedForA42Hero) {
    // The same qualities that give equipment a one-key offer, a 42 and two 40s. Here the button
    // must stay disabled and grey.
    Hero(1, "C001", 42, 2);
    Hero(2, "C002", 40);
    Hero(3, "C003", 40);
    RoleSyntheticView& view = OpenHeroes();
    EXPECT_FALSE(view.btn_syn->Interactable());
    EXPECT_EQ(view.btn_syn->Owner().GetComp<eng::Image>()->GetMaterial(), hub->LOCK_material);
}

// By slot (CostType 2, from 40 up) any hero of the tier is a material, and
// the empty slots show the generic hero icon.
TEST_F(HeroMergeView, BySlotTheEmptySlotsShowTheGenericIcon) {
    Hero(1, "C001", 41);
    Hero(2, "C002", 40);
    Hero(3, "C003", 40);
    RoleSyntheticView& view = OpenHeroes();
    EXPECT_TRUE(HeroCell(view, 1)->img_redDot->Owner().ActiveSelf()) << "a 41 with two 40s of any hero";
    TapHero(view, *HeroCell(view, 1));
    ASSERT_TRUE(view.SynItem);
    // Both slots are still empty at this point, as only the main has been chosen.
    for (RoleItem* slot : {view.RoleItem_2_1.Get(), view.RoleItem_2_2.Get()})
        EXPECT_EQ(slot->icon->GetSprite()->Path(), "Icons/GenRoleIcon");
    EXPECT_TRUE(HeroCell(view, 2)->buttonClick->Interactable());
    TapHero(view, *HeroCell(view, 2));
    TapHero(view, *HeroCell(view, 3));
    // The last two values are the slots of the two-material layout, in the order they were filled.
    // The first stays 0 in this layout.
    EXPECT_EQ(view.MaterialIds(), (std::array<int, 3>{0, 2, 3}));
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(view.btn_comp->Owner().ActiveSelf());
    // A filled slot tapped again gives back the generic icon.
    view.SetDown(view.RoleItem_2_1.Get(), true);
    EXPECT_EQ(view.RoleItem_2_1->ItemId, 0);
    EXPECT_EQ(view.RoleItem_2_1->icon->GetSprite()->Path(), "Icons/GenRoleIcon");
    // Hero 2 was tapped first and so sat in the first slot. Emptying that slot must clear its mark
    // in the grid too.
    EXPECT_FALSE(HeroCell(view, 2)->IsSelectToMat);
}

// A step whose skill id is 0 hides the skill label instead of keeping the
// last main's text; the attack and HP previews follow the next quality's row.
TEST_F(HeroMergeView, ASkillIdOf0HidesTheSkillLabel) {
    // A copy of the row, so the edit below doesn't touch the loaded table. The check on
    // CharacterId guards the assumption that row 2 belongs to C002; otherwise the wrong hero would
    // lose its skill.
    auto row = *Template::static_character_attribute::Tables.Get(2);
    ASSERT_EQ(row.CharacterId, "C002");
    row.BlueSkill = 0;
    // Kept in a named variable so that it lives until the test ends. It must exist before the view
    // reads the table.
    equiptest::RowsPut<Template::static_character_attribute> put({{2, row}});
    // C001 keeps its skill and is chosen first, so the label has real text when C002 follows.
    // Starting with C002 would not show that an old text gets hidden.
    Hero(1, "C001", 20);
    Hero(2, "C001", 20);
    Hero(3, "C002", 20);
    Hero(4, "C002", 20);
    RoleSyntheticView& view = OpenHeroes();
    TapHero(view, *HeroCell(view, 1));
    EXPECT_TRUE(view.text_upSkillInfo->Owner().ActiveSelf());
    EXPECT_FALSE(view.text_upSkillInfo->Text().empty());
    EXPECT_NE(view.text_upAtkValue->Text(), view.text_nowAtkValue->Text());
    EXPECT_FALSE(view.text_upHpValue->Text().empty());
    // Tapping the main a second time drops it. Without this step the next tap would be tried as a
    // material and C002 would not become the main.
    TapHero(view, *HeroCell(view, 1));
    TapHero(view, *HeroCell(view, 3));
    ASSERT_TRUE(view.SynItem);
    EXPECT_EQ(view.SynItem->CharId, "C002");
    EXPECT_FALSE(view.text_upSkillInfo->Owner().ActiveSelf());
    EXPECT_TRUE(view.MergeInfo->IsOpen());
}

// --- heroes against the local server --------------------------------------------------------

namespace {

// Takes the database access, real taps and button presses from the equipment server fixture, and
// stores hero ids in the same ids list.
class HeroMergeServer : public EquipMergeServer {
protected:
    // Replaces the player's heroes on the server; the first is the hero in use.
    void SeedHeroes(const std::vector<std::pair<std::string, int>>& heroes) {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
        PlayerStore store(db);
        const int64_t uid = std::stoll(HttpServerManager::Uid);
        ids.clear();
        for (const Backpack& item : store.Items(uid))
            if (item.type == 1) store.RemoveItem(uid, item.id);
        for (const auto& [hero, quality] : heroes) {
            Backpack b;
            b.itemId = hero;
            b.type = 1;
            b.subtype = 1;
            b.quality = quality;
            b.lv = 2;
            b.amount = 1;
            // The list is empty only while the first hero is built, so that one gets status 2, in
            // use, and all later ones get 1.
            b.status = ids.empty() ? 2 : 1;
            ids.push_back(store.AddItem(uid, b).id);
        }
    }
    // A start-up whose server holds these heroes.
    void StartWith(const std::vector<std::pair<std::string, int>>& heroes) {
        Enter();
        SeedHeroes(heroes);
        // Skips the relogin when seeding failed. The tests still check HasFatalFailure themselves,
        // because returning from here doesn't stop them.
        if (!::testing::Test::HasFatalFailure()) Relogin();
    }
    RoleSyntheticView& OpenHeroes() {
        hub = LobbyUIController::Instance();
        Wait(0.3);
        hubtest::PutAwayUnlockTip(*hub);
        hub->OpenView(ViewType::RoleSyn);
        RunGame(0.1);
        return *hub->RoleSyntheticView->GetComp<RoleSyntheticView>();
    }
    static RoleItem* HeroCell(RoleSyntheticView& view, int id) {
        for (RoleItem* cell : view.gridView->Owner().GetCompsInChildren<RoleItem>())
            if (cell->Owner().ActiveSelf() && cell->ItemId == id) return cell;
        return nullptr;
    }
    static bool TapHero(RoleItem* cell) {
        if (!cell || !cell->buttonClick) return false;
        if (!eng::UiDriver::TapAt(eng::UiDriver::ScreenCentre(cell->buttonClick->Owner()))) return false;
        Wait(0.6);
        return true;
    }
    // Heroes by item id: quality (and that it is there), as the records say.
    static std::map<int, int> Heroes() {
        // Reads the general backpack list, not AllRoleItemDatas, and keeps entries whose EquipType
        // is 1. Null entries are skipped. Comparing two of these maps shows both removed heroes
        // and changed qualities.
        std::map<int, int> out;
        for (const auto& r : GameData::PlayerData->backpackItemDatas)
            if (r && int(r->EquipType) == 1) out[r->ItemId] = int(r->QualityType);
        return out;
    }
    std::map<int, int> ReloginHeroes() {
        Relogin();
        return Heroes();
    }
};

}  // namespace

TEST_F(HeroMergeServer, ManualMergeOfTheHeroInUse) {
    StartWith({{"C001", 10}, {"C001", 10}, {"C001", 10}, {"C002", 10}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    RoleSyntheticView& view = OpenHeroes();
    ASSERT_EQ(view.Listed().size(), 4u);
    ASSERT_TRUE(TapHero(HeroCell(view, ids[0])));
    ASSERT_TRUE(TapHero(HeroCell(view, ids[1])));
    ASSERT_TRUE(TapHero(HeroCell(view, ids[2])));
    RunGame(0.1);
    ASSERT_TRUE(view.btn_comp->Owner().ActiveSelf());
    ASSERT_TRUE(Press("Canvas/RoleSyntheticView/btn_comp", 2.5));
    const auto shown = Heroes();
    // The main keeps its id and rises from 10 to 20, its two copies are gone, and the C002 hero,
    // which took no part, is still a 10.
    EXPECT_EQ(shown, (std::map<int, int>{{ids[0], 20}, {ids[3], 10}}));
    EXPECT_EQ(ReloginHeroes(), shown);
}

// A refused manual merge: the main, both slots and the grid's cells as they
// were, no hero removed, and the merge button takes the next press.
TEST_F(HeroMergeServer, ARefusedManualMergeLeavesEverythingAsItWas) {
    // The hero in use is C002 here, so the three C001 heroes can be chosen freely, one as the main
    // and two as materials.
    StartWith({{"C002", 10}, {"C001", 10}, {"C001", 10}, {"C001", 10}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    RoleSyntheticView& view = OpenHeroes();
    const auto before = Heroes();
    ASSERT_TRUE(TapHero(HeroCell(view, ids[1])));
    ASSERT_TRUE(TapHero(HeroCell(view, ids[2])));
    ASSERT_TRUE(TapHero(HeroCell(view, ids[3])));
    RunGame(0.1);
    ASSERT_TRUE(view.btn_comp->Owner().ActiveSelf());
    // Taken after the choices, because picking a main reorders the grid. A list from before the
    // taps would not match even if the refusal changed nothing.
    const std::vector<int> listed = Ids(view.Listed());
    server->Faults().Set("complex", {.kind = RouteFault::Kind::Refuse, .code = 2, .message = "refused by the test"});
    eng::LogCapture log;
    ASSERT_TRUE(Press("Canvas/RoleSyntheticView/btn_comp", 2.5));
    // One press sends exactly one request, so a refusal isn't followed by a silent second try.
    EXPECT_EQ(Sent(log, "complex"), 1);
    hub->CloseUnLockTip();
    RunGame(0.1);

    EXPECT_EQ(Heroes(), before) << "no hero removed or raised";
    // The hero list is separate from the backpack list that Heroes reads, so it is checked as
    // well; removing records from just one of them would leave the two apart.
    EXPECT_EQ(GameData::PlayerData->AllRoleItemDatas.size(), before.size());
    ASSERT_TRUE(view.SynItem);
    EXPECT_EQ(view.SynItem->ItemId, ids[1]);
    EXPECT_EQ(view.MaterialIds(), (std::array<int, 3>{0, ids[2], ids[3]}));
    EXPECT_EQ(Ids(view.Listed()), listed) << "the grid as it was";
    for (int id : {ids[2], ids[3]}) {
        RoleItem* cell = HeroCell(view, id);
        ASSERT_TRUE(cell) << id;
        EXPECT_TRUE(cell->IsSelectToMat) << id << " still in its slot";
    }
    EXPECT_FALSE(view.obj_comp->ActiveSelf()) << "no merge effect";
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
    EXPECT_TRUE(view.btn_comp->Owner().ActiveSelf());
    EXPECT_TRUE(view.btn_comp->Interactable());
    EXPECT_TRUE(view.btn_syn->Interactable());

    // The same press once the server takes it.
    server->Faults().Clear("complex");
    // Nothing is chosen again before this press. It works only if the main and both slots really
    // survived the refusal, and not merely looked unchanged.
    ASSERT_TRUE(Press("Canvas/RoleSyntheticView/btn_comp", 2.5));
    const auto merged = Heroes();
    EXPECT_EQ(merged, (std::map<int, int>{{ids[0], 10}, {ids[1], 20}}));
    EXPECT_EQ(ReloginHeroes(), merged);
}

TEST_F(HeroMergeServer, OneKeyMergeAndARefusal) {
    // The lone 20 is the hero in use and can't merge, so the offer rests on the three C002 heroes.
    // The first press is refused and the second goes through from the same state.
    StartWith({{"C001", 20}, {"C002", 10}, {"C002", 10}, {"C002", 10}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    RoleSyntheticView& view = OpenHeroes();
    const auto before = Heroes();
    server->Faults().Set("complex", {.kind = RouteFault::Kind::Refuse, .code = 2, .message = "refused by the test"});
    ASSERT_TRUE(view.btn_syn->Interactable());
    ASSERT_TRUE(Press("Canvas/RoleSyntheticView/btn_syn", 0.5));
    hub->CloseUnLockTip();
    EXPECT_EQ(Heroes(), before);
    EXPECT_TRUE(view.btn_syn->Interactable());
    // The animation view must open only for a merge the server accepted.
    EXPECT_FALSE(hub->AniSyntheticView->ActiveSelf());
    server->Faults().Clear("complex");

    ASSERT_TRUE(Press("Canvas/RoleSyntheticView/btn_syn", 0.5));
    EXPECT_TRUE(hub->AniSyntheticView->ActiveSelf());
    RunGame(AniSyntheticView::kClip + 0.3);
    const auto shown = Heroes();
    // The C002 main becomes a 20 under its old id. The two 20s are of different heroes, so they
    // don't merge any further.
    EXPECT_EQ(shown, (std::map<int, int>{{ids[0], 20}, {ids[1], 20}}));
    hub->AniSyntheticView->GetComp<AniSyntheticView>()->CloseView();
    RunGame(0.1);
    EXPECT_TRUE(view.Owner().ActiveSelf()) << "back in the hero merge view";
    EXPECT_EQ(ReloginHeroes(), shown);
}
