/*
 * Registers the startup scenes and builds their contents in code. Small helpers place a box, an
 * image, a label or a button under a parent, and the scene builders call them and then set what
 * differs. The first scene's builder also fills Login's public references, so the layout here and
 * those fields must change together. Widgets needed only later are created up front but left
 * inactive or fully transparent, ready for Login to reveal.
 */
#include "server/startup/StartupScenes.h"

#include "core/services/AndroidAPI.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/GuideManager.h"
#include "server/startup/LoadingScenes.h"
#include "server/startup/Login.h"
#include "server/startup/LogoFxs.h"

namespace {

// Shared palette, with channels from 0 to 1 and full alpha; a node that must start invisible
// therefore needs its alpha cleared after its colour is set.
constexpr eng::Color kNight{0.08f, 0.09f, 0.16f, 1};
constexpr eng::Color kDusk{0.20f, 0.16f, 0.32f, 1};
constexpr eng::Color kPaper{0.96f, 0.95f, 0.92f, 1};
constexpr eng::Color kGold{1.0f, 0.84f, 0.35f, 1};

// The input hub sits on an object of its own, not under the canvas. Each builder calls this once,
// so a scene gets a single canvas and a single hub.
eng::SceneObject* MakeCanvas() {
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComp<eng::Canvas>();
    eng::SceneObject::Create("EventSystem")->AddComp<eng::InputHub>();
    return canvas;
}

// Returns the rect node, not the scene object, so callers go through Owner() to add components or
// to parent children. The centre is relative to the parent, so moving a parent carries its
// children along.
eng::RectNode* Box(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size) {
    eng::RectNode* rt = eng::RectNode::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
}

eng::Image* FullImage(const char* name, eng::SceneObject* parent, eng::Color color) {
    eng::RectNode* rt = eng::RectNode::Create(name, parent);
    rt->Stretch();
    auto* image = rt->Owner().AddComp<eng::Image>();
    image->SetColor(color);
    return image;
}

eng::Label* Text(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size, int fontSize,
                 eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter) {
    auto* label = Box(name, parent, centre, size)->Owner().AddComp<eng::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(anchor);
    // Labels stay out of hit testing; otherwise the caption in TextButton, which is as large as
    // its button, could take the press meant for the button.
    label->SetRaycastTarget(false);
    return label;
}

// The image gives the button its visible face; the caption is a child, so hiding the button's
// object hides both.
eng::Button* TextButton(const char* name, eng::SceneObject* parent, eng::Vec2 centre, const char* text,
                        eng::Color color) {
    eng::RectNode* rt = Box(name, parent, centre, {240, 90});
    rt->Owner().AddComp<eng::Image>()->SetColor(color);
    auto* button = rt->Owner().AddComp<eng::Button>();
    auto* label = Text("Text", &rt->Owner(), {0, 0}, {240, 90}, 34);
    label->SetText(text);
    label->SetColor(eng::kBlack);
    return button;
}

// The update tip: description, version, reward row, Go and Close, and the
// small notice that Go flashes.
void BuildUpdateTip(Login& login, eng::SceneObject* canvas) {
    eng::RectNode* tip = eng::RectNode::Create("UpdateTip", canvas);
    tip->Stretch();
    tip->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.6f});
    // The rows below are offsets from the dialog's centre, which spans -320 to 320 in height.
    // Title covers 230 to 290, version 175 to 225, description -30 to 170, reward -150 to -30 and
    // the buttons -285 to -195, so a taller row needs its neighbours moved.
    eng::RectNode* dialog = Box("Dialog", &tip->Owner(), {0, 0}, {600, 640});
    dialog->Owner().AddComp<eng::Image>()->SetColor(kPaper);
    auto* title = Text("Title", &dialog->Owner(), {0, 260}, {560, 60}, 40);
    title->SetText("New version");
    title->SetColor(eng::kBlack);
    login.tex_Version = Text("Version", &dialog->Owner(), {0, 200}, {560, 50}, 30);
    login.tex_Version->SetColor({0.3f, 0.3f, 0.3f, 1});
    login.tex_TipInfo = Text("TipInfo", &dialog->Owner(), {0, 70}, {520, 200}, 28, eng::TextAnchor::UpperLeft);
    login.tex_TipInfo->SetColor(eng::kBlack);
    eng::RectNode* reward = Box("Reward", &dialog->Owner(), {0, -90}, {520, 120});
    // The row starts empty; the layout spaces whatever is later put under trans_Reward.
    auto* row = reward->Owner().AddComp<eng::HorizontalLayout>();
    row->SetSpacing(12);
    login.trans_Reward = &reward->Owner();
    login.btn_Go = TextButton("BtnGo", &dialog->Owner(), {-140, -240}, "Update", kGold);
    login.btn_Close = TextButton("BtnClose", &dialog->Owner(), {140, -240}, "Close", {0.75f, 0.75f, 0.75f, 1});
    // A child of the tip rather than of the dialog, placed below it: its top edge is at -375, the
    // dialog's bottom at -320. Being inactive itself, it stays hidden when the tip opens until it
    // is activated too.
    eng::RectNode* notice = Box("GoTip", &tip->Owner(), {0, -420}, {560, 90});
    notice->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.85f});
    Text("Text", &notice->Owner(), {0, 0}, {540, 90}, 28)->SetText("Please update the game from your app store");
    notice->Owner().SetActive(false);
    login.obj_UpdateGoTip = &notice->Owner();
    login.obj_UpdateTip = &tip->Owner();
    tip->Owner().SetActive(false);
}

}  // namespace

// The lobby and game placeholders step aside for scenes already registered under those names, so
// real ones must be registered before this call to be kept. The first and loading scenes are
// registered unconditionally.
void StartupScenes::Register() {
    eng::Scenes::Register(kFirstScene, 0, BuildFirstScene);
    if (!eng::Scenes::Has(kLobby)) eng::Scenes::Register(kLobby, 1, [](eng::Scene&) { BuildPlaceholder(kLobby); });
    eng::Scenes::Register(kLoading, 2, BuildLoading);
    if (!eng::Scenes::Has(kGame))
        eng::Scenes::Register(kGame, kGameBuildIndex, [](eng::Scene&) { BuildPlaceholder(kGame); });
}

void StartupScenes::BuildFirstScene(eng::Scene&) {
    // The channel SDK answers this object; it survives the scene, so a second
    // start in one run keeps the first.
    if (!AndroidAPI::Instance) eng::SceneObject::Create(AndroidAPI::kObjectName)->AddComp<AndroidAPI>();
    // The tutorials too, one manager a run: a new player's first battle starts from here.
    if (!GuideManager::Self) eng::SceneObject::Create("GuideManager")->AddComp<GuideManager>();
    eng::SceneObject* canvas = MakeCanvas();
    // Login starts on its first frame, when every reference below is in place.
    Login* login = canvas->AddComp<Login>();

    // FullImage applies a colour with alpha 1, so the alpha is cleared afterwards; in the reverse
    // order the backdrop would be visible from the start.
    eng::Image* bg = FullImage("bg", canvas, kNight);
    bg->SetAlpha(0);
    eng::Image* bg1 = eng::RectNode::Create("bg1", canvas)->Owner().AddComp<eng::Image>();
    // Anchors tie the band to the bottom 45% of the canvas, and the zero size delta adds nothing
    // to that: a canvas 1000 units high gives a band of 450.
    bg1->Rect().SetAnchors({0, 0}, {1, 0.45f});
    bg1->Rect().SetSizeDelta({0, 0});
    bg1->SetColor(kDusk);
    bg1->SetAlpha(0);
    eng::Image* gameLogo = Box("gameLogo", canvas, {0, 330}, {520, 260})->Owner().AddComp<eng::Image>();
    gameLogo->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/gameLogo", {520, 260}));
    gameLogo->SetAlpha(0);

    login->image = FullImage("image", canvas, kPaper);
    eng::Image* logo = Box("Logo", &login->image->Owner(), {0, 80}, {360, 360})->Owner().AddComp<eng::Image>();
    logo->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/Logo", {360, 360}));
    logo->SetAlpha(0);
    // The jingle and its sound source share the logo's object; without the assignment below, Play
    // would return without a sound.
    auto* jingle = logo->Owner().AddComp<LogoFxs>();
    jingle->audioSource = logo->Owner().AddComp<eng::SoundSource>();

    eng::RectNode* health = Box("HealthTips", canvas, {0, -560}, {680, 120});
    Text("Text", &health->Owner(), {0, 0}, {680, 120}, 20)
        ->SetText(
            "Play in moderation and take breaks. Excessive play harms your health.\n"
            "Protect yourself against fraud; arrange your time sensibly.");
    // The label is the only child of the health box at this point, hence index 0; adding another
    // child before it would break this lookup.
    health->Owner().Child(0)->GetComp<eng::Label>()->SetColor({0.45f, 0.45f, 0.5f, 1});
    health->Owner().SetActive(false);
    login->trans_HealthTips = &health->Owner();

    login->tex_ShowVersion = Text("Version", canvas, {260, -620}, {160, 40}, 22, eng::TextAnchor::MiddleRight);
    login->tex_ShowVersion->SetColor({0.45f, 0.45f, 0.5f, 1});

    eng::RectNode* barBg = Box("BarBg", canvas, {0, -420}, {560, 36});
    login->imageBarBg = barBg->Owner().AddComp<eng::Image>();
    login->imageBarBg->SetColor({0.15f, 0.15f, 0.2f, 1});
    eng::RectNode* bar = eng::RectNode::Create("Bar", barBg);
    bar->Stretch();
    login->imageBar = bar->Owner().AddComp<eng::Image>();
    login->imageBar->SetColor(kGold);
    // The fill amount drives how much of a Filled image is drawn; starting at 0 leaves the bar
    // empty until Login's FillBar raises it.
    login->imageBar->SetType(eng::ImageType::Filled);
    login->imageBar->SetFillAmount(0);
    login->textBar = Text("BarText", &barBg->Owner(), {0, 0}, {560, 36}, 24);
    // Bar and text are children of the background, so this one switch hides all three.
    barBg->Owner().SetActive(false);

    BuildUpdateTip(*login, canvas);

    eng::RectNode* error = eng::RectNode::Create("LoadError", canvas);
    error->Stretch();
    error->Owner().AddComp<eng::Image>()->SetColor({0.25f, 0.05f, 0.05f, 1});
    login->tex_LoadError = Text("Text", &error->Owner(), {0, 0}, {640, 500}, 34);
    login->btn_LoadRetry = TextButton("BtnRetry", &error->Owner(), {0, -340}, "Retry", kGold);
    // Switched off separately from its screen: activating obj_LoadError alone shows the message
    // without Retry, which needs its own activation.
    login->btn_LoadRetry->Owner().SetActive(false);
    error->Owner().SetActive(false);
    login->obj_LoadError = &error->Owner();
}

void StartupScenes::BuildLoading(eng::Scene&) {
    eng::SceneObject* canvas = MakeCanvas();
    FullImage("bg", canvas, kNight);
    Text("Text", canvas, {0, 0}, {600, 80}, 40)->SetText("Loading...");
    eng::SceneObject::Create("Loading")->AddComp<LoadingScenes>();
}

// Stands in for the lobby or the game with just a title; the name decides both the backdrop and
// whether a way back to the lobby is offered, since the lobby itself needs none.
void StartupScenes::BuildPlaceholder(const std::string& name) {
    eng::SceneObject* canvas = MakeCanvas();
    FullImage("bg", canvas, name == kLobby ? kDusk : kNight);
    Text("Title", canvas, {0, 200}, {600, 100}, 64)->SetText(name);
    if (name != kLobby) {
        eng::Button* back = TextButton("BtnLobby", canvas, {0, -200}, "Lobby", kGold);
        back->OnClickEvent().AddListener([] { eng::Scenes::Load(kLobby); });
    }
}
