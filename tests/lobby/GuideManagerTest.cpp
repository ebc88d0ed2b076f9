// The tutorial manager: its data file, the step rule (a step shows only at
// its stored index, for an unfinished tutorial, while the lobby's mask
// exists), the one manager of a run, and a tutorial finished only once the
// server has taken it.
#include "Tabs38Fixture.h"

#include "core/player/GameData.h"
#include "engine/res/Res.h"
#include "engine/scene/SceneObject.h"
#include "lobby/shell/GuideMask.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using tabstest::GuideIds;
using tabstest::LobbyChain;
using tabstest::TabsHub;

GuideManager* MakeManager() { return eng::SceneObject::Create("GuideManager")->AddComp<GuideManager>(); }

GuideManager::Guides Tutorial(const std::string& name, std::vector<std::pair<int, bool>> steps,
                              const std::string& target = "Canvas/DownBtns") {
    GuideManager::Guides guides;
    guides.Name = name;
    for (const auto& [index, canSave] : steps) {
        GuideManager::GuideData step;
        step.index = index;
        step.CanSave = canSave;
        step.targetTraPath = target;
        guides.GuideDatas.push_back(step);
    }
    return guides;
}

// The steps the lobby asks for today, each on a control a player can see then.
TEST_F(TabsHub, TheShippedTutorialsReadWholeOnControlsOfTheLobby) {
    const auto text = eng::Res::Text(GuideManager::kDataPath);
    ASSERT_TRUE(text);
    std::vector<std::string> errors;
    const auto guides = GuideManager::ParseGuides(*text, &errors);
    ASSERT_TRUE(guides);
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
    LobbyUIController* hub = Load();
    GuideManager* manager = MakeManager();
    struct Want {
        const char* name;
        int index;
        ViewType shown;
    };
    const Want wants[] = {{"guide_shop", 0, ViewType::Battle},          {"guide_shop", 1, ViewType::Shop},
                          {"guide_equipment", 0, ViewType::Battle},     {"guide_talent", 0, ViewType::Battle},
                          {"guide_goldchallenge", 0, ViewType::Battle}, {"guide_artifact", 0, ViewType::Battle},
                          {"guide_character", 1, ViewType::Battle},     {"guide_coretalent", 0, ViewType::Elite}};
    for (const Want& w : wants) {
        SCOPED_TRACE(std::string(w.name) + " " + std::to_string(w.index));
        ASSERT_TRUE(manager->DicGuides.count(w.name));
        const GuideManager::GuideData* step = nullptr;
        for (const auto& data : manager->DicGuides[w.name].GuideDatas)
            if (data.index == w.index) step = &data;
        ASSERT_NE(step, nullptr);
        hub->OpenView(w.shown);
        RunSeconds(0.3);  // a view's first show builds and lays out its page
        // Found as the mask finds it: active objects only.
        EXPECT_NE(eng::SceneObject::Find(step->targetTraPath), nullptr) << step->targetTraPath;
    }
}

// A file that is no list gives nothing; a step with a missing or mistyped
// field is left out, by name, and the rest of its tutorial kept.
TEST(GuideManagerData, BadEntriesAreLeftOutWithTheirNames) {
    struct Case {
        const char* json;
        std::optional<std::vector<int>> steps;  // the indices read, of the one tutorial
        int errors;
    };
    const Case cases[] = {
        {"not json", std::nullopt, 1},
        {R"({"Name": "guide_shop"})", std::nullopt, 1},
        {R"([{"Name": "guide_shop", "GuideDatas": [{"index": 0, "targetTraPath": "A"},
                                                  {"index": "1", "targetTraPath": "B"},
                                                  {"index": 2, "targetTraPath": "C", "MaskOffset": [1]},
                                                  {"targetTraPath": "D"},
                                                  {"index": 4, "targetTraPath": "E", "CanSave": 1},
                                                  {"index": 5, "targetTraPath": "F", "tipClickOffset": [3, 4.5],
                                                   "tipClickRotation": [0, 0, 90], "tipClickScale": 2}]}])",
         std::vector<int>{0, 5}, 4},
        {R"([{"GuideDatas": []}, {"Name": "guide_shop", "GuideDatas": [{"index": 1, "targetTraPath": "A"}]}])",
         std::vector<int>{1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> errors;
        const auto guides = GuideManager::ParseGuides(c.json, &errors);
        EXPECT_EQ(int(errors.size()), c.errors) << testing::PrintToString(errors);
        ASSERT_EQ(guides.has_value(), c.steps.has_value());
        if (!guides) continue;
        ASSERT_EQ(guides->size(), 1u);
        std::vector<int> read;
        for (const auto& step : guides->front().GuideDatas) read.push_back(step.index);
        EXPECT_EQ(read, *c.steps);
    }
    std::vector<std::string> errors;
    const auto full = GuideManager::ParseGuides(cases[2].json, &errors);
    const GuideManager::GuideData& last = full->front().GuideDatas.back();
    EXPECT_EQ(last.tipClickOffset.x, 3);
    EXPECT_EQ(last.tipClickOffset.y, 4.5f);
    EXPECT_EQ(last.tipClickRotation.z, 90);
    EXPECT_EQ(last.tipClickScale, 2);
    EXPECT_TRUE(last.CanSave) << "true unless the step says otherwise";
    EXPECT_EQ(full->front().GuideDatas.front().tipClickScale, 1);
}

TEST_F(TabsHub, TheFirstTutorialOfANameWins) {
    GuideManager* manager = MakeManager();
    EXPECT_EQ(GuideManager::Self, manager);
    manager->AllGuides = {Tutorial("guide_shop", {{0, true}}, "First"), Tutorial("guide_shop", {{0, true}}, "Second")};
    manager->Init();
    ASSERT_EQ(manager->DicGuides.size(), 1u);
    EXPECT_EQ(manager->DicGuides["guide_shop"].GuideDatas[0].targetTraPath, "First");
}

// The step rule, from the stored index, the done flag and the mask.
TEST_F(TabsHub, AStepShowsOnlyAtItsStoredIndexOfAnUnfinishedTutorial) {
    GameData::level_int = 7;
    Load();
    GuideManager* manager = MakeManager();
    manager->AllGuides = {Tutorial("guide_talent", {{0, true}, {1, true}, {2, true}}),
                          Tutorial("guide_shop", {{0, true}, {1, true}}), Tutorial("guide_patrol", {{0, false}})};
    manager->Init();
    struct Case {
        const char* name;
        const char* tutorial;
        int stored;
        int flag;
        int step;
        std::vector<std::string> events;
        int storedAfter;
        bool maskAfter;  // the mask was up before; a shown step keeps it up
    };
    const Case cases[] = {
        {"an early step", "guide_talent", 1, 0, 2, {}, 1, false},
        {"the stored step", "guide_shop", 1, 0, 1, {"guide_shop_1"}, 2, true},
        {"the same call again", "guide_shop", 2, 0, 1, {}, 2, false},
        {"a finished tutorial", "guide_talent", 1, 1, 1, {}, 1, true},
        {"a stored index with no step", "guide_talent", 5, 0, 5, {}, 5, false},
        {"a step that does not save", "guide_patrol", 0, 0, 0, {"guide_patrol_0"}, 0, true},
        {"and shows again", "guide_patrol", 0, 0, 0, {"guide_patrol_0"}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = GuideIds().size();
        eng::Prefs::SetInt(c.tutorial, c.stored);
        PlayerData::NoviceGuide[c.tutorial] = c.flag;
        GuideMask::Self->Owner().SetActive(true);
        GuideManager::GuideStepAction(c.tutorial, c.step);
        const std::vector<std::string> ids = GuideIds();
        EXPECT_EQ(std::vector<std::string>(ids.begin() + long(before), ids.end()), c.events);
        EXPECT_EQ(GuideManager::StoredStep(c.tutorial), c.storedAfter);
        EXPECT_EQ(GuideMask::Self->Owner().ActiveSelf(), c.maskAfter);
        for (const std::string& level : tabstest::EventValues("gt_guide", "level_int")) EXPECT_EQ(level, "7");
    }
}

// The battle has no mask: no step, nothing stored; without a manager nothing at all.
TEST_F(TabsHub, WithoutTheLobbysMaskOrAManagerNoStepShows) {
    GuideManager::GuideStepAction("guide_shop", 0);
    EXPECT_TRUE(GuideIds().empty());
    MakeManager();
    ASSERT_FALSE(GuideMask::Self);
    GuideManager::GuideStepAction("guide_shop", 0);
    EXPECT_TRUE(GuideIds().empty());
    EXPECT_EQ(GuideManager::StoredStep("guide_shop"), 0);
    EXPECT_FALSE(eng::Prefs::HasKey("guide_shop"));
}

// A finished tutorial runs the callback at once and asks nothing; without a manager nothing runs.
TEST_F(TabsHub, CompletingAFinishedTutorialRunsItsCallbackAtOnce) {
    int ran = 0;
    PlayerData::NoviceGuide["guide_talent"] = 1;
    GuideManager::CompleteGuide("guide_talent", [&ran] { ++ran; });
    EXPECT_EQ(ran, 0) << "no manager";
    MakeManager();
    GuideManager::CompleteGuide("guide_talent", [&ran] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(AccountManager::Instance()->Lock) << "no request";
}

// One manager a run, made by the first scene and kept across the loads to the
// battle and the lobby; a tutorial ends when the server has taken it, and a
// refusal leaves it unfinished with its callback unrun.
TEST_F(LobbyChain, OneManagerARunAndATutorialEndsOnlyWithTheServersAnswer) {
    LobbyUIController* hub = IntoTheLobby();
    ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
    ASSERT_TRUE(GuideManager::Self);
    EXPECT_NE(GuideManager::Self->Owner().OwnerScene(), eng::Scenes::Active()) << "kept across loads";
    eng::Scenes::LoadNow("Start");
    EXPECT_EQ(eng::SceneObject::FindAll<GuideManager>(true).size(), 1u) << "a second start makes none";
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Lobby"); }));
    ASSERT_TRUE(RunUntilReal([] { return !LobbyUIController::Instance()->LoadingPanel->Owner().ActiveSelf(); }));

    ASSERT_EQ(PlayerData::NoviceGuide["guide_talent"], 0);
    int ran = 0;
    GuideManager::CompleteGuide("guide_talent", [&ran] { ++ran; });
    EXPECT_EQ(ran, 0) << "not before the reply";
    EXPECT_EQ(PlayerData::NoviceGuide["guide_talent"], 0);
    ASSERT_TRUE(RunUntilReal([&ran] { return ran == 1; }, 20));
    EXPECT_EQ(PlayerData::NoviceGuide["guide_talent"], 1);

    server->Faults().Set("noviceGuide", {.kind = RouteFault::Kind::Refuse, .code = 3, .message = "no", .times = 1});
    ASSERT_EQ(PlayerData::NoviceGuide["guide_goldchallenge"], 0);
    GuideManager::CompleteGuide("guide_goldchallenge", [&ran] { ++ran; });
    ASSERT_TRUE(RunUntilReal([] { return !AccountManager::Instance()->Lock; }, 20));
    RunUntilReal([] { return false; }, 0.3);
    EXPECT_EQ(ran, 1) << "a refusal runs no action";
    EXPECT_EQ(PlayerData::NoviceGuide["guide_goldchallenge"], 0);
    EXPECT_FALSE(AccountManager::Instance()->LastRefusal.empty());

    // The next start lists the finished one only; an unfinished one is back at step 0.
    eng::Prefs::SetInt("guide_goldchallenge", 3);
    eng::Scenes::ResetAll();
    eng::JavaBridge::Reset();
    AccountManager::ResetInstance();
    for (const char* key : PlayerData::NoviceGuideKeys) PlayerData::NoviceGuide[key] = 0;
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Lobby"); }));
    const auto& listed = AccountManager::Instance()->LoginData->body->user->noviceGuide;
    ASSERT_TRUE(listed);
    EXPECT_NE(std::find(listed->begin(), listed->end(), "guide_talent"), listed->end());
    EXPECT_EQ(std::find(listed->begin(), listed->end(), "guide_goldchallenge"), listed->end());
    EXPECT_EQ(PlayerData::NoviceGuide["guide_goldchallenge"], 0);
    EXPECT_EQ(GuideManager::StoredStep("guide_goldchallenge"), 0);
}

}  // namespace
