// The hub's reward rows: the order of icons and cells in the three forms,
// the new totals that blueprint and exp-bottle entries carry, the detail
// panels of hero and equipment cells, bad entries skipped, and the sums of
// reward table rows.
#include "RewardsFixture.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/RoleView.h"
#include "lobby/shell/RwardItem.h"

#include <algorithm>

namespace {

using rewardstest::Entry;
using rewardstest::MakeReward;
using rewardstest::RewardRow;
using rewardstest::RewardsTest;
using rewardstest::RewardTable;

// What each child of `row` is: "icon 3 x250" (item and Number), "hero C012", "equip E201".
std::vector<std::string> Shown(const eng::SceneObject& row) {
    // The row's children become one text each, in child order, so a single vector comparison
    // checks the kinds of cell, their order and their amounts together.
    std::vector<std::string> out;
    for (const eng::SceneObject* child : row.Children()) {
        // The component found on the child decides its kind. An icon text ends in " tap" when the
        // icon's click object is active, which is how the tests tell clickable icons from plain
        // ones: "icon 7 x6 tap" against "icon 7 x6".
        if (const auto* icon = child->GetComp<RwardItem>()) {
            out.push_back("icon " + std::to_string(icon->ItemId) + " x" + std::to_string(icon->Number) +
                          (icon->btn_click->Owner().ActiveSelf() ? " tap" : ""));
        } else if (const auto* hero = child->GetComp<RoleItem>()) {
            out.push_back("hero " + hero->CharId);
        } else if (const auto* gear = child->GetComp<EquipItem>()) {
            out.push_back("equip " + gear->WeaponId);
        } else {
            // A child with none of the three components still leaves a mark, so a stray object in
            // the row fails the comparison instead of going unnoticed.
            out.push_back("?");
        }
    }
    return out;
}

// Gives the tests fresh rows under the fixture's canvas. A test that needs two results takes a new
// row for each, so the cells of one call never mix with those of another.
class RewardRowsTest : public RewardsTest {
protected:
    eng::SceneObject* NewRow() { return &eng::RectNode::Create("Row", canvas)->Owner(); }
    // Log capture is stopped here and not in the test that starts it, so it also ends when an
    // assertion leaves that test early.
    void TearDown() override {
        eng::Log::StopCapture();
        RewardsTest::TearDown();
    }
};

// Each case names table rows by number and checks what they add up to: plain counters go into the
// reward's own fields, and items that need a cell go into its backpack list.
TEST_F(RewardRowsTest, SumsOfRewardRows) {
    PlayerData::LockLevelCount = 2;  // 20 coins and 10 exp a minute of patrol
    // Rows are numbered from 1 in the order listed, so {1, 2} are the coin rows of 100 and 50 and
    // give 150. Row 19 is the hero, with amount 1 and quality 41.
    RewardTable({{"3", 100},
                 {"3", 50},
                 {"23", 2},
                 {"24", 1},
                 {"2", 7},
                 {"4", 8},
                 {"11", 9},
                 {"12", 1},
                 {"13", 2},
                 {"14", 30},
                 {"15", 5},
                 {"1", 999},
                 {"99", 5},
                 {"x7", 5},
                 {"5", 4},
                 {"7", 3},
                 {"16", 2},
                 {"19", 1},
                 {"C012", 1, 1, 41}});
    struct Case {
        const char* what;
        std::vector<int> rows;
        // The expected numbers in each case follow this order, which differs from the order of the
        // ids in the table: black keys come before exp, and exp before energy.
        int gold, diamond, gene, resurrection, white, black, exp, energy;
        std::vector<std::string> entries;  // "type/subtype/id/itemId/amount/quality"
    };
    // Ids "23" and "24" count hours of patrol at the level's rate per minute: 2 hours at 20 coins
    // give 2 * 20 * 60 = 2400 gold, and 1 hour at 10 exp gives 600. In the entries case, id "5"
    // turns into type 4, id "7" into type 3 with subtype 3, while "16" and "19" keep their number
    // as the entry's id.
    const std::vector<Case> cases = {
        {"nothing", {}, 0, 0, 0, 0, 0, 0, 0, 0, {}},
        {"two coin rows", {1, 2}, 150, 0, 0, 0, 0, 0, 0, 0, {}},
        {"hours of patrol coins and exp", {3, 4}, 2 * 20 * 60, 0, 0, 0, 0, 0, 10 * 60, 0, {}},
        {"the counters", {5, 6, 7, 8, 9, 10, 11}, 0, 7, 8, 9, 1, 2, 30, 5, {}},
        {"unknown and old ids add nothing", {12, 13, 14}, 0, 0, 0, 0, 0, 0, 0, 0, {}},
        {"a missing row is skipped, the rest counts", {1, 77, 2}, 150, 0, 0, 0, 0, 0, 0, 0, {}},
        {"entries",
         {15, 16, 17, 18, 19},
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {"4/0/0//4/0", "3/3/0//3/0", "3/0/16//2/0", "2/0/19//1/0", "1/0/0/C012/1/41"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::Shared<Reward> r = LobbyUIController::GetItemToReward(c.rows);
        // The backpack list must exist even when no row was asked for, since callers can then walk
        // it without a check; the "nothing" case covers that.
        ASSERT_TRUE(r && r->backpack);
        EXPECT_EQ(r->gold, c.gold);
        EXPECT_EQ(r->diamond, c.diamond);
        EXPECT_EQ(r->gene, c.gene);
        EXPECT_EQ(r->resurrection, c.resurrection);
        EXPECT_EQ(r->whiteSheepKey, c.white);
        EXPECT_EQ(r->blackSheepKey, c.black);
        EXPECT_EQ(r->exp, c.exp);
        EXPECT_EQ(r->energy, c.energy);
        std::vector<std::string> entries;
        // An empty item id leaves two slashes side by side, as in "4/0/0//4/0". The list is
        // compared in order, so entries have to keep the order of the requested rows.
        for (const auto& b : *r->backpack)
            entries.push_back(std::to_string(b->type) + "/" + std::to_string(b->subtype) + "/" + std::to_string(b->id) +
                              "/" + b->itemId + "/" + std::to_string(b->amount) + "/" + std::to_string(b->quality));
        EXPECT_EQ(entries, c.entries);
    }
}

TEST_F(RewardRowsTest, EquipmentRowsSayTheyCameInAndPatrolNeedsItsLevel) {
    RewardTable({{"20", 1}, {"23", 2}, {"3", 5}});
    eng::Log::StartCapture();
    // The returned reward is ignored here; the row with id "20" is checked by its log line alone.
    LobbyUIController::GetItemToReward({1});
    const auto texts = eng::Log::CapturedTexts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("进来了") != std::string::npos; }));
    // No patrol row for the level: the hours are skipped, the coins still count.
    PlayerData::LockLevelCount = 9;
    // Row 2 would be two hours of patrol coins and row 3 is 5 plain coins, so exactly 5 shows that
    // the failed lookup neither adds anything nor stops the sum.
    EXPECT_EQ(LobbyUIController::GetItemToReward({2, 3})->gold, 5);
}

TEST_F(RewardRowsTest, FullRewardShowsCurrenciesThenEntriesWithNewTotals) {
    // For blueprint and bottle entries the amount is the player's new total, not the gain. The
    // counts set here are the old totals that the row is measured against.
    PlayerData::PropsData->GlovesDrawings = 4;
    PlayerData::PropsData->ShoesDrawings = 9;
    PlayerData::PropsData->ExpBottle = 10;
    int notified = 0;
    PlayerData::PropsData->SubscribeUpdataDrawings([&notified] { ++notified; });
    // The icon shows the size of the change between old and new total: gloves 4 to 4 give 0, shoes
    // 9 to 5 give 4, bottles 10 to 16 give 6. The blueprint's icon id is its subtype plus 4, so
    // gloves (3) use icon 7 and shoes (6) use icon 10.
    Reward reward = MakeReward({Entry(3, 3, 4),   // gloves: the same total, shown as 0
                                Entry(3, 6, 5),   // shoes: below the count, lowered to 5
                                Entry(4, 0, 16),  // bottles: 6 more
                                Entry(1, 1, 1, 31, "C012", 41), Entry(2, 2, 1, 32, "E201", 30),
                                Entry(3, 9, 3),                  // no such slot: skipped
                                Entry(2, 7, 1, 33, "E999"),      // no such slot: skipped
                                Entry(1, 1, 1, 34, "C003", 45),  // no such quality: skipped
                                Entry(8, 0, 1)});                // no such kind: nothing
    // The counters are set in the order the row shows them, each with its own value, so two
    // swapped icons cannot pass. Entries follow after the last currency.
    reward.gold = 250;
    reward.diamond = 12;
    reward.energy = 5;
    reward.exp = 40;
    reward.resurrection = 1;
    reward.gene = 3;
    reward.whiteSheepKey = 2;
    reward.blackSheepKey = 1;
    eng::SceneObject* row = NewRow();
    hub->ShowRewardItem(reward, *row);
    EXPECT_EQ(Shown(*row), (std::vector<std::string>{"icon 3 x250 tap", "icon 2 x12 tap", "icon 15 x5 tap",
                                                     "icon 14 x40 tap", "icon 11 x1 tap", "icon 4 x3 tap",
                                                     "icon 12 x2 tap", "icon 13 x1 tap", "icon 7 x0 tap",
                                                     "icon 10 x4 tap", "icon 5 x6 tap", "hero C012", "equip E201"}));
    // Showing the row also stores the new totals in the player's data. A second call with the same
    // reward would therefore find no difference left.
    EXPECT_EQ(PlayerData::PropsData->GlovesDrawings, 4);
    EXPECT_EQ(PlayerData::PropsData->ShoesDrawings, 5);
    EXPECT_EQ(PlayerData::PropsData->ExpBottle, 16);
    // One call gives two drawings notices, although three entries carry a total.
    EXPECT_EQ(notified, 2);
    // Counters of 0 show nothing.
    eng::SceneObject* empty = NewRow();
    hub->ShowRewardItem(MakeReward(), *empty);
    EXPECT_EQ(empty->ChildCount(), 0);
}

// Opening a detail panel disables the cell's button, and closing the panel enables it again, so
// one cell cannot open its panel twice.
TEST_F(RewardRowsTest, HeroAndEquipmentCellsOpenTheirPanelOnceUntilItCloses) {
    eng::SceneObject* row = NewRow();
    hub->ShowRewardItem(MakeReward({Entry(1, 1, 1, 31, "C012", 41), Entry(2, 2, 1, 32, "E201", 52)}), *row);
    ASSERT_EQ(row->ChildCount(), 2);
    RoleItem* hero = row->Child(0)->GetComp<RoleItem>();
    EquipItem* gear = row->Child(1)->GetComp<EquipItem>();
    ASSERT_TRUE(hero && gear);
    EXPECT_EQ(hero->OrderId, 2);
    EXPECT_FALSE(gear->IsUse);
    EXPECT_FALSE(gear->InGameScene);
    struct Case {
        eng::Button* button;
        eng::SceneObject* panel;
        std::function<void()> close;
        const char* name;
    };
    // Each case pairs a cell's button with the panel it should open and the call that closes that
    // panel; the name pins the object that carries the button.
    const Case cases[] = {
        {hero->buttonClick.Get(), &roleInfo->Owner(), [this] { roleInfo->ClosePanel(); }, "ButtonClick"},
        {gear->Btn_click.Get(), &equipInfo->Owner(), [this] { equipInfo->ClosePanel(); }, "Btn_click"}};
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr);
        EXPECT_EQ(c.button->Owner().Name(), c.name);
        // The first press must both show the panel and lock the button, which is what makes the
        // second press below do nothing.
        c.button->Press();
        EXPECT_TRUE(c.panel->ActiveSelf());
        EXPECT_FALSE(c.button->Interactable());
        c.button->Press();  // disabled: nothing more opens
        c.close();
        EXPECT_FALSE(c.panel->ActiveSelf());
        EXPECT_TRUE(c.button->Interactable());
    }
}

// The rows copy the cell templates the lobby's screens hold: the patrol
// panel's reward icon, the hero view's and the equipment view's cells.
TEST_F(RewardRowsTest, CellsCopyTheTemplatesOfTheLobbysScreens) {
    // Registers a template that builds the base one and then adds a named child. The mark shows
    // later which template a cell was copied from. The base builder is captured by value because
    // the registered function runs after this lambda has returned.
    const auto marked = [](const char* path, const char* base, const char* mark) {
        const eng::Templates::Builder plain = eng::Templates::Find(base);
        ASSERT_TRUE(plain) << base;
        eng::Templates::Register(path, [plain, mark](eng::SceneObject& root) {
            plain(root);
            eng::SceneObject::Create(mark, &root);
        });
    };
    // The hero and equipment templates have to be registered before they are wrapped, because the
    // lookup of the base builder happens at once.
    RoleItem::Register();
    EquipItem::Register();
    marked("Test/Icon", RwardItem::kTemplate, "IconMark");
    marked("Test/Hero", RoleItem::kTemplate, "HeroMark");
    marked("Test/Equip", EquipItem::kTemplate, "EquipMark");
    // The three template paths are read from different places: the icon's from the patrol panel,
    // the other two from the views the hub points to.
    patrol->rewardIremPre = "Test/Icon";
    hub->RoleView = eng::SceneObject::Create("RoleView")->AddComp<RoleView>();
    hub->RoleView->roleItemPre = "Test/Hero";
    hub->EquipView = eng::SceneObject::Create("EquipView")->AddComp<EquipView>();
    hub->EquipView->equipItemPre = "Test/Equip";

    Reward reward = MakeReward({Entry(1, 1, 1, 31, "C012", 41), Entry(2, 2, 1, 32, "E201", 52)});
    reward.gold = 10;
    eng::SceneObject* row = NewRow();
    hub->ShowRewardItem(reward, *row);
    EXPECT_EQ(Shown(*row), (std::vector<std::string>{"icon 3 x10 tap", "hero C012", "equip E201"}));
    const char* marks[] = {"IconMark", "HeroMark", "EquipMark"};
    ASSERT_EQ(row->ChildCount(), 3);
    // The text check above would also pass with the default templates; only the marks prove that
    // the cells came from the screens' own paths.
    for (int i = 0; i < 3; ++i) EXPECT_NE(row->Child(i)->ChildByName(marks[i]), nullptr) << marks[i];
    // The registry is not tied to this test's objects, so the paths are taken out again by hand.
    for (const char* path : {"Test/Icon", "Test/Hero", "Test/Equip"}) eng::Templates::Remove(path);
}

// This form takes a bare entry list and a coin sum. Entries come first and the coins last, the
// reverse of the full form, and none of the cells can be clicked.
TEST_F(RewardRowsTest, MergedRowsShowEntriesWithoutClickThenTheCoins) {
    PlayerData::PropsData->NecklaceDrawings = 2;
    eng::SceneObject* row = NewRow();
    // The totals work as in the full form: necklace blueprints go from 2 to 7 and show 5, bottles
    // from 0 to 3 and show 3.
    hub->ShowRewardItem(
        {Entry(3, 2, 7), Entry(1, 1, 1, 31, "C003", 40), Entry(2, 2, 1, 32, "E201", 20), Entry(4, 0, 3)}, *row, 900);
    EXPECT_EQ(Shown(*row),
              (std::vector<std::string>{"icon 6 x5", "hero C003", "equip E201", "icon 5 x3", "icon 3 x900"}));
    EXPECT_EQ(PlayerData::PropsData->NecklaceDrawings, 7);
    EXPECT_EQ(PlayerData::PropsData->ExpBottle, 3);
    // Hero and equipment cells keep their button here, but it is disabled, while the icons have
    // their click object switched off.
    EXPECT_FALSE(row->Child(1)->GetComp<RoleItem>()->buttonClick->Interactable());
    EXPECT_FALSE(row->Child(2)->GetComp<EquipItem>()->Btn_click->Interactable());
    // No coins: no coin icon.
    eng::SceneObject* other = NewRow();
    // The call above already stored 3 bottles, so the same total of 3 now shows a gain of 0. The
    // icon still appears, unlike a coin sum of 0.
    hub->ShowRewardItem({Entry(4, 0, 3)}, *other, 0);
    EXPECT_EQ(Shown(*other), (std::vector<std::string>{"icon 5 x0"}));
}

// Previews describe what could be had, so amounts appear as given: 6 gloves show x6 although 4 are
// owned, where the full form would show 2.
TEST_F(RewardRowsTest, PreviewsShowAmountsUnchangedInGiftAndGoodsForm) {
    PlayerData::PropsData->GlovesDrawings = 4;
    // Entries carry both a numeric id or subtype and an id text, so one reward can serve both
    // forms. The last entry fits neither: subtype 11 has no slot and its text names no item.
    Reward reward = MakeReward({Entry(1, 1, 1, 31, "C012", 41), Entry(2, 3, 2, 19, "19"), Entry(3, 0, 5, 16, "16"),
                                Entry(3, 3, 6, 0, "7"), Entry(4, 0, 3, 0, "5"), Entry(3, 11, 1, 0, "x")});
    reward.gold = 10;
    reward.diamond = 20;
    reward.exp = 99;  // never shown here
    reward.energy = 3;
    reward.whiteSheepKey = 1;
    struct Case {
        bool inGift, inRedom;
        std::vector<std::string> shown;
    };
    // The preview's currency order is its own: white keys come before energy, while the full form
    // puts energy third.
    const std::vector<std::string> currencies = {"icon 3 x10 tap", "icon 2 x20 tap", "icon 12 x1 tap",
                                                 "icon 15 x3 tap"};
    const auto with = [&currencies](std::vector<std::string> more) {
        std::vector<std::string> all = currencies;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Without a flag the entries are left out altogether. The gift and goods forms differ in two
    // places: entry 19 is an icon with its amount in one and an equipment cell in the other, and
    // the blueprint icon can be tapped only in the goods form.
    const Case cases[] = {
        {false, false, currencies},
        {true, false, with({"hero C012", "icon 19 x2 tap", "icon 16 x5 tap", "icon 7 x6", "icon 5 x3 tap"})},
        // Goods name their item by the entry's id text; "x" names none and is skipped.
        {false, true, with({"hero C012", "equip 19", "icon 16 x5 tap", "icon 7 x6 tap", "icon 5 x3 tap"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inGift) + std::to_string(c.inRedom));
        eng::SceneObject* row = NewRow();
        hub->ShowRewardItem(reward, *row, c.inGift, c.inRedom);
        EXPECT_EQ(Shown(*row), c.shown);
        // The same player data serves all three cases, so a preview that wrote a total would show
        // up here.
        EXPECT_EQ(PlayerData::PropsData->GlovesDrawings, 4);
        EXPECT_EQ(PlayerData::PropsData->ExpBottle, 0);
        if (c.inRedom) {
            // Four currency icons take places 0 to 3, so the hero cell is child 4.
            const RoleItem* hero = row->Child(4)->GetComp<RoleItem>();
            EXPECT_FALSE(hero->buttonClick->Interactable());
            // Besides the disabled button, the image under it is no longer a touch target.
            EXPECT_FALSE(hero->buttonClick->GetComp<eng::Image>()->RaycastTarget());
        }
    }
}

}  // namespace
