/*
 * Checks how touches find their way through the UI, from a screen point to the handler that gets
 * the event. Most tests place widgets at offsets from the middle of the 720 by 1280 screen, send
 * touches through UiDriver or straight to InputHub, and count which handlers ran. They cover what
 * can stop or redirect a touch: draw order, masks, hit filters, groups, sorting sub-canvases,
 * disabled objects and handlers that change the scene. The rest deals with UiEvent's listeners,
 * toggles and panels built from templates.
 */
#include "UiFixture.h"

#include "engine/render/DrawList.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Visual.h"
#include "engine/ui/HitFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTree.h"

namespace {

using eng::Vec2;
using uitest::UiTest;

// A full-screen cover that lets touches through inside a hole.
class HoleFilter : public eng::Component, public eng::HitFilter {
public:
    eng::UiRect hole;
    // Inside the hole the hit is refused, and the touch goes on to whatever lies beneath. A hole
    // of no size contains no point, so then the cover takes every touch.
    bool IsHitValid(Vec2 screen, const eng::Camera*) const override { return !hole.Contains(screen); }
};

TEST_F(UiTest, TapReachesTheTopmostInteractableButton) {
    int below = 0, above = 0;
    CountingButton("Below", canvasObject, {0, 0}, {200, 100}, below);
    // Both buttons share the same centre. The one created later among its siblings lies on top.
    eng::Button* top = CountingButton("Above", canvasObject, {0, 0}, {100, 50}, above);

    EXPECT_TRUE(eng::UiDriver::Tap("Canvas/Above"));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    // Disabled: the tap lands on it and does nothing; it does not fall through.
    top->SetInteractable(false);
    eng::UiDriver::Tap("Canvas/Above");
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    // Not a raycast target: the tap goes to what lies beneath.
    top->SetInteractable(true);
    top->GetComp<eng::Image>()->SetRaycastTarget(false);
    eng::UiDriver::Tap("Canvas/Above");
    EXPECT_EQ(above, 0 + 1);
    EXPECT_EQ(below, 1);
}

TEST_F(UiTest, InputHubSwitchTurnsAllInputOff) {
    int clicks = 0;
    CountingButton("Btn", canvasObject, {0, 0}, {100, 100}, clicks);
    // The switch is the active state of the event system's object. While it is off, Tap reports
    // failure and no handler runs.
    eventSystem->SetActive(false);
    EXPECT_FALSE(eng::UiDriver::Tap("Canvas/Btn"));
    EXPECT_EQ(clicks, 0);
    eventSystem->SetActive(true);
    EXPECT_TRUE(eng::UiDriver::Tap("Canvas/Btn"));
    EXPECT_EQ(clicks, 1);

    // Switched off between press and release: no click.
    Vec2 p = eng::UiDriver::ScreenCentre(*eng::UiDriver::Find("Canvas/Btn"));
    eng::InputHub::PointerDown(0, p);
    // Switching off drops the press that is under way. Input is on again when the finger lifts,
    // but the release finds no press to complete.
    eventSystem->SetActive(false);
    eventSystem->SetActive(true);
    eng::InputHub::PointerUp(0, p);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, MasksClipTouchesToTheirRectangle) {
    int clicks = 0, behind = 0;
    // This button covers 150 to 250 above the middle, while the viewport ends at 100. "Outside"
    // lies within the button's area but beyond the viewport, so its tap has to land here.
    CountingButton("Behind", canvasObject, {0, 200}, {720, 100}, behind);
    auto* viewport = Box("Viewport", canvasObject, {0, 0}, {200, 200}, false);
    viewport->Owner().AddComp<eng::RectMask>();
    CountingButton("Inside", &viewport->Owner(), {0, 0}, {50, 50}, clicks);
    // Scrolled out of the viewport, over the button behind.
    CountingButton("Outside", &viewport->Owner(), {0, 200}, {50, 50}, clicks);

    eng::UiDriver::Tap("Canvas/Viewport/Inside");
    EXPECT_EQ(clicks, 1);
    eng::UiDriver::Tap("Canvas/Viewport/Outside");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behind, 1);  // the masked-out button is not there for touches

    // A graphic mask hidden from view still clips.
    auto* shaped = Box("Shaped", canvasObject, {0, -300}, {100, 100});
    shaped->Owner().AddComp<eng::Mask>()->SetShowGraphic(false);
    // The mask reaches 50 to each side of its centre and this button starts at 175, so it lies
    // wholly outside.
    CountingButton("Far", &shaped->Owner(), {200, 0}, {50, 50}, clicks);
    eng::UiDriver::Tap("Canvas/Shaped/Far");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, HitFilterHoleLetsTouchesThrough) {
    int target = 0, cover = 0;
    CountingButton("Target", canvasObject, {100, 100}, {80, 80}, target);
    eng::Button* coverBtn = CountingButton("Cover", canvasObject, {0, 0}, {720, 1280}, cover);
    auto* filter = coverBtn->Owner().AddComp<HoleFilter>();
    filter->hole = eng::UiRect{420, 700, 80, 80};  // over the target: centre (460, 740)

    eng::UiDriver::Tap("Canvas/Target");
    EXPECT_EQ(target, 1);
    EXPECT_EQ(cover, 0);
    // This point is outside the hole, which shows that the cover still takes touches everywhere
    // else.
    eng::UiDriver::TapAt({100, 100});
    EXPECT_EQ(cover, 1);
    EXPECT_EQ(target, 1);

    filter->hole = {};  // closed: the cover takes everything
    eng::UiDriver::Tap("Canvas/Target");
    EXPECT_EQ(target, 1);
    EXPECT_EQ(cover, 2);
}

TEST_F(UiTest, CanvasGroupsGateInteractionAndTouches) {
    int inner = 0, beneath = 0;
    CountingButton("Beneath", canvasObject, {0, 0}, {300, 300}, beneath);
    auto* panel = Box("Panel", canvasObject, {0, 0}, {200, 200}, false);
    auto* group = panel->Owner().AddComp<eng::FadeGroup>();
    CountingButton("Inner", &panel->Owner(), {0, 0}, {100, 100}, inner);

    // A group that is not interactable still catches the touch: the inner button does nothing, and
    // the one beneath gets nothing either.
    group->SetInteractable(false);
    eng::UiDriver::Tap("Canvas/Panel/Inner");
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(beneath, 0);

    group->SetInteractable(true);
    // Without blocking, the group's widgets are passed over in the hit test, so the tap reaches
    // the button beneath even though the group is interactable again.
    group->SetBlocksRaycasts(false);
    eng::UiDriver::Tap("Canvas/Panel/Inner");
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(beneath, 1);

    group->SetBlocksRaycasts(true);
    eng::UiDriver::Tap("Canvas/Panel/Inner");
    EXPECT_EQ(inner, 1);
}

// A sub-canvas that overrides sorting is a layer of its own: drawn and hit by
// its order among the root canvases, outside its parents' masks, yet under
// their groups; without the override it is part of its parent's tree.
TEST_F(UiTest, ASortingSubCanvasDrawsAndTakesTapsByItsOwnOrder) {
    int flying = 0, cover = 0;
    eng::SceneObject* coverRoot = eng::SceneObject::Create("Cover");
    coverRoot->AddComp<eng::Canvas>()->SetSortingOrder(10);
    CountingButton("Sheet", coverRoot, {0, 0}, {720, 1280}, cover);
    auto* viewport = Box("Viewport", canvasObject, {0, 0}, {100, 100}, false);
    viewport->Owner().AddComp<eng::RectMask>();
    auto* group = viewport->Owner().AddComp<eng::FadeGroup>();
    // The button is 200 to the side of a viewport only 100 wide, so the mask hides it for as long
    // as it belongs to the viewport's tree.
    eng::Button* copy = CountingButton("Copy", &viewport->Owner(), {200, 0}, {80, 80}, flying);
    eng::Canvas* own = copy->Owner().AddComp<eng::Canvas>();
    own->SetSortingOrder(20);
    eng::Loop::RunFrames(1);

    // Part of its parent's tree: under the cover, and masked out anyway.
    EXPECT_FALSE(own->IsLayer());
    eng::UiDriver::Tap("Canvas/Viewport/Copy");
    EXPECT_EQ(flying, 0);
    EXPECT_EQ(cover, 1);

    own->SetOverrideSorting(true);
    EXPECT_TRUE(own->IsLayer());
    const auto layers = eng::Canvas::Layers();
    // The layers are the two root canvases and the sub-canvas, sorted so that the highest order
    // comes last.
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers.back(), own);
    EXPECT_EQ(eng::Canvas::RootCanvases().size(), 2u) << "still no root";
    eng::UiDriver::Tap("Canvas/Viewport/Copy");
    EXPECT_EQ(flying, 1);
    EXPECT_EQ(cover, 1);
    eng::DrawList list;
    eng::UiTree::Collect(list);
    const auto& commands = list.Commands();
    // Gives the place of the first command from the named object, or -1 if it draws nothing. Later
    // commands are drawn over earlier ones.
    const auto at = [&](const std::string& name) {
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (commands[i].source == name) return int(i);
        return -1;
    };
    ASSERT_GE(at("Copy"), 0);
    EXPECT_GT(at("Copy"), at("Sheet")) << "drawn over the higher root";
    EXPECT_EQ(list.From("Copy").size(), 1u) << "drawn once, as its own layer";

    // Below the cover's order it is under the cover again.
    own->SetSortingOrder(5);
    // Order 5 is below the cover's 10, so the cover gets this tap.
    eng::UiDriver::Tap("Canvas/Viewport/Copy");
    EXPECT_EQ(flying, 1);
    EXPECT_EQ(cover, 2);
    // A group above it that lets touches through lets them through the layer too.
    own->SetSortingOrder(20);
    group->SetBlocksRaycasts(false);
    eng::UiDriver::Tap("Canvas/Viewport/Copy");
    EXPECT_EQ(flying, 1);
    EXPECT_EQ(cover, 3);
}

TEST_F(UiTest, InactiveOrDisabledThingsTakeNoTaps) {
    int clicks = 0, beneath = 0;
    CountingButton("Beneath", canvasObject, {0, 0}, {300, 300}, beneath);
    eng::Button* b = CountingButton("Btn", canvasObject, {0, 0}, {100, 100}, clicks);
    b->Owner().SetActive(false);
    // The middle of the screen is tapped by position, because what matters is which widget the
    // point finds. An inactive object is out of the hit test, so the button beneath gets the tap.
    eng::UiDriver::TapAt({360, 640});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(beneath, 1);
    b->Owner().SetActive(true);
    b->SetEnabled(false);  // the image still catches the touch
    eng::UiDriver::TapAt({360, 640});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(beneath, 1);
}

// Records presses, as a hold-to-charge control would.
class Holder : public eng::Component, public eng::PointerTarget {
public:
    // Keeps the events in the order they arrive, so a test can check their sequence as well as
    // their number.
    std::vector<std::string> seen;
    bool WantsPress() const override { return true; }
    void OnPointerDown(const eng::PointerEvent&) override { seen.push_back("down"); }
    void OnPointerUp(const eng::PointerEvent&) override { seen.push_back("up"); }
    void OnClick(const eng::PointerEvent&) override { seen.push_back("click"); }
};

TEST_F(UiTest, PressAndHoldReachTheFirstHandlerUpTheTree) {
    auto* pad = Box("Pad", canvasObject, {0, 0}, {300, 300});
    auto* holder = pad->Owner().AddComp<Holder>();
    auto* knob = Box("Knob", &pad->Owner(), {0, 0}, {50, 50});  // a graphic with no handler
    (void)knob;
    // The knob is hit but handles nothing, so the press goes to its nearest ancestor that wants
    // one, the pad's holder.
    EXPECT_TRUE(eng::UiDriver::Press("Canvas/Pad/Knob"));
    EXPECT_EQ(holder->seen, std::vector<std::string>{"down"});
    eng::Loop::RunFrames(30);
    EXPECT_TRUE(eng::InputHub::AnyPointerDown());
    eng::UiDriver::Release("Canvas/Pad/Knob");
    // Holding for 30 frames adds no events. The release comes before the click, and both go to the
    // handler that took the press.
    EXPECT_EQ(holder->seen, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_FALSE(eng::InputHub::AnyPointerDown());
}

// Hides the whole input switch the moment a drag starts.
class SwitchOffOnDrag : public eng::Component, public eng::PointerTarget {
public:
    eng::SceneObject* eventSystem = nullptr;
    int drags = 0;
    bool WantsDrag() const override { return true; }
    // Input goes off from inside the hub's own dispatch, so the hub must cope with losing the
    // touch while it is still handling it.
    void OnBeginDrag(const eng::PointerEvent&) override { eventSystem->SetActive(false); }
    void OnDrag(const eng::PointerEvent&) override { ++drags; }
};

TEST_F(UiTest, HandlersMayHideOrDestroyWhatTheTouchIsOn) {
    // A button that destroys itself on release gets no click afterwards.
    int clicks = 0;
    eng::Button* b = CountingButton("Once", canvasObject, {0, 0}, {100, 100}, clicks);
    auto* holder = b->Owner().AddComp<Holder>();
    (void)holder;
    eng::UiDriver::Press("Canvas/Once");
    // The button is gone at once, between the press and the release, so the release must not reach
    // for it. b is not valid after this line.
    eng::SceneObject::DestroyNow(&b->Owner());
    eng::InputHub::PointerUp(0, {360, 640});
    EXPECT_EQ(clicks, 0);

    auto* pad = Box("Pad", canvasObject, {0, 0}, {300, 300});
    auto* sw = pad->Owner().AddComp<SwitchOffOnDrag>();
    sw->eventSystem = eventSystem;
    // The first of the four moves starts the drag and so turns input off. No OnDrag follows, and
    // the touch no longer counts as down.
    eng::UiDriver::DragAt({360, 640}, {360, 800}, 4);
    EXPECT_EQ(sw->drags, 0);  // input went off with the first move
    EXPECT_FALSE(eng::InputHub::AnyPointerDown());
}

TEST_F(UiTest, PressThatMovesAwayIsNoClick) {
    int clicks = 0;
    CountingButton("Btn", canvasObject, {0, 0}, {100, 100}, clicks);
    eng::InputHub::PointerDown(0, {360, 640});
    // The button's top edge is at 690, so this move leaves it. Coming back before the release does
    // not bring the click back.
    eng::InputHub::PointerMove(0, {360, 700});
    eng::InputHub::PointerUp(0, {360, 640});
    EXPECT_EQ(clicks, 0);
    // Released outside the button.
    eng::InputHub::PointerDown(0, {360, 640});
    // The finger lifts elsewhere without a move in between, so the release position itself has to
    // be checked.
    eng::InputHub::PointerUp(0, {100, 100});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, MultiTouchOffIgnoresASecondFinger) {
    int a = 0, b = 0;
    CountingButton("A", canvasObject, {-200, 0}, {100, 100}, a);
    CountingButton("B", canvasObject, {200, 0}, {100, 100}, b);
    eng::InputHub::SetMultiTouch(false);
    eng::InputHub::PointerDown(0, {160, 640});
    // The first finger is still down. With multi-touch off, this second press is ignored along
    // with its release, and the first finger's click goes through undisturbed.
    eng::InputHub::PointerDown(1, {560, 640});
    eng::InputHub::PointerUp(1, {560, 640});
    eng::InputHub::PointerUp(0, {160, 640});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    eng::InputHub::SetMultiTouch(true);
    eng::InputHub::PointerDown(0, {160, 640});
    eng::InputHub::PointerDown(1, {560, 640});
    eng::InputHub::PointerUp(1, {560, 640});
    eng::InputHub::PointerUp(0, {160, 640});
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(UiEventTest, ListenersAddRemoveReplace) {
    eng::UiEvent<int> ev;
    std::vector<std::pair<char, int>> calls;
    int first = ev.AddListener([&](int v) { calls.emplace_back('a', v); });
    // Declared ahead of the listener because the id is known only once AddListener returns. The
    // lambda captures it by reference and reads it when called.
    int selfRemoving = 0;
    selfRemoving = ev.AddListener([&](int v) {
        calls.emplace_back('b', v);
        ev.RemoveListener(selfRemoving);
    });
    // The second listener removes itself while the event is calling it. It still counts for this
    // call and is gone from the next one.
    ev.Invoke(1);
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 1}, {'a', 2}}));
    ev.RemoveListener(first);
    ev.RemoveListener(12345);  // unknown ids are ignored
    EXPECT_EQ(ev.ListenerCount(), 0);

    calls.clear();
    ev.AddListener([&](int v) { calls.emplace_back('o', v); });
    ev.ReplaceListeners([&](int v) { calls.emplace_back('n', v); });
    ev.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'n', 0}}));

    // A listener that removes all stops the later ones of the same call.
    calls.clear();
    ev.RemoveAllListeners();
    ev.AddListener([&](int v) {
        calls.emplace_back('x', v);
        ev.RemoveAllListeners();
    });
    ev.AddListener([&](int v) { calls.emplace_back('y', v); });
    ev.Invoke(0);
    // The second listener was registered when the call began, yet it is skipped, so a removal
    // takes effect within the running call.
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'x', 0}}));
}

TEST_F(UiTest, ToggleSetWithoutFiringAndByTap) {
    auto* rt = Box("Toggle", canvasObject, {0, 0}, {80, 80});
    auto* check = Box("Check", &rt->Owner(), {0, 0}, {40, 40});
    check->GetComp<eng::Image>()->SetRaycastTarget(false);
    auto* t = rt->Owner().AddComp<eng::Toggle>();
    t->SetCheckGraphic(check->GetComp<eng::Image>());
    std::vector<bool> seen;
    t->OnValueChanged().AddListener([&](bool on) { seen.push_back(on); });

    // The silent set changes the value and shows the check mark, but calls no listener.
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(check->GetComp<eng::Image>()->Enabled());
    EXPECT_TRUE(seen.empty());
    t->SetIsOn(true);  // no change, no call
    EXPECT_TRUE(seen.empty());
    eng::UiDriver::Tap("Canvas/Toggle");
    // The tap flips the toggle from on to off, and the single call carries the new value.
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_FALSE(check->GetComp<eng::Image>()->Enabled());
}

// A panel made from a template, as the game's pop-ups are: built before its
// components' creation steps run, then placed under the canvas.
TEST_F(UiTest, TemplatePanelKeepsItsLayoutAndTakesTaps) {
    eng::Templates::Register("UI/TipPanel", [](eng::SceneObject& root) {
        auto* rt = root.AddComp<eng::RectNode>();
        rt->Stretch();
        auto* dialog = eng::RectNode::Create("Dialog", &root);
        // The anchors and the pivot are both at the bottom middle, so the position gives the
        // dialog's lower edge: 100 above the bottom of the screen, centred at 360.
        dialog->SetAnchors({0.5f, 0}, {0.5f, 0});
        dialog->SetPivot({0.5f, 0});
        dialog->SetSizeDelta({400, 200});
        dialog->SetAnchoredPosition({0, 100});
        dialog->Owner().AddComp<eng::Image>()->SetNativeSize();  // no sprite: keeps its size
        auto* exit = eng::RectNode::Create("BtnExit", dialog);
        exit->SetSizeDelta({120, 60});
        exit->SetAnchoredPosition({-100, -50});
        exit->Owner().AddComp<eng::Image>();
        exit->Owner().AddComp<eng::Button>();
    });
    eng::SceneObject* panel = eng::Templates::Instantiate("UI/TipPanel", canvasObject);
    ASSERT_NE(panel, nullptr);
    eng::UiRect dialog =
        eng::UiDriver::Find("Canvas/TipPanel(Clone)/Dialog")->GetComp<eng::RectNode>()->WorldBox();
    EXPECT_NEAR(dialog.y, 100, 1e-3);
    EXPECT_NEAR(dialog.Center().x, 360, 1e-3);
    EXPECT_EQ(dialog.Size(), eng::Vec2(400, 200));

    int clicks = 0;
    // The listener is added to the button of this copy, after it has been placed under the canvas.
    panel->FindChild("Dialog/BtnExit")->GetComp<eng::Button>()->OnClickEvent().AddListener([&] { ++clicks; });
    // The dialog's centre is (360, 200), so the exit button's centre is at (260, 150) on the
    // screen.
    eng::UiDriver::Tap("Canvas/TipPanel(Clone)/Dialog/BtnExit");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(eng::UiDriver::HitObject("Canvas/TipPanel(Clone)/Dialog/BtnExit")->Name(), "BtnExit");
}

}  // namespace
