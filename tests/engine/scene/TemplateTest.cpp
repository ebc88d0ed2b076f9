/*
 * Checks that a registered builder can be turned into separate, complete object trees by path. The
 * fixture registers one template with two components and a child object. One of the components
 * records in its creation hook what it can see, which reveals whether that hook ran before the
 * tree was finished and placed. The remaining tests cover unknown paths and taking a template out
 * and putting it back.
 */
#include "SceneFixture.h"

#include "engine/log/Log.h"

namespace {

using scenetest::SceneTest;

class Body : public eng::Component {};

// Reads its sibling and position in its creation step.
class Brain : public eng::Component {
public:
    bool sawBody = false;
    eng::Vec3 positionAtCreate{};

protected:
    // Both values are right only if this hook waits until the builder has returned and the
    // placement is applied. Run straight from AddComp, it would find no Body and a position of
    // zero.
    void OnCreate() override {
        sawBody = GetComp<Body>() != nullptr;
        positionAtCreate = GetTransform().Position();
    }
};

class TemplateTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Templates::Register("Heroes/Hero3", [](eng::SceneObject& root) {
            root.AddComp<Brain>();  // added before its sibling on purpose
            root.AddComp<Body>();
            auto* gun = eng::SceneObject::Create("Gun", &root);
            gun->GetTransform().SetLocalPosition({1, 0, 0});
        });
    }
};

TEST_F(TemplateTest, CloneIsNamedPlacedAndWhole) {
    auto* parent = eng::SceneObject::Create("World");
    // The parent sits away from the origin so that world and local placement differ: taken as
    // local, x = 5 would end up at 105 in the world.
    parent->GetTransform().SetPosition({100, 0, 0});
    auto* hero = eng::Templates::Instantiate("Heroes/Hero3", eng::InstantiateAt{{5, 6, 0}, 90}, parent);
    ASSERT_NE(hero, nullptr);
    // The name is the last part of the template path with "(Clone)" added.
    EXPECT_EQ(hero->Name(), "Hero3(Clone)");
    EXPECT_EQ(hero->Parent(), parent);
    EXPECT_EQ(hero->GetTransform().Position(), eng::Vec3(5, 6, 0));
    EXPECT_FLOAT_EQ(hero->GetTransform().EulerZ(), 90);
    auto* brain = hero->GetComp<Brain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_TRUE(brain->sawBody);
    EXPECT_EQ(brain->positionAtCreate, eng::Vec3(5, 6, 0));
    // The gun's local (1, 0, 0) turned by 90 degrees is (0, 1, 0), and added to the hero's (5, 6,
    // 0) it gives (5, 7, 0). The tolerance allows for rounding in the rotation.
    auto gun = hero->FindChild("Gun")->GetTransform().Position();
    EXPECT_NEAR(gun.x, 5, 1e-5);
    EXPECT_NEAR(gun.y, 7, 1e-5);
    EXPECT_EQ(eng::SceneObject::Find("World/Hero3(Clone)/Gun"), hero->FindChild("Gun"));
}

TEST_F(TemplateTest, CloneWithoutPlacementKeepsItsLocalValues) {
    auto* a = eng::Templates::Instantiate("Heroes/Hero3");
    auto* b = eng::Templates::Instantiate("Heroes/Hero3");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetTransform().Position(), eng::Vec3(0, 0, 0));
    // There is one Body per clone, so the registered template itself does not count as a live
    // object.
    EXPECT_EQ(eng::SceneObject::FindAll<Body>().size(), 2u);
}

TEST_F(TemplateTest, UnknownPathIsAnError) {
    eng::LogCapture log;
    EXPECT_EQ(eng::Templates::Instantiate("Heroes/Hero99"), nullptr);
    EXPECT_TRUE(log.Contains("Heroes/Hero99"));
    EXPECT_TRUE(eng::Templates::Has("Heroes/Hero3"));
    EXPECT_FALSE(eng::Templates::Has("Heroes/Hero99"));
}

// A test that puts its own template in place hands back the one it found.
TEST_F(TemplateTest, ATemplateTakenAwayAndRegisteredAgainBuildsAsBefore) {
    // The builder is held by value, so it is still usable after Remove has dropped the registered
    // one.
    const eng::Templates::Builder found = eng::Templates::Find("Heroes/Hero3");
    ASSERT_TRUE(found);
    EXPECT_FALSE(eng::Templates::Find("Heroes/Hero99"));
    eng::Templates::Remove("Heroes/Hero3");
    eng::Templates::Remove("Heroes/Hero99");  // nothing there: nothing happens
    EXPECT_FALSE(eng::Templates::Has("Heroes/Hero3"));
    {
        // The capture covers only the lookup that is expected to fail, so its message cannot be
        // mistaken for one from the rebuild below.
        eng::LogCapture log;
        EXPECT_EQ(eng::Templates::Instantiate("Heroes/Hero3"), nullptr);
        EXPECT_TRUE(log.Contains("Heroes/Hero3"));
    }
    eng::Templates::Register("Heroes/Hero3", found);
    eng::SceneObject* hero = eng::Templates::Instantiate("Heroes/Hero3");
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(hero->GetComp<Brain>(), nullptr);
    EXPECT_NE(hero->FindChild("Gun"), nullptr);
}

}  // namespace
