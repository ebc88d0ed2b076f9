// The hero cell's numbers, the hero view's split, sorts, merge dot and exit,
// and the hero detail panel's texts and refusals before any request: headless
// on the lobby scene with heroes the tests own.
#include "Hero39Fixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_combine_formula.h"
#include "core/tables/Template/static_product_data.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/GearRecords.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/ShopView.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

using herotest::HeroHub;
using herotest::TableRows;

namespace {

using Formula = Template::static_combine_formula;

// The cell hangs under an object of its own, outside the hero view's grid. The tests load the
// lobby first and then call Init, which fills the cell.
RoleItem* NewCell() { return RoleItem::Make(RoleItem::kTemplate, *eng::SceneObject::Create("Cells")); }

}  // namespace

// --- the cell ----------------------------------------------------------------------------

TEST_F(HeroHub, InitFillsTheNumbersCostSkillsAndBadgesOfEachQuality) {
    LoadLobby();
    // In these rows the level cap is the quality plus 20 (41 gives 61), and the cost is 500 coins
    // and 2 bottles for each level held (level 10 gives 5000 and 20). Skills grow with quality:
    // none at 10, two at 30, three at 41 and five at 62. The plus badge shows at 41 and 62, which
    // lie above the start of their tier.
    const struct {
        const char* charId;
        int level, quality;
        int hp, dph, maxLevel, coin, bottles;
        std::vector<int32_t> skills;
        bool plusBadge, sBadge;
    } cases[] = {
        {"C001", 1, 10, 250, 141, 30, 500, 2, {}, false, false},
        {"C003", 5, 30, 390, 193, 50, 2500, 10, {9, 19}, false, false},
        {"C006", 10, 41, 542, 247, 61, 5000, 20, {12, 22, 32}, true, false},
        {"C011", 1, 62, 454, 253, 82, 500, 2, {7, 17, 27, 37, 2012}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charId);
        RoleItem* cell = NewCell();
        cell->Init(7, c.charId, c.level, c.quality);
        EXPECT_EQ(cell->HP, c.hp);
        EXPECT_EQ(cell->Dph, c.dph);
        EXPECT_EQ(cell->MaxLevel, c.maxLevel);
        EXPECT_EQ(cell->needCoin, c.coin);
        EXPECT_EQ(cell->needExpBottle, c.bottles);
        EXPECT_EQ(cell->weaponSkills, c.skills);
        EXPECT_EQ(cell->trans_quaImg->Owner().ActiveSelf(), c.plusBadge);
        EXPECT_EQ(cell->img_S->Owner().ActiveSelf(), c.sBadge);
        EXPECT_FALSE(cell->fx->ActiveSelf());
        EXPECT_EQ(cell->lvText->Text(), "Lv." + std::to_string(c.level));
        // The number in the character id without its letter: "C011" gives 11.
        EXPECT_EQ(cell->OrderId, std::stoi(std::string(c.charId).substr(1)));
        // The icon takes its native size at (parent width / 200) x 0.6.
        const float parent = cell->Owner().GetComp<eng::RectNode>()->SizeDelta().x;
        // A parent 200 wide gives a scale of 0.6, one 100 wide gives 0.3.
        EXPECT_FLOAT_EQ(cell->icon->GetTransform().LocalScale().x, parent / 200 * 0.6f);
    }
}

TEST_F(HeroHub, ASkillIdOfZeroIsSkippedWithoutStoppingTheLaterTiers) {
    // The changed table is in place before the lobby loads and is put back when rows goes out of
    // scope at the end of the test.
    TableRows<Template::static_character_attribute> rows([](int key, auto& row) {
        if (key == 1) row.BlueSkill = 0;
    });
    LoadLobby();
    RoleItem* cell = NewCell();
    cell->Init(1, "C001", 1, 50);
    // Quality 50 reaches four tiers. With the blue one at 0 three ids remain, so the zero is
    // neither listed nor taken as the end of the list.
    EXPECT_EQ(cell->weaponSkills, (std::vector<int32_t>{7, 27, 37}));
}

TEST_F(HeroHub, UpGradeLevelIsClampedAtTheCapAndTheRecordFollows) {
    // The record is owned before the lobby loads and has the same item id, 5, as the cell below.
    // That id ties them together, so a level set on the cell shows up in the record.
    auto record = Own(5, "C002", 1, 20, 1, 3);
    LoadLobby();
    // Turned on after the lobby has loaded, so that its events stay out of the lists compared at
    // the end.
    eng::Attribution::SetRecording(true);
    RoleItem* cell = NewCell();
    cell->Init(5, "C002", 3, 20);
    // Built after Init, because the rows read the cell's own cap. Level 4 costs 4 x 500 = 2000,
    // and the cap of 40 at quality 20 costs 20000. The second row asks for three levels too many,
    // the third for the level already reached.
    const struct {
        int asked, level, coin;
    } cases[] = {{4, 4, 2000}, {cell->MaxLevel + 3, cell->MaxLevel, 20000}, {cell->MaxLevel, cell->MaxLevel, 20000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        cell->UpGradeLevel(c.asked);
        EXPECT_EQ(cell->Level, c.level);
        EXPECT_EQ(record->Level, c.level);
        EXPECT_EQ(cell->needCoin, c.coin) << "the cost of the level reached";
        RoleItem::Stats stats;
        // The expected health is computed for the clamped level, so a cell that kept the stats of
        // the level asked for would fail.
        ASSERT_TRUE(RoleItem::ComputeStats("C002", c.level, 20, stats));
        EXPECT_EQ(cell->HP, stats.HP);
        EXPECT_EQ(cell->lvText->Text(), "Lv." + std::to_string(c.level));
    }
    // One event for each call, including the clamped one and the one that changes nothing. The
    // hero has status 1, so is_use is 0.
    EXPECT_EQ(herotest::EventValues("character_upgrade", "upgrade_type"), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(herotest::EventValues("character_upgrade", "is_use"), (std::vector<std::string>{"0", "0", "0"}));
}

TEST_F(HeroHub, CanUpgradeAsksCoinsBottlesAndTheFinishedTutorialButNotTheCap) {
    LoadLobby();
    RoleItem* cell = NewCell();
    cell->Init(5, "C002", 30, 10);  // at quality 10's cap
    // Level 30 costs 15000 coins and 60 bottles. The first row has plenty of both and fails on the
    // tutorial alone, the third is one coin short, the fourth one bottle short, and the last has
    // the exact price, which is enough.
    const struct {
        int coins, bottles, guide;
        bool can;
    } cases[] = {{20000, 100, 0, false},
                 {20000, 100, 1, true},
                 {14999, 100, 1, false},
                 {15000, 59, 1, false},
                 {15000, 60, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " " << c.bottles << " " << c.guide);
        PlayerData::Coin = c.coins;
        PlayerData::PropsData->ExpBottle = c.bottles;
        // The tutorial flag is read at each call, so the same cell serves every row.
        PlayerData::NoviceGuide["guide_character"] = c.guide;
        EXPECT_EQ(cell->CanUpgrade(), c.can);
    }
}

TEST_F(HeroHub, TheHeroInUseIsLockedAndGreyedWhileAnotherHeroIsTheMain) {
    inUse = Own(1, "C001", 1, 10, 2);
    LoadLobby();
    RoleItem* hero = NewCell();
    hero->Init(1, "C001", 1, 10);
    RoleItem* other = NewCell();
    other->Init(2, "C002", 1, 10);

    // The first argument drives the selection mark and the second locks the cell. With both false,
    // whatever changes below comes from SynMain.
    hero->SetSynState(false, false);
    EXPECT_TRUE(hero->trans_use->ActiveSelf());
    EXPECT_TRUE(hero->buttonClick->Interactable());
    EXPECT_EQ(hero->bg->GetMaterial(), nullptr);

    // SynMain is shared by all cells. The fixture clears it before and after each test, because a
    // cell left in it would lock the hero in use in the next one.
    RoleItem::SynMain = other;
    hero->SetSynState(false, false);
    EXPECT_FALSE(hero->buttonClick->Interactable());
    // Greyed means that the background takes the lobby's shared mask material; a usable cell has
    // none.
    EXPECT_EQ(hero->bg->GetMaterial(), LobbyUIController::Instance()->MASK_material);
    EXPECT_FALSE(hero->trans_lock->ActiveSelf()) << "the lock mark is the caller's";

    RoleItem::SynMain = hero;
    hero->SetSynState(true, false);
    EXPECT_TRUE(hero->buttonClick->Interactable()) << "the main itself stays usable";
    EXPECT_TRUE(hero->trans_select->ActiveSelf());

    // Here the lock comes from the argument alone: this hero is not in use, so the rule for the
    // hero in use doesn't apply.
    other->SetSynState(false, true);
    EXPECT_FALSE(other->buttonClick->Interactable());
    EXPECT_FALSE(other->trans_use->ActiveSelf());
}

// --- the merge dot ---------------------------------------------------------------------------

TEST_F(HeroHub, CanSynCountsTheMaterialsOfEachFormula) {
    struct Hero {
        int id;
        const char* charId;
        int quality;
    };
    // CostType 2 takes any hero of the right quality, 1 only the same character. CostNum counts
    // the materials besides the main hero: two heroes of quality 10 give one main and one
    // material, enough for a cost of 1 but not of 2. Materials must be of the tier's base quality,
    // so a 41 main takes 40s but neither 41 nor 42.
    const struct {
        const char* name;
        int formulaQuality, costType, costNum;
        std::vector<Hero> heroes;
        bool can;
    } cases[] = {
        {"only the hero in use", 10, 2, 1, {{1, "C001", 10}}, false},
        {"two of 10 by slot, one needed", 10, 2, 1, {{1, "C001", 10}, {2, "C002", 10}}, true},
        {"two of 10 by slot, two needed", 10, 2, 2, {{1, "C001", 10}, {2, "C002", 10}}, false},
        {"three of 10 by slot, two needed", 10, 2, 2, {{1, "C001", 10}, {2, "C002", 10}, {3, "C003", 10}}, true},
        {"by card id, other heroes", 10, 1, 1, {{1, "C001", 10}, {2, "C002", 10}}, false},
        {"by card id, same hero", 10, 1, 1, {{1, "C001", 10}, {2, "C001", 10}}, true},
        {"by card id, same hero of another quality", 20, 1, 1, {{1, "C001", 20}, {2, "C001", 10}}, false},
        {"a 41 main counts 40s of its tier", 41, 2, 2, {{1, "C001", 41}, {2, "C002", 40}, {3, "C003", 40}}, true},
        {"but no 41 or 42", 41, 2, 2, {{1, "C001", 41}, {2, "C002", 41}, {3, "C003", 42}}, false},
        {"a 40 main takes no 41", 40, 2, 1, {{1, "C001", 40}, {2, "C002", 41}}, false},
    };
    LoadLobby();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the rows for this quality change. The table is put back at the end of each pass, so
        // the next case starts from the real formulas and not from these.
        TableRows<Formula> formula([&](int, Formula& row) {
            if (row.QualityId == c.formulaQuality) {
                row.CostType = c.costType;
                row.CostNum = c.costNum;
            }
        });
        // The list is emptied first, so that each case holds just its own heroes. Hero 1 gets
        // status 2, in use, and the others status 1.
        GameData::PlayerData->AllRoleItemDatas.clear();
        for (const Hero& h : c.heroes)
            GameData::PlayerData->AllRoleItemDatas.push_back(
                std::make_shared<BackpackItemData>(h.id, h.charId, 1, 1, 1, 1, h.quality, h.id == 1 ? 2 : 1));
        EXPECT_EQ(View().CanSyn(), c.can);
    }
}

TEST_F(HeroHub, AQualityWithoutAFormulaIsLoggedAndNeverMerges) {
    // Quality 10 loses its formula because its rows are moved to 99, a quality that none of the
    // heroes below has.
    TableRows<Formula> formula([](int, Formula& row) {
        if (row.QualityId == 10) row.QualityId = 99;
    });
    GearRecords::Records records;
    // Three copies of one character, so a shortage of materials can't be the reason for the
    // answer.
    for (int id : {1, 2, 3}) records.push_back(std::make_shared<BackpackItemData>(id, "C001", 1, 1, 1, 1, 10, 1));
    // Created just before the call, so the captured lines can't come from the setup above.
    eng::LogCapture log;
    EXPECT_FALSE(GearRecords::HasMerge(records));
    EXPECT_FALSE(log.Lines().empty());
}

// --- the view ---------------------------------------------------------------------------------

TEST_F(HeroHub, TheSplitPutsTheHeroInUseInItsCellAndTheRestInTheBag) {
    // For Own, the arguments after the character are count, quality, status and level: this hero
    // is quality 30, in use and at level 5.
    inUse = Own(1, "C003", 1, 30, 2, 5);
    Own(2, "C001", 1, 10, 1, 9);
    Own(3, "C002", 1, 20, 1, 2);
    // An item that is no hero. It must stay out of both counts below: three hero records, two of
    // them in the bag.
    Own(40, "E101", 2);
    LobbyUIController* hub = LoadLobby();
    RoleView& view = View();
    // The same cell object, not merely one with equal values, so a change made through either is
    // seen by both.
    EXPECT_EQ(PlayerData::NowUseRoleItem.Get(), view.EquipeRole.Get());
    EXPECT_EQ(view.EquipeRole->CharId, "C003");
    EXPECT_EQ(view.EquipeRole->Level, 5);
    // ASSERT, since the checks below index into the list.
    ASSERT_EQ(view.InBackRoles.size(), 2u);
    EXPECT_EQ(GameData::PlayerData->AllRoleItemDatas.size(), 3u);

    hub->OpenView(ViewType::Role);
    Frames(0.1f);
    // Hero 2 has level 9 against level 2 for hero 3, so it leads by level. By quality hero 3
    // leads, with 20 against 10.
    EXPECT_EQ(view.InBackRoles[0]->ItemId, 2) << "by level at first";
    EXPECT_EQ(Text("Canvas/RoleView/text_level"), "Lv.5");
    EXPECT_EQ(Text("Canvas/RoleView/Info/text_atk"), std::to_string(view.EquipeRole->Dph));
    EXPECT_EQ(Text("Canvas/RoleView/Info/text_hp"), std::to_string(view.EquipeRole->HP));
    EXPECT_EQ(Text("Canvas/RoleView/text_quality"),
              MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("1118")));
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/RoleView/rolesShownTra/C003"));
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/RoleView/rolesShownTra/C001"));

    // Each tap switches to the other sort: 2 is by quality and puts hero 3 first, 1 is by level
    // and puts hero 2 first. The button's label changes with it.
    const struct {
        int sortIndex, first;
        const char* label;
    } taps[] = {{2, 3, "732"}, {1, 2, "731"}};
    for (const auto& t : taps) {
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RoleView/btn_sort"));
        EXPECT_EQ(view.sortIndex, t.sortIndex);
        EXPECT_EQ(view.InBackRoles[0]->ItemId, t.first);
        EXPECT_EQ(view.btn_sort->Owner().Child(0)->GetComp<eng::Label>()->Text(),
                  MultilingualManager::GetValue(std::stoi(t.label)));
    }
}

TEST_F(HeroHub, SortRoleOrdersHighestFirstAndLeavesOtherTypesAlone) {
    // Each tuple is id, level and quality. Ids run in insertion order, so an untouched list reads
    // 1, 2, 3.
    RoleView::Records records;
    for (auto [id, level, quality] : {std::tuple{1, 3, 10}, {2, 9, 30}, {3, 5, 20}})
        records.push_back(std::make_shared<BackpackItemData>(id, "C001", level, 1, 1, 1, quality, 1));
    auto ids = [&] {
        std::vector<int> out;
        for (const auto& r : records) out.push_back(r->ItemId);
        return out;
    };
    // Type 0 goes first, while the list is still in insertion order and leaving it alone can be
    // told from sorting it.
    RoleView::SortRole(records, 0);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3}));
    RoleView::SortRole(records, 1);
    // By level 9, 5, 3. The sort by quality below goes 30, 20, 10 and ends in the same order of
    // ids.
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 1}));
    RoleView::SortRole(records, 2);
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 1}));
}

TEST_F(HeroHub, TheUpgradeDotFollowsTheWalletEveryFrame) {
    inUse = Own(1, "C001", 1, 10, 2);
    // CanUpgrade refuses until this tutorial is done, so without the flag the dot would stay off
    // whatever the wallet held.
    PlayerData::NoviceGuide["guide_character"] = 1;
    LobbyUIController* hub = LoadLobby();
    hub->OpenView(ViewType::Role);
    Frames(0.05f);
    EXPECT_FALSE(View().btn_upgradeRedDot->ActiveSelf());
    // Exactly the price of level 1: 500 coins and 2 bottles. The view is not told of the change;
    // it has to notice within the next few frames.
    PlayerData::Coin = 500;
    PlayerData::PropsData->ExpBottle = 2;
    Frames(0.05f);
    EXPECT_TRUE(View().btn_upgradeRedDot->ActiveSelf());
    // One bottle short is enough to take the dot away again, although the coins still suffice.
    PlayerData::PropsData->ExpBottle = 1;
    Frames(0.05f);
    EXPECT_FALSE(View().btn_upgradeRedDot->ActiveSelf());
}

TEST_F(HeroHub, ExitLandsOnTheEquipmentViewOrFinishesTheTutorialOnTheHomeView) {
    // fromHome picks the tab the player came from, and lands is the view expected after the exit.
    // The tip needs level 2 and a draw type of 1; the offer needs level 1 with the equipment
    // tutorial not yet done.
    struct Case {
        const char* name;
        bool fromHome;
        int lockLevel, equipmentGuide, drawType;
        ViewType lands;
        bool unlockTip, firstPurchase;
    } cases[] = {
        {"from the equipment tab", false, 1, 0, 0, ViewType::Equip, false, false},
        {"from home, level 2 after the draw", true, 2, 0, 1, ViewType::Battle, true, false},
        {"from home, level 1", true, 1, 0, 0, ViewType::Battle, false, true},
        {"from home, equipment done", true, 1, 1, 0, ViewType::Battle, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The four cases share one test, so the state that the fixture sets up once has to be
        // reset for each pass.
        hubtest::FreshRunState();
        // Only 9 this time, without the fixture's 10, so that a 10 found after the exit was added
        // by the exit.
        Unlocks({9});
        inUse = Own(1, "C001", 1, 10, 2);
        PlayerData::NoviceGuide["guide_character"] = 1;  // done: the then-action runs at once
        PlayerData::NoviceGuide["guide_equipment"] = c.equipmentGuide;
        PlayerData::IsFirstOpenFirstPurchase() = 0;
        ShopView::GuideDrawType = c.drawType;
        int offers = 0;
        // The callback refers to a counter that lives for one pass. The next pass replaces it, and
        // TearDown clears the last one.
        RoleView::OpenFirstPurchase = [&offers] { ++offers; };
        // Created only if there is none yet, so that a later pass doesn't add a second manager.
        if (!GuideManager::Self) eng::SceneObject::Create("GuideManager")->AddComp<GuideManager>();
        LobbyUIController* hub = LoadLobby();
        // Set after the lobby has loaded, so that its entry doesn't act on this level before the
        // exit does.
        PlayerData::LockLevelCount = c.lockLevel;
        DownBtns& bar = *hub->DownBtns;
        // The exit reads the bar's current button to decide where to go, so it is set before the
        // hero view opens. The bar is hidden as well, which gives the check that it is back its
        // meaning.
        bar.nowClickBtnTra = c.fromHome ? &bar.battleBtn->Owner() : &bar.equipBtn->Owner();
        bar.Owner().SetActive(false);
        hub->OpenView(ViewType::Role);
        Frames(0.05f);

        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RoleView/btn_Exit"));
        Frames(0.05f);
        const bool onEquip = hub->EquipView->Owner().ActiveSelf();
        const bool onHome = hub->LobbyView->Owner().ActiveSelf();
        EXPECT_EQ(onEquip, c.lands == ViewType::Equip);
        EXPECT_EQ(onHome, c.lands == ViewType::Battle);
        EXPECT_TRUE(bar.Owner().ActiveSelf()) << "the tab bar is back";
        const auto& systems = *AccountManager::Instance()->LoginData->body->gameData->systemUnlock;
        // Counted rather than searched for, so that a system unlocked twice would fail too.
        EXPECT_EQ(std::count(systems.begin(), systems.end(), 10), c.fromHome ? 1 : 0);
        EXPECT_EQ(hub->UnLockTipPanel->ActiveSelf(), c.unlockTip);
        EXPECT_EQ(offers, c.firstPurchase ? 1 : 0);
        // The saved flag goes with the offer, so a player who has seen it isn't offered it again.
        EXPECT_EQ(eng::Prefs::GetInt("IsFirstOpenFirstPurchase"), c.firstPurchase ? 1 : 0);
        // A new, empty player, because the next pass owns hero 1 again and would otherwise add it
        // to this pass's heroes.
        GameData::PlayerData = std::make_shared<PlayerData>();
    }
}

TEST_F(HeroHub, TheMergeButtonHidesBothBarsAndTellsTheButtonName) {
    inUse = Own(1, "C001", 1, 10, 2);
    LobbyUIController* hub = LoadLobby();
    eng::Attribution::SetRecording(true);
    hub->OpenView(ViewType::Role);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RoleView/btn_synthetic"));
    EXPECT_TRUE(hub->RoleSyntheticView->ActiveSelf());
    EXPECT_FALSE(hub->DownBtns->Owner().ActiveSelf());
    EXPECT_FALSE(hub->TopInfos->Owner().ActiveSelf());
    // The last event is the one that counts, as opening views or earlier taps may have recorded
    // others.
    EXPECT_EQ(herotest::EventValues("gt_all_button_click", "button_name").back(), "25");

    // The hero view is opened again from the merge view, since its map button can only be tapped
    // while the hero view is showing.
    hub->OpenView(ViewType::Role);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RoleView/btn_roles"));
    EXPECT_TRUE(hub->RoleMapView->Owner().ActiveSelf());
}

// --- the detail panel ---------------------------------------------------------------------

class HeroPanel : public HeroHub {
protected:
    // Opens the normal panel on the hero in use (C003, quality 30, level `level`).
    RoleInfoPanel& OpenOnHero(int level = 5, int quality = 30) {
        inUse = Own(1, "C003", 1, quality, 2, level);
        Own(2, "C001", 1, 10, 1, 1);
        LobbyUIController* hub = LoadLobby();
        hub->OpenView(ViewType::Role);
        Frames(0.05f);
        EXPECT_TRUE(eng::UiDriver::Tap("Canvas/RoleView/btn_upgrade"));
        Frames(0.5f);
        return Panel();
    }
};

TEST_F(HeroPanel, TheCostTextsAndBarsShowTheWalletAgainstTheNextLevel) {
    // A full bar is 163 wide and shrinks with the share held: 300 of 500 gives 0.6 x 163 = 97.8,
    // and 1 of 2 gives 81.5. More than enough stops at 163. A short amount turns red, and large
    // ones are shortened, 12345 to 12.3k.
    const struct {
        int coins, bottles;
        const char* coinText;
        float coinBar;
        const char* bottleText;
        float bottleBar;
    } cases[] = {
        // Level 1 costs 500 coins and 2 bottles.
        {12345, 2, "12.3k/500", 163, "2/2", 163},
        {300, 1, "<color=#FF0000>300<color=#FFFFFF>/500", 97.8f, "<color=#FF0000>1<color=#FFFFFF>/2", 81.5f},
    };
    RoleInfoPanel& panel = OpenOnHero(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coinText);
        PlayerData::Coin = c.coins;
        PlayerData::PropsData->ExpBottle = c.bottles;
        // The wallet was changed directly, so the panel is asked to fill itself again before its
        // texts are read.
        panel.refreshView();
        EXPECT_EQ(panel.text_needCoin->Text(), c.coinText);
        EXPECT_EQ(panel.text_needDrawings->Text(), c.bottleText);
        EXPECT_NEAR(panel.img_coinBar->Owner().GetComp<eng::RectNode>()->SizeDelta().x, c.coinBar, 0.01f);
        EXPECT_NEAR(panel.img_drBar->Owner().GetComp<eng::RectNode>()->SizeDelta().x, c.bottleBar, 0.01f);
        // Only the width may follow the amount; the height stays as it was.
        EXPECT_FLOAT_EQ(panel.img_coinBar->Owner().GetComp<eng::RectNode>()->SizeDelta().y, 20);
    }
}

TEST_F(HeroPanel, AQualityThirtyHeroShowsTwoSkillsPlainAndThreeGreyed) {
    RoleInfoPanel& panel = OpenOnHero(5, 30);
    EXPECT_EQ(panel.text_Level->Text(), "Lv.<color=#55FF00>5<color=#FFFFFF>/50");
    EXPECT_EQ(panel.text_atk->Text(), fmt::format("+{}", panel.OpenRole->Dph));
    EXPECT_FLOAT_EQ(panel.frame->SizeDelta().y, 1357.141f);
    const LobbyUIController& hub = *LobbyUIController::Instance();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Quality 30 reaches the first two of the five skills.
        const bool reached = i < 2;
        const std::string& text = panel.TextInfos[i]->Text();
        // rfind from position 0 tests for a prefix. A greyed text begins with this colour tag and
        // a reached one doesn't.
        EXPECT_EQ(text.rfind("<color=#314148>", 0) == 0, !reached) << text;
        if (!reached) {
            // The search starts at 1 to step over the grey tag itself. Another tag further on
            // would bring back a bright colour in the middle of the greyed line.
            EXPECT_EQ(text.find("<color=", 1), std::string::npos) << "its own colours removed";
        }
        const auto& sprites = reached ? hub.QualityDot : hub.QualityLock;
        // The sprite lists may be shorter than the five skills, so the index is checked before it
        // is used.
        if (std::size_t(i) < sprites.size()) {
            EXPECT_EQ(panel.Skills[i]->GetSprite(), sprites[i]);
        }
    }
    // Each text's row is sized to its lines, the container to its rows.
    float rows = 0;
    for (const auto& text : panel.TextInfos) {
        const int lines = std::max(1, text->LineCount());
        const auto* row = text->Owner().Parent()->Parent()->GetComp<eng::RectNode>();
        // Each line takes 32 and each row 8 more: one line gives 40, two give 72. An empty text
        // still counts as one line.
        EXPECT_FLOAT_EQ(row->SizeDelta().y, float(lines * 32 + 8));
        rows += row->SizeDelta().y;
    }
    // Five rows of one line would give 100 + 5 x 40 = 300.
    EXPECT_FLOAT_EQ(panel.skillContent->SizeDelta().y, 100 + rows);
}

TEST_F(HeroPanel, TheUseButtonShowsOnABagHeroOnly) {
    RoleInfoPanel& panel = OpenOnHero();
    EXPECT_FALSE(panel.btn_use->Owner().ActiveSelf());
    EXPECT_TRUE(panel.btn_res->Owner().ActiveSelf()) << "level 5 can be reset";
    panel.ClosePanel();
    RoleItem* bagCell = nullptr;
    // The bag cell is found by item id, as its place in the list depends on the sort. Empty
    // entries are passed over.
    for (const auto& cell : GameData::PlayerData->AllRoles)
        if (cell && cell->ItemId == 2) bagCell = cell.Get();
    ASSERT_NE(bagCell, nullptr);
    // Pressed directly, so the cell needs no path of its own.
    bagCell->buttonClick->Press();
    Frames(0.5f);
    ASSERT_TRUE(panel.Owner().ActiveSelf());
    EXPECT_EQ(panel.OpenRole.Get(), bagCell);
    EXPECT_TRUE(panel.btn_use->Owner().ActiveSelf());
    EXPECT_FALSE(panel.btn_res->Owner().ActiveSelf()) << "level 1 has nothing to reset";
}

TEST_F(HeroPanel, AtTheQualityCapOneLevelTipsAndOneClickDoesNothingWithoutARequest) {
    // Far more coins than the upgrade could ask, and below as many bottles, so only the cap can
    // stop it. The panel's buttons are still shown at this point.
    PlayerData::Coin = 1000000;
    RoleInfoPanel& panel = OpenOnHero(50, 30);  // quality 30's cap
    PlayerData::PropsData->ExpBottle = 1000;
    panel.refreshView();
    ASSERT_TRUE(panel.btn_upgrade->Owner().ActiveSelf());
    ASSERT_TRUE(panel.btn_OCUpgrade->Owner().ActiveSelf());
    LobbyUIController& hub = *LobbyUIController::Instance();
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RoleInfoPanel/Frame/btn_upgrade"));
    Frames(0.3f);
    EXPECT_EQ(hub.LastOtherTip(), MultilingualManager::GetValue(RoleInfoPanel::kAtLevelCap));
    EXPECT_TRUE(panel.btn_upgrade->Interactable());
    // The first tip is closed, so that a tip found after the second tap could only come from the
    // one-click button.
    hub.CloseUnLockTip();
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RoleInfoPanel/Frame/btn_OCUpgrade"));
    Frames(0.3f);
    EXPECT_FALSE(hub.OtherTipShowing());
    EXPECT_TRUE(panel.btn_OCUpgrade->Interactable());
    // Neither tap may have raised the level past the cap on the client's side.
    EXPECT_EQ(panel.OpenRole->Level, 50);
}

TEST_F(HeroPanel, ShortOfCoinsOrBottlesBothUpgradesTipWithoutARequest) {
    // One coin short of level 1's price of 500, while the 5 bottles cover the 2 it needs, so the
    // coins alone cause the refusal.
    PlayerData::Coin = 499;
    RoleInfoPanel& panel = OpenOnHero(1, 10);
    PlayerData::PropsData->ExpBottle = 5;
    LobbyUIController& hub = *LobbyUIController::Instance();
    for (const char* button : {"btn_upgrade", "btn_OCUpgrade"}) {
        SCOPED_TRACE(button);
        // The tip of the previous pass is closed before the next button is tapped.
        hub.CloseUnLockTip();
        ASSERT_TRUE(eng::UiDriver::Tap(std::string("Canvas/RoleInfoPanel/Frame/") + button));
        Frames(0.3f);
        EXPECT_EQ(hub.LastOtherTip(), MultilingualManager::GetValue(RoleInfoPanel::kShort));
        EXPECT_EQ(panel.OpenRole->Level, 1);
    }
    // Both must be usable again: a button that stayed locked after a refusal could not be tried
    // once the coins were there.
    EXPECT_TRUE(panel.btn_upgrade->Interactable());
    EXPECT_TRUE(panel.btn_OCUpgrade->Interactable());
}

TEST_F(HeroPanel, AtTheHighestHeroLevelTheCostAreaGivesWayToTheTip) {
    // Level 100 is above quality 62's own cap of 82. The buttons stay at a quality's cap, as at
    // level 50 with quality 30, but go at the highest level of all.
    RoleInfoPanel& panel = OpenOnHero(100, 62);
    EXPECT_FALSE(panel.btn_upgrade->Owner().ActiveSelf());
    EXPECT_FALSE(panel.btn_OCUpgrade->Owner().ActiveSelf());
    EXPECT_FALSE(panel.tran_useRoot->ActiveSelf());
    EXPECT_TRUE(panel.text_MaxLevelTip->Owner().ActiveSelf());
}

TEST_F(HeroPanel, TheViewOnlyFormIsShortAndHasNoButtons) {
    LoadLobby();
    RoleItem* cell = NewCell();
    // Item id 0: the cell shows a hero the player doesn't own, so there is no record behind it.
    cell->Init(0, "C002", 1, 20);
    bool filled = false;
    Panel().OpenPanel(*cell, [&filled] { filled = true; });
    // No frame has run, so the callback was called inside OpenPanel.
    EXPECT_TRUE(filled);
    // Shorter than the normal form's 1357.141, as the area with the costs and buttons is left out.
    EXPECT_FLOAT_EQ(Panel().frame->SizeDelta().y, 990);
    for (const auto& b :
         {Panel().btn_use, Panel().btn_upgrade, Panel().btn_OCUpgrade, Panel().btn_res, Panel().btn_buy})
        EXPECT_FALSE(b->Owner().ActiveSelf());
    EXPECT_FALSE(Panel().tran_useRoot->ActiveSelf());
}

TEST_F(HeroPanel, TheShopFormPricesInTheProductsOwnCurrency) {
    // Row 1 priced in coins, row 2 in gems, the same amount.
    TableRows<Template::static_product_data> products([](int key, Template::static_product_data& row) {
        if (key == 1 || key == 2) {
            // CostId 3 is coins and 2 is gems. With the same price of 300, the wallet below covers
            // the first but not the second.
            row.CostId = key == 1 ? 3 : 2;
            row.CostNum = 300;
        }
    });
    LoadLobby();
    RoleItem* cell = NewCell();
    cell->Init(0, "C002", 1, 20);
    PlayerData::Coin = 1000;
    PlayerData::Gem = 10;
    const struct {
        int orderId;
        eng::Color price;
    } cases[] = {{1, eng::kWhite}, {2, {1, 0, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderId);
        // An order id as second argument selects the shop form, which has a buy button in place of
        // the use button.
        Panel().OpenPanel(*cell, c.orderId, nullptr);
        EXPECT_TRUE(Panel().btn_buy->Owner().ActiveSelf());
        EXPECT_FALSE(Panel().btn_use->Owner().ActiveSelf());
        const auto* price = Panel().btn_buy->Owner().Child(1)->GetComp<eng::Label>();
        EXPECT_EQ(price->Text(), "300");
        // Green alone tells the two colours apart: 1 in white, 0 in red.
        EXPECT_EQ(price->GetColor().g, c.price.g);
    }
    // Short of gems: no request, the panel makes way for the purchase dialog.
    Frames(0.5f);
    // The panel is still on the last case, the product priced in gems, of which the player has 10.
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RoleInfoPanel/Frame/btn_buy"));
    Frames(0.3f);
    EXPECT_FALSE(Panel().Owner().ActiveSelf());
    // Left usable, so that the panel can be opened and used again after the purchase dialog.
    EXPECT_TRUE(Panel().btn_buy->Interactable());
    EXPECT_EQ(PlayerData::Gem, 10);
    EXPECT_EQ(PlayerData::Coin, 1000);
}

// Steps 2 and 3 show on the bag cell and the panel's one-level button; the
// targets of 4 (use) and 5 (exit), which follow replies, are there to point at.
TEST_F(HeroPanel, TheHeroTutorialPointsFromTheBagCellToTheExit) {
    auto* manager = eng::SceneObject::Create("GuideManager")->AddComp<GuideManager>();
    // The saved step is 2, set before the lobby loads, so the tutorial resumes on the bag cell
    // instead of starting from the beginning.
    eng::Prefs::SetInt("guide_character", 2);
    inUse = Own(1, "C003", 1, 30, 2, 5);
    Own(2, "C001", 1, 10, 1, 1);
    LobbyUIController* hub = LoadLobby();
    std::map<int, std::string> targets;
    for (const auto& step : manager->DicGuides["guide_character"].GuideDatas) targets[step.index] = step.targetTraPath;
    // Checked before the lookups below, because operator[] on a missing index would quietly add an
    // empty path.
    ASSERT_EQ(targets.size(), 5u);

    hub->OpenView(ViewType::Role);
    Frames(0.1f);
    // The saved number is already one ahead: it moves to 3 when step 2 is shown, not when its
    // target is tapped.
    EXPECT_EQ(eng::Prefs::GetInt("guide_character"), 3);
    ASSERT_NE(eng::SceneObject::Find(targets[2]), nullptr) << targets[2];
    Frames(0.3f);  // the mask closes in on its target with input off
    // The tap goes through the mask's hole, so this also shows that the hole lies over the right
    // cell.
    ASSERT_TRUE(eng::UiDriver::Tap(targets[2]));
    Frames(0.6f);
    ASSERT_TRUE(Panel().Owner().ActiveSelf());
    // Hero 2 is the one in the bag; hero 1, in use, has its own cell outside the grid.
    EXPECT_EQ(Panel().OpenRole->ItemId, 2);
    EXPECT_EQ(eng::Prefs::GetInt("guide_character"), 4);
    for (int index : {3, 4, 5}) EXPECT_NE(eng::SceneObject::Find(targets[index]), nullptr) << targets[index];
}
