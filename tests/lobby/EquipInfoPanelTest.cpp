// The equipment detail panel and the reset panel on the lobby scene, over the
// shipped tables: the cost texts and bars, the level and skill texts, which
// buttons each variant shows, and the refunds the reset panel adds up.
#include "EquipInfoFixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_character_upgrade.h"
#include "core/tables/Template/static_gear_paper.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "core/tables/Template/static_upgrade_level.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/RwardItem.h"

#include <gtest/gtest.h>

using namespace equipinfotest;

namespace {

// A short cost text opens with kRed for the count owned and switches to kWhite for the slash and
// the need. There is no closing tag, so expected strings must be built the same way.
const std::string kRed = "<color=#FF0000>";
const std::string kWhite = "<color=#FFFFFF>";

}  // namespace

// The bar is 217 wide when the cost is covered and shrinks in proportion below that: 1803 of 4000
// gives 217 * 1803 / 4000, about 97.8. The short form applies to the owned count alone; a need of
// 20000 stays in full digits. In that form 1803 is still written out, 12345 becomes 12.3k and
// 10000000 becomes 9999+.
TEST(EquipInfoTexts, CostTextsAndBars) {
    const struct {
        int owned, need;
        bool shortForm;
        std::string text;
        float bar;
    } cases[] = {
        {12345, 500, true, "12.3k/500", 217},                       // coins in the short form
        {12345, 500, false, "12345/500", 217},                      // blueprints in decimal
        {500, 500, true, "500/500", 217},                           // exactly enough: full, not red
        {499, 500, true, kRed + "499" + kWhite + "/500", 217 * 499 / 500.f},
        {1803, 4000, true, kRed + "1803" + kWhite + "/4000", 97.8f},
        {12345, 20000, true, kRed + "12.3k" + kWhite + "/20000", 217 * 12345 / 20000.f},
        {10000000, 500, true, "9999+/500", 217},
        {0, 0, true, "0/0", 217},  // a cost of 0 fills the bar
        {0, 3, false, kRed + "0" + kWhite + "/3", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EquipInfoPanel::CostText(c.owned, c.need, c.shortForm), c.text);
        // The tolerance is needed because one expected width, 97.8, is rounded by hand from 97.81.
        EXPECT_NEAR(EquipInfoPanel::BarWidth(c.owned, c.need), c.bar, 0.05f);
    }
}

TEST(EquipInfoTexts, LevelAndSkillRichTexts) {
    EXPECT_EQ(EquipInfoPanel::LevelText(7, 30), "Lv.<color=#55FF00>7<color=#FFFFFF>/30");
    // An unlocked skill keeps the colour tags of its description untouched.
    EXPECT_EQ(EquipInfoPanel::SkillText("<color=#FF0000>+10%</color> ATK", true), "<color=#FF0000>+10%</color> ATK");
    // A locked skill loses its own tags, quoted or unquoted, opening or closing, and gets one grey
    // tag in front. A tag left inside would bring colour back into the greyed text.
    EXPECT_EQ(EquipInfoPanel::SkillText("<color='#FF0000'>+10%</color> ATK <color=#00FF00>x</color>", false),
              "<color=#314148>+10% ATK x");
    // The equipment slots tested map to slot + 4, so slot 2 gives item 6 and slot 6 gives item 10.
    // Slots 1 and 7 lie outside the range and give 0.
    const struct {
        int slot, item;
    } slots[] = {{2, 6}, {3, 7}, {6, 10}, {1, 0}, {7, 0}};
    for (const auto& s : slots) EXPECT_EQ(EquipInfoPanel::DrawingsGetItemId(s.slot), s.item) << s.slot;
}

// A refund adds the cost rows from 1 up to the level below the current one, since row n is the
// price of going from level n to n + 1. Level 4 therefore returns rows 1, 2 and 3, and levels 1
// and 0 return nothing.
TEST(EquipInfoTexts, RefundsSumTheLevelsBelow) {
    const auto gear = [](int n) { return Template::static_gear_paper::GetTable(n); };
    const auto hero = [](int n) { return Template::static_character_upgrade::GetTable(n); };
    // The tables must be loaded before the lookups below.
    ASSERT_TRUE(TabManager::ThreadLoad([] {}));
    // The case table dereferences these rows while it is being built, so a missing row has to stop
    // the test here.
    ASSERT_TRUE(gear(1) && gear(2) && gear(3) && hero(1) && hero(2) && hero(3));
    const struct {
        int level, gearMaterials, gearCoins, heroMaterials, heroCoins;
    } cases[] = {
        {1, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {2, gear(1)->Amount, gear(1)->Gold, hero(1)->Amount, hero(1)->Gold},
        {4, gear(1)->Amount + gear(2)->Amount + gear(3)->Amount, gear(1)->Gold + gear(2)->Gold + gear(3)->Gold,
         hero(1)->Amount + hero(2)->Amount + hero(3)->Amount, hero(1)->Gold + hero(2)->Gold + hero(3)->Gold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto g = DemotionPanel::GearRefund(c.level);
        const auto h = DemotionPanel::HeroRefund(c.level);
        EXPECT_EQ(g.materials, c.gearMaterials);
        EXPECT_EQ(g.coins, c.gearCoins);
        EXPECT_EQ(h.materials, c.heroMaterials);
        EXPECT_EQ(h.coins, c.heroCoins);
    }
    // Slot 4 follows the same slot + 4 rule, but slot 1 gives 6 here, where
    // EquipInfoPanel::DrawingsGetItemId gives 0.
    EXPECT_EQ(DemotionPanel::DrawingsItemId(4), 8);
    EXPECT_EQ(DemotionPanel::DrawingsItemId(1), 6);
}

// The full variant's cost area: short coins red with a shorter bar, enough
// blueprints full; one coin more than needed and the text is plain again.
TEST_F(EquipInfoHub, CostAreaFollowsTheCountsOwned) {
    // Row 20 is the cost of the level the item below is given.
    const auto* row = Template::static_gear_paper::GetTable(20);
    ASSERT_TRUE(row);
    // The arguments run id, equipment key, slot, quality, status (1 in the bag, 2 worn) and level.
    auto record = Own(501, "E201", 2, 20, 1, 20);
    EquipItem* cell = Cell(record);
    ASSERT_TRUE(cell);
    // The counts are set before the panel opens because opening it fills the texts and bars. The
    // expectations of this test need row 20's Gold to be above 1803 and no more than 12345; a
    // table change beyond that range would fail them.
    PlayerData::Coin = 1803;
    Blueprints(2, row->Amount);
    EquipInfoPanel* info = Info();
    info->OpenPanel(*cell);
    EXPECT_EQ(info->needCoin, row->Gold);
    EXPECT_EQ(info->needDrawings, row->Amount);
    EXPECT_EQ(TextOf(info->text_needCoin.Get()), kRed + "1803" + kWhite + "/" + std::to_string(row->Gold));
    EXPECT_EQ(TextOf(info->text_needDrawings.Get()), std::to_string(row->Amount) + "/" + std::to_string(row->Amount));
    EXPECT_NEAR(SizeOf(info->img_coinBar.Get()).x, 217.f * 1803 / float(row->Gold), 0.05f);
    // Only the width follows the ratio; the height keeps its 20.
    EXPECT_FLOAT_EQ(SizeOf(info->img_coinBar.Get()).y, 20);
    EXPECT_FLOAT_EQ(SizeOf(info->img_drBar.Get()).x, 217);

    PlayerData::Coin = 12345;
    Blueprints(2, row->Amount - 1);
    // The panel is still open, so refreshView is what brings the changed counts into its texts and
    // bars.
    info->refreshView();
    EXPECT_EQ(TextOf(info->text_needCoin.Get()), "12.3k/" + std::to_string(row->Gold));
    EXPECT_EQ(TextOf(info->text_needDrawings.Get()),
              kRed + std::to_string(row->Amount - 1) + kWhite + "/" + std::to_string(row->Amount));
    EXPECT_FLOAT_EQ(SizeOf(info->img_coinBar.Get()).x, 217);
    EXPECT_NEAR(SizeOf(info->img_drBar.Get()).x, 217.f * float(row->Amount - 1) / float(row->Amount), 0.05f);
}

// A Superior item: the level over its cap, the green skill in full, the four
// tiers above greyed with their dots locked; the skill list sized to its rows.
TEST_F(EquipInfoHub, SkillsUnlockByQuality) {
    auto record = Own(502, "E201", 2, 20, 1, 3);
    EquipItem* cell = Cell(record);
    EquipInfoPanel* info = Info();
    info->OpenPanel(*cell);
    EXPECT_EQ(TextOf(info->text_Level.Get()), "Lv.<color=#55FF00>3<color=#FFFFFF>/" +
                                                  std::to_string(EquipInfoPanel::CellCap(*cell)));
    // Quality 20 caps at level 40; the quality 10 item in the refusal test below caps at 30.
    EXPECT_EQ(EquipInfoPanel::CellCap(*cell), 40);
    const int ids[5] = {11, 21, 31, 41, 2006};  // E201's skill columns
    float rows = 0;
    // Row 0 is the one skill this quality unlocks. It shows the raw description and the dot
    // sprite, while rows 1 to 4 show the stripped grey text and the lock sprite.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto* skill = Template::static_gearskill_data::GetTable(ids[i]);
        ASSERT_TRUE(skill);
        const std::string desc =
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(skill->SkillDesc));
        const std::string shown = TextOf(info->TextInfos[std::size_t(i)].Get());
        EXPECT_EQ(shown, i == 0 ? desc : EquipInfoPanel::SkillText(desc, false));
        EXPECT_EQ(info->Skills[std::size_t(i)]->GetSprite(),
                  i == 0 ? hub->QualityDot[std::size_t(i)] : hub->QualityLock[std::size_t(i)]);
        // Row height depends on how the text wraps, so it is taken from the label's line count: 32
        // a line plus a gap of 8. Five single-line rows would add up to 200 and make the content
        // 300 high.
        const int lines = info->TextInfos[std::size_t(i)]->LineCount();
        EXPECT_FLOAT_EQ(SizeOf(info->TextInfos[std::size_t(i)].Get()).y, float(lines) * 32);
        rows += float(lines) * 32 + 8;
    }
    EXPECT_FLOAT_EQ(SizeOf(info->skillContent.Get()).y, 100 + rows);
    // The two images exclude each other: img1 goes with ValueType 2 and img2 with ValueType 1.
    EXPECT_EQ(Shown(info->img1.Get()), cell->ValueType == 2);
    EXPECT_EQ(Shown(info->img2.Get()), cell->ValueType == 1);
}

// Which buttons each opening shows, and the window's size.
TEST_F(EquipInfoHub, VariantsShowTheirButtons) {
    EquipInfoPanel* info = Info();
    // The highest level is the row count of the upgrade table, which is separate from the cap that
    // an item's quality sets.
    const int top = Template::static_upgrade_level::Tables.Count();
    const struct {
        const char* name;
        int level;
        bool worn;
        int variant;  // 0 full, 1 view only
        bool use, up, res, cost, maxTip;
        eng::Vec2 size;
    } cases[] = {
        {"level 1", 1, false, 0, true, true, false, true, false, EquipInfoPanel::kFullSize},
        {"level 2 worn", 2, true, 0, true, true, true, true, false, EquipInfoPanel::kFullSize},
        {"highest level", top, false, 0, true, false, true, false, true, EquipInfoPanel::kFullSize},
        // The note stays as the last full opening left it.
        {"view only", 5, false, 1, false, false, false, false, true, EquipInfoPanel::kViewOnlySize},
    };
    int id = 600;
    // The same panel serves all the cases, so their order matters: the view-only case expects the
    // maximum-level note left behind by the highest-level case just before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipItem* cell = Cell(Own(++id, "E301", 3, 30, c.worn ? 2 : 1, c.level));
        if (c.variant == 0) {
            info->OpenPanel(*cell);
        } else {
            bool ran = false;
            // Passing a callback selects the view-only variant. The callback must have run by the
            // time OpenPanel returns, as no frame is stepped before the check.
            info->OpenPanel(*cell, [&] { ran = true; });
            EXPECT_TRUE(ran);
        }
        EXPECT_TRUE(Shown(info));
        EXPECT_EQ(Shown(info->btn_use.Get()), c.use);
        EXPECT_EQ(Shown(info->btn_upgrade.Get()), c.up);
        EXPECT_EQ(Shown(info->btn_OCUpgrade.Get()), c.up);
        EXPECT_EQ(Shown(info->btn_res.Get()), c.res);
        EXPECT_FALSE(Shown(info->btn_buy.Get()));
        EXPECT_EQ(Shown(info->tran_useRoot.Get()), c.cost);
        EXPECT_EQ(Shown(info->text_MaxLevelTip.Get()), c.maxTip);
        EXPECT_EQ(SizeOf(info->Owner().Child(1)), c.size);
        // The label tells the two uses of one button apart: text 819 for a worn item, 744 for one
        // in the bag.
        if (c.use) {
            EXPECT_EQ(TextOf(info->btn_use->Owner().Child(0)->GetComp<eng::Label>()),
                      MultilingualManager::GetValue(c.worn ? 819 : 744));
        }
        info->ClosePanel();
        EXPECT_FALSE(Shown(info));
    }
}

// Refusals that never reach the server: short of coins (1019) and at the
// item's cap (1040); the button is usable again either way.
TEST_F(EquipInfoHub, UpgradesRefusedOnTheClient) {
    EquipInfoPanel* info = Info();
    // The first two cases lack one currency each and share a tip. The third has plenty of both, so
    // that the cap is what refuses.
    const struct {
        const char* name;
        int level, coins, blueprints, tip;
    } cases[] = {
        {"short of coins", 3, 0, 50, 1019},
        {"short of blueprints", 3, 100000, 0, 1019},
        {"at the cap", 30, 100000, 50, 1040},  // Common necklace: cap 30
    };
    int id = 700;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipItem* cell = Cell(Own(++id, "E201", 2, 10, 1, c.level));
        PlayerData::Coin = c.coins;
        Blueprints(2, c.blueprints);
        info->OpenPanel(*cell);
        hub->CloseUnLockTip();
        info->btn_upgrade->Press();
        // The press disables the button at once, and it comes back within 0.3 s of game time even
        // though no reply will arrive to release it.
        EXPECT_FALSE(info->btn_upgrade->Interactable());
        RunSeconds(0.3);
        EXPECT_TRUE(info->btn_upgrade->Interactable());
        EXPECT_EQ(hub->LastOtherTip(), MultilingualManager::GetValue(c.tip));
        EXPECT_FALSE(AccountManager::Instance()->Lock) << "nothing was sent";
        EXPECT_EQ(EquipInfoPanel::CellLevel(*cell), c.level);
        info->ClosePanel();
    }
}

// The reset panel for a level-4 gloves item: the item now and at level 1
// (smaller), then the blueprints and coins of levels 1..3; closing destroys
// them, and the next opening shows only its own item.
TEST_F(EquipInfoHub, DemotionShowsTheItemAndItsRefund) {
    // trans_deck holds the item as it is now. trans_root holds three children in a fixed order:
    // the level-1 copy, the blueprints, then the coins.
    DemotionPanel* panel = Demotion();
    EquipItem* cell = Cell(Own(801, "E301", 3, 30, 1, 4));
    panel->OpenPanel(*cell);
    EXPECT_TRUE(Shown(panel));
    ASSERT_EQ(panel->trans_deck->ChildCount(), 1);
    const EquipItem* now = panel->trans_deck->Child(0)->GetComp<EquipItem>();
    ASSERT_TRUE(now);
    EXPECT_EQ(EquipInfoPanel::CellLevel(*now), 4);
    ASSERT_EQ(panel->trans_root->ChildCount(), 3);
    const EquipItem* low = panel->trans_root->Child(0)->GetComp<EquipItem>();
    ASSERT_TRUE(low);
    EXPECT_EQ(EquipInfoPanel::CellLevel(*low), 1);
    EXPECT_FLOAT_EQ(low->GetTransform().LocalScale().x, 0.9f);
    // The copy is for display, so it passes with no click button at all or with a disabled one.
    EXPECT_FALSE(low->Btn_click && low->Btn_click->Interactable());
    const auto refund = DemotionPanel::GearRefund(4);
    const RwardItem* blueprints = panel->trans_root->Child(1)->GetComp<RwardItem>();
    const RwardItem* coins = panel->trans_root->Child(2)->GetComp<RwardItem>();
    ASSERT_TRUE(blueprints && coins);
    EXPECT_EQ(blueprints->ItemId, 7);  // gloves: slot 3 + 4
    EXPECT_EQ(blueprints->Number, refund.materials);
    EXPECT_EQ(coins->ItemId, 3);
    EXPECT_EQ(coins->Number, refund.coins);
    EXPECT_EQ(panel->drawingsNumber, refund.materials);
    EXPECT_EQ(panel->coinNumber, refund.coins);

    panel->btn_close->Press();
    EXPECT_FALSE(Shown(panel));
    // The children must be gone straight after the press, with no frame run in between; leftovers
    // would mix with the next item's.
    EXPECT_EQ(panel->trans_root->ChildCount(), 0);
    EXPECT_EQ(panel->trans_deck->ChildCount(), 0);
    EXPECT_FALSE(panel->openEquipItem);

    RoleItem* hero = RoleItem::Make("UI/RoleItem", *hub->canvas);
    ASSERT_TRUE(hero);
    // The hero is at level 3, so its refund is rows 1 and 2 of the hero table.
    hero->Init(802, "C003", 3, 20);
    panel->OpenPanel(*hero);
    // Three children again, not six, shows that nothing of the gloves remained.
    ASSERT_EQ(panel->trans_root->ChildCount(), 3);
    EXPECT_TRUE(panel->trans_root->Child(0)->GetComp<RoleItem>());
    // A hero gets item 5 back in place of blueprints, and the panel keeps that amount in expNumber
    // instead of drawingsNumber.
    EXPECT_EQ(panel->trans_root->Child(1)->GetComp<RwardItem>()->ItemId, 5);
    EXPECT_EQ(panel->trans_root->Child(1)->GetComp<RwardItem>()->Number, DemotionPanel::HeroRefund(3).materials);
    EXPECT_EQ(panel->expNumber, DemotionPanel::HeroRefund(3).materials);
    panel->ClosePanel();
}
