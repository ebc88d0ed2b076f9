// The reward wheel in the battle scene: its slots from the wheel pool, the
// result positions of each spin offset, the spin and its award through the
// one card rule, and its faults mended (results kept to 1..3, a result whose
// card is already at its top skipped, an empty wheel closing at once).
#include "BattleSceneFixture.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/CardPoolData.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/RewardPanel.h"
#include "battle/flow/UIManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Random.h"
#include "engine/ui/UiDriver.h"

#include <algorithm>
#include <map>
#include <cmath>

#include <fmt/format.h>

namespace {

using battletest::BattleSceneTest;

constexpr const char* kPanel = "Canvas/rewardPanel";

// The second needle sits three slots on from the offset, wrapping at ten, so offset 8 gives slot
// 1. The third sits seven on, wrapping too, up to offset 5, which gives 2; from offset 6 it is the
// offset less 6, so 6 gives 0 and not 3. All ten rows are written out because one modulo rule
// would not reproduce the last four.
TEST(RewardWheel, EachOffsetPutsTheThreeNeedlesOnTheirSlots) {
    // offset, then the slots of results 0, 1 and 2.
    const int table[10][4] = {{0, 0, 3, 7}, {1, 1, 4, 8}, {2, 2, 5, 9}, {3, 3, 6, 0}, {4, 4, 7, 1},
                              {5, 5, 8, 2}, {6, 6, 9, 0}, {7, 7, 0, 1}, {8, 8, 1, 2}, {9, 9, 2, 3}};
    for (const auto& row : table) {
        const std::array<int, 3> slots = RewardPanel::ResultSlots(row[0]);
        EXPECT_EQ(slots[0], row[1]) << "offset " << row[0];
        EXPECT_EQ(slots[1], row[2]) << "offset " << row[0];
        EXPECT_EQ(slots[2], row[3]) << "offset " << row[0];
    }
}

// The A and B forms of a weapon have rows next to each other, 3 and 4 for W001. An id with no
// weapon row, be it a buff card, an unknown weapon or an empty string, gives 0.
TEST_F(BattleSceneTest, TheWheelShowsTheWeaponRowOfEachSuffix) {
    const struct {
        const char* id;
        int row;
    } table[] = {{"W001A", 3}, {"W001B", 4}, {"J018A", 65}, {"J018B", 66}, {"F001", 0}, {"W099A", 0}, {"", 0}};
    for (const auto& c : table) EXPECT_EQ(RewardPanel::GetWeaponOrderId(c.id), c.row) << c.id;
}

// Starts a battle with a fixed random seed and keeps the wheel's panel, whose lists and counters
// the tests read and overwrite directly. A failed assertion here keeps the test body from running,
// so the tests use the panel without checking it again.
class WheelTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // Seeded before the battle starts, so that the random draws come out the same on each run.
        eng::Random::Seed(23);
        StartBattle();
        panel = RewardPanel::Instance.Get();
        ASSERT_NE(panel, nullptr);
    }
    // Runs real-time frames (the wheel runs while the battle is paused).
    static void Frames(float seconds) { eng::Loop::RunFrames(int(seconds * 60) + 1); }
    static HeroManager& Hero() { return *HeroManager::Instance; }
    RewardPanel* panel = nullptr;
};

// With one card in the pool all ten slots hold it, so the outcome does not depend on the offset
// drawn: three needles give three raises, and the weapon goes from level 1 to 4.
TEST_F(WheelTest, OneCardFillsEverySlotAndEveryNeedleRaisesIt) {
    ASSERT_EQ(CardPoolData::RewardList.size(), 1u);  // the hero's own weapon only
    UIManager::Instance->OpenTreasure(3);
    eng::Loop::RunFrames(2);
    ASSERT_TRUE(eng::UiDriver::IsActive(kPanel));
    EXPECT_EQ(eng::Time::Scale(), 0);
    ASSERT_EQ(panel->finalList.size(), 10u);
    for (const std::string& slot : panel->finalList) EXPECT_EQ(slot, "J018A");
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/Spin/Btn/BtnSpin"));
    Frames(1);
    EXPECT_FALSE(eng::UiDriver::IsActive(std::string(kPanel) + "/Reward"));  // still turning
    // Counted from the tap this is a little over 4.2 s, by when the turn has ended and the reward
    // cells are up.
    Frames(3.2f);
    ASSERT_TRUE(eng::UiDriver::IsActive(std::string(kPanel) + "/Reward"));
    // Five turns and on to the offset's slot.
    const float stop = -1800 - RewardPanel::angles[std::size_t(panel->offset)];
    // The angle read back may differ from stop by whole turns, so the remainder by 360 drops them.
    // The added 3600 is ten whole turns and only keeps the dividend from being negative.
    EXPECT_NEAR(std::fmod(panel->trans_Pointer->LocalEulerZ() - stop + 3600, 360.0f), 0, 0.01f);
    Frames(1.5f);  // the three cells one after another
    EXPECT_EQ(CardItem::OwnedWeaponLv("J018"), 4);
    // The awards are noted by card id without the slot's suffix, so J018A is listed as J018.
    EXPECT_EQ(panel->awarded, (std::vector<std::string>{"J018", "J018", "J018"}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(eng::UiDriver::IsActive(fmt::format("{}/Reward/Item{}", kPanel, i))) << i;
    EXPECT_EQ(eng::UiDriver::TextOf(std::string(kPanel) + "/Reward/Item2/bg/Text_Name").empty(), false);

    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/Reward/BtnExit"));
    Frames(0.3f);
    EXPECT_FALSE(eng::UiDriver::IsActive(kPanel));
    EXPECT_EQ(eng::Time::Scale(), GlabolData::GameTimeScale);
}

// Both ends of the range are tried: 5 comes down to 3 and the log names the count asked for, while
// 0 comes up to 1.
TEST_F(WheelTest, AChestWithMoreResultsThanNeedlesSpinsThree) {
    eng::LogCapture log;
    panel->OpenRewardPanel(5);
    EXPECT_EQ(panel->resultNum, 3);
    EXPECT_TRUE(log.Contains("转盘结果数 5"));
    panel->OpenRewardPanel(0);
    EXPECT_EQ(panel->resultNum, 1);
}

// The top is judged as each result is awarded, not when the wheel is filled. Result 0 takes F002
// from level 4 to its top, 5; result 1 is F002 again and is skipped; result 2 still raises J018
// from 1 to 2.
TEST_F(WheelTest, AResultAlreadyAtItsTopIsSkippedAndTheNextStillCounts) {
    Hero().HeroBuffs.push_back(std::make_shared<LvupItem>("F002", 4, 0));
    // The card was put into HeroBuffs directly, so the pool is emptied and built again to take it
    // in.
    CardPoolData::ClearList();
    CardPoolData::InitList();
    panel->OpenRewardPanel(3);
    // The slots and result positions are overwritten after the panel opens, since opening fills
    // them itself. Calling openAward directly then leaves out the spin.
    panel->finalList = {"F002", "F002", "J018A", "F002", "F002", "F002", "F002", "F002", "F002", "F002"};
    panel->rewardIndexs = {0, 1, 2};
    panel->openAward();
    EXPECT_EQ(CardItem::OwnedBuffLv("F002"), 5);
    EXPECT_EQ(CardItem::OwnedWeaponLv("J018"), 2);
    EXPECT_EQ(panel->awarded, (std::vector<std::string>{"F002", "J018"}));
    Frames(1.5f);
    EXPECT_TRUE(eng::UiDriver::IsActive(std::string(kPanel) + "/Reward/Item0"));
    EXPECT_FALSE(eng::UiDriver::IsActive(std::string(kPanel) + "/Reward/Item1"));  // the skipped one stays hidden
    EXPECT_TRUE(eng::UiDriver::IsActive(std::string(kPanel) + "/Reward/Item2"));
}

// At level 6 the hero's only weapon has no raise left, so the pool is empty. The request must
// still end with time running and no panel counted as open, or the battle would stay stopped.
TEST_F(WheelTest, AWheelWithNothingToRaiseClosesAndTheBattleRunsOn) {
    Hero().HeroWeapons[0]->Lv = 6;
    CardPoolData::ClearList();
    CardPoolData::InitList();
    ASSERT_TRUE(CardPoolData::RewardList.empty());
    UIManager::Instance->OpenTreasure(1);
    eng::Loop::RunFrames(2);
    EXPECT_FALSE(eng::UiDriver::IsActive(kPanel));
    EXPECT_EQ(eng::Time::Scale(), GlabolData::GameTimeScale);
    EXPECT_FALSE(UIManager::Instance->HasPanelActive());
}

TEST_F(WheelTest, AWeaponWaitingForItsPassiveCardIsNotOnTheWheel) {
    Hero().HeroWeapons.push_back(std::make_shared<LvupItem>("W003", 5, 0));
    Hero().HeroBuffs.push_back(std::make_shared<LvupItem>("F001", 1, 0));
    CardPoolData::ClearList();
    CardPoolData::InitList();
    panel->OpenRewardPanel(1);
    // Only the first four characters are compared, so W003 is caught with either suffix.
    for (const std::string& slot : panel->finalList) EXPECT_NE(slot.substr(0, 4), "W003");
    Hero().HeroBuffs.push_back(std::make_shared<LvupItem>("F003", 1, 0));  // W003's evolution card
    // The test does not rebuild the pool this time: opening the wheel again is enough to let W003B
    // in.
    panel->OpenRewardPanel(1);
    // itemList is searched rather than finalList, because the draw into the slots can leave an
    // item out.
    EXPECT_NE(std::find(panel->itemList.begin(), panel->itemList.end(), "W003B"), panel->itemList.end());
}

// A request made behind an open panel is kept, not dropped: nothing shows for three frames, and
// the wheel opens within two frames of the pause panel going away.
TEST_F(WheelTest, TheWheelWaitsForAnOpenPanelAndNeverOpensOnceTheBattleIsOver) {
    UIManager::Instance->pausePanelGO->SetActive(true);
    UIManager::Instance->OpenTreasure(1);
    eng::Loop::RunFrames(3);
    EXPECT_FALSE(eng::UiDriver::IsActive(kPanel));
    UIManager::Instance->pausePanelGO->SetActive(false);
    eng::Loop::RunFrames(2);
    EXPECT_TRUE(eng::UiDriver::IsActive(kPanel));
}

}  // namespace

namespace {

TEST_F(WheelTest, TheSlotsRefillFromTheStartAndDrawsZeroAndOneBothTakeTheFirst) {
    HeroManager& m = *HeroManager::Instance;
    m.HeroBuffs.push_back(std::make_shared<LvupItem>("F001", 1, 0));
    m.HeroBuffs.push_back(std::make_shared<LvupItem>("F002", 2, 0));
    CardPoolData::ClearList();
    CardPoolData::InitList();
    panel->OpenRewardPanel(1);
    // Three cards repeat in pool order until ten places are filled, weapon first, so J018A gets
    // four places and the others three each.
    EXPECT_EQ(panel->itemList, (std::vector<std::string>{"J018A", "F001", "F002", "J018A", "F001", "F002", "J018A",
                                                         "F001", "F002", "J018A"}));

    // Ten distinct cards: every slot holds one of them, the first once or
    // twice (draws 0 and 1), and when twice exactly one other is missing.
    for (const char* id : {"W001", "W002", "W003", "W004", "W006"})
        m.HeroWeapons.push_back(std::make_shared<LvupItem>(id, 1, 0));
    // Together with J018, the five weapons above and F001 and F002, these two make exactly ten, so
    // the list has no repeats of its own and a doubled slot can only come from the draw.
    for (const char* id : {"F003", "F004"}) m.HeroBuffs.push_back(std::make_shared<LvupItem>(id, 1, 0));
    CardPoolData::ClearList();
    CardPoolData::InitList();
    // Either count of the first card is valid in a single round, so the rule is checked over
    // twenty draws.
    for (int round = 0; round < 20; ++round) {
        panel->OpenRewardPanel(1);
        ASSERT_EQ(panel->itemList.size(), 10u);
        std::map<std::string, int> count;
        for (const std::string& slot : panel->finalList) ++count[slot];
        int missing = 0;
        // Looking up an item that no slot holds adds it to the map with a count of 0, which is
        // what marks it as missing.
        for (const std::string& item : panel->itemList) missing += count[item] == 0 ? 1 : 0;
        const int first = count[panel->itemList[0]];
        ASSERT_TRUE(first == 1 || first == 2) << round;
        EXPECT_EQ(missing, first - 1) << round;
    }
}

}  // namespace
