// Applying a chosen card to the hero's lists, the pools and the world, and
// the level-up panel's draw, on a bare panel (no battle scene).
#include "tests/fixtures/BattleFixture.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/CardPoolData.h"
#include "battle/flow/LvupController.h"
#include "core/player/GameData.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

#include <memory>

namespace {

using battletest::BattleFixture;

// Tests fill the static CardPoolData lists and the hero's weapon and buff lists by hand, then
// either apply one card through Pick or let the panel draw and read ShownCards. Card, panel and
// test meet in that shared state, so the entries pushed beforehand are the real setup. SetUp
// leaves the hero with J018 at level 1 and the pools cleared. The pools and level_int are static
// and outlive a test, which is why TearDown resets them.
class CardChoiceTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        hero = MakeHero<HeroBase>(kBaseHero, 18, battletest::HeroStats{});
        ASSERT_NE(hero, nullptr);
        spawner->w001Entity = Entities().CreateWith(eng::Translation{}, eng::Prototype{});
        CardPoolData::ClearList();
        heroManager->HeroWeapons.push_back(std::make_shared<LvupItem>("J018", 1, 0));
        GameData::level_int = 3;  // not the first battle unless a test says so
        PlayerData::NowSelectLevel = 1;
        panelObject = eng::SceneObject::Create("LvupPanel");
        panel = LvupController::Build(*panelObject);
        // Starts hidden, so a panel found active later was opened by OpenLvUpPanel.
        panelObject->SetActive(false);
        card = eng::SceneObject::Create("BareCard")->AddComp<CardItem>();
    }
    void TearDown() override {
        CardPoolData::ClearList();
        GameData::level_int = 0;
        BattleFixture::TearDown();
    }
    // Appends in the order given and clears nothing, so a second call in one test adds to what is
    // left. The order matters where a test compares the whole LvupList.
    static void Pool(std::initializer_list<std::pair<const char*, int>> cards) {
        for (const auto& [id, lv] : cards) CardPoolData::Add(2, std::make_shared<LvupItem>(id, lv, 0));
    }
    // Level of the first entry with this id. Absent gives -1, because 0 is a real level here: a
    // card in the pool that the hero does not own yet.
    static int PoolLv(const std::vector<std::shared_ptr<LvupItem>>& list, const std::string& id) {
        for (const auto& e : list)
            if (e->WeaponID == id) return e->Lv;
        return -1;
    }
    // The level passed is the one owned before the pick; Lvup then raises it by one, so
    // Pick("W003", 5) ends at 6. A failed Init leaves this helper before Lvup, but the calling
    // test runs on.
    void Pick(const std::string& id, int lv) {
        ASSERT_TRUE(card->Init(id, lv, false));
        card->Lvup();
    }
    HeroBase* hero = nullptr;
    eng::SceneObject* panelObject = nullptr;
    LvupController* panel = nullptr;
    CardItem* card = nullptr;
};

TEST_F(CardChoiceTest, ANewWeaponJoinsTheHeroTheRewardPoolAndTheWorld) {
    Pool({{"W001", 0}});
    Pick("W001", 0);
    EXPECT_EQ(CardItem::OwnedWeaponLv("W001"), 1);
    EXPECT_EQ(PoolLv(CardPoolData::RewardList, "W001"), 1);
    EXPECT_EQ(PoolLv(CardPoolData::LvupList, "W001"), 1);
    EXPECT_EQ(WeaponEntities(1).size(), 2u);  // two balls at level 1
}

// Weapons end at level 6 and passives at 5, so 5 to 6 and 4 to 5 are the last steps. Once taken, a
// card must be gone from both lists, or it could be offered beyond its top level.
TEST_F(CardChoiceTest, TopLevelsLeaveBothPools) {
    heroManager->HeroWeapons.push_back(std::make_shared<LvupItem>("W003", 5, 0));
    heroManager->HeroBuffs.push_back(std::make_shared<LvupItem>("F004", 4, 0));
    CardPoolData::Add(0, std::make_shared<LvupItem>("W003", 5, 0));
    CardPoolData::Add(0, std::make_shared<LvupItem>("F004", 4, 0));
    Pick("W003", 5);
    EXPECT_EQ(card->Kind(), 2);
    EXPECT_EQ(CardItem::OwnedWeaponLv("W003"), 6);
    Pick("F004", 4);
    EXPECT_EQ(CardItem::OwnedBuffLv("F004"), 5);
    EXPECT_TRUE(CardPoolData::RewardList.empty());
    EXPECT_TRUE(CardPoolData::LvupList.empty());
}

TEST_F(CardChoiceTest, TheSixthWeaponOrPassiveCardClosesItsKind) {
    // With J018 from SetUp these make five weapons, one short of the limit.
    for (const char* id : {"W003", "W004", "W006", "W007"})
        heroManager->HeroWeapons.push_back(std::make_shared<LvupItem>(id, 1, 0));
    Pool({{"W003", 1}, {"W008", 0}, {"W009", 0}, {"F001", 0}, {"J018", 1}});
    Pick("W008", 0);  // the sixth weapon, "J" counted
    std::vector<std::string> left;
    for (const auto& e : CardPoolData::LvupList) left.push_back(e->WeaponID);
    // Only W009 went: a weapon still at level 0. The owned W003 and J018 can still level up, the
    // picked W008 stays, and F001 belongs to the other kind, which is still open.
    EXPECT_EQ(left, (std::vector<std::string>{"W003", "W008", "F001", "J018"}));
    for (const char* id : {"F002", "F003", "F004", "F005", "F006"})
        heroManager->HeroBuffs.push_back(std::make_shared<LvupItem>(id, 1, 0));
    Pool({{"F008", 0}});
    // The same rule for passives: five are owned, F001 is the sixth, and F008 at level 0 is
    // dropped.
    Pick("F001", 0);
    left.clear();
    for (const auto& e : CardPoolData::LvupList) left.push_back(e->WeaponID);
    EXPECT_EQ(left, (std::vector<std::string>{"W003", "W008", "F001", "J018"}));
}

TEST_F(CardChoiceTest, CardsResolveTheirKindAndRow) {
    struct Case {
        const char* id;
        int owned, kind, viewStar;
        bool ok;
    };
    // Kind is 0 for a weapon, 1 for a passive and 2 for a weapon going from level 5 to 6. The star
    // shown is the level after the pick: owned 0 gives 1, owned 5 gives 6. Where Init fails,
    // neither value is checked.
    for (const Case& c : {Case{"W001", 0, 0, 1, true}, Case{"W001", 5, 2, 6, true}, Case{"F002", 0, 1, 1, true},
                          Case{"W099", 0, 0, 1, false}, Case{"", 0, 0, 1, false}}) {
        SCOPED_TRACE(c.id);
        // Keeps only J018, so a weapon pushed by the case before does not count as owned in this
        // one.
        heroManager->HeroWeapons.resize(1);
        if (c.owned) heroManager->HeroWeapons.push_back(std::make_shared<LvupItem>(c.id, c.owned, 0));
        CardItem* fresh = eng::SceneObject::Create("Card")->AddComp<CardItem>();
        EXPECT_EQ(fresh->Init(c.id, c.owned, false), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(fresh->Kind(), c.kind);
        EXPECT_EQ(fresh->viewStar, c.viewStar);
    }
}

TEST_F(CardChoiceTest, EvolutionMatchesFollowTheFormulas) {
    EXPECT_FALSE(CardPoolData::HasBuffMatch("W001"));
    heroManager->HeroBuffs.push_back(std::make_shared<LvupItem>("F001", 1, 0));
    EXPECT_TRUE(CardPoolData::HasBuffMatch("W001"));
    EXPECT_FALSE(CardPoolData::HasBuffMatch("W005"));  // no formula
    EXPECT_EQ(CardPoolData::HasWeaponMatch("F001"), "");
    heroManager->HeroWeapons.push_back(std::make_shared<LvupItem>("W001", 2, 0));
    // Each matching weapon id is followed by a "|", even when there is just one. The weapon must
    // be owned, since the same query gave an empty string before W001 was pushed.
    EXPECT_EQ(CardPoolData::HasWeaponMatch("F001"), "W001|");
    EXPECT_EQ(CardPoolData::HasWeaponMatch("F099"), "");
}

TEST_F(CardChoiceTest, TheDrawSkipsLevelFiveWeaponsWithoutTheirEvolutionCard) {
    heroManager->HeroWeapons.push_back(std::make_shared<LvupItem>("W001", 5, 0));
    Pool({{"W001", 5}, {"W002", 0}, {"F002", 0}, {"W006", 0}});
    // The draw is random, so one clean result proves little. With W001 held back exactly three
    // candidates remain for three slots; if it were let in, twenty draws would hardly miss it.
    for (int i = 0; i < 20; ++i) {
        panel->RefreshRogueView();
        for (const std::string& id : panel->ShownCards()) EXPECT_NE(id, "W001");
    }
    heroManager->HeroBuffs.push_back(std::make_shared<LvupItem>("F001", 1, 0));
    bool offered = false;
    // Owning F001 lifts the ban but does not force the card, so one appearance within twenty draws
    // is enough.
    for (int i = 0; i < 20 && !offered; ++i) {
        panel->RefreshRogueView();
        for (const std::string& id : panel->ShownCards()) offered = offered || id == "W001";
    }
    EXPECT_TRUE(offered);
}

TEST_F(CardChoiceTest, FewCandidatesShowWhatThereIsAndNoneClosesAtOnce) {
    Pool({{"J018", 1}, {"W099", 0}});  // a card without its table row is not offered
    eng::Time::SetScale(0);
    panel->OpenLvUpPanel();
    // There are always three slots; those without a candidate hold an empty id.
    EXPECT_EQ(panel->ShownCards(), (std::vector<std::string>{"J018", "", ""}));
    EXPECT_TRUE(panelObject->ActiveSelf());

    CardPoolData::ClearList();
    panelObject->SetActive(false);
    // With no candidate the panel closes within the call and sets the time scale from 0 back to 1,
    // otherwise the battle would stay frozen with nothing to tap.
    panel->OpenLvUpPanel();
    EXPECT_FALSE(panelObject->ActiveSelf());
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(CardChoiceTest, TheFirstBattleScriptsTwoDrawsThenDrawsFreely) {
    GameData::level_int = 0;
    Pool({{"J018", 1}, {"W010", 0}, {"W006", 0}, {"W002", 0}, {"W001", 0}, {"F001", 0}});
    panel->RefreshRogueView();
    EXPECT_EQ(panel->ShownCards(), (std::vector<std::string>{"W001", "W002", "J018"}));
    panel->RefreshRogueView();  // a re-roll counts too
    EXPECT_EQ(panel->ShownCards(), (std::vector<std::string>{"W006", "W002", "W010"}));
    // level1Chance counts the scripted draws and stops at 2. The third draw is free, so only the
    // counter is checked after it, not the cards.
    EXPECT_EQ(panel->level1Chance, 2);
    panel->RefreshRogueView();
    EXPECT_EQ(panel->level1Chance, 2);
}

TEST_F(CardChoiceTest, PityPutsTheOwnWeaponLastOnlyAtFiveWithItsEvolutionCard) {
    heroManager->HeroWeapons[0]->Lv = 5;
    heroManager->HeroBuffs.push_back(std::make_shared<LvupItem>("F099", 1, 0));
    Pool({{"W001", 0}, {"W002", 0}, {"W006", 0}});  // the own weapon is not in the pool
    // A leftover value that the draw must reset to 0.
    panel->roleWeapon = 9;
    panel->RefreshRogueView();
    EXPECT_EQ(panel->roleWeapon, 0);
    // J018 is at level 5 but missing from the pool, so only the pity rule could put it in the last
    // slot. F099 is not its evolution card, so level 5 alone must not be enough.
    EXPECT_NE(panel->ShownCards()[2], "J018");  // no evolution card for J018: no pity
}

TEST_F(CardChoiceTest, ATapAppliesTheCardAndClosingGivesTimeBack) {
    Pool({{"W001", 0}, {"W002", 0}, {"W006", 0}});
    eng::Time::SetScale(0);
    panel->OpenLvUpPanel();
    RunSeconds(0.7);  // the opening, on real time
    const std::string chosen = panel->ShownCards()[1];
    panel->cardItems[1]->button->Press();
    EXPECT_EQ(CardItem::OwnedWeaponLv(chosen), 1);
    // The other cards lock at once, so one opening gives one card.
    EXPECT_FALSE(panel->cardItems[0]->button->Interactable());
    EXPECT_EQ(Plays("Sounds/sfx_032"), 1);
    // The card is applied on the press, but the panel closes later: still open with time stopped
    // after 0.5 s, closed with time running after 0.8 s.
    RunSeconds(0.5);
    EXPECT_TRUE(panelObject->ActiveSelf());
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    RunSeconds(0.3);
    EXPECT_FALSE(panelObject->ActiveSelf());
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
}

}  // namespace
