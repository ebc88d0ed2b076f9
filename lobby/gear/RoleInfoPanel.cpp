/*
 * Shows one hero in a popup and carries out what can be done with it: use, level up, reset or buy.
 * Three OpenPanel overloads choose the mode (owned hero, shop product, view only). They share
 * OpenCommon, which sets OpenRole, and refreshView, which fills the texts and stores the costs in
 * needCoin and needExpBottle. Bind puts a handler behind a button's click animation. Handlers that
 * send a request finish in the account manager's callbacks, so they carry Refs and copies instead
 * of relying on the panel still showing the same hero.
 */
#include "lobby/gear/RoleInfoPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/SaturatingAdd.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "core/services/ZarnAlgo.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "core/tables/Template/static_upgrade_data.h"
#include "core/tables/Template/static_upgrade_level.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/VerticalLayout.h"
#include "lobby/gear/DemotionPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/RoleView.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/GuideMask.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/BuyTipPanel.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace {

using W = HudWidgets;

// These two are the CostId values that name a wallet; btnBuyEvent refuses any other. BuyTipPanel
// uses a different code, 1 for coins and 2 for gems.
constexpr int kGems = 2;
constexpr int kCoins = 3;
constexpr int kSkillRows = 5;
constexpr int kLineHeight = 32;
constexpr float kSkillWidth = 760;
// The colour is never closed, so it runs to the end of the text. This is why refreshView strips
// the description's own colours before putting this in front.
constexpr const char* kGreyed = "<color=#314148>";
constexpr eng::Color kFrame{0.13f, 0.15f, 0.24f, 1};
constexpr eng::Color kRed{1, 0, 0, 1};

std::string TextOfKey(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

LobbyUIController* Hub() { return LobbyUIController::Instance(); }

void Tip(int textId) {
    if (LobbyUIController* hub = Hub()) hub->OpenOtherTip(textId, nullptr);
}

void Overlay(bool open) {
    LobbyUIController* hub = Hub();
    if (!hub || !hub->LoadingPanel) return;
    if (open)
        hub->LoadingPanel->OpenPanel(true);
    else
        hub->LoadingPanel->ClosePanel();
}

void RefreshTopBar() {
    LobbyUIController* hub = Hub();
    if (hub && hub->TopInfos) hub->TopInfos->RefreshTextInfo();
}

RoleView* Roles() {
    LobbyUIController* hub = Hub();
    return hub ? hub->RoleView.Get() : nullptr;
}

void Enable(const eng::Ref<eng::Button>& button) {
    if (button) button->SetInteractable(true);
}

int32_t Bottles() { return PlayerData::PropsData ? PlayerData::PropsData->ExpBottle : 0; }

// "owned/needed", the owned part red when short.
std::string CostText(const std::string& owned, bool short_, int32_t needed) {
    // With "50" owned of 200, the 50 is red and "/200" white: a second colour switches back
    // instead of closing the first. The owned amount comes as text because coins are already
    // formatted for display, so the caller has to do the comparison.
    if (short_) return fmt::format("<color=#FF0000>{}<color=#FFFFFF>/{}", owned, needed);
    return fmt::format("{}/{}", owned, needed);
}

void FillBar(const eng::Ref<eng::Image>& bar, int32_t owned, int32_t needed) {
    // Owning 50 of 200 gives a quarter of kBarWidth; a stock equal to the cost or above it stops
    // at the full width. Setting the size alone is enough, because CostBar pins the fill to the
    // left edge.
    if (!bar) return;
    // A cost of 0 is met: the bar is full.
    const float width = owned < needed && needed > 0 ? float(owned) / float(needed) * RoleInfoPanel::kBarWidth
                                                     : RoleInfoPanel::kBarWidth;
    bar->Owner().GetComp<eng::RectNode>()->SetSizeDelta({width, RoleInfoPanel::kBarHeight});
}

void CharacterEvent(const RoleItem& hero, const char* upgradeType) {
    // is_use compares ids at the moment of the call. btnUseEvent logs after Apply, so its event
    // reports "1".
    AnalysisManager::Instance()->Analysis("character_upgrade",
                                          {{"character_id", hero.CharId},
                                           {"level_int", std::to_string(GameData::level_int)},
                                           {"upgrade_type", upgradeType},
                                           {"after_level", std::to_string(hero.Level)},
                                           {"after_quality", std::to_string(static_cast<int>(hero.QualityType))},
                                           {"is_use", PlayerData::NowUseRoleCharId == hero.CharId ? "1" : "0"}});
}

// The hero in use as one undoable step: the statuses of both records, the
// ids, the preference "HERO" and the view's cell.
struct InUse {
    int32_t itemId = 0;
    std::string charId;
    int hero = 0;

    static InUse Now() {
        // The 18 is returned only where "HERO" was never stored. Together with the two ids this is
        // the snapshot that a refused switch puts back.
        return {PlayerData::NowUseRoleItemId, PlayerData::NowUseRoleCharId, eng::Prefs::GetInt("HERO", 18)};
    }

    // Serves a switch and its rollback alike, because it sets the whole state and not a
    // difference: every weapon record gets status 2 if its id matches and 1 otherwise, so the
    // former hero is released in the same pass.
    void Apply() const {
        PlayerData* player = GameData::PlayerData.get();
        if (player)
            for (const auto& record : player->backpackItemDatas)
                if (record && record->EquipType == ::EquipType::Weapon)
                    record->Status = record->ItemId == itemId ? 2 : 1;
        PlayerData::NowUseRoleItemId = itemId;
        PlayerData::NowUseRoleCharId = charId;
        eng::Prefs::SetInt("HERO", hero);
        RoleView* view = Roles();
        RoleItem* cell = view ? view->EquipeRole.Get() : nullptr;
        const auto record = player ? player->GetBackpackItem(itemId) : nullptr;
        // The view's cell is refilled from the record rather than exchanged, so the same object
        // goes on standing for the hero in use.
        if (cell && record) {
            cell->Init(record->ItemId, record->NameId, record->Level, static_cast<int>(record->QualityType));
            PlayerData::NowUseRoleItem = cell;
        }
    }
};

void RefreshHeroScreen(bool effects) {
    RoleView* view = Roles();
    if (view) {
        view->RefreshShowRole();
        view->RefreshRoleInfos();
        if (effects) view->PlayFxs();
    }
    if (PlayerData* player = GameData::PlayerData.get()) player->UpdataAttributeData();
    if (view) view->RefreshRoleItems(view->sortIndex, nullptr);
}

// A dark track with its fill growing from the left edge.
eng::Image* CostBar(const char* name, const char* fillName, eng::SceneObject* parent, eng::Vec2 at, eng::Color color) {
    eng::Image* track =
        W::Picture(name, parent, at, {RoleInfoPanel::kBarWidth, RoleInfoPanel::kBarHeight}, {0.08f, 0.08f, 0.1f, 1});
    eng::RectNode* fill = eng::RectNode::Create(fillName, &track->Owner());
    // Anchors and pivot meet at the middle of the left edge, so the size delta is the fill's real
    // size and a smaller width shortens it from the right. The image returned is the fill that
    // FillBar resizes, not the track.
    fill->SetAnchors({0, 0.5f}, {0, 0.5f});
    fill->SetPivot({0, 0.5f});
    fill->SetAnchoredPosition({0, 0});
    fill->SetSizeDelta({RoleInfoPanel::kBarWidth, RoleInfoPanel::kBarHeight});
    auto* image = fill->Owner().AddComp<eng::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// A refused or abandoned upgrade: the overlay goes, the button is usable again.
std::function<void()> Freed(const eng::Ref<eng::Button>& button) {
    return [button] {
        Overlay(false);
        Enable(button);
    };
}

}  // namespace

// --- layout ------------------------------------------------------------------------------

RoleInfoPanel* RoleInfoPanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.7f});  // child 0
    auto* self = panel.AddComp<RoleInfoPanel>();
    eng::Image* body = W::Picture("Frame", &panel, {0, 0}, {kFrameWidth, kFrameHeight}, kFrame);
    self->frame = body->Owner().GetComp<eng::RectNode>();
    eng::SceneObject* f = &body->Owner();
    const float top = kFrameHeight * 0.5f;

    self->img_qualityBg = W::Picture("img_qualityBg", f, {0, top - 150}, {kFrameWidth - 40, 260});
    self->img_roleBg = W::Picture("img_roleBg", f, {-300, top - 150}, {200, 200});
    self->img_roleIcon = W::Picture("img_roleIcon", f, {-300, top - 150}, {170, 170});
    self->trans_quaImg = W::Picture("trans_quaImg", f, {-385, top - 65}, {44, 44}, {0.95f, 0.75f, 0.2f, 1});
    self->img_quaUp = W::Picture("img_quaUp", &self->trans_quaImg->Owner(), {0, 0}, {30, 30});
    self->text_roleName = W::Text("text_roleName", f, {100, top - 90}, {480, 60}, 44);
    self->text_quality = W::Text("text_quality", f, {100, top - 150}, {480, 44}, 30);
    self->text_Level = W::Text("text_Level", f, {100, top - 205}, {480, 44}, 30);
    self->btn_close =
        W::Button("btn_close", f, {kFrameWidth * 0.5f - 60, top - 50}, {80, 80}, "X", {0.5f, 0.2f, 0.2f, 1});

    W::Text("AtkName", f, {-330, top - 330}, {120, 44}, 30, "ATK");
    self->text_atk = W::Text("text_atk", f, {-170, top - 330}, {200, 44}, 32);
    W::Text("HpName", f, {90, top - 330}, {120, 44}, 30, "HP");
    self->text_hp = W::Text("text_hp", f, {250, top - 330}, {200, 44}, 32);

    self->img_weaponIcon = W::Picture("img_weaponIcon", f, {-360, top - 450}, {110, 110});
    self->text_weaponSkillName = W::Text("text_weaponSkillName", f, {60, top - 420}, {640, 44}, 30);
    self->text_weaponSkillInfo = W::Text("text_weaponSkillInfo", f, {60, top - 480}, {640, 70}, 22);
    self->text_weaponSkillInfo->SetWrap(true);

    // Five skill rows stacked top down; each row is the parent of its dot,
    // and its text sits one level further down so the row can grow with it.
    eng::RectNode* content = W::Node("skillContent", f, {0, top - 720}, {kSkillWidth + 60, 360});
    auto* layout = content->Owner().AddComp<eng::VerticalLayout>();
    layout->SetSpacing(6);
    layout->SetChildAlignment(eng::TextAnchor::UpperCenter);
    self->skillContent = content;
    for (int i = 0; i < kSkillRows; ++i) {
        eng::RectNode* row = W::Node("Skill" + std::to_string(i), &content->Owner(), {0, 0}, {kSkillWidth, 40});
        // refreshView hides a row through the dot's parent, and FitSkillInfosView climbs from the
        // label over its holder to the row. An extra level in between would make both act on the
        // wrong node.
        self->Skills[i] = W::Picture("Skills", &row->Owner(), {-kSkillWidth * 0.5f + 20, 0}, {28, 28});
        eng::RectNode* holder = W::Node("Text", &row->Owner(), {30, 0}, {kSkillWidth - 60, 32});
        eng::Label* text = W::Text("TextInfos", &holder->Owner(), {0, 0}, {kSkillWidth - 60, 32}, 24);
        text->SetWrap(true);
        text->SetAlignment(eng::TextAnchor::MiddleLeft);
        self->TextInfos[i] = text;
    }

    // The tip and the cost block below share one place; for an owned hero OpenPanel shows one or
    // the other.
    self->text_MaxLevelTip = W::Text("text_MaxLevelTip", f, {0, -top + 300}, {700, 60}, 32, "Max level");
    self->text_MaxLevelTip->SetAlignment(eng::TextAnchor::MiddleCenter);
    eng::SceneObject* cost = &W::Node("tran_useRoot", f, {0, -top + 300}, {800, 120})->Owner();
    self->tran_useRoot = cost;
    W::Picture("coinIcon", cost, {-340, 25}, {44, 44})
        ->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/gold", {44, 44}));
    self->img_coinBar = CostBar("coinBarBg", "img_coinBar", cost, {-180, 25}, {1, 0.8f, 0.2f, 1});
    self->text_needCoin = W::Text("text_needCoin", cost, {130, 25}, {300, 44}, 28);
    W::Picture("bottleIcon", cost, {-340, -35}, {44, 44})
        ->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/expbottle", {44, 44}));
    self->img_drBar = CostBar("drBarBg", "img_drBar", cost, {-180, -35}, {0.4f, 0.8f, 1, 1});
    self->text_needDrawings = W::Text("text_needDrawings", cost, {130, -35}, {300, 44}, 28);

    const float y = -top + 130;
    constexpr eng::Vec2 kBtn{200, 100};
    self->btn_use = W::Button("btn_use", f, {-345, y}, kBtn, "Use", {0.25f, 0.55f, 0.95f, 1});
    self->btn_res = W::Button("btn_res", f, {-115, y}, kBtn, "Reset", {0.45f, 0.45f, 0.5f, 1});
    self->btn_upgrade = W::Button("btn_upgrade", f, {115, y}, kBtn, "Level up", {0.25f, 0.7f, 0.35f, 1});
    self->btn_OCUpgrade = W::Button("btn_OCUpgrade", f, {345, y}, kBtn, "Max", {0.85f, 0.55f, 0.15f, 1});
    self->btn_buy = W::Button("btn_buy", f, {0, y}, {300, 100}, "Buy", {0.25f, 0.7f, 0.35f, 1});
    // OpenPanel finds this label as child 1 of the buy button, by position and not by name, so
    // nothing may be added to the button ahead of it.
    W::Text("price", &self->btn_buy->Owner(), {0, -70}, {300, 40}, 28)->SetAlignment(eng::TextAnchor::MiddleCenter);
    self->btn_close->OnClickEvent().AddListener([self] { self->ClosePanel(); });

    for (int i = 0; i < 3; ++i) {
        auto* fx = W::Node("Fx" + std::to_string(i), f, {float(i - 1) * 200, top - 150}, {10, 10})
                       ->Owner()
                       .AddComp<eng::ParticleSystem>();
        fx->SetColor({0.5f, 1, 0.4f, 1});
        fx->SetDuration(0.8f);
        // Unscaled time lets the effect play on when the game's time scale is slowed or stopped.
        fx->SetUnscaledTime(true);
        fx->Owner().SetActive(false);
        self->Fxs.emplace_back(fx);
    }
    return self;
}

// --- opening -----------------------------------------------------------------------------

void RoleInfoPanel::OpenFrom(const eng::Ref<RoleItem>& cell, const eng::Ref<eng::Button>& button) {
    auto* panel = LobbyUIController::FieldComp<RoleInfoPanel>(&LobbyUIController::RoleInfoPanel);
    if (!panel || !cell || !button) return;
    button->SetInteractable(false);
    // The empty Action picks the view-only overload; with the cell alone, the one with the use and
    // upgrade buttons would be called.
    panel->OpenPanel(*cell, Action{});
    // Set after OpenPanel, because OpenCommon runs and clears whatever onClose_ holds; set
    // earlier, it would free the button at once. The button stays off until the panel closes or is
    // opened again from elsewhere.
    panel->onClose_ = [button] { Enable(button); };
}

void RoleInfoPanel::OpenOnTap(RoleItem& cell, const eng::Ref<eng::Button>& button) {
    if (!button) return;
    // Replaces whatever the button did before, so calling this twice still leaves one listener.
    // The cell is held by Ref, and OpenFrom gives up if it is gone.
    button->OnClickEvent().RemoveAllListeners();
    button->OnClickEvent().AddListener([self = eng::Ref<RoleItem>(&cell), button] { OpenFrom(self, button); });
}

void RoleInfoPanel::OpenCommon(RoleItem& roleItem, float height, Action opened) {
    // A panel reopened from elsewhere lets its former opener go first.
    if (auto done = std::exchange(onClose_, nullptr)) done();
    if (frame) {
        frame->SetSizeDelta({kFrameWidth, height});
        // opened is handed to the popup animation and nowhere else: without a frame or a lobby it
        // does not run. Work the panel depends on therefore belongs outside it.
        if (LobbyUIController* hub = Hub()) hub->PopupAni(frame->GetTransform(), std::move(opened));
    }
    StopFxs();
    // refreshView and the button handlers read the hero from here, so it has to be set before an
    // OpenPanel goes on to its own steps.
    OpenRole = &roleItem;
    Owner().SetActive(true);
    const int quality = static_cast<int>(roleItem.QualityType);
    if (img_qualityBg) img_qualityBg->SetColor(UIConst::GetQualityColor(quality));
    if (img_roleBg && roleItem.bg) img_roleBg->SetSprite(roleItem.bg->GetSprite());
    if (img_roleIcon && roleItem.icon) img_roleIcon->SetSprite(roleItem.icon->GetSprite());
}

void RoleInfoPanel::Bind(const eng::Ref<eng::Button>& button, void (RoleInfoPanel::*handler)(), bool disable) {
    if (!button) return;
    // Clearing first keeps handlers from piling up, since the panel binds its buttons on each
    // opening; a second opening would otherwise send a request twice.
    button->OnClickEvent().RemoveAllListeners();
    button->OnClickEvent().AddListener([this, button, handler, disable] {
        // With disable set the button goes off before the animation starts, so a double tap runs
        // the handler once. In return the handler must enable the button again on each path that
        // ends the action.
        if (disable) button->SetInteractable(false);
        eng::Ref<RoleInfoPanel> self(this);
        auto act = [self, handler] {
            if (self) (self.Get()->*handler)();
        };
        if (LobbyUIController* hub = Hub())
            hub->ClickAni(button->GetTransform(), act);
        else
            act();
    });
}

void RoleInfoPanel::OpenPanel(RoleItem& roleItem) {
    if (GuideMask::Self) GuideMask::Self->Close();
    OpenCommon(roleItem, kFrameHeight, [] { GuideManager::GuideStepAction("guide_character", 3); });
    const bool inUse = PlayerData::NowUseRoleItem.Get() == &roleItem;
    // Enabled before anything else, so a button left off by an earlier press is usable for this
    // hero.
    for (const auto& button : {btn_use, btn_upgrade, btn_OCUpgrade, btn_res, btn_buy}) Enable(button);
    if (btn_use) btn_use->Owner().SetActive(!inUse);
    if (btn_upgrade) btn_upgrade->Owner().SetActive(true);
    if (btn_OCUpgrade) btn_OCUpgrade->Owner().SetActive(true);
    if (btn_res) btn_res->Owner().SetActive(roleItem.Level > 1);
    if (btn_buy) btn_buy->Owner().SetActive(false);
    Bind(btn_use, &RoleInfoPanel::btnUseEvent, true);
    Bind(btn_upgrade, &RoleInfoPanel::btnUpgradeEvent, true);
    Bind(btn_OCUpgrade, &RoleInfoPanel::btnOCUpgradeEvent, true);
    Bind(btn_res, &RoleInfoPanel::btnResEvent, false);
    // This is the end of the whole level table: with 100 rows, level 100. It is not the hero's own
    // MaxLevel, at which the buttons and costs can still be shown and btnUpgradeEvent answers with
    // a tip.
    const bool top = roleItem.Level == Template::static_upgrade_level::Tables.Count();
    if (top) {
        if (btn_upgrade) btn_upgrade->Owner().SetActive(false);
        if (btn_OCUpgrade) btn_OCUpgrade->Owner().SetActive(false);
    }
    if (tran_useRoot) tran_useRoot->SetActive(!top);
    if (text_MaxLevelTip) text_MaxLevelTip->Owner().SetActive(top);
    refreshView();
}

void RoleInfoPanel::OpenPanel(RoleItem& roleItem, int orderId, Action action) {
    OpenCommon(roleItem, kFrameHeight, nullptr);
    // btnBuyEvent looks the product up again under this id, so it is stored before the buy button
    // is bound.
    shopItemOrderId = orderId;
    for (const auto& button : {btn_use, btn_upgrade, btn_OCUpgrade, btn_res})
        if (button) button->Owner().SetActive(false);
    if (tran_useRoot) tran_useRoot->SetActive(false);
    if (btn_buy) {
        btn_buy->Owner().SetActive(true);
        Enable(btn_buy);
        Bind(btn_buy, &RoleInfoPanel::btnBuyEvent, true);
    }
    if (const auto* product = Template::static_product_data::Tables.Get(orderId)) {
        // The wallet the product is priced in.
        const int32_t owned = product->CostId == kCoins ? PlayerData::Coin : PlayerData::Gem;
        eng::SceneObject* holder = btn_buy ? btn_buy->Owner().Child(1) : nullptr;
        if (eng::Label* price = holder ? holder->GetComp<eng::Label>() : nullptr) {
            price->SetText(std::to_string(product->CostNum));
            // Red is only a hint: the button can still be pressed, and btnBuyEvent then opens the
            // dialog with the missing amount.
            price->SetColor(owned >= product->CostNum ? eng::kWhite : kRed);
        }
    }
    refreshView();
    if (action) action();
}

void RoleInfoPanel::OpenPanel(RoleItem& roleItem, Action action) {
    // With every action and the cost block hidden, a shorter frame is enough.
    OpenCommon(roleItem, kViewOnlyHeight, nullptr);
    for (const auto& button : {btn_use, btn_upgrade, btn_OCUpgrade, btn_res, btn_buy})
        if (button) button->Owner().SetActive(false);
    if (tran_useRoot) tran_useRoot->SetActive(false);
    refreshView();
    if (action) action();
}

void RoleInfoPanel::ClosePanel() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(33);
    StopFxs();
    Owner().SetActive(false);
    // The callback is cleared before it runs, so it runs once per opening even if it opens or
    // closes the panel itself.
    if (auto done = std::exchange(onClose_, nullptr)) done();
}

void RoleInfoPanel::PlayFxs() { RoleView::PlayEffects(Fxs); }

void RoleInfoPanel::StopFxs() { RoleView::StopEffects(Fxs); }

// --- the view ----------------------------------------------------------------------------

void RoleInfoPanel::refreshView() {
    const RoleItem* hero = OpenRole.Get();
    // Both rows are dereferenced further down without another check, so a cell lacking either
    // stops here.
    if (!hero || !hero->Tab() || !hero->TabUpgrade()) {
        GameDebug::LogError("hero panel: a cell without its rows");
        return;
    }
    const int q = static_cast<int>(hero->QualityType);
    if (text_roleName) text_roleName->SetText(TextOfKey(hero->Tab()->Name));
    if (text_atk) text_atk->SetText(fmt::format("+{}", hero->Dph));
    if (text_hp) text_hp->SetText(fmt::format("+{}", hero->HP));
    if (const auto* weapon = Template::static_weapon_attribute::Tables.Get(hero->WeaponId)) {
        if (text_weaponSkillName) text_weaponSkillName->SetText(TextOfKey(weapon->Name));
        if (text_weaponSkillInfo) text_weaponSkillInfo->SetText(TextOfKey(weapon->Desc));
        if (img_weaponIcon)
            img_weaponIcon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + weapon->WeaponId + "A", {110, 110}));
    }
    if (text_quality) text_quality->SetText(TextOfKey(hero->TabUpgrade()->QualityDesc));
    if (text_Level)
        text_Level->SetText(fmt::format("Lv.<color=#55FF00>{}<color=#FFFFFF>/{}", hero->Level, hero->MaxLevel));
    if (trans_quaImg) {
        // The units digit of the quality is the step within its tens: 40 hides the badge, 42 shows
        // it with the numeral for 2.
        trans_quaImg->Owner().SetActive(q % 10 != 0);
        if (eng::SpriteRef badge = UIConst::GetQualityTypeSpriteBg(3, q)) trans_quaImg->SetSprite(badge);
    }
    if (img_quaUp) img_quaUp->SetSprite(UIConst::GetRomanNumeral(q % 10));

    const LobbyUIController* hub = Hub();
    const auto* tab = hero->Tab();
    // Two sources in one order: the character row decides whether a skill row is shown, the hero's
    // own ids decide its text. Both arrays must follow the thresholds below, from green to red.
    const int32_t columns[kSkillRows] = {tab->GreenSkill, tab->BlueSkill, tab->PurpleSkill, tab->GoldSkill,
                                         tab->RedSkill};
    const int32_t ids[kSkillRows] = {hero->GreenSkillId, hero->BlueSkillId, hero->PurpleSkillId, hero->GoldSkillId,
                                     hero->RedSkillId};
    for (int i = 0; i < kSkillRows; ++i) {
        // The rows are reached at qualities 20, 30, 40, 50 and 60. At quality 42 the first three
        // are reached, while the last two get the lock sprite and greyed text.
        const int threshold = 20 + 10 * i;
        const bool reached = q >= threshold;
        if (Skills[i]) {
            if (eng::SceneObject* row = Skills[i]->Owner().Parent()) row->SetActive(columns[i] != 0);
            if (hub) {
                const auto& sprites = reached ? hub->QualityDot : hub->QualityLock;
                // The lobby's lists may hold fewer than five sprites; a row beyond their end keeps
                // the sprite it has.
                if (std::size_t(i) < sprites.size()) Skills[i]->SetSprite(sprites[i]);
            }
            Skills[i]->SetColor(reached ? eng::kWhite : eng::Color{0.35f, 0.38f, 0.42f, 1});
        }
        if (!TextInfos[i] || ids[i] == 0) continue;
        const auto* skill = Template::static_gearskill_data::Tables.Get(ids[i]);
        if (!skill) continue;
        const std::string text = TextOfKey(skill->SkillDesc);
        if (reached && Skills[i] && Skills[i]->Owner().ActiveSelf())
            TextInfos[i]->SetText(text);
        else
            TextInfos[i]->SetText(fmt::format("{}{}", kGreyed, ZarnAlgo::RemoveRichTextColor(text, true)));
    }
    // Comes after the loop, because the line counts it measures depend on the texts just set.
    FitSkillInfosView();

    // CanPay checks these two and btnUpgradeEvent books them, so a new price reaches the buttons
    // only through this method.
    needCoin = hero->needCoin;
    needExpBottle = hero->needExpBottle;
    const int32_t coins = PlayerData::Coin;
    const int32_t bottles = Bottles();
    if (text_needCoin)
        text_needCoin->SetText(CostText(PlayerData::GetValueShowText(coins), coins < needCoin, needCoin));
    if (text_needDrawings)
        text_needDrawings->SetText(CostText(std::to_string(bottles), bottles < needExpBottle, needExpBottle));
    FillBar(img_coinBar, coins, needCoin);
    FillBar(img_drBar, bottles, needExpBottle);
}

void RoleInfoPanel::FitSkillInfosView() {
    if (!skillContent) return;
    for (const auto& text : TextInfos) {
        if (!text || !text->Owner().ActiveSelf()) continue;
        // An empty text still gets one line. Two lines make the label and its holder 2 * 32 = 64
        // high and the row 72.
        const int lines = std::max(1, text->LineCount());
        auto* rect = text->Owner().GetComp<eng::RectNode>();
        rect->SetSizeDelta({rect->SizeDelta().x, float(lines * kLineHeight)});
        eng::SceneObject* holder = text->Owner().Parent();
        eng::SceneObject* row = holder ? holder->Parent() : nullptr;
        if (holder) {
            auto* h = holder->GetComp<eng::RectNode>();
            h->SetSizeDelta({h->SizeDelta().x, float(lines * kLineHeight)});
        }
        if (auto* r = row ? row->GetComp<eng::RectNode>() : nullptr)
            r->SetSizeDelta({r->SizeDelta().x, float(lines * kLineHeight + 8)});
    }
    float sum = 0;
    for (int i = 0; i < skillContent->Owner().ChildCount(); ++i)
        if (auto* child = skillContent->Owner().Child(i)->GetComp<eng::RectNode>()) sum += child->SizeDelta().y;
    // Five rows of one line come to 5 * 40 + 100 = 300. The fixed 100 leaves room for the layout's
    // spacing, which the sum does not include.
    skillContent->SetSizeDelta({skillContent->SizeDelta().x, 100 + sum});
}

// --- buttons -------------------------------------------------------------------------------

void RoleInfoPanel::btnUseEvent() {
    RoleItem* hero = OpenRole.Get();
    if (!hero) {
        Enable(btn_use);
        return;
    }
    GuideManager::GuideStepAction("guide_character", 5);
    // Taken before Apply changes anything, as a refusal has to put exactly this state back.
    const InUse before = InUse::Now();
    const InUse after{hero->ItemId, hero->CharId, hero->OrderId};
    // The callbacks hold the button and the snapshot themselves and do not touch the panel, which
    // is closed before the request is even sent.
    const eng::Ref<eng::Button> button = btn_use;
    const int32_t id = hero->ItemId;
    // The switch shows at once; the reply only confirms it.
    after.Apply();
    ClosePanel();
    RefreshHeroScreen(true);
    CharacterEvent(*hero, "4");
    AccountManager::Instance()->ChangeCharacter(
        id, [button] { Enable(button); },
        [button, before] {
            // Refused or abandoned: the former hero is in use again.
            before.Apply();
            RefreshHeroScreen(false);
            Enable(button);
        });
}

void RoleInfoPanel::btnUpgradeEvent() {
    RoleItem* hero = OpenRole.Get();
    if (!hero) return Enable(btn_upgrade);
    const int32_t next = hero->Level + 1;
    // With Level and MaxLevel both 40, next is 41 and the press ends in a tip without a request.
    if (next > hero->MaxLevel) {
        Enable(btn_upgrade);
        Tip(kAtLevelCap);
        return;
    }
    if (!CanPay(btn_upgrade)) return;
    Overlay(true);
    const eng::Ref<RoleInfoPanel> self(this);
    const eng::Ref<RoleItem> role(hero);
    // Copied now: if the panel shows another hero before the reply arrives, its members hold that
    // hero's costs.
    const int32_t coinCost = needCoin;
    const int32_t bottleCost = needExpBottle;
    // Mode 1 is a single level, so the level reached is known in advance as next. The Max button
    // sends mode 2 and has to take the level from the reply.
    AccountManager::Instance()->ItemUpgrade(
        hero->ItemId, 1,
        [self, role, next, coinCost, bottleCost] {
            Overlay(false);
            if (!self) return;
            Tip(kUpgraded);
            GuideManager::GuideStepAction("guide_character", 4);
            self->PlayFxs();
            // The level and the bottles change before AfterLevelChange, whose redraw reads the
            // hero's new costs and the new stock.
            if (role) role->UpGradeLevel(next);
            if (PlayerData::PropsData) PlayerData::PropsData->changeExpBottle(-bottleCost);
            RefreshTopBar();
            PlayerData::UseGetGameCoin("gt_cost_res", "coin", "10026", "3", std::to_string(coinCost),
                                       std::to_string(PlayerData::Coin));
            PlayerData::UseGetProps("item_consume", "1", "5", "10", std::to_string(bottleCost),
                                    std::to_string(Bottles()), "40026");
            self->AfterLevelChange();
            Enable(self->btn_upgrade);
        },
        Freed(btn_upgrade));
}

void RoleInfoPanel::btnOCUpgradeEvent() {
    RoleItem* hero = OpenRole.Get();
    if (!hero || hero->Level >= hero->MaxLevel) return Enable(btn_OCUpgrade);
    // This covers the cost of the next level alone. How far the levels go is read from the reply.
    if (!CanPay(btn_OCUpgrade)) return;
    Overlay(true);
    const eng::Ref<RoleInfoPanel> self(this);
    const eng::Ref<RoleItem> role(hero);
    AccountManager::Instance()->ItemUpgrade(
        hero->ItemId, 2,
        [self, role] {
            Overlay(false);
            if (!self) return;
            Enable(self->btn_OCUpgrade);
            Tip(kUpgraded);
            const auto& reply = AccountManager::Instance()->ItemUpgradeData;
            const auto* body = reply && reply->body ? reply->body.get() : nullptr;
            if (body && body->backpack)
                for (const auto& entry : *body->backpack) {
                    if (!entry) continue;
                    if (role && entry->id == role->ItemId) {
                        role->UpGradeLevel(entry->lv);
                        continue;
                    }
                    // An entry other than the hero's is taken as the new total of bottles: owning
                    // 120 with 45 in the reply makes a change of -75, and the log gets 75 without
                    // the sign.
                    const int32_t change = entry->amount - Bottles();
                    if (PlayerData::PropsData) PlayerData::PropsData->changeExpBottle(change);
                    PlayerData::UseGetProps("item_consume", "1", "5", "10", std::to_string(std::abs(change)),
                                            std::to_string(Bottles()), "40026");
                }
            // The coins spent are the reply's gold without its sign, or 0 when the reply has no
            // body.
            PlayerData::UseGetGameCoin("gt_cost_res", "coin", "10026", "3",
                                       std::to_string(body ? std::abs(body->gold) : 0),
                                       std::to_string(PlayerData::Coin));
            RefreshTopBar();
            self->PlayFxs();
            self->AfterLevelChange();
        },
        Freed(btn_OCUpgrade));
}

bool RoleInfoPanel::CanPay(const eng::Ref<eng::Button>& pressed) const {
    if (PlayerData::Coin >= needCoin && Bottles() >= needExpBottle) return true;
    // The failure path frees the button itself, so callers simply return. A stock equal to the
    // cost is enough to pass.
    Tip(kShort);
    Enable(pressed);
    return false;
}

void RoleInfoPanel::AfterLevelChange() {
    refreshView();
    // The lobby's hero details and the player's attributes are redone only for the hero in use.
    // Testing OpenRole first keeps an empty one from matching an empty NowUseRoleItem.
    if (OpenRole && OpenRole.Get() == PlayerData::NowUseRoleItem.Get()) {
        if (RoleView* view = Roles()) view->RefreshRoleInfos();
        if (PlayerData* player = GameData::PlayerData.get()) player->UpdataAttributeData();
    }
}

void RoleInfoPanel::btnResEvent() {
    // Nothing here enables the button again, which is why it is bound without the disable flag.
    DemotionPanel::OpenInLobby(OpenRole.Get());
}

void RoleInfoPanel::btnBuyEvent() {
    const auto* product = Template::static_product_data::Tables.Get(shopItemOrderId);
    RoleItem* hero = OpenRole.Get();
    if (!product || !hero) return Enable(btn_buy);
    // The price is in the product's own currency: 3 coins, 2 gems.
    if (product->CostId != kCoins && product->CostId != kGems) {
        GameDebug::LogError(
            fmt::format("hero shop: product {} is priced in item {}", shopItemOrderId, product->CostId));
        return Enable(btn_buy);
    }
    const bool coins = product->CostId == kCoins;
    int32_t& wallet = coins ? PlayerData::Coin : PlayerData::Gem;
    if (wallet < product->CostNum) {
        Enable(btn_buy);
        Owner().SetActive(false);
        if (auto* dialog = LobbyUIController::FieldComp<BuyTipPanel>(&LobbyUIController::BuyTipPanel)) {
            // A price of 300 with 120 in the wallet reports 180 missing.
            dialog->OpenPanel(BuyTipPanel::kShort, coins ? 1 : 2, product->CostNum - wallet);
        }
        return;
    }
    const eng::Ref<RoleInfoPanel> self(this);
    // What the reply needs is copied here, since the panel may be gone or show another product by
    // then.
    const int orderId = shopItemOrderId;
    const std::string charId = hero->CharId;
    const int quality = static_cast<int>(hero->QualityType);
    const int32_t price = product->CostNum;
    // A hero product starts the hero tutorial once bought.
    bool heroReward = false;
    // One reward row whose ItemId starts with 'C' is enough. The empty test guards the read of the
    // first letter.
    for (int row : TabGet::Get_static_reward_data_ORDERIDs(product->Reward))
        if (const auto* reward = Template::static_reward_data::Tables.Find(row))
            heroReward = heroReward || (!reward->ItemId.empty() && reward->ItemId[0] == 'C');
    AccountManager::Instance()->BuyRandomItem(
        product->ProductId, "4",
        [self, orderId, charId, quality, price, coins, heroReward] {
            // Only the panel's own part depends on the panel still existing. The purchase has gone
            // through, so the wallet, the logs and the daily count below are updated either way.
            if (self) {
                Enable(self->btn_buy);
                self->Owner().SetActive(false);
            }
            AccountManager* account = AccountManager::Instance();
            const auto& reply = account->BuyRandomItemData;
            auto* popup = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
            if (popup && reply && reply->body && reply->body->reward)
                popup->OpenPanel(*reply->body->reward, 1, [heroReward] {
                    // Read when this callback runs and not at the purchase, so a guide finished in
                    // between is not started again.
                    if (heroReward && PlayerData::NoviceGuide["guide_character"] == 0)
                        GuideManager::GuideStepAction("guide_character", 0);
                });
            int32_t& paid = coins ? PlayerData::Coin : PlayerData::Gem;
            // The price comes off before the log and the top bar read the balance: 500 less 300 is
            // logged as 200.
            paid = SaturatingAdd(paid, -price);
            PlayerData::UseGetGameCoin("gt_cost_res", coins ? "coin" : "gem", "20038", charId, std::to_string(price),
                                       std::to_string(paid));
            RefreshTopBar();
            BuyTipPanel::SpendDailyProduct(orderId);
            if (LobbyUIController* hub = Hub()) hub->RefreshEquipRedDot();
            PlayerData::UseGetProps("item_get", "3", charId, std::to_string(quality), "1", "1", "40037");
        },
        [self] {
            if (self) Enable(self->btn_buy);
        });
}
