/*
 * Reveals one artifact on a panel built in code and then leads the player to the museum view.
 * Build creates the objects and stores them in the component; OpenPanel fills them for the given
 * artifact, pops the body up and records the reveal. A tap on the mask runs OnClickClose, which
 * hides the panel before it changes the view and the bars around it.
 */
#include "lobby/shell/UnLockTreasurePanel.h"

#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"

#include <string>

namespace {

constexpr int kTapToContinue = 3392;
constexpr eng::Vec2 kIconSize{240, 240};

// Pictures give up raycasts so that a tap on them reaches the mask's button underneath.
eng::Image* Picture(const char* name, eng::SceneObject* parent, eng::Vec2 size, eng::Vec2 at) {
    eng::RectNode* rect = eng::RectNode::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    auto* image = rect->Owner().AddComp<eng::Image>();
    image->SetRaycastTarget(false);
    return image;
}

// Does not play on enable, because the effect objects become active together with the panel while
// the body is still popping up. OpenPanel starts them afterwards.
eng::ParticleSystem* Effect(const char* name, eng::SceneObject* parent) {
    eng::RectNode* rect = eng::RectNode::Create(name, parent);
    auto* fx = rect->Owner().AddComp<eng::ParticleSystem>();
    fx->SetPlayOnEnable(false);
    return fx;
}

}  // namespace

// OpenPanel fetches the body as Child(1), so the mask must stay the first child created and the
// body the second.
UnLockTreasurePanel* UnLockTreasurePanel::Build(eng::SceneObject& panel) {
    auto* rect = panel.GetComp<eng::RectNode>();
    if (!rect) rect = panel.AddComp<eng::RectNode>();
    rect->Stretch();
    // Child 0: the dimmed screen; any tap on it closes the panel.
    eng::RectNode* shade = eng::RectNode::Create("Mask", &panel);
    shade->Stretch();
    shade->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.75f});
    auto* close = shade->Owner().AddComp<eng::Button>();
    // Child 1: the body that pops up.
    eng::RectNode* body = eng::RectNode::Create("Body", &panel);
    body->SetSizeDelta({700, 700});
    eng::Image* bg = Picture("img_BG", &body->Owner(), {640, 640}, {0, 40});
    eng::ParticleSystem* fxBg = Effect("Fx_BG", &body->Owner());
    eng::Image* icon = Picture("img_Icon", &body->Owner(), kIconSize, {0, 80});
    eng::ParticleSystem* fxIcon = Effect("Fx_Icon", &body->Owner());
    // The frame is the parent of the partner picture, so switching the frame off hides both.
    eng::Image* frame = Picture("MatchFrame", &body->Owner(), {150, 150}, {220, -150});
    frame->SetColor({0.12f, 0.1f, 0.2f, 0.9f});
    eng::Image* match = Picture("img_MatchIcon", &frame->Owner(), {128, 128}, {0, 0});
    eng::RectNode* hintRect = eng::RectNode::Create("closeTip", &panel);
    hintRect->SetSizeDelta({600, 60});
    hintRect->SetAnchoredPosition({0, -420});
    auto* hint = hintRect->Owner().AddComp<eng::Label>();
    hint->SetFontSize(32);
    hint->SetAlignment(eng::TextAnchor::MiddleCenter);
    hint->SetRaycastTarget(false);
    hint->SetText(MultilingualManager::GetValue(kTapToContinue));

    UnLockTreasurePanel* reveal = panel.AddComp<UnLockTreasurePanel>();
    reveal->closeTip = &hintRect->Owner();
    reveal->btn_Close = close;
    reveal->img_BG = bg;
    reveal->img_Icon = icon;
    reveal->img_MatchIcon = match;
    // Both backgrounds are loaded once here, and each opening just picks one of them.
    reveal->weaponBG = eng::Sprite::LoadOrPlaceholder("UI/treasure_weapon_bg", {640, 640});
    reveal->buffBG = eng::Sprite::LoadOrPlaceholder("UI/treasure_buff_bg", {640, 640});
    reveal->Fx_BG = fxBg;
    reveal->Fx_Icon = fxIcon;
    return reveal;
}

void UnLockTreasurePanel::OnFirstFrame() {
    if (btn_Close) btn_Close->OnClickEvent().AddListener([this] { OnClickClose(); });
}

// Can be called again for another artifact: every picture is set anew, so nothing of the previous
// reveal remains. The panel is activated before its body is animated.
void UnLockTreasurePanel::OpenPanel(const Artifact& item) {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && closeTip) hub->ClickTipAnimation(closeTip->GetTransform(), 1);
    Owner().SetActive(true);
    if (eng::SceneObject* body = Owner().Child(1)) {
        // The pop-up may end after the panel has been destroyed, so the callback checks this Ref
        // before it touches the effects.
        const eng::Ref<UnLockTreasurePanel> self(this);
        UIConst::PopupAni(body->GetTransform(), [self] {
            if (!self) return;
            if (self->Fx_BG) self->Fx_BG->Play();
            if (self->Fx_Icon) self->Fx_Icon->Play();
        });
    }
    // The first letter of the id decides the kind. An id such as W5 counts as a weapon and loads
    // "Icons/W5A"; an id without the leading W loads its picture under the plain id and gets the
    // other background.
    const bool weapon = item.id.starts_with("W");
    if (img_BG) img_BG->SetSprite(weapon ? weaponBG : buffBG);
    if (img_Icon)
        img_Icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + item.id + (weapon ? "A" : ""), kIconSize));
    if (img_MatchIcon) {
        if (eng::SceneObject* frame = img_MatchIcon->Owner().Parent()) frame->SetActive(weapon);
        // Starts empty and is assigned in every case, so an artifact without a partner, or a
        // weapon whose row is missing, clears the picture left by the previous reveal.
        eng::SpriteRef partner;
        if (weapon) {
            // Two lookups: the item id gives the row's order id, and that row's Formula names the
            // partner's icon.
            const auto* row =
                Template::static_weapon_attribute::GetTable(TabGet::Get_static_Weapon_attribute_ORDERID(item.id));
            if (row)
                partner = eng::Sprite::LoadOrPlaceholder("Icons/" + row->Formula, {128, 128});
            else
                GameDebug::LogError("artifact reveal: no star-1 weapon row for " + item.id);
        }
        img_MatchIcon->SetSprite(partner);
    }
    // The artifact's id itself is the key. The flag is written at opening, so quitting before the
    // close still counts as revealed. OpenPanel does not test it, which leaves the decision
    // whether to show an artifact to the caller.
    eng::Prefs::SetInt(item.id, 1);
    eng::Prefs::Save();
}

// The hide comes before the hub check, so the panel closes even when there is no hub to open the
// museum.
void UnLockTreasurePanel::OnClickClose() {
    Owner().SetActive(false);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) return;
    hub->OpenView(ViewType::Museum);
    // The bars are hidden after the museum has been opened, and each is tested because either may
    // be missing.
    if (hub->TopInfos) hub->TopInfos->Owner().SetActive(false);
    if (hub->DownBtns) hub->DownBtns->Owner().SetActive(false);
    // The bar is still told to use the Base tab although it has just been hidden.
    if (hub->DownBtns) hub->DownBtns->SetBtnOnClick(ClickBtnType::Base, hub->DownBtns->baseBtn);
}
