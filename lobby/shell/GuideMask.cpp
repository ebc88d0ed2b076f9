/*
 * Stages a tutorial step and draws the shade around its hole. Build creates the child objects,
 * Init finds them by path and publishes Self, and Play places them around the target and starts
 * the shrink. _targetArea is the hole itself: its bounds shape the mesh and its rectangle decides
 * which touches pass. While the hole shrinks, RefreshView notices the changed bounds each late
 * frame and marks the graphic dirty, which makes EmitDraw rebuild the mesh.
 */
#include "lobby/shell/GuideMask.h"

#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"

#include <fmt/format.h>

namespace {

constexpr eng::Color kShade{0, 0, 0, 0.72f};
constexpr float kShrinkSeconds = 0.25f;

// Switches the lobby's whole event system, and does nothing where there is no lobby controller.
void LobbyInput(bool on) {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->EventSystem) hub->EventSystem->SetActive(on);
}

eng::Image* Picture(const char* name, eng::SceneObject* parent, eng::Vec2 size, eng::Color colour) {
    eng::RectNode* rect = eng::RectNode::Create(name, parent);
    rect->SetSizeDelta(size);
    auto* image = rect->Owner().AddComp<eng::Image>();
    image->SetColor(colour);
    // These pictures are decoration; taking touches would let the hand or bubble cover the control
    // in the hole.
    image->SetRaycastTarget(false);
    return image;
}

// Compares squared lengths to spare a root: 1e-10 stands for a distance of 0.00001.
bool Same(eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace

GuideMask* GuideMask::Build(eng::SceneObject& mask) {
    auto* rect = mask.GetComp<eng::RectNode>();
    if (!rect) rect = mask.AddComp<eng::RectNode>();
    rect->Stretch();
    GuideMask* guide = mask.AddComp<GuideMask>();
    guide->SetColor(kShade);

    // Init and Play look these children up by path, so a name changed here must change there too.
    eng::RectNode::Create("TargetArea", &mask);
    eng::RectNode* click = eng::RectNode::Create("ClickMask", &mask);
    click->Stretch();
    // Fully transparent: it lies over the whole mask from Play until the shrink ends or Close
    // hides it.
    click->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0});

    // The holder is invisible and carries position and scale; the finger inside it carries the
    // rotation, so the three can be set apart.
    eng::Image* holder = Picture("tipClick", &mask, {160, 160}, {1, 1, 1, 0});
    eng::RectNode* hand = eng::RectNode::Create("UI_shouzhi", &holder->Owner());
    hand->Stretch();
    eng::Image* finger = Picture("shouzhi", &hand->Owner(), {140, 140}, eng::kWhite);
    finger->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/guide_hand", {140, 140}));
    // The finger tip sits on the target: the picture hangs below and right of it.
    finger->Rect().SetAnchoredPosition({40, -50});

    eng::Image* bubble = Picture("tipRoot", &mask, {620, 180}, {0.98f, 0.95f, 0.84f, 1});
    eng::RectNode* textRect = eng::RectNode::Create("Text_tip", &bubble->Owner());
    textRect->Stretch();
    // On a stretched rect the negative size is an inset: the text gets 580 by 156 inside the 620
    // by 180 bubble.
    textRect->SetSizeDelta({-40, -24});
    auto* text = textRect->Owner().AddComp<eng::Label>();
    text->SetRich(true);
    text->SetFontSize(36);
    text->SetWrap(true);
    text->SetColor({0.16f, 0.12f, 0.08f, 1});
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return guide;
}

void GuideMask::Init() {
    eng::SceneObject& self = Owner();
    const auto rectOf = [&self](const char* path) {
        eng::SceneObject* o = self.FindChild(path);
        return o ? o->GetComp<eng::RectNode>() : nullptr;
    };
    const auto imageOf = [&self](const char* path) {
        eng::SceneObject* o = self.FindChild(path);
        return o ? o->GetComp<eng::Image>() : nullptr;
    };
    _targetArea = rectOf("TargetArea");
    _clickMask = rectOf("ClickMask");
    tipClick = imageOf("tipClick");
    tipRoot = imageOf("tipRoot");
    eng::SceneObject* text = self.FindChild("tipRoot/Text_tip");
    text_Tip = text ? text->GetComp<eng::Label>() : nullptr;
    // A missing child is logged but does not stop the setup, which is why the other methods test
    // each reference before use. The text is left out of this check because Play looks for it
    // again.
    if (!_targetArea || !_clickMask || !tipClick || !tipRoot)
        GameDebug::LogError("tutorial mask: a child is missing under " + self.Name());
    // Must come before Close, which returns at once while Self is empty.
    Self = this;
    Close();
}

void GuideMask::OnFirstFrame() {
    // Init ends by closing the mask, so repeating it after an earlier Init could hide a step
    // already on show.
    if (!Self) Init();
}

void GuideMask::Close() {
    if (!Self) return;
    if (tipClick) tipClick->Owner().SetActive(false);
    if (tipRoot) tipRoot->Owner().SetActive(false);
    Owner().SetActive(false);
    if (_clickMask) _clickMask->Owner().SetActive(false);
    if (_targetArea) {
        // A shrink still running would undo the full size.
        eng::Tweens::StopOf(_targetArea.Get());
        // Back to the full size of the parent, so that the next shrink starts from the whole
        // screen.
        const eng::RectNode* parent = Rect().ParentRect();
        _targetArea->SetSizeDelta(parent ? parent->Size() : Rect().Size());
    }
}

bool GuideMask::LocalPointOf(eng::Vec3 world, eng::Vec2& local) const {
    // Lobby canvases are screen overlays: no camera between world and screen.
    const eng::Vec2 screen = eng::RectNode::WorldToScreenPoint(nullptr, world);
    return eng::RectNode::ScreenPointToLocalPoint(Rect(), screen, nullptr, local);
}

// Ends a step that cannot be shown. Play has already switched the lobby input off, so it is
// switched on again here; otherwise the lobby would stay deaf to touches.
void GuideMask::Drop(const std::string& why) {
    GameDebug::LogError("tutorial step dropped: " + why);
    Close();
    LobbyInput(true);
}

void GuideMask::ShrinkHoleOnto(const eng::RectNode& target, bool inputOnAtEnd) {
    // Two shrinks running together would both write the size.
    eng::Tweens::StopOf(_targetArea.Get());
    const eng::Ref<GuideMask> self(this);
    eng::UiTweens::Resize(*_targetArea, target.Size(), kShrinkSeconds)->WhenDone([self, inputOnAtEnd] {
        // Done before the mask is tested, so the input comes back even if the mask is gone when
        // the tween ends.
        if (inputOnAtEnd) LobbyInput(true);
        if (self && self->_clickMask) self->_clickMask->Owner().SetActive(false);
    });
}

void GuideMask::Play(const GuideData& step) {
    // Input stays off until the shrink ends. Each early return below therefore goes through Drop,
    // and a new one must do the same.
    LobbyInput(false);
    if (_clickMask) _clickMask->Owner().SetActive(true);
    Owner().SetActive(true);
    if (tipClick) tipClick->Owner().SetActive(true);
    if (tipRoot) tipRoot->Owner().SetActive(step.OpenTip);
    if (!text_Tip) {
        eng::SceneObject* text = Owner().FindChild("tipRoot/Text_tip");
        text_Tip = text ? text->GetComp<eng::Label>() : nullptr;
    }
    if (text_Tip) text_Tip->SetText(MultilingualManager::GetValue(step.TipLanguageID));
    GameDebug::LogShowy("targetTraPath : " + step.targetTraPath);

    eng::SceneObject* found = step.targetTraPath.empty() ? nullptr : eng::SceneObject::Find(step.targetTraPath);
    // The child replaces the object found by the path, so both the position and the size come from
    // the child.
    if (found && step.IsGetChlid) found = found->Child(step.ChlidIndex);
    eng::RectNode* target = found ? found->GetComp<eng::RectNode>() : nullptr;
    if (!target) return Drop("no target at " + step.targetTraPath);
    const eng::Vec3 at = target->GetTransform().Position();
    eng::Log::Debug(fmt::format("({}, {}, {})_{}", at.x, at.y, at.z, found->Name()));

    eng::Vec2 point;
    if (!LocalPointOf(at, point)) return Drop("the target is off the mask");
    // The offsets count from the target's position in mask space: a point of (100, -300) with an
    // offset of (0, 200) puts the bubble at (100, -100).
    if (tipRoot) tipRoot->Rect().SetAnchoredPosition(point + step.tipRootOffset);
    if (tipClick) {
        eng::Transform& hand = tipClick->GetTransform();
        tipClick->Rect().SetAnchoredPosition(point + step.tipClickOffset);
        hand.SetLocalScale({step.tipClickScale, step.tipClickScale, step.tipClickScale});
        // A flat UI turns about z only.
        if (eng::SceneObject* finger = tipClick->Owner().FindChild("UI_shouzhi/shouzhi"))
            finger->GetTransform().SetLocalEulerZ(step.tipClickRotation.z);
    }
    // ShrinkHoleOnto dereferences the hole without a test of its own, so this check has to precede
    // it.
    if (!_targetArea) return Drop("no hole");
    ShrinkHoleOnto(*target, true);
    // Anchored at the mask's centre, where its local origin lies.
    _targetArea->SetAnchoredPosition(point + step.MaskOffset);
    // The hole jumps to its place at once and only its size is animated. The layout is applied
    // before RefreshView measures the bounds.
    _targetArea->ApplyTree();
    _target = _targetArea;
    RefreshView();
}

void GuideMask::Play(eng::RectNode& target) {
    Owner().SetActive(true);
    if (_clickMask) _clickMask->Owner().SetActive(true);
    eng::Vec2 point;
    // Input was not switched off in this overload, so a failure needs only Close, and the shrink
    // is told not to switch it on.
    if (!_targetArea || !LocalPointOf(target.GetTransform().Position(), point)) {
        Close();
        return;
    }
    ShrinkHoleOnto(target, false);
    _targetArea->SetAnchoredPosition(point);
    _targetArea->ApplyTree();
    _target = _targetArea;
    RefreshView();
}

void GuideMask::OnLateFrame() { RefreshView(); }

void GuideMask::RefreshView() {
    // With no active target both corners stay at the origin, so the hole closes to a point and the
    // shade covers everything.
    eng::Vec2 lo{0, 0}, hi{0, 0};
    if (_target && _target->Owner().ActiveSelf()) {
        const eng::UiRect bounds = _target->BoundsRelativeTo(GetTransform());
        lo = bounds.Min();
        hi = bounds.Max();
    }
    // An unchanged hole leaves the graphic clean, so a resting mask does not rebuild its mesh each
    // frame.
    if (Same(lo, _targetMin) && Same(hi, _targetMax)) return;
    _targetMin = lo;
    _targetMax = hi;
    SetDirty();
}

void GuideMask::BuildMesh(eng::UiMesh& mesh) const {
    const eng::Vec2 size = Rect().Size();
    const float w = size.x * 0.5f, h = size.y * 0.5f;
    const auto colour = eng::ToColor32(GetColor());
    // Outer and hole corners in mask space, centred on the origin: a mask 1000 wide runs from -500
    // to 500. The triangle table relies on this order, with 0, 3, 5 and 7 outside and 1, 2, 4 and
    // 6 on the hole.
    const eng::Vec2 corners[8] = {{-w, -h},
                                  {_targetMin.x, _targetMin.y},
                                  {_targetMax.x, _targetMin.y},
                                  {w, -h},
                                  {_targetMax.x, _targetMax.y},
                                  {w, h},
                                  {_targetMin.x, _targetMax.y},
                                  {-w, h}};
    const auto base = std::uint32_t(mesh.vertices.size());
    for (const eng::Vec2& c : corners) mesh.AddVertex({c.x, c.y, 0}, colour, {0, 0});
    // Two triangles for each side of the frame, in the order bottom, right, top, left; nothing
    // covers the hole itself. The base offset keeps the indexes right when the mesh already holds
    // vertices.
    constexpr std::uint32_t kTriangles[8][3] = {{0, 1, 2}, {2, 3, 0}, {3, 2, 4}, {4, 5, 3},
                                                {6, 7, 5}, {5, 4, 6}, {7, 6, 1}, {1, 0, 7}};
    for (const auto& t : kTriangles) mesh.AddTriangle(base + t[0], base + t[1], base + t[2]);
}

void GuideMask::EmitDraw(eng::DrawList& list, float alpha, const eng::UiClip* clip) const {
    const eng::Vec2 size = Rect().Size();
    // The starting size of -1 by -1 forces a build on the first draw. Alpha is passed at emission
    // and is not part of the test, so fading needs no rebuild.
    if (meshVersion_ != Version() || size != meshSize_) {
        mesh_.Clear();
        BuildMesh(mesh_);
        meshVersion_ = Version();
        meshSize_ = size;
    }
    EmitMesh(list, mesh_, alpha, clip, nullptr);
}

bool GuideMask::IsHitValid(eng::Vec2 screen, const eng::Camera* camera) const {
    // False inside the hole lets the touch fall through. Without a hole rect the mask claims every
    // point.
    return !_targetArea || !eng::RectNode::ContainsScreenPoint(*_targetArea, screen, camera);
}
