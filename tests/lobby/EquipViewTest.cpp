// The equipment cell's numbers, skills, arrow and merge lock, and the
// equipment view's lists, sorts, totals, red dots, worn slots and blueprint
// labels, headless on the lobby scene over the shipped tables.
#include "Equip39Fixture.h"

#include "core/player/PlayerData.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/Template/static_gear_data.h"
#include "engine/host/Attribution.h"
#include "engine/render/Material.h"
#include "engine/res/App.h"
#include "engine/res/Res.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/DrawingItem.h"
#include "lobby/gear/GearRecords.h"
#include "lobby/gear/ServiceDeck.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/TopInfo.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using equiptest::GearTest;
using equiptest::RowsPut;
using Records = std::vector<std::shared_ptr<BackpackItemData>>;

// Analytics recorded from here on only.
void Recording() {
    // Reset comes first so that events left by earlier steps can't match. Call this right before
    // the action under test: one caller reads the last event and another compares the full list of
    // click names, so events from opening a view would spoil the result.
    eng::Attribution::Reset();
    eng::Attribution::SetRecording(true);
    eng::Attribution::Init("test", "");
    eng::Attribution::Start();
}

// Status 2 is a worn item and 1 a bagged one. Mind the argument order: here level comes before
// status, while the fixture's Own takes status before level, so Own(1, "E201", 2, 30, 2, 3) is a
// worn item of level 3. Both are plain ints, so a swap compiles silently.
std::shared_ptr<BackpackItemData> Record(int id, const std::string& gear, int slot, int quality, int level = 1,
                                         int status = 1) {
    return std::make_shared<BackpackItemData>(id, gear, level, 1, 2, slot, quality, status);
}

// --- the cell's numbers ----------------------------------------------------------------

// A necklace (attack per level) and a cuirass (HP per level) whose blue skill is each test's.
Template::static_gear_data Gear(int key, const std::string& id, int slot, int blue) {
    // The shipped row is copied, so the edits below stay out of the real table. The slot only
    // picks which row to copy: 2 takes row 5, and any other value takes row 13, the cuirass. A
    // third slot would need its own base row here.
    Template::static_gear_data row = *Template::static_gear_data::Tables.Find(slot == 2 ? 5 : 13);
    row.OrderId = key;
    row.WeaponId = id;
    row.ImageId = id;
    // One skill per tier, with gold left at 0 on purpose so a high-quality item has a gap in the
    // middle of its list. The blue skill is the part that varies: with 0, as on T901, a quality 30
    // item keeps only the green 7.
    row.GreenSkill = 7;
    row.BlueSkill = blue;
    row.PurpleSkill = 27;
    row.GoldSkill = 0;
    row.RedSkill = 2002;
    return row;
}

TEST_F(GearTest, CellNumbersAndSkillsFollowQualitySlotAndLevel) {
    RowsPut<Template::static_gear_data> rows({{25, Gear(25, "T901", 2, 0)},
                                              {26, Gear(26, "T902", 2, 41)},
                                              {27, Gear(27, "T903", 2, 62)},
                                              {28, Gear(28, "T904", 4, 41)}});
    // The cap follows quality alone (30 at quality 10, 50 at 30), while valueType follows the
    // slot: 1 for the necklaces' attack, 2 for the cuirass's HP. T901 at quality 10 comes to 9 +
    // 20 + 10 = 39, and T904 at quality 30 to 36 + 100 + 60 = 196.
    struct Case {
        const char* gear;
        int quality;
        std::vector<int32_t> skills;
        int valueType, value, cap;
    };
    // Level 3: necklaces add 3 x NecklaceATK (3) to BaseAtk + EvolveATK,
    // cuirasses 3 x TopHP (12) to BaseHp + EvolveHp of the slot's row.
    const Case cases[] = {
        {"T901", 10, {}, 1, 9 + 20 + 10, 30},  {"T901", 30, {7}, 1, 9 + 40 + 30, 50},
        {"T902", 10, {}, 1, 9 + 20 + 10, 30},  {"T902", 30, {7, 41}, 1, 9 + 40 + 30, 50},
        {"T903", 10, {}, 1, 9 + 20 + 10, 30},  {"T903", 30, {7, 62}, 1, 9 + 40 + 30, 50},
        {"T904", 10, {}, 2, 36 + 60 + 20, 30}, {"T904", 30, {7, 41}, 2, 36 + 100 + 60, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} quality {}", c.gear, c.quality));
        EquipItem* cell = Cell(c.gear, c.quality, 3);
        EXPECT_EQ(cell->weaponSkills, c.skills);
        EXPECT_EQ(cell->ValueType, c.valueType);
        EXPECT_EQ(cell->Value, c.value);
        EXPECT_EQ(cell->Maxlevel, c.cap);
        EXPECT_EQ(cell->text_level->Text(), "Lv.3");
        EXPECT_FALSE(cell->trans_quaImg->Owner().ActiveSelf()) << "no +1/+2 badge on a whole tier";
        // The icon at its native size, scaled by the cell's width / 200 x 0.5.
        EXPECT_FLOAT_EQ(cell->img_equipIcon->GetTransform().LocalScale().x, 120.0f / 200 * 0.5f);
        // The rect keeps the sprite's own size, so all the shrinking is in the scale checked
        // above, 0.3 for a cell 120 wide. Resizing the rect as well would shrink the icon twice.
        EXPECT_EQ(cell->img_equipIcon->Rect().SizeDelta(), cell->img_equipIcon->GetSprite()->Size());
    }
    // The 62 in the expected list is T903's blue skill, not the quality passed in; the two numbers
    // only happen to be equal. At this quality the green, blue, purple and red skills are all
    // open, and the order is that of the tiers.
    EXPECT_EQ(Cell("T903", 62)->weaponSkills, (std::vector<int32_t>{7, 62, 27, 2002})) << "gold's 0 is left out";
    EXPECT_TRUE(Cell("T903", 41)->trans_quaImg->Owner().ActiveSelf());
}

TEST_F(GearTest, AnUnknownGearOrQualityIsLoggedAndLeavesNoNumbers) {
    EquipItem* cell = Cell("NOPE", 30, 4);
    // With no table row behind the cell, value and skills stay at zero and empty, yet the level
    // text is still written, because it needs only the level passed in.
    EXPECT_FALSE(cell->Tab());
    EXPECT_EQ(cell->Value, 0);
    EXPECT_TRUE(cell->weaponSkills.empty());
    EXPECT_EQ(cell->text_level->Text(), "Lv.4");
    EquipItem* odd = Cell("E201", 33);
    EXPECT_EQ(odd->QualityType, QualityType::Common) << "a quality outside the ladder is not taken";
}

// --- the upgrade arrow -------------------------------------------------------------------------

TEST_F(GearTest, TheArrowBouncesOnAWornAffordableItemBelowItsCapOnly) {
    // Each row after the first changes one condition of the passing case, so a failure names the
    // rule that broke. The cap row also raises coins and blueprints far above any need, which
    // leaves the level as the only thing that can hold the arrow back.
    struct Case {
        const char* what;
        bool worn;
        int coins, blueprints, level;
        const char* parent;
        bool arrow, levelText;
    };
    // Level 1 costs 200 coins and 1 blueprint; quality 10 caps at 30.
    const Case cases[] = {
        {"worn, enough", true, 200, 1, 1, "Cells", true, true},
        {"in the bag", false, 200, 1, 1, "Cells", false, true},
        {"a coin short", true, 199, 1, 1, "Cells", false, true},
        {"no blueprint", true, 200, 0, 1, "Cells", false, true},
        {"at the cap", true, 100000, 100, 30, "Cells", false, true},
        {"in a reward row", true, 200, 1, 1, "Root", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Coins and blueprints are set before the cell is made and before time runs, because the
        // arrow is decided by a check made as frames pass, not by a call from this test.
        PlayerData::Coin = c.coins;
        PlayerData::PropsData->NecklaceDrawings = c.blueprints;
        EquipItem* cell = Cell("E201", 10, c.level, c.worn);
        // The cell tells where it is shown by its parent's name. The last case has the same wear,
        // coins and level as the first, and only the name "Root" hides both arrow and level text,
        // so renaming such a parent in the scene changes what its cells show.
        cell->Owner().Parent()->SetName(c.parent);
        // The resting height is read before any time passes. After 0.25 seconds a bouncing arrow
        // must be below it, while a hidden one must not have moved at all.
        const float restY = cell->img_up->GetTransform().LocalPosition().y;
        RunSeconds(0.25);
        EXPECT_EQ(cell->img_up->Owner().ActiveSelf(), c.arrow);
        EXPECT_EQ(cell->isShowUp, c.arrow);
        EXPECT_EQ(cell->text_level->Owner().ActiveSelf(), c.levelText);
        const float y = cell->img_up->GetTransform().LocalPosition().y;
        if (c.arrow)
            EXPECT_LT(y, restY) << "on its way down to -37";
        else
            EXPECT_FLOAT_EQ(y, restY);
    }
}

TEST_F(GearTest, TheBounceStopsWhereItIsWhenTheArrowHides) {
    PlayerData::Coin = 200;
    PlayerData::PropsData->NecklaceDrawings = 1;
    EquipItem* cell = Cell("E201", 10, 1, true);
    RunSeconds(0.2);
    ASSERT_TRUE(cell->isShowUp);
    PlayerData::Coin = 0;
    // A short run gives the cell time to notice the missing coins. The height is sampled only
    // after the arrow is hidden, so a bounce still running behind the hidden object would show up
    // as movement in the next 0.3 seconds. The arrow isn't put back to its resting height.
    RunSeconds(0.05);
    EXPECT_FALSE(cell->img_up->Owner().ActiveSelf());
    const float y = cell->img_up->GetTransform().LocalPosition().y;
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(cell->img_up->GetTransform().LocalPosition().y, y);
    EXPECT_FALSE(cell->isShowUp);
}

TEST_F(GearTest, AnUpgradeRaisesValueRecordAndSaysWhetherTheItemIsWorn) {
    for (bool worn : {true, false}) {
        SCOPED_TRACE(worn ? "worn" : "in the bag");
        Recording();
        // The whole bag is replaced by one record, so index 0 below is surely this item. It
        // carries id 7, the same as the cell, and its status agrees with the cell's worn flag.
        GameData::PlayerData->backpackItemDatas = {Record(7, "E201", 2, 30, 1, worn ? 2 : 1)};
        EquipItem* cell = Cell("E201", 30, 1, worn, 7);
        const int before = cell->Value;
        cell->Upgrade(4);
        EXPECT_EQ(cell->level, 4);
        // Going from level 1 to 4 is three levels at 3 attack each for a necklace, so the value
        // rises by 9. The quality part of the value doesn't change with the level.
        EXPECT_EQ(cell->Value, before + 3 * 3);
        EXPECT_EQ(cell->text_level->Text(), "Lv.4");
        EXPECT_EQ(GameData::PlayerData->backpackItemDatas[0]->Level, 4);
        const auto events = eng::Attribution::Recorded();
        ASSERT_FALSE(events.empty());
        const auto& e = events.back();
        EXPECT_EQ(e.name, "equipment_upgrade");
        EXPECT_EQ(*e.values.Find("equipment_id"), "E201");
        EXPECT_EQ(*e.values.Find("upgrade_type"), "1");
        EXPECT_EQ(*e.values.Find("after_level"), "4");
        EXPECT_EQ(*e.values.Find("after_quality"), "30");
        EXPECT_EQ(*e.values.Find("is_use"), worn ? "True" : "False");
    }
}

// --- merge selection ----------------------------------------------------------------------------

TEST_F(GearTest, TheMergeLockByFormulaTierStepAndWear) {
    // Selected and locked are separate answers: the last row is both, since a placed item still
    // fails the step rule. Wear locks only other items; the main is worn in every row here and
    // stays free when it is the cell being asked about.
    struct Case {
        const char* what;
        const char* mainGear;
        int mainQuality;
        const char* gear;
        int quality;
        bool worn;
        int id;
        bool selected, locked;
    };
    // Qualities 10..30 merge by card id, 40 and up by slot (the tier for the locks).
    const Case cases[] = {
        {"the main itself", "E201", 30, "E201", 30, true, 1, true, false},
        {"same card", "E201", 30, "E201", 30, false, 5, false, false},
        {"same card, worn", "E201", 30, "E201", 30, true, 5, false, true},
        {"other card by card id", "E201", 30, "E202", 30, false, 5, false, true},
        {"placed material", "E201", 30, "E201", 30, false, 3, true, false},
        {"by slot: other card of the tier", "E201", 40, "E301", 40, false, 5, false, false},
        {"by slot: another tier", "E201", 40, "E202", 50, false, 5, false, true},
        {"by slot: a +1 step", "E201", 40, "E202", 41, false, 5, false, true},
        {"by slot: a +2 placed", "E201", 40, "E202", 42, false, 4, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EquipItem* main = Cell(c.mainGear, c.mainQuality, 1, true, 1);
        EquipItem* cell = Cell(c.gear, c.quality, 1, c.worn, c.id);
        // The main has id 1 and the list holds the placed ids, so rows with id 3 or 4 count as
        // placed and those with id 5 as merely listed. The same card at the same quality is
        // therefore selected with id 3 and just free with id 5.
        const auto [selected, locked] = EquipItem::MergeLock(*cell, *main, {3, 4, 0});
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(locked, c.locked);
    }
}

TEST_F(GearTest, AMergeGridFillLocksDimsAndMirrorsTheMergeFlag) {
    Lobby();
    EquipItem* main = Cell("E201", 30, 1, false, 1);
    EquipItem* cell = Cell("E202", 30, 1, false, 5);
    // The merge state is shared by all cells and is read when a cell is filled, so it must be set
    // before UpdateContent. The cell is E202 against an E201 main at quality 30, where materials
    // must be the same card, so it has to lock.
    EquipItem::Merge.Shown = true;
    EquipItem::Merge.SynItem = main;
    auto record = Record(5, "E202", 2, 30);
    record->IsCanSyn = true;
    cell->UpdateContent(EquipItemData(0, record));
    EXPECT_FALSE(cell->setActive) << "no arrow in the merge grid";
    EXPECT_TRUE(cell->img_redDot->Owner().ActiveSelf());
    EXPECT_TRUE(cell->IsCanSyn);
    EXPECT_TRUE(cell->trans_lock->ActiveSelf());
    EXPECT_FALSE(cell->Btn_click->Interactable());
    const auto& mask = LobbyUIController::Instance()->MASK_material;
    // Dimming swaps the material on every image under the cell except the lock icon, which has to
    // stay bright on top. An image added to the cell later is held to the same rule by this loop.
    for (eng::Image* image : cell->Owner().GetCompsInChildren<eng::Image>()) {
        const std::string& name = image->Owner().Name();
        SCOPED_TRACE(name);
        if (name == "img_lock")
            EXPECT_NE(image->GetMaterial(), mask);
        else
            EXPECT_EQ(image->GetMaterial(), mask);
    }
    // Without a main chosen everything is free again.
    EquipItem::Merge.SynItem = nullptr;
    // The same record is filled in again, so the only difference is the missing main. Grid cells
    // get refilled, and one that kept its old lock or material would show a free item as locked; a
    // null material puts every image back to its default look.
    cell->UpdateContent(EquipItemData(0, record));
    EXPECT_FALSE(cell->trans_lock->ActiveSelf());
    EXPECT_TRUE(cell->Btn_click->Interactable());
    for (eng::Image* image : cell->Owner().GetCompsInChildren<eng::Image>()) EXPECT_EQ(image->GetMaterial(), nullptr);
}

// The merge-dot rule of the equipment tab, over every record (worn ones too).
TEST_F(GearTest, CanSynCountsMaterialsByFormula) {
    struct Case {
        const char* what;
        Records records;
        bool can;
    };
    // A merge takes one main and two materials, so three matching records are the least that can
    // pass. Below 40 they must share card and quality, from 40 on slot and tier. A 41 may be the
    // main with two 40s, but 40, 41 and 42 together leave the 40 without a material.
    const Case cases[] = {
        {"nothing", {}, false},
        {"two of a card at 10 (two needed)", {Record(1, "E201", 2, 10), Record(2, "E201", 2, 10)}, false},
        {"three of a card at 10", {Record(1, "E201", 2, 10), Record(2, "E201", 2, 10), Record(3, "E201", 2, 10)}, true},
        {"three at 10, one worn",
         {Record(1, "E201", 2, 10, 1, 2), Record(2, "E201", 2, 10), Record(3, "E201", 2, 10)},
         true},
        {"three cards at 10", {Record(1, "E201", 2, 10), Record(2, "E202", 2, 10), Record(3, "E203", 2, 10)}, false},
        {"a card at two qualities",
         {Record(1, "E201", 2, 20), Record(2, "E201", 2, 20), Record(3, "E201", 2, 30)},
         false},
        {"three of a slot at 40", {Record(1, "E201", 2, 40), Record(2, "E202", 2, 40), Record(3, "E203", 2, 40)}, true},
        {"three slots at 40", {Record(1, "E201", 2, 40), Record(2, "E301", 3, 40), Record(3, "E401", 4, 40)}, false},
        {"a +1 main takes its tier",
         {Record(1, "E201", 2, 41), Record(2, "E202", 2, 40), Record(3, "E203", 2, 40)},
         true},
        {"+1 and +2 are never materials",
         {Record(1, "E201", 2, 40), Record(2, "E202", 2, 41), Record(3, "E203", 2, 42)},
         false},
        {"three of a slot at 50, as the two slots take them",
         {Record(1, "E201", 2, 50), Record(2, "E202", 2, 50), Record(3, "E203", 2, 50)},
         true},
        {"two at 60", {Record(1, "E201", 2, 60), Record(2, "E202", 2, 60)}, false},
        {"a 61 takes its tier", {Record(1, "E201", 2, 61), Record(2, "E202", 2, 60), Record(3, "E203", 2, 60)}, true},
    };
    LobbyUIController* hub = Lobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData::PlayerData->AllEquipItemDatas = c.records;
        EXPECT_EQ(hub->EquipView->CanSyn(), c.can);
        // The view's answer and the plain function over the records are held to the same table, so
        // a change to the merge rule in one of them alone fails here.
        EXPECT_EQ(GearRecords::HasMerge(c.records), c.can);
    }
}

// --- the view's lists and sorts ---------------------------------------------------------------

TEST_F(GearTest, SortsByLevelQualityOrSlot) {
    struct Case {
        int sort;
        std::vector<int> ids;
    };
    // Level and quality sort from high to low, slot from low to high. By level 9, 5, 2 the ids are
    // 3, 1, 2; by quality 60, 30, 10 they are 2, 3, 1; by slot 2, 4, 6 they are 1, 3, 2. Any other
    // number, such as 0 or 7, keeps the incoming order.
    const Case cases[] = {{1, {3, 1, 2}}, {2, {2, 3, 1}}, {3, {1, 3, 2}}, {0, {1, 2, 3}}, {7, {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        Records list = {Record(1, "E201", 2, 10, 5), Record(2, "E601", 6, 60, 2), Record(3, "E401", 4, 30, 9)};
        std::vector<int> ids;
        for (const auto& r : EquipView::SortEquip(list, c.sort)) ids.push_back(r->ItemId);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(GearTest, TheSortButtonCyclesAndNamesTheOrderInUse) {
    Own(1, "E201", 2, 10, 1, 5);
    Own(2, "E601", 6, 60, 1, 2);
    Own(3, "E401", 4, 30, 1, 9);
    LobbyUIController* hub = Lobby();
    hub->OpenView(ViewType::Equip);
    eng::Loop::RunFrames(2);
    EXPECT_EQ(View().sortIndex, 1);
    EXPECT_EQ(SortLabel(), MultilingualManager::GetValue(731));
    EXPECT_EQ(BagIds(), (std::vector<int>{3, 1, 2})) << "shown sorted by level";
    struct Step {
        int sort, label;
        std::vector<int> ids;
    };
    for (const Step& s : {Step{2, 732, {2, 3, 1}}, Step{3, 733, {1, 3, 2}}, Step{1, 731, {3, 1, 2}}}) {
        SCOPED_TRACE(s.sort);
        View().btn_sort->Press();
        EXPECT_EQ(View().sortIndex, s.sort);
        EXPECT_EQ(SortLabel(), MultilingualManager::GetValue(s.label));
        EXPECT_EQ(BagIds(), s.ids);
        std::vector<int> shown;
        for (const EquipItem* cell : BagCells()) shown.push_back(cell->ItemId);
        EXPECT_EQ(shown, s.ids) << "the grid shows the new order";
    }
    // The steps above compare the label with the same lookup that the view can use, so a wrong
    // table text would match itself. These fixed words pin the texts to the orders they name.
    EXPECT_EQ(MultilingualManager::GetValue(731), "Level");
    EXPECT_EQ(MultilingualManager::GetValue(732), "Quality");
    EXPECT_EQ(MultilingualManager::GetValue(733), "Slot");
}

TEST_F(GearTest, ATakenOffItemComesFirstUnsortedOrWhereItsKeyPutsIt) {
    Own(1, "E201", 2, 10, 1, 5);
    Own(2, "E202", 2, 10, 1, 9);
    auto off = Own(3, "E203", 2, 10, 1, 1);
    Lobby();
    // The taken-off item is also among the owned records, so putting it first must not list it a
    // second time. With sort 1 it gets no special place: levels 9, 5, 1 put it last.
    View().RefreshEquipItems(0, off);
    EXPECT_EQ(BagIds(), (std::vector<int>{3, 1, 2})) << "no sort: first, once";
    View().RefreshEquipItems(1, off);
    EXPECT_EQ(BagIds(), (std::vector<int>{2, 1, 3}));
}

TEST_F(GearTest, LobbyStartBindsWornItemsAndFillsTheBag) {
    Own(1, "E201", 2, 30, 2, 3);  // worn necklace
    Own(2, "E202", 2, 10, 1, 1);
    Own(3, "E401", 4, 10, 1, 1);
    Own(9, "C018", 1, 10, 2, 1);  // a hero: not equipment
    Lobby();
    // The worn item counts among the owned equipment but not in the bag, hence three records here
    // and two ids below. The hero is dropped from both.
    EXPECT_EQ(GameData::PlayerData->AllEquipItemDatas.size(), 3u);
    EXPECT_EQ(BagIds(), (std::vector<int>{2, 3})) << "unsorted at lobby start";
    EXPECT_EQ(GameData::PlayerData->AllEquips.size(), 2u) << "the bag's cells registered once";
    ServiceDeck* necklace = nullptr;
    for (const auto& deck : View().ServiceDecks)
        if (deck->EquipType == EquipType::Necklace) necklace = deck.Get();
    ASSERT_NE(necklace, nullptr);
    ASSERT_TRUE(necklace->BindEquip);
    // A worn item is shown by the slot's own cell, and BindEquip points to that very cell rather
    // than to one in the grid. Clearing BindEquip marks the slot as empty while ObjEquip still
    // exists.
    EXPECT_EQ(necklace->BindEquip.Get(), necklace->ObjEquip.Get());
    EXPECT_TRUE(necklace->ObjEquip->Owner().ActiveSelf());
    EXPECT_EQ(necklace->ObjEquip->ItemId, 1);
    EXPECT_TRUE(necklace->ObjEquip->IsUse);
    // The worn necklace adds its value to the attack total.
    const int atk = PlayerData::ATK;
    // Unbinding the slot and adding up again isolates the necklace's share: the drop in the total
    // must equal the cell's value exactly. ObjEquip is still readable afterwards because only the
    // binding was cleared.
    necklace->BindEquip = nullptr;
    GameData::PlayerData->UpdataAttributeData();
    EXPECT_EQ(atk - PlayerData::ATK, necklace->ObjEquip->Value);
}

TEST_F(GearTest, CanEquipMarksTheCellsOfEmptySlots) {
    Own(1, "E201", 2, 10, 2);
    Own(2, "E202", 2, 10);
    Own(3, "E401", 4, 10);
    LobbyUIController* hub = Lobby();
    EXPECT_TRUE(hub->EquipView->CanEquip());
    for (const EquipItem* cell : BagCells()) {
        SCOPED_TRACE(cell->WeaponId);
        EXPECT_EQ(cell->img_redDotForEquip->Owner().ActiveSelf(), cell->EquipType == EquipType::Cuirass);
    }
    // Records keep the order in which they were added, so cutting the list to two leaves the worn
    // and the bagged necklace. Adding another item above the cuirass would make this line drop the
    // wrong one.
    GameData::PlayerData->backpackItemDatas.resize(2);  // the cuirass is gone
    hub->EquipView->RefreshEquipItems(1, nullptr);
    GameData::PlayerData->AllEquips.clear();
    hub->EquipView->RefreshEquipItems(1, nullptr);
    EXPECT_FALSE(hub->EquipView->CanEquip()) << "only necklaces, and the necklace slot is worn";
}

TEST_F(GearTest, NothingOwnedNothingToWearOrMerge) {
    LobbyUIController* hub = Lobby();
    EXPECT_TRUE(View().InBackEquips.empty());
    for (const auto& deck : View().ServiceDecks) EXPECT_FALSE(deck->BindEquip);
    EXPECT_FALSE(hub->EquipView->CanEquip());
    EXPECT_FALSE(hub->EquipView->CanSyn());
    EXPECT_FALSE(hub->EquipView->GetCanUp());
}

TEST_F(GearTest, GetCanUpReadsTheWornCellsLastCheck) {
    PlayerData::Coin = 1000;
    PlayerData::PropsData->GlovesDrawings = 5;
    Own(1, "E301", 3, 10, 2);
    LobbyUIController* hub = Lobby();
    EXPECT_FALSE(hub->EquipView->GetCanUp()) << "not checked while the view was never shown";
    hub->OpenView(ViewType::Equip);
    eng::Loop::RunFrames(2);
    EXPECT_TRUE(hub->EquipView->GetCanUp());
    // No frame runs between losing the coins and leaving the view, so the worn cell can't check
    // again while it is still visible. That makes the later true an old answer, not a new one.
    PlayerData::Coin = 0;
    hub->OpenView(ViewType::Battle);
    eng::Loop::RunFrames(2);
    EXPECT_TRUE(hub->EquipView->GetCanUp()) << "the hidden cell keeps its last answer";
}

// --- totals, wear effect and blueprint labels --------------------------------------------------

TEST_F(GearTest, TotalsAreWrittenOnceThenCountedInAQuarterSecond) {
    Lobby();
    EquipView& view = Shown();
    // This lets any count started by opening the view run out, so it can't write over the texts
    // checked next. Setting isFrist then asks for the direct write, which must be there at once,
    // without a frame.
    RunSeconds(0.3);
    view.isFrist = true;
    PlayerData::ATK = 100;
    PlayerData::HP = 1000;
    view.RefreshValue();
    EXPECT_EQ(view.text_atkValue->Text(), "100");
    EXPECT_EQ(view.text_hpValue->Text(), "1000");
    EXPECT_FALSE(view.isChange);
    PlayerData::ATK = 200;
    PlayerData::HP = 2000;
    view.RefreshValue();
    EXPECT_TRUE(view.isChange);
    // The sample at 0.12 seconds falls inside the quarter second, so both numbers must lie
    // strictly between old and new. The next 0.2 seconds bring it to 0.32, past the end, where the
    // texts must be the exact totals.
    RunSeconds(0.12);
    const int atk = std::stoi(view.text_atkValue->Text());
    const int hp = std::stoi(view.text_hpValue->Text());
    EXPECT_GT(atk, 100);
    EXPECT_LT(atk, 200);
    EXPECT_GT(hp, 1000);
    EXPECT_LT(hp, 2000);
    RunSeconds(0.2);
    EXPECT_EQ(view.text_atkValue->Text(), "200");
    EXPECT_EQ(view.text_hpValue->Text(), "2000");
    EXPECT_FALSE(view.isChange);
}

TEST_F(GearTest, TheWearEffectSpinsUpAndDownThenHides) {
    Lobby();
    ServiceDeck& deck = *View().ServiceDecks[0];
    eng::SceneObject* line = deck.Owner().Child(0);
    auto* image = line->GetComp<eng::Image>();
    deck.ShownLine();
    EXPECT_TRUE(line->ActiveSelf());
    // The speed is sampled at 0.25, 0.55 and 1.1 seconds after the start: climbing, past the top
    // but still above the first sample, and finished. Changing the effect's timing means choosing
    // these moments again.
    RunSeconds(0.25);
    const float rising = image->GetMaterial()->GetFloat("_RotateSpeed");
    EXPECT_GT(rising, 0);
    EXPECT_LT(rising, 1);
    RunSeconds(0.3);
    EXPECT_GT(image->GetMaterial()->GetFloat("_RotateSpeed"), rising) << "past its top, coming down";
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_RotateSpeed"), 0);
    EXPECT_FALSE(line->ActiveSelf());
}

TEST_F(GearTest, BlueprintLabelsFollowEveryChangeUntilDestroyed) {
    PlayerData::PropsData->BeltDrawings = 3;
    Lobby();
    LobbyUIController::Instance()->OpenView(ViewType::Equip);
    eng::Loop::RunFrames(2);
    auto text = [] { return eng::UiDriver::TextOf("Canvas/EquipView/Drawings/DrawingItem5/number"); };
    EXPECT_EQ(text(), "x 3");
    // The amount is added to the count, so 3 becomes 7, and the label must follow at once, since
    // no frame runs before it is read.
    PlayerData::PropsData->changeDrawings(EquipType::Belt, 4);
    EXPECT_EQ(text(), "x 7");
    PlayerData::PropsData->changeDrawings(EquipType::Shoes, 1);
    EXPECT_EQ(text(), "x 7") << "another slot's blueprints";
    eng::SceneObject* label = eng::UiDriver::Find("Canvas/EquipView/Drawings/DrawingItem5");
    ASSERT_NE(label, nullptr);
    eng::SceneObject::Destroy(label);
    // Running a frame lets the destruction take effect before the count changes again. The final 8
    // is 7 + 1: the count itself goes on working without its label.
    eng::Loop::RunFrames(1);
    PlayerData::PropsData->changeDrawings(EquipType::Belt, 1);  // no listener left behind to call
    EXPECT_EQ(PlayerData::PropsData->GetDrawingsNumber(EquipType::Belt), 8);
}

// --- buttons and the tutorial ------------------------------------------------------------------

TEST_F(GearTest, TheHeroAndMergeButtonsOpenTheirViewsWithTheirEvents) {
    // Without this entry the hero button is hidden and the weapon button can't be pressed, as the
    // hero tutorial test below shows, so the taps would fail.
    PlayerData::NoviceGuide["guide_character"] = 1;
    LobbyUIController* hub = Lobby();
    struct Case {
        const char* button;
        eng::SceneObject* view;
        const char* name;
        bool topBar;
    };
    const Case cases[] = {{"btn_changeRole", &hub->RoleView->Owner(), "4", true},
                          {"btn_weapon", &hub->RoleView->Owner(), "4", true},
                          {"btn_synthetic", hub->EquipSyntheticView.Get(), "24", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case leaves the bottom buttons hidden, and the merge case the top bar too. Both are
        // brought back first, so that the checks after the tap see what this button did.
        hub->DownBtns->Owner().SetActive(true);
        hub->TopInfos->Owner().SetActive(true);
        hub->OpenView(ViewType::Equip);
        eng::Loop::RunFrames(2);
        Recording();
        // The buttons sit under one of two parents, so both paths are tried. The second tap
        // happens only if the first found nothing to press, which keeps the click count at one.
        ASSERT_TRUE(eng::UiDriver::Tap(fmt::format("Canvas/EquipView/equipsTra/{}", c.button)) ||
                    eng::UiDriver::Tap(fmt::format("Canvas/EquipView/{}", c.button)));
        EXPECT_TRUE(c.view->ActiveSelf());
        EXPECT_FALSE(hub->DownBtns->Owner().ActiveSelf());
        EXPECT_EQ(hub->TopInfos->Owner().ActiveSelf(), c.topBar);
        std::vector<std::string> names;
        for (const auto& e : eng::Attribution::Recorded())
            if (e.name == "gt_all_button_click") names.push_back(*e.values.Find("button_name"));
        EXPECT_EQ(names, std::vector<std::string>{c.name});
    }
}

TEST_F(GearTest, TheHeroButtonWaitsForTheHeroTutorial) {
    LobbyUIController* hub = Lobby();
    hub->OpenView(ViewType::Equip);
    EXPECT_FALSE(View().btn_changeRole->Owner().ActiveSelf());
    EXPECT_FALSE(View().btn_weapon->Interactable());
    PlayerData::NoviceGuide["guide_character"] = 1;
    // The view is left and opened again so that it takes in the new tutorial entry.
    hub->OpenView(ViewType::Battle);
    hub->OpenView(ViewType::Equip);
    EXPECT_TRUE(View().btn_changeRole->Owner().ActiveSelf());
    EXPECT_TRUE(View().btn_weapon->Interactable());
}

TEST_F(GearTest, OnANotchedScreenTheViewStopsAt97PercentOfTheHeight) {
    Lobby();
    eng::RectNode* rect = View().GetComp<eng::RectNode>();
    Shown();
    EXPECT_EQ(rect->AnchorMax().y, 1) << "no notch";
    LobbyUIController::Instance()->OpenView(ViewType::Battle);
    // Only the top of the safe area is cut, by 60 pixels, and its lower edge stays at 0. The top
    // anchor must therefore move while the bottom one stays put.
    eng::App::SetSafeArea({0, 0, float(eng::App::ScreenWidth()), float(eng::App::ScreenHeight()) - 60});
    Shown();
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 0.97f);
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0) << "a bottom anchor of 0 stays";
}

TEST_F(GearTest, TakenOffItemsFlyToBelowTheSecondSlot) {
    Lobby();
    EquipView& view = Shown();
    const eng::Vec3 second = view.ServiceDecks[1]->GetTransform().LocalPosition();
    // The target is built from the slot's local position, not its world position, so it holds only
    // in the space of the slots' parent. Moving the second slot in the scene moves the target with
    // it.
    EXPECT_EQ(view.endPos, second + eng::Vec3(10, -400, 0));
    // A point of the view: the slots' parent lies on the view's origin.
    EXPECT_EQ(view.ServiceDecks[1]->Owner().Parent()->GetTransform().LocalPosition(), eng::Vec3(0, 0, 0));
    EXPECT_EQ(view.ServiceDecks[1]->Owner().Parent()->Parent(), &view.Owner());
}

TEST_F(GearTest, TheHeroInUseIsTheOnlyModelShown) {
    PlayerData::NowUseRoleCharId = "C003";
    LobbyUIController* hub = Lobby();
    hub->OpenView(ViewType::Equip);
    int shown = 0;
    for (eng::SceneObject* model : View().rolesShownTra->Children()) {
        shown += model->ActiveSelf();
        EXPECT_EQ(model->ActiveSelf(), model->Name() == "C003") << model->Name();
    }
    // The loop alone would also pass if no model were named C003 and all were hidden. The count
    // makes sure that one is really there and shown.
    EXPECT_EQ(shown, 1);
}

TEST_F(GearTest, TheTutorialsFirstEquipmentStepPointsAtTheFirstBagCell) {
    Own(1, "E401", 4, 10);
    LobbyUIController* hub = Lobby();
    hub->OpenView(ViewType::Equip);
    eng::Loop::RunFrames(2);
    auto guides = GuideManager::ParseGuides(eng::Res::Text(GuideManager::kDataPath).value_or(""), nullptr);
    ASSERT_TRUE(guides);
    // Both pointers refer to steps inside guides, so that object must stay alive and unchanged
    // until the last check.
    const GuideManager::GuideData* first = nullptr;
    const GuideManager::GuideData* last = nullptr;
    for (const auto& guide : *guides)
        if (guide.Name == "guide_equipment")
            for (const auto& step : guide.GuideDatas) {
                // Steps are picked by their own index field, not by their place in the list, so
                // reordering the data doesn't matter but renumbering it does.
                if (step.index == 1) first = &step;
                if (step.index == 4) last = &step;
            }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    eng::SceneObject* content = eng::SceneObject::Find(first->targetTraPath);
    ASSERT_NE(content, nullptr) << first->targetTraPath;
    ASSERT_TRUE(first->IsGetChlid);
    // The tutorial finds its target by path and child number, so the cells must be direct children
    // of this object and nothing may be put in front of them. With one item in the bag, the child
    // it points at has to be item 1.
    eng::SceneObject* cell = content->Child(first->ChlidIndex);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetComp<EquipItem>()->ItemId, 1);
    EXPECT_NE(eng::SceneObject::Find(last->targetTraPath), nullptr) << last->targetTraPath;
}

}  // namespace
