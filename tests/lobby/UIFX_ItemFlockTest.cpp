// The flying icons: which template each kind uses, the scatter within the
// radius at a speed in the range, the flight ending at the target before the
// copy goes, one delivery of the combined callbacks half a second after the
// first swarm, the same flight again under the same seed, and the timing
// data refused when it is not the expected shape.
#include "RewardsFixture.h"

#include "engine/ui/Image.h"

#include <glm/geometric.hpp>

namespace {

using rewardstest::RewardsTest;

class FlockTest : public RewardsTest {};

TEST_F(FlockTest, EachKindFliesItsOwnIconAndUnknownKindsFlyEnergy) {
    const std::pair<int, const char*> kinds[] = {{1, "FlockCoin"},  {2, "FlockGem"},    {3, "FlockExp"},
                                                 {4, "FlockMedal"}, {5, "FlockEnergy"}, {6, "FlockEnergy"},
                                                 {0, "FlockEnergy"}};
    for (const auto& [kind, name] : kinds) {
        SCOPED_TRACE(kind);
        flock->activeItemList.clear();
        flock->SpawnItem1Flock(2, {0, 0, 0}, {100, 100, 0}, kind, nullptr);
        ASSERT_EQ(flock->activeItemList.size(), 2u);
        EXPECT_EQ(flock->activeItemList[0].GO->Name(), std::string(name) + "(Clone)");
        EXPECT_EQ(flock->activeItemList[0].GO->Parent(), &flock->Owner());
    }
}

TEST_F(FlockTest, IconsScatterWithinTheRadiusThenLandOnTheTargetAndGo) {
    const eng::Vec2 start{-100, 50}, end{300, 880};
    flock->SpawnItem1Flock(20, {start.x, start.y, 0}, {end.x, end.y, 7}, 1, nullptr);
    ASSERT_EQ(flock->activeItemList.size(), 20u);
    float slowest = 10;
    for (const auto& icon : flock->activeItemList) {
        EXPECT_GE(icon.timeScale, 0.6f);
        EXPECT_LE(icon.timeScale, 1.4f);
        EXPECT_LE(glm::length(icon.midPoint - start), 150.0f + 1e-3f);
        EXPECT_EQ(icon.endPoint, end);
        slowest = std::min(slowest, icon.timeScale);
    }
    // At the end of the scatter of the fastest icon, it sits at its mid point.
    const float whole = flock->anim1Duration + flock->anim2Duration;
    std::vector<eng::Ref<eng::SceneObject>> copies;
    for (const auto& icon : flock->activeItemList) copies.push_back(icon.GO);
    bool sawNearEnd = false;
    for (int frame = 0; frame < int(whole / slowest * 60) + 5; ++frame) {
        eng::Loop::RunFrames(1);
        for (const auto& icon : flock->activeItemList) {
            const eng::Vec3 p = icon.GO->GetTransform().LocalPosition();
            EXPECT_EQ(p.z, 0);
            if (icon.currentTime > whole * 0.98f) sawNearEnd |= glm::length(eng::Vec2(p) - end) < 30;
        }
    }
    EXPECT_TRUE(sawNearEnd);
    EXPECT_TRUE(flock->activeItemList.empty());
    EXPECT_TRUE(flock->activeItemListNext.empty());
    eng::Loop::RunFrames(1);
    for (const auto& copy : copies) EXPECT_FALSE(copy);
}

TEST_F(FlockTest, SwarmsStartedWithinHalfASecondDeliverTheirCallbacksTogetherInOrder) {
    std::vector<int> calls;
    flock->SpawnItem1Flock(20, {0, 0, 0}, {0, 900, 0}, 1, [&calls] { calls.push_back(1); });
    RunSeconds(0.2);
    flock->SpawnItem1Flock(20, {0, 0, 0}, {0, 900, 0}, 2, [&calls] { calls.push_back(2); });
    flock->SpawnItem1Flock(20, {0, 0, 0}, {0, 900, 0}, 3, nullptr);  // an empty callback joins nothing
    RunSeconds(0.25);
    EXPECT_TRUE(calls.empty());
    RunSeconds(0.1);  // 0.55 s after the first
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    RunSeconds(1);  // the later deliveries find nothing
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(flock->SpawnItem1FlockAction);
}

TEST_F(FlockTest, TheSameSeedFliesTheSameSwarm) {
    const auto flight = [this] {
        eng::Random::Seed(42);
        flock->activeItemList.clear();
        flock->SpawnItem1Flock(5, {0, 0, 0}, {0, 900, 0}, 2, nullptr);
        std::vector<float> values;
        for (const auto& icon : flock->activeItemList) values.insert(values.end(), {icon.timeScale, icon.midPoint.x});
        return values;
    };
    EXPECT_EQ(flight(), flight());
}

TEST_F(FlockTest, TimingComesFromDataAndBadDataKeepsWhatWasThere) {
    EXPECT_GT(flock->anim1Duration, 0);  // read from the shipped file
    ASSERT_TRUE(flock->LoadData(R"({"anim1Duration": 0.5, "anim2Duration": 1.5, "randomTimeScale": [1, 2],
        "anim2OpacityCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.25}]}})"));
    EXPECT_FLOAT_EQ(flock->anim1Duration, 0.5f);
    EXPECT_FLOAT_EQ(flock->anim2Duration, 1.5f);
    EXPECT_FLOAT_EQ(flock->anim2OpacityCurve.At(1), 0.25f);
    for (const char* bad :
         {"[]", "{\"anim1Duration\": \"x\"}", "{\"anim2Duration\": 0}", "{\"randomTimeScale\": [2, 1]}",
          "{\"randomTimeScale\": [1]}", "{\"anim2Curve\": {\"keys\": []}}", "{\"anim1Curve\": 3}"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(flock->LoadData(bad, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FLOAT_EQ(flock->anim1Duration, 0.5f);
        EXPECT_FLOAT_EQ(flock->randomTimeScale.y, 2);
    }
    // The fade follows its curve, unclamped, over the flight.
    flock->activeItemList.clear();
    flock->SpawnItem1Flock(1, {0, 0, 0}, {0, 900, 0}, 1, nullptr);
    auto& icon = flock->activeItemList[0];
    const eng::Ref<eng::SceneObject> copy = icon.GO;
    icon.timeScale = 1;
    RunSeconds(0.5 + 1.5 * 0.99);
    ASSERT_TRUE(copy);
    EXPECT_NEAR(copy->GetComp<eng::Image>()->Alpha(), 0.25f, 0.05f);
}

}  // namespace
