// The battle's starting card pools: the hero's own weapon, then the worn
// artifacts' cards.
#include "BattleSceneFixture.h"

#include "battle/flow/CardPoolData.h"
#include "battle/flow/HeroManager.h"

namespace {

using battletest::BattleSceneTest;

// Runs InitList through a battle start, or again by hand after changing what the hero owns, and
// compares the pools as id and level pairs in their order. Worn artifacts come in through the
// static NowUseTreasure, so a test sets it before StartBattle. InitList appends, so ClearList has
// to come before a second call.
std::vector<std::pair<std::string, int>> Ids(const std::vector<std::shared_ptr<LvupItem>>& pool) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& card : pool) out.emplace_back(card->WeaponID, card->Lv);
    return out;
}

class CardPoolTest : public BattleSceneTest {
protected:
    // The worn artifacts are static and would add their cards to the next test's pools.
    void TearDown() override {
        PlayerData::NowUseTreasure.clear();
        BattleSceneTest::TearDown();
    }
};

TEST_F(CardPoolTest, WithoutArtifactsOnlyTheHerosWeaponIsOffered) {
    StartBattle();
    using Pairs = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(Ids(CardPoolData::LvupList), (Pairs{{"J018", 1}}));
    EXPECT_EQ(Ids(CardPoolData::RewardList), (Pairs{{"J018", 1}}));
}

TEST_F(CardPoolTest, WornCardsJoinTheDrawAtTheirOwnedLevelOrZero) {
    PlayerData::NowUseTreasure = {Treasure(1, 1, 1, "W003"), Treasure(2, 1, 2, "F001"), Treasure(3, 1, 1, "W004")};
    StartBattle();
    HeroManager& m = *HeroManager::Instance;
    m.HeroWeapons.push_back(std::make_shared<LvupItem>("W004", 6, 0));  // at its top level: not offered
    CardPoolData::ClearList();
    CardPoolData::InitList();
    using Pairs = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(Ids(CardPoolData::LvupList), (Pairs{{"J018", 1}, {"W003", 0}, {"F001", 0}}));
    // Worn cards the hero does not own yet enter the draw at level 0 but stay out of the reward
    // pool.
    EXPECT_EQ(Ids(CardPoolData::RewardList), (Pairs{{"J018", 1}}));
    CardPoolData::InitList();  // without a clear every entry doubles
    EXPECT_EQ(CardPoolData::LvupList.size(), 6u);
}

TEST_F(CardPoolTest, AFullKindOffersNoNewCardOfThatKind) {
    PlayerData::NowUseTreasure = {Treasure(1, 1, 1, "W010")};
    StartBattle();
    HeroManager& m = *HeroManager::Instance;
    // J018 and these five fill the six weapon places, so W010, worn but not owned, can no longer
    // be taken as a new weapon.
    for (const char* id : {"W001", "W002", "W003", "W004", "W006"}) m.HeroWeapons.push_back(std::make_shared<LvupItem>(id, 1, 0));
    CardPoolData::ClearList();
    CardPoolData::InitList();
    for (const auto& card : CardPoolData::LvupList) EXPECT_NE(card->WeaponID, "W010");
}

}  // namespace
