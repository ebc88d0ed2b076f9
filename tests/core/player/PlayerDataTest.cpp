// The player's state: the start-up fill from recorded replies, the hero
// totals, the display helpers and the analytics builders.
#include "core/player/GameData.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/tables/Template/static_account_level.h"
#include "core/tables/Template/static_artifact_data.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_dna_data.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "core/tables/Template/static_reason_list.h"
#include "core/tables/Template/static_upgrade_level.h"
#include "engine/host/Attribution.h"
#include "engine/json/JsonMapper.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/ServiceDeck.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Reads one recorded reply from the fixtures folder and parses it as T. A file that cannot be
// opened leaves the text empty, so trouble shows at the read check, whose message names the file.
template <class T>
eng::Shared<T> Reply(const std::string& name) {
    std::ifstream in(std::string(QM_TESTS_ROOT) + "/fixtures/replies/" + name);
    std::stringstream text;
    text << in.rdbuf();
    auto read = eng::JsonMapper::Read<T>(text.str());
    EXPECT_TRUE(read.ok()) << name << ": " << read.error;
    return read.record;
}

// Replaces the rows of one table. Each key is also the row's OrderId, and the fill function sets
// only the fields it needs; the others keep the zero or empty value that Row row{} gives them.
template <class Row, class Fill>
void Table(std::initializer_list<int> keys, Fill fill) {
    Row::Tables.Reset();
    for (int key : keys) {
        Row row{};
        row.OrderId = key;
        fill(key, row);
        Row::Tables.Add(key, row);
    }
    Row::Tables.MarkLoaded();
}

// The tables the player state reads, with values small enough to add by hand.
void LoadTables() {
    // Levels 6 to 8 only: level 7 needs 700, and a level such as 99 has no row, which a later test
    // relies on.
    Table<Template::static_account_level>({6, 7, 8}, [](int k, auto& r) { r.AccountExp = k * 100; });
    Table<Template::static_artifact_data>({1, 2, 3, 4}, [](int k, auto& r) {
        r.Id = k <= 2 ? "W003" : "F009";
        r.Level = k <= 2 ? k + 3 : k - 2;  // W003 4..5, F009 1..2
    });
    // Keys and hero numbers are crossed on purpose: C001 sits under key 2. A hero preference of 2
    // therefore shows that the row's key was looked up, not the digits of the name.
    Table<Template::static_character_attribute>({1, 2},
                                                [](int k, auto& r) { r.CharacterId = k == 1 ? "C002" : "C001"; });
    // General talents 1 to 4, one core talent 241.
    Table<Template::static_dna_data>({1, 2, 3, 4, 5}, [](int k, auto& r) {
        // Row 5 carries the core talent under id 241, so the id that is looked up differs from the
        // table key.
        r.EvolveId = k == 5 ? 241 : k;
        r.Core = k == 5 ? 1 : 0;
        if (k == 1) r.AttackAdd = 10;
        if (k == 2) r.HpAdd = 50;
        if (k == 3) {
            r.BlockAdd = 5;
            r.HealAdd = 9;
        }                                // only the first non-zero counts
        if (k == 4) r.AttackAdd = 1000;  // above the unlocked talent
        if (k == 5) {
            r.AttackAdd = 1000;
            r.CoreBuff = 3005;
        }
    });
    Table<Template::static_gearskill_data>({11, 12, 67, 68, 2020}, [](int k, auto& r) {
        // Skills 11 and 12 raise attack and health by the percentage in Param1, 67 and 68 raise
        // the coin bonuses, and 2020 is the type that goes into WeaponSkillList.
        r.SkillType = k == 2020 ? 2 : (k < 60 ? 1 : 3);
        r.ExtraType1 = k == 11 ? 1 : 2;
        r.Param1 = k == 11 ? 10 : 20;
    });
    // The values grow with the level, so a sum over levels can be told apart from a single row:
    // necklace level 2 gives 100 + 200 = 300, not 200.
    Table<Template::static_upgrade_level>({1, 2, 3}, [](int k, auto& r) {
        r.CharacterATK = k;
        r.CharacterHP = 10 * k;
        r.NecklaceATK = 100 * k;
        r.ShoesHP = 1000 * k;
    });
    Table<Template::static_reason_list>({49}, [](int, auto& r) {
        // One reason number leads to a separate id for each kind of resource, so the analytics
        // tests can tell from the id which column was used.
        r.GoldId = 4901;
        r.DiamondId = 4902;
        r.EnergyId = 4903;
        r.ItemId = 4904;
    });
}

// The player's state is static and would pass from one test to the next, so the fixture clears it
// both before and after each test. The totals go back to their base values, not to zero.
void ResetPlayerState() {
    PlayerData::Coin = PlayerData::Gem = PlayerData::Energy = 0;
    PlayerData::HP = PlayerData::kBaseHP;
    PlayerData::ATK = PlayerData::kBaseATK;
    PlayerData::AttackAdd = PlayerData::HpAdd = PlayerData::BlockAdd = PlayerData::HealAdd = 0;
    PlayerData::CritAdd = PlayerData::CoinAdd = PlayerData::CoinKillAdd = PlayerData::ExpAdd = 0;
    PlayerData::NowUseTreasure.clear();
    // Only the states are cleared. The keys stay, because they are the list of tutorial names the
    // start-up fill knows.
    for (auto& [key, state] : PlayerData::NoviceGuide) state = 0;
    PlayerData::NowUseRoleItem = nullptr;
    PlayerData::TryRoleItem = nullptr;
    PlayerData::NowUseRoleItemId = 0;
    PlayerData::NowUseRoleCharId.clear();
    PlayerData::PropsData.reset();
    PlayerData::LoginTalent.reset();
    GlabolData::WeaponSkillList.clear();
    GameData::level_int = 0;
}

class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test programs that run at the same time from
        // sharing one preference file.
        dir_ = fs::temp_directory_path() / ("qm_player_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // A fatal failure here makes gtest skip the test body, so no test runs without its own
        // preferences.
        ASSERT_TRUE(eng::Prefs::Open(dir_ / "prefs.db"));
        eng::Scenes::ResetAll();
        LoadTables();
        ResetPlayerState();
        login_ = Reply<LoginData>("login.json");
        store_ = Reply<StoreData>("store.json");
        monthCard_ = Reply<MonthCardData>("monthcard.json");
        artifact_ = Reply<ArtifactData>("artifact.json");
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        // The preferences are closed before their folder is deleted.
        eng::Prefs::Close();
        fs::remove_all(dir_);
        ResetPlayerState();
    }
    // Passes the four replies directly, without AccountManager. Tests can alter login_ first and
    // then call this to see the effect.
    bool Init(PlayerData& player) {
        return player.InitPlayerData(*login_->body, *store_->body, *monthCard_->body, *artifact_->body) ==
               PlayerData::InitResult::Done;
    }

    fs::path dir_;
    // The replies are parsed anew in SetUp for each test, so a test may change them without
    // affecting another.
    eng::Shared<LoginData> login_;
    eng::Shared<StoreData> store_;
    eng::Shared<MonthCardData> monthCard_;
    eng::Shared<ArtifactData> artifact_;
};

TEST_F(PlayerDataTest, StartUpFillFromTheRecordedReplies) {
    eng::Prefs::SetInt("guide_control", 4);  // finished on the server: keeps its step
    eng::Prefs::SetInt("guide_patrol", 3);   // not listed: starts again
    PlayerData player;
    ASSERT_TRUE(Init(player));

    EXPECT_EQ(PlayerData::Coin, 12500);
    EXPECT_EQ(PlayerData::Gem, 340);
    EXPECT_EQ(PlayerData::Energy, 27);
    EXPECT_EQ(PlayerData::PlayerLevel, 7);
    EXPECT_EQ(PlayerData::curExp, 120);
    EXPECT_EQ(PlayerData::totalExp, 700);
    EXPECT_EQ(PlayerData::LockLevelCount, 4);
    EXPECT_EQ(PlayerData::MonthCardLitter, 1);
    EXPECT_EQ(PlayerData::MonthCardPro, 0);

    const PropsData& props = *PlayerData::PropsData;
    EXPECT_EQ(props.NecklaceDrawings, 20);  // two blueprint entries of one slot add up
    EXPECT_EQ(props.ShoesDrawings, 3);
    EXPECT_EQ(props.ExpBottle, 230);
    EXPECT_EQ(props.AriesChestKey, 4);
    EXPECT_EQ(props.BlackChestKey, 1);
    EXPECT_EQ(props.ResurrectionCoin, 3);
    EXPECT_EQ(props.Gene, 2);

    // Heroes and equipment only, in server order; the hero in use.
    ASSERT_EQ(player.backpackItemDatas.size(), 4u);
    EXPECT_EQ(player.backpackItemDatas[0]->NameId, "C001");
    EXPECT_EQ(player.backpackItemDatas[3]->EquipType, EquipType::Gloves);
    EXPECT_EQ(player.GetBackpackItem(201)->QualityType, QualityType::Excellent);
    // An id that is not in the backpack list gives null, so callers have to check before using the
    // result.
    EXPECT_EQ(player.GetBackpackItem(301), nullptr);
    EXPECT_EQ(PlayerData::NowUseRoleItemId, 101);
    EXPECT_EQ(PlayerData::NowUseRoleCharId, "C001");
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), 2);

    // Tutorials: listed ones are finished, unknown names ignored, the rest reset.
    EXPECT_EQ(PlayerData::NoviceGuide.at("guide_control"), 1);
    EXPECT_EQ(PlayerData::NoviceGuide.at("guide_character"), 1);
    EXPECT_EQ(PlayerData::NoviceGuide.at("guide_shop"), 0);
    EXPECT_FALSE(PlayerData::NoviceGuide.contains("guide_tavern"));
    EXPECT_EQ(eng::Prefs::GetInt("guide_control", -1), 4);
    // The default of -1 tells a preference written as 0 from one that was never written.
    EXPECT_EQ(eng::Prefs::GetInt("guide_patrol", -1), 0);
    EXPECT_EQ(eng::Prefs::GetInt("guide_coretalent", -1), 0);
    // Finishing on the server sets the state in NoviceGuide but does not create a preference for a
    // tutorial that had none.
    EXPECT_FALSE(eng::Prefs::HasKey("guide_character"));
    EXPECT_EQ(eng::Prefs::GetInt("W015"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("F009"), 1);

    // Equipped artifacts; W012 has no row and becomes id 0.
    ASSERT_EQ(PlayerData::NowUseTreasure.size(), 3u);
    // Id is the key of the row that matches both name and level: 1 is W003 at level 4, and 4 is
    // F009 at level 2.
    EXPECT_EQ(PlayerData::NowUseTreasure[0].Id, 1);
    EXPECT_EQ(PlayerData::NowUseTreasure[0].Type, 1);
    EXPECT_EQ(PlayerData::NowUseTreasure[1].Id, 4);
    EXPECT_EQ(PlayerData::NowUseTreasure[1].Type, 2);
    EXPECT_EQ(PlayerData::NowUseTreasure[2].Id, 0);
    EXPECT_EQ(PlayerData::NowUseTreasure[2].CharId, "W012");

    // No lobby yet: the base totals plus the general talents 1 to 3.
    EXPECT_EQ(PlayerData::AttackAdd, 10);
    EXPECT_EQ(PlayerData::HpAdd, 50);
    EXPECT_EQ(PlayerData::BlockAdd, 5);
    EXPECT_EQ(PlayerData::HealAdd, 0);
    // The totals already include the talents, 50 in HP and 10 in ATK. Talent 4 would add 1000
    // attack, so a mistake at the unlock limit could not be missed.
    EXPECT_EQ(PlayerData::HP, 310);
    EXPECT_EQ(PlayerData::ATK, 130);
    EXPECT_TRUE(GlabolData::WeaponSkillList.empty());
}

// A login again in the same run (a lost session, the start screen once more)
// fills the worn artifacts anew: doubled, the battle would offer a worn card
// past its top level.
// A login again in the same run (a restart from the lobby) fills the same state, not twice as much.
TEST_F(PlayerDataTest, ASecondStartUpFillReplacesTheWornArtifactsAndTheTalentTotals) {
    PlayerData player;
    ASSERT_TRUE(Init(player));
    // The same replies are filled in twice on the same object. Lists and sums must start from
    // empty each time, which leaves three artifacts and not six, and an attack bonus of 10 and not
    // 20.
    ASSERT_TRUE(Init(player));
    ASSERT_EQ(PlayerData::NowUseTreasure.size(), 3u);
    EXPECT_EQ(PlayerData::NowUseTreasure[0].Id, 1);
    EXPECT_EQ(PlayerData::NowUseTreasure[2].CharId, "W012");
    EXPECT_EQ(PlayerData::AttackAdd, 10);
    EXPECT_EQ(PlayerData::HpAdd, 50);
}

// A worn weapon is subtype 1 like every hero; listed after the hero, it
// once took the hero's place and "HERO" became 0 (no hero row).
TEST_F(PlayerDataTest, AWornWeaponIsNotTheHeroInUse) {
    const auto weapon = eng::JsonMapper::Read<Backpack>(
        R"({"id": 203, "itemId": "E101", "type": 2, "subtype": 1, "quality": 30, "lv": 4, "amount": 1, "status": 2})");
    ASSERT_TRUE(weapon.ok()) << weapon.error;
    // The weapon goes to the end of the list, after the hero, because the order decides whether it
    // could replace the hero. It must still appear in the backpack, with subtype 1 read as the
    // weapon slot.
    login_->body->gameData->backpack->push_back(weapon.record);
    PlayerData player;
    ASSERT_TRUE(Init(player));
    EXPECT_EQ(PlayerData::NowUseRoleItemId, 101);
    EXPECT_EQ(PlayerData::NowUseRoleCharId, "C001");
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), 2);
    ASSERT_NE(player.GetBackpackItem(203), nullptr);
    EXPECT_EQ(player.GetBackpackItem(203)->EquipType, EquipType::Weapon);
}

TEST_F(PlayerDataTest, GameDataHoldsThePlayerObject) {
    GameData::PlayerData = std::make_shared<PlayerData>();
    ASSERT_TRUE(Init(*GameData::PlayerData));
    EXPECT_EQ(GameData::PlayerData->GetBackpackItem(101)->NameId, "C001");
    // GameData keeps the player in a static pointer, so it is released here and does not live on
    // into other tests.
    GameData::PlayerData.reset();
}

TEST_F(PlayerDataTest, TrialHeroPreferenceOverridesTheHeroInUse) {
    // The recorded hero alone would give 2, as the start-up test shows, so 9 can only have come
    // from the trial preference.
    eng::Prefs::SetInt("TryHERO", 9);
    PlayerData player;
    ASSERT_TRUE(Init(player));
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), 9);
}

TEST_F(PlayerDataTest, AReplyMissingAPartChangesNothing) {
    // A value that is not in the replies, so any early write to the wallet fields would show. The
    // fill has to check all replies and the account level before it changes anything.
    PlayerData::Coin = 77;
    eng::LogCapture log;
    // The wallet is removed from a copy, so login_ stays complete for the calls below.
    auto noWallet = std::make_shared<LoginBody>(*login_->body);
    noWallet->wallet.reset();
    PlayerData player;
    using R = PlayerData::InitResult;
    EXPECT_EQ(player.InitPlayerData(*noWallet, *store_->body, *monthCard_->body, *artifact_->body), R::MissingReply);
    EXPECT_EQ(player.InitPlayerData(*login_->body, StoreBody{}, *monthCard_->body, *artifact_->body), R::MissingReply);
    // This changes the recorded login itself, so it comes last: the reply is now complete but
    // names a level without a row, which gives a different result code.
    login_->body->gameData->lv = 99;  // no account-level row
    EXPECT_EQ(player.InitPlayerData(*login_->body, *store_->body, *monthCard_->body, *artifact_->body),
              R::NoAccountLevel);
    EXPECT_EQ(PlayerData::Coin, 77);
    EXPECT_FALSE(PlayerData::PropsData);
    EXPECT_TRUE(player.backpackItemDatas.empty());
    EXPECT_FALSE(eng::Prefs::HasKey("W015"));
}

// The form the game entry calls reads AccountManager's cached replies.
TEST_F(PlayerDataTest, StartUpFillReadsTheCachedReplies) {
    AccountManager::ResetInstance();
    AccountManager* account = AccountManager::Instance();
    account->LoginData = login_;
    account->StoreData = store_;
    account->MonthCardData = monthCard_;
    PlayerData player;
    // With three of the four replies cached the fill stops and leaves the state untouched; once
    // the fourth is added, the same call on the same player succeeds.
    EXPECT_EQ(player.InitPlayerData(), PlayerData::InitResult::MissingReply);  // no artifact reply yet
    EXPECT_FALSE(PlayerData::PropsData);
    account->ArtifactData = artifact_;
    EXPECT_EQ(player.InitPlayerData(), PlayerData::InitResult::Done);
    EXPECT_EQ(PlayerData::Coin, login_->body->wallet->curGold);
    EXPECT_EQ(PlayerData::NowUseTreasure.size(), 3u);
    AccountManager::ResetInstance();
}

TEST_F(PlayerDataTest, RepeatedRecomputationWithoutAHeroCellDoesNotGrow) {
    PlayerData player;
    ASSERT_TRUE(Init(player));
    // Each recomputation starts from the base values, not from the last totals. Otherwise HP would
    // grow by the talents' 50 on every call.
    for (int i = 0; i < 3; ++i) player.UpdataAttributeData();
    EXPECT_EQ(PlayerData::HP, 310);
    EXPECT_EQ(PlayerData::ATK, 130);
}

TEST_F(PlayerDataTest, TotalsWithTheLobbyGearAndSkills) {
    PlayerData player;
    ASSERT_TRUE(Init(player));
    LobbyUIController* hub = eng::SceneObject::Create("Lobby")->AddComp<LobbyUIController>();
    EquipView* view = eng::SceneObject::Create("EquipView")->AddComp<EquipView>();
    hub->EquipView = view;
    // Builds one gear slot holding a worn item. Value type 1 adds to attack and type 2 to health.
    const auto deck = [&](EquipType slot, int value, int valueType, std::vector<int32_t> skills) {
        ServiceDeck* d = eng::SceneObject::Create("Deck")->AddComp<ServiceDeck>();
        EquipItem* e = eng::SceneObject::Create("Equip")->AddComp<EquipItem>();
        e->EquipType = slot;
        e->Value = value;
        e->ValueType = valueType;
        e->weaponSkills = std::move(skills);
        d->BindEquip = e;
        view->ServiceDecks.push_back(d);
    };
    deck(EquipType::Weapon, 999, 1, {12});  // slot 1 adds no value, only its skills
    deck(EquipType::Necklace, 40, 1, {11});
    deck(EquipType::Shoes, 100, 2, {67, 67});
    // A deck without an item must be passed over, as its BindEquip is never set here.
    view->ServiceDecks.push_back(eng::SceneObject::Create("Empty")->AddComp<ServiceDeck>());
    RoleItem* hero = eng::SceneObject::Create("Hero")->AddComp<RoleItem>();
    hero->HP = 500;
    hero->Dph = 80;
    hero->weaponSkills = {2020, 68};
    // With a hero cell set, the totals start from that hero's 500 HP and 80 attack instead of the
    // base values.
    PlayerData::NowUseRoleItem = hero;
    // Unlocks the core talent. Its buff 3005 joins the skill list, but its attack of 1000 is not
    // added: ATK ends at 142.
    login_->body->gameData->talent->core = 241;

    player.UpdataAttributeData();
    // Base 500/80; gear: ATK 80 + 40 = 120, HP 500 + 100 = 600; skill 12: HP + 20% of 600,
    // skill 11: ATK + 10% of 120; talents HP + 50, ATK + 10.
    EXPECT_EQ(PlayerData::HP, 600 + 120 + 50);
    EXPECT_EQ(PlayerData::ATK, 120 + 12 + 10);
    EXPECT_EQ(GlabolData::WeaponSkillList, (std::vector<int>{2020, 3005}));
    EXPECT_FLOAT_EQ(PlayerData::CoinKillAdd, 0.02f);  // listed twice, counted twice
    EXPECT_FLOAT_EQ(PlayerData::CoinAdd, 0.05f);
    EXPECT_EQ(view->RefreshCount(), 1);

    // 2500 kills: 0.02 * 2 + 0.05 + 0.1 (skill 2020) = 19 percent.
    EXPECT_EQ(PlayerData::GetCoinAdd(2500), 19);
    // A second run with the same gear gives 770 again, so neither the percentages nor the gear
    // values pile up.
    player.UpdataAttributeData();
    EXPECT_EQ(PlayerData::HP, 770);
}

// Only full thousands of kills count: 2500 kills give 0.01 * 2 + 0.05 = 7 percent, while 999 give
// nothing. Skill 2020 adds a flat 10 percent even with no kills, and kills alone are worth nothing
// without a bonus.
TEST_F(PlayerDataTest, CoinBonusCases) {
    struct Case {
        float coinKillAdd, coinAdd;
        bool skill2020;
        int kills, percent;
    };
    const Case cases[] = {
        {0.01f, 0.05f, false, 2500, 7},
        {0.01f, 0, false, 999, 0},
        {0, 0, true, 0, 10},
        {0, 0, false, 5000, 0},
    };
    for (const Case& c : cases) {
        PlayerData::CoinKillAdd = c.coinKillAdd;
        PlayerData::CoinAdd = c.coinAdd;
        GlabolData::WeaponSkillList = c.skill2020 ? std::vector<int>{2020} : std::vector<int>{};
        EXPECT_EQ(PlayerData::GetCoinAdd(c.kills), c.percent) << c.kills;
    }
}

TEST_F(PlayerDataTest, UpgradeLevelSums) {
    // The arguments are the level and then the slot. Slot 1 has no value at any level here, and
    // level 0 gives 0 for a slot that otherwise counts.
    EXPECT_EQ(PlayerData::GetPropertyEquipValue(5, 1), 0);
    EXPECT_EQ(PlayerData::GetPropertyEquipValue(0, 2), 0);
    EXPECT_EQ(PlayerData::GetPropertyEquipValue(2, 2), 300);
    EXPECT_EQ(PlayerData::GetPropertyEquipValue(3, 6), 6000);
    // Starting from -1 shows that the callback also runs for level 0 and reports zeros.
    std::pair<int, int> got{-1, -1};
    PlayerData::GetPropertyRoleValue(0, [&](int atk, int hp) { got = {atk, hp}; });
    EXPECT_EQ(got, std::make_pair(0, 0));
    PlayerData::GetPropertyRoleValue(3, [&](int atk, int hp) { got = {atk, hp}; });
    // The sums run over levels 1 to 3: 1 + 2 + 3 = 6 attack and 10 + 20 + 30 = 60 health.
    EXPECT_EQ(got, std::make_pair(6, 60));
}

// Values below 10000, including all negative ones, are written in full. From there to 9999999 they
// are shown in thousands with one decimal and halves rounded up, so 12250 gives 12.3k and 99950
// gives 100.0k. From 10000000 on the text is fixed.
TEST(PlayerDisplay, ValueShowText) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},         {9999, "9999"},       {10000, "10.0k"},      {12345, "12.3k"},
        {12250, "12.3k"}, {99950, "100.0k"},    {9999999, "10000.0k"}, {10000000, "9999+"},
        {-5, "-5"},       {-123456, "-123456"}, {INT32_MAX, "9999+"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(PlayerData::GetValueShowText(value), text) << value;
}

// The text joins hero id, quality name and level, with a fixed default when no hero cell exists. A
// quality without a name is written as its number, such as 33.
TEST(PlayerDisplay, HeroInUseText) {
    eng::Scenes::ResetAll();
    PlayerData::NowUseRoleItem = nullptr;
    EXPECT_EQ(PlayerData::NowRoleList(), "C014_Common_1");
    RoleItem* hero = eng::SceneObject::Create("Hero")->AddComp<RoleItem>();
    hero->CharId = "C003";
    hero->QualityType = QualityType::Epic_1;
    hero->Level = 12;
    PlayerData::NowUseRoleItem = hero;
    EXPECT_EQ(PlayerData::NowRoleList(), "C003_Epic_1_12");
    hero->QualityType = static_cast<QualityType>(33);
    EXPECT_EQ(PlayerData::NowRoleList(), "C003_33_12");
    eng::Scenes::ResetAll();
    EXPECT_EQ(PlayerData::NowRoleList(), "C014_Common_1");  // a destroyed cell reads as absent
}

TEST(PlayerDisplay, ClearMailKeepsItsThreeStateKeys) {
    PlayerData player;
    player.ClearMail();
    ASSERT_EQ(player.SortMail.size(), 3u);
    // The map holds pointers to the player's mail lists, not copies, so mail added to ReadMail is
    // also seen through key 1.
    EXPECT_EQ(player.SortMail.at(1), &PlayerData::ReadMail);
    EXPECT_TRUE(player.SortMail.at(2)->empty());
}

// Adds event recording to the player fixture. The base SetUp runs first and the base TearDown
// last, so the player state is in place for as long as events are recorded.
class PlayerAnalytics : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        eng::Attribution::Reset();
        eng::Attribution::SetRecording(true);
        AnalysisManager::Instance()->initAnalysic();
    }
    void TearDown() override {
        eng::Attribution::Reset();
        eng::Attribution::SetRecording(false);
        PlayerDataTest::TearDown();
    }
};

TEST_F(PlayerAnalytics, CoinEventsLeaveOutAnEmptyItemId) {
    // The builders take the level from this static field and do not get it as an argument.
    // ResetPlayerState sets it back to 0.
    GameData::level_int = 12;
    PlayerData::UseGetGameCoin("gt_cost_res", "coin", "30011", "", "50", "950");
    PlayerData::UseGetGameCoin("gt_get_res", "gem", "20003", "2", "5", "345");
    const auto events = eng::Attribution::Recorded();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "gt_cost_res");
    // An empty item id means the key is missing altogether, not sent with an empty value.
    EXPECT_FALSE(events[0].values.contains("item_id"));
    EXPECT_EQ(events[0].values.at("level_int"), "12");
    EXPECT_EQ(events[0].values.at("method"), "30011");
    EXPECT_EQ(events[1].values.at("item_id"), "2");
    EXPECT_EQ(events[1].values.at("res_left"), "345");
}

TEST_F(PlayerAnalytics, PairsGoOutInTheOrderTheEventFillsThem) {
    PlayerData::UseGetGameCoin("gt_get_res", "coin", "4901", "3", "100", "12500");
    PlayerData::UseGetProps("item_get", "1", "13", "40", "2", "3", "4904");
    const auto events = eng::Attribution::Recorded();
    ASSERT_EQ(events.size(), 2u);
    using Keys = std::vector<std::string>;
    // The keys are compared as a list, so their order counts. A container that sorts its keys
    // would put item_id first and fail here.
    EXPECT_EQ(events[0].values.Keys(), (Keys{"level_int", "res_type", "method", "item_id", "res_num", "res_left"}));
    EXPECT_EQ(events[1].values.Keys(),
              (Keys{"level_int", "item_type", "item_id", "item_quality", "num", "after_num", "reason"}));
}

TEST_F(PlayerAnalytics, RewardReportUsesTheReasonRowAndCurrentCounts) {
    PlayerData player;
    ASSERT_TRUE(Init(player));
    // Clears anything recorded by the start-up fill, so the events can be counted from 0. Each
    // Reset in these tests is followed by switching recording on and starting the manager again.
    eng::Attribution::Reset();
    eng::Attribution::SetRecording(true);
    AnalysisManager::Instance()->initAnalysic();

    const auto reward = eng::JsonMapper::Read<Reward>(R"({"gold":100,"exp":5,"gene":1,"blackSheepKey":2,"backpack":[
        {"itemId":"C004","type":1,"quality":20},{"itemId":"D002","type":3,"subtype":2,"quality":10,"amount":25},
        {"itemId":"X001","type":4,"quality":10,"amount":240}]})");
    ASSERT_TRUE(reward.ok());
    PlayerData::AnalysisGet(*reward.record, 49);
    const auto events = eng::Attribution::Recorded();
    // Gold and the black key give one event each and the three backpack entries another three.
    // Experience and gene send nothing.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].name, "gt_get_res");
    EXPECT_EQ(events[0].values.at("method"), "4901");
    EXPECT_EQ(events[0].values.at("item_id"), "3");
    // The amount left is the player's current coin count; the 100 in the reward is not added on
    // top. The key's after_num of 1 is the current count in the same way.
    EXPECT_EQ(events[0].values.at("res_left"), "12500");
    EXPECT_EQ(events[1].values.at("item_id"), "13");
    EXPECT_EQ(events[1].values.at("after_num"), "1");
    EXPECT_EQ(events[2].values.at("item_type"), "3");
    EXPECT_EQ(events[3].values.at("num"), "5");  // 25 sent, 20 held
    EXPECT_EQ(events[3].values.at("after_num"), "25");
    // For stacked items the amount in the reward is the new total, so the number gained is the
    // difference from what is held. The exp bottles work alike: 240 sent less 230 held gives 10.
    EXPECT_EQ(events[4].values.at("num"), "10");
    EXPECT_EQ(events[4].values.at("reason"), "4904");

    eng::Attribution::Reset();
    eng::Attribution::SetRecording(true);
    AnalysisManager::Instance()->initAnalysic();
    const auto onlyExp = eng::JsonMapper::Read<Reward>(R"({"exp":5,"gene":3})");
    PlayerData::AnalysisGet(*onlyExp.record, 49);
    // The form that takes only an item list must also send nothing when the list is empty.
    PlayerData::AnalysisGet(eng::List<eng::Shared<Backpack>>{}, 49);
    EXPECT_TRUE(eng::Attribution::Recorded().empty());
}

}  // namespace
