/*
 * Tests the object tree: lookup by name, path, tag and component type, sibling order, moving
 * objects to new parents, and how the active state passes down. Most tests share one small tree,
 * Canvas with the children MainPanel and Other, and BAR under MainPanel. Global lookups skip
 * inactive objects, while lookups through a known parent can still reach them.
 */
#include "SceneFixture.h"

#include "engine/log/Log.h"

namespace {

using scenetest::Recorder;
using scenetest::SceneTest;

// An empty component that serves only as a type to search for.
class Marker : public eng::Component {};

class HierarchyTest : public SceneTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, before the objects of this test are made.
        SceneTest::SetUp();
        canvas = eng::SceneObject::Create("Canvas");
        panel = eng::SceneObject::Create("MainPanel", canvas);
        bar = eng::SceneObject::Create("BAR", panel);
        other = eng::SceneObject::Create("Other", canvas);
    }
    eng::SceneObject *canvas, *panel, *bar, *other;
};

struct PathCase {
    const char* path;
    const char* expected;  // name of the found object, or null
};

TEST_F(HierarchyTest, FindByNameAndPath) {
    // A bare name matches at any depth, but a path with a slash must start at a root object, so
    // "MainPanel/BAR" finds nothing. One slash at the front or the end makes no difference.
    const PathCase cases[] = {
        {"Canvas/MainPanel/BAR", "BAR"},
        {"/Canvas/MainPanel", "MainPanel"},
        {"BAR", "BAR"},
        {"Canvas", "Canvas"},
        {"MainPanel/BAR", nullptr},
        {"Canvas/Nope", nullptr},
        {"Canvas/MainPanel/BAR/", "BAR"},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        eng::SceneObject* found = eng::SceneObject::Find(c.path);
        if (c.expected) {
            // This has to stop the test, since the next line uses the pointer.
            ASSERT_NE(found, nullptr) << c.path;
            EXPECT_EQ(found->Name(), c.expected) << c.path;
        } else {
            EXPECT_EQ(found, nullptr) << c.path;
        }
    }
}

TEST_F(HierarchyTest, ChildPathsIncludeInactiveButFindDoesNot) {
    panel->SetActive(false);
    EXPECT_EQ(canvas->FindChild("MainPanel/BAR"), bar);
    EXPECT_FALSE(bar->ActiveInHierarchy());
    // BAR's own flag stays on; it is inactive only through its parent.
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_EQ(eng::SceneObject::Find("Canvas/MainPanel/BAR"), nullptr);
    EXPECT_EQ(eng::SceneObject::Find("BAR"), nullptr);
    EXPECT_EQ(canvas->ChildByName("MainPanel"), panel);
    EXPECT_EQ(canvas->Child(1), other);
    // An index past the end or below zero gives null.
    EXPECT_EQ(canvas->Child(2), nullptr);
    EXPECT_EQ(canvas->Child(-1), nullptr);
}

TEST_F(HierarchyTest, HiddenObjectsAreNeverFound) {
    auto* h = eng::SceneObject::CreateHidden("Secret");
    h->AddComp<Marker>();
    h->SetTag("Boss");
    EXPECT_EQ(eng::SceneObject::Find("Secret"), nullptr);
    EXPECT_EQ(eng::SceneObject::FindWithTag("Boss"), nullptr);
    EXPECT_EQ(eng::SceneObject::FindFirst<Marker>(), nullptr);
    EXPECT_TRUE(h->Hidden());
    // A hidden object belongs to no scene, yet it can still carry components and a tag.
    EXPECT_EQ(h->OwnerScene(), nullptr);
}

TEST_F(HierarchyTest, TagsAndFirstActiveComponent) {
    bar->SetTag("Player");
    other->SetTag("Player");
    EXPECT_EQ(eng::SceneObject::FindWithTag("Player"), bar);
    EXPECT_EQ(eng::SceneObject::FindAllWithTag("Player").size(), 2u);
    auto* m1 = bar->AddComp<Marker>();
    auto* m2 = other->AddComp<Marker>();
    EXPECT_EQ(eng::SceneObject::FindFirst<Marker>(), m1);
    m1->SetEnabled(false);
    EXPECT_EQ(eng::SceneObject::FindFirst<Marker>(), m2);
    other->SetActive(false);
    // Each marker is now out for a different reason: one component is disabled, the other sits on
    // an inactive object. Passing true below counts both.
    EXPECT_EQ(eng::SceneObject::FindFirst<Marker>(), nullptr);
    EXPECT_EQ(eng::SceneObject::FindAll<Marker>(true).size(), 2u);
}

TEST_F(HierarchyTest, ComponentsInChildrenAndParents) {
    auto* m = bar->AddComp<Marker>();
    auto* top = canvas->AddComp<Recorder>();
    EXPECT_EQ(canvas->GetCompInChildren<Marker>(), m);
    // The search goes up past MainPanel, which has no Recorder, to the canvas.
    EXPECT_EQ(m->GetCompInParent<Recorder>(), top);
    EXPECT_EQ(canvas->GetComp<Marker>(), nullptr);
    panel->SetActive(false);
    EXPECT_EQ(canvas->GetCompInChildren<Marker>(), nullptr);
    EXPECT_EQ(canvas->GetCompInChildren<Marker>(true), m);
}

TEST_F(HierarchyTest, SiblingIndex) {
    auto* third = eng::SceneObject::Create("Third", canvas);
    EXPECT_EQ(third->SiblingIndex(), 2);
    third->SetAsFirstSibling();
    EXPECT_EQ(canvas->Child(0), third);
    // Third moved to the front and pushed MainPanel from 0 to 1.
    EXPECT_EQ(panel->SiblingIndex(), 1);
    // An index beyond the end is clamped to the last place, here 2 of three children.
    third->SetSiblingIndex(99);
    EXPECT_EQ(third->SiblingIndex(), 2);
    panel->SetAsLastSibling();
    EXPECT_EQ(canvas->Child(2), panel);
}

TEST_F(HierarchyTest, ReparentingAndCycles) {
    eng::LogCapture log;
    // The move is refused and logged, and the canvas stays a root. Accepting it would leave a loop
    // with no root, and walks up the tree would not end.
    canvas->SetParent(bar);  // would be a cycle
    EXPECT_EQ(canvas->Parent(), nullptr);
    EXPECT_TRUE(log.Contains("own child"));
    // A null parent turns the object into a root.
    bar->SetParent(nullptr);
    EXPECT_EQ(panel->ChildCount(), 0);
    EXPECT_EQ(eng::SceneObject::Find("BAR")->Parent(), nullptr);
    bar->SetParent(other);
    EXPECT_EQ(eng::SceneObject::Find("Canvas/Other/BAR"), bar);
}

TEST_F(HierarchyTest, ActivationFollowsTheParent) {
    auto* rec = bar->AddComp<Recorder>("bar");
    // Drops the create and enable events, so only the effects of the two steps below are compared.
    scenetest::Events().clear();
    canvas->SetActive(false);
    // BAR was switched off only by the canvas, so leaving it enables the recorder again without a
    // SetActive call.
    bar->SetParent(nullptr);  // out from under the inactive parent
    EXPECT_TRUE(rec->ActiveAndEnabled());
    EXPECT_EQ(scenetest::Events(), (std::vector<std::string>{"bar:disable", "bar:enable"}));
}

}  // namespace
