/*
 * Builds the lobby's object tree in code and wires it into the hub. Build creates the canvas, the
 * input and sound objects and the hub, then the views, bars, panels and overlays from back to
 * front. View and Laid let a screen lay itself out under a named object and hide it afterwards;
 * they differ in what they return, the component or the object. The hub's StartUp has to come
 * last, because it uses the sprites, the views, the loading panel and GuideMask.
 */
#include "lobby/activities/ChallengePanel.h"
#include "lobby/activities/ChallengeView.h"
#include "lobby/activities/DailyRewardPanel.h"
#include "lobby/activities/EliteLevelInfoPanel.h"
#include "lobby/activities/EliteView.h"
#include "lobby/activities/MailPanel.h"
#include "lobby/activities/MissionPanel.h"
#include "lobby/activities/NoviceTaskPanel.h"
#include "lobby/activities/PatrolPanel.h"
#include "lobby/activities/QuickPatrolPanel.h"
#include "lobby/gear/BaseView.h"
#include "lobby/gear/CharAdsFreePanel.h"
#include "lobby/gear/LayoutTreasureView.h"
#include "lobby/gear/MuseumView.h"
#include "lobby/gear/DemotionPanel.h"
#include "lobby/activities/RookiePanel.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/MainTalentView.h"
#include "lobby/gear/TalentView.h"

#include "core/services/SoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/AniSyntheticView.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/EquipSyntheticView.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/RoleMapView.h"
#include "lobby/gear/RoleSyntheticView.h"
#include "lobby/gear/RoleView.h"
#include "lobby/shell/ChangeNamePanel.h"
#include "lobby/shell/ChapterPanel.h"
#include "lobby/shell/CharShowPanel.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GameScorePanel.h"
#include "lobby/shell/GuideMask.h"
#include "lobby/shell/LevelUpPanel.h"
#include "lobby/shell/LoadingInterludePanel.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyCanvas.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/OpenBoxPanel.h"
#include "lobby/shell/OpenOneOfFivePanel.h"
#include "lobby/shell/PlaceholderScreen.h"
#include "lobby/shell/PlayerInfoPanel.h"
#include "lobby/shell/ReconnectionGamePanel.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shell/SettingPanel.h"
#include "lobby/shell/TipItemFrame.h"
#include "lobby/shell/TipRwardFrame.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UIFX_ItemFlock.h"
#include "lobby/shell/UnLockTipPanel.h"
#include "lobby/shell/UnLockTreasurePanel.h"
#include "lobby/shop/BuyTipPanel.h"
#include "lobby/shop/CardPoolShowPanel.h"
#include "lobby/shop/DailyDealView.h"
#include "lobby/shop/FirstPurchasePanel.h"
#include "lobby/shop/GrowthFundView.h"
#include "lobby/shop/MonthlyCardsView.h"
#include "lobby/shop/PopUpGiftBagPanel.h"
#include "lobby/shop/RewardExChangePanel.h"
#include "lobby/shop/ShopView.h"

#include <string>
#include <vector>

namespace {

constexpr eng::Color kBackdrop{0.2f, 0.16f, 0.32f, 1};
constexpr eng::Color kTip{0, 0, 0, 0.85f};

// Returns the object, not its rect. With `stretch` the rect fills the parent; the two bars pass
// false, so theirs is left as Create made it.
eng::SceneObject* Node(const char* name, eng::SceneObject* parent, bool stretch = true) {
    eng::RectNode* rect = eng::RectNode::Create(name, parent);
    if (stretch) rect->Stretch();
    return &rect->Owner();
}

eng::SceneObject* PlaceholderView(const char* name, eng::SceneObject* canvas, const char* titleKey) {
    eng::SceneObject* view = Node(name, canvas);
    PlaceholderScreen::Build(*view, titleKey, true);
    view->SetActive(false);
    return view;
}

// The view is hidden only after T::Build, so its layout runs on an active object. The component is
// returned so that the hub can keep a typed reference to it.
template <class T>
T* View(const char* name, eng::SceneObject* canvas) {
    eng::SceneObject* view = Node(name, canvas);
    T* behaviour = T::Build(*view);
    view->SetActive(false);
    return behaviour;
}

// A hidden panel: a placeholder screen with a title key, or a plain object
// (null key) for the panels other screens lay out.
eng::SceneObject* Panel(const char* name, eng::SceneObject* canvas, const char* titleKey) {
    eng::SceneObject* panel = Node(name, canvas);
    if (titleKey) PlaceholderScreen::Build(*panel, titleKey, false);
    panel->SetActive(false);
    return panel;
}

// A hidden panel laid out by its own screen.
template <class T>
eng::SceneObject* Laid(const char* name, eng::SceneObject* canvas) {
    eng::SceneObject* panel = Node(name, canvas);
    // Build's result is dropped, since the hub holds these screens as plain objects and looks the
    // component up with GetComp where it needs one, as OpenView does for the reward tooltip.
    T::Build(*panel);
    panel->SetActive(false);
    return panel;
}

// Six sprite arrays: quality cell backgrounds, slot icons, slot icon
// backgrounds, quality dots, quality locks, blueprints.
void LoadSprites(LobbyUIController& hub) {
    // Both ends are included and the array index is i - from: the blueprint row from 2 to 6 gives
    // five sprites, with slot 2 at index 0.
    auto row = [](const char* pattern, int from, int to) {
        UIConst::Sprites sprites;
        for (int i = from; i <= to; ++i) {
            std::string path = pattern;
            // Replaces the first "{}" only. A pattern has to contain one: otherwise find returns
            // npos and replace throws std::out_of_range.
            path.replace(path.find("{}"), 2, std::to_string(i));
            // Each path adds exactly one entry, so a picture that cannot be loaded does not shift
            // the indices behind it.
            sprites.push_back(eng::Sprite::LoadOrPlaceholder(path, {120, 120}));
        }
        return sprites;
    };
    // Twelve cell backgrounds stand against six dots and six locks, so an index that is good for
    // this array may be out of range for the others.
    hub.spriteQualityBg = row("Sprite/quality_bg_{}", 0, 11);
    hub.spriteEquipTypeIcon = row("Sprite/equip_type_{}", 0, 5);
    hub.spriteEquipTypeIconBg = row("Sprite/equip_type_bg_{}", 0, 5);
    hub.QualityDot = row("Sprite/quality_dot_{}", 0, 5);
    hub.QualityLock = row("Sprite/quality_lock_{}", 0, 5);
    hub.Drawings = row("Sprite/bp{}", 2, 6);  // slots 2 to 6
    hub.LOCK_material = std::make_shared<eng::Material>();
    hub.LOCK_material->SetGreyscale(true);
    // A locked level's icon on the map: grey and dimmed.
    hub.MASK_material = std::make_shared<eng::Material>("Mask", eng::Color{0.55f, 0.55f, 0.55f, 1});
    hub.MASK_material->SetGreyscale(true);
}

void BuildLoadingPanel(LobbyUIController& hub, eng::SceneObject* canvas) {
    eng::SceneObject* overlay = Node("LoadingPanel", canvas);
    overlay->AddComp<eng::Image>()->SetColor({0, 0, 0, 0.35f});
    // The spinner has to be the overlay's first child, because LoadingPanel::OpenPanel switches
    // Child(0) on or off.
    eng::RectNode* spinner = eng::RectNode::Create("Fx", overlay);
    spinner->SetSizeDelta({160, 160});
    auto* spin = spinner->Owner().AddComp<eng::Image>();
    spin->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/loading", {160, 160}));
    spin->SetRaycastTarget(false);
    // StartUp opens the overlay through this reference and logs an error when it is empty.
    hub.LoadingPanel = overlay->AddComp<LoadingPanel>();
    overlay->SetActive(false);
}

void BuildTip(LobbyUIController& hub, eng::SceneObject* canvas) {
    eng::RectNode* tip = eng::RectNode::Create("SystemLockTip", canvas);
    tip->SetSizeDelta({900, 120});
    tip->SetAnchoredPosition({0, -400});
    auto* bg = tip->Owner().AddComp<eng::Image>();
    bg->SetColor(kTip);
    // Neither the bubble nor its text catches taps, so a tip does not block a button that lies
    // under it.
    bg->SetRaycastTarget(false);
    // ShowTip looks for the label on the bubble's Child(0), so the text must stay the first child.
    eng::RectNode* textRect = eng::RectNode::Create("Text", tip);
    textRect->Stretch();
    auto* text = textRect->Owner().AddComp<eng::Label>();
    text->SetFontSize(40);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetWrap(true);
    text->SetRaycastTarget(false);
    hub.SystemLockTip = &tip->Owner();
    tip->Owner().SetActive(false);
}

}  // namespace

void LobbyCanvas::Register() { eng::Scenes::Register(kName, kBuildIndex, Build); }

void LobbyCanvas::Build(eng::Scene&) {
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComp<eng::Canvas>()->SetReferenceResolution({kReferenceWidth, kReferenceHeight});
    // Input is an object of its own beside the canvas, so LoadingPanel can switch touches off
    // without hiding any screen.
    eng::SceneObject* input = eng::SceneObject::Create("EventSystem");
    input->AddComp<eng::InputHub>();
    // Track 2 is the lobby's.
    eng::SceneObject::Create("SoundManager")
        ->AddComp<SoundManager>(std::vector<std::string>{"", "", "Sounds/bgm_lobby"});
    // The cell kinds are registered before any screen is laid out, and so before StartUp adds hero
    // and equipment cells.
    RwardItem::Register();
    EquipItem::Register();
    RoleItem::Register();

    // The hub's references are still empty at this point, so work that needs the screens has to
    // wait for StartUp.
    LobbyUIController* hub = eng::SceneObject::Create("LobbyUIController")->AddComp<LobbyUIController>();
    hub->canvas = canvas;
    hub->EventSystem = input;
    // The first child of the canvas lies behind everything added after it.
    Node("Bg", canvas)->AddComp<eng::Image>()->SetColor(kBackdrop);

    hub->LobbyView = View<LobbyView>("LobbyView", canvas);
    // The hub keeps some views as components and others as plain objects, hence Owner() on part of
    // these lines. ViewsInToggleOrder accepts both kinds.
    hub->ShopView = &View<::ShopView>("ShopView", canvas)->Owner();
    hub->EquipView = View<EquipView>("EquipView", canvas);
    hub->RoleView = View<RoleView>("RoleView", canvas);
    // Laid serves for a view just as well when the hub wants only the object; it starts hidden
    // like the others.
    hub->TalentView = Laid<::TalentView>("TalentView", canvas);
    hub->MainTalentView = Laid<::MainTalentView>("MainTalentView", canvas);
    hub->EquipSyntheticView = &View<::EquipSyntheticView>("EquipSyntheticView", canvas)->Owner();
    hub->RoleSyntheticView = &View<::RoleSyntheticView>("RoleSyntheticView", canvas)->Owner();
    hub->AniSyntheticView = &View<::AniSyntheticView>("AniSyntheticView", canvas)->Owner();
    hub->GrowthFundView = View<GrowthFundView>("GrowthFundView", canvas);
    hub->ChallengeView = &View<::ChallengeView>("ChallengeView", canvas)->Owner();
    hub->EliteView = &View<::EliteView>("EliteView", canvas)->Owner();
    hub->BaseView = &View<::BaseView>("BaseView", canvas)->Owner();
    hub->MuseumView = &View<::MuseumView>("MuseumView", canvas)->Owner();
    hub->LayoutTreasureView = &View<::LayoutTreasureView>("LayoutTreasureView", canvas)->Owner();
    hub->MonthlyCardsView = &View<::MonthlyCardsView>("MonthlyCardsView", canvas)->Owner();
    hub->DailyDealView = &View<::DailyDealView>("DailyDealView", canvas)->Owner();
    hub->RoleMapView = View<RoleMapView>("RoleMapView", canvas);

    // The bars are not hidden here, and OpenView toggles only the views, so they stay as they are
    // while the player moves between screens.
    hub->TopInfos = TopInfo::Build(*Node("TopInfos", canvas, false));
    hub->DownBtns = DownBtns::Build(*Node("DownBtns", canvas, false));

    // Null: laid out by the screen that owns the panel (reward, chest, level-up, purchase, tooltips).
    hub->EquipInfoPanel = Laid<::EquipInfoPanel>("EquipInfoPanel", canvas);
    hub->RoleInfoPanel = Laid<::RoleInfoPanel>("RoleInfoPanel", canvas);
    hub->ChapterPanel = Laid<::ChapterPanel>("ChapterPanel", canvas);
    // Later siblings are drawn over earlier ones, so the order of these calls also decides which
    // of two open panels lies on top.
    hub->OpenBoxPanel = Laid<::OpenBoxPanel>("OpenBoxPanel", canvas);
    hub->PatrolPanel = Laid<::PatrolPanel>("PatrolPanel", canvas);
    hub->QuickPatrolPanel = Laid<::QuickPatrolPanel>("QuickPatrolPanel", canvas);
    hub->RewardOnLobbyPanel = Laid<::RewardOnLobbyPanel>("RewardOnLobbyPanel", canvas);
    hub->BuyTipPanel = Laid<::BuyTipPanel>("BuyTipPanel", canvas);
    hub->DemotionPanel = Laid<::DemotionPanel>("DemotionPanel", canvas);
    hub->DailyRewardPanel = Laid<::DailyRewardPanel>("DailyRewardPanel", canvas);
    hub->MissionPanel = Laid<::MissionPanel>("MissionPanel", canvas);
    hub->SettingPanel = Laid<::SettingPanel>("SettingPanel", canvas);
    hub->ChallengePanel = Laid<::ChallengePanel>("ChallengePanel", canvas);
    hub->LevelUpPanel = Laid<::LevelUpPanel>("LevelUpPanel", canvas);
    hub->UnLockTipPanel = Laid<::UnLockTipPanel>("UnLockTipPanel", canvas);
    hub->MailPanel = Laid<::MailPanel>("MailPanel", canvas);
    hub->MailInfoPanel = Laid<::MailInfoPanel>("MailInfoPanel", canvas);
    hub->OpenOneOfFivePanel = Laid<::OpenOneOfFivePanel>("OpenOneOfFivePanel", canvas);
    hub->EliteLevelInfoPanel = Laid<::EliteLevelInfoPanel>("EliteLevelInfoPanel", canvas);
    // The loading overlay covers the panels created before it and lies under those created after
    // it.
    BuildLoadingPanel(*hub, canvas);
    hub->GameScorePanel = Laid<::GameScorePanel>("GameScorePanel", canvas);
    hub->ReconnectionGamePanel = Laid<::ReconnectionGamePanel>("ReconnectionGamePanel", canvas);
    hub->RookiePanel = Laid<::RookiePanel>("RookiePanel", canvas);
    hub->NoviceTaskPanel = Laid<::NoviceTaskPanel>("NoviceTaskPanel", canvas);
    hub->FirstPurchasePanel = Laid<::FirstPurchasePanel>("FirstPurchasePanel", canvas);
    hub->CardPoolShowPanel = Laid<::CardPoolShowPanel>("CardPoolShowPanel", canvas);
    hub->CharAdsFreePanel = Laid<::CharAdsFreePanel>("CharAdsFreePanel", canvas);
    hub->CharShowPanel = Laid<::CharShowPanel>("CharShowPanel", canvas);
    hub->UnLockTreasurePanel = Laid<::UnLockTreasurePanel>("UnLockTreasurePanel", canvas);
    hub->PlayerInfoPanel = Laid<::PlayerInfoPanel>("PlayerInfoPanel", canvas);
    hub->ChangeNamePanel = Laid<::ChangeNamePanel>("ChangeNamePanel", canvas);
    hub->RewardExChangePanel = Laid<::RewardExChangePanel>("RewardExChangePanel", canvas);
    hub->PopUpGiftBagPanel = Laid<::PopUpGiftBagPanel>("PopUpGiftBagPanel", canvas);
    // The two tooltip frames follow the panels, so a tooltip shows over whichever panel is open.
    hub->TipRwardFrame = Laid<::TipRwardFrame>("TipRwardFrame", canvas);
    hub->TipItemFrame = Laid<::TipItemFrame>("TipItemFrame", canvas);

    BuildTip(*hub, canvas);
    eng::SceneObject* flock = Node("UIFX_ItemFlock", canvas);
    UIFX_ItemFlock::Build(*flock);
    hub->UIFX_ItemFlock = flock;
    // StartUp and ChackPanel both look this object up under the canvas by the name "GuideMask", so
    // the name and the parent must stay.
    GuideMask::Build(*Node("GuideMask", canvas));
    // Has to precede StartUp, which passes these arrays on to UIConst::InitSprites.
    LoadSprites(*hub);
    // The scene-change curtain lies over everything.
    eng::SceneObject* curtain = Node("LoadingInterludePanel", canvas);
    // The curtain is not hidden here, unlike the panels: its component decides that in OnCreate by
    // the name of the active scene.
    LoadingInterludePanel::Build(*curtain);

    // StartUp skips or logs a screen whose reference is empty, so the wiring has to be complete by
    // now.
    hub->StartUp();
}
