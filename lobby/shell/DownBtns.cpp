/*
 * Runs the lobby's bottom tab bar. A press goes through LockTip, then opens the tab's view and
 * starts PlayTabAni, which resizes the tab roots, scales the icons and, once the old icon has
 * settled, moves nowClickBtnTra to the new tab. Shortcuts from other panels end in GoToTab, which
 * reuses the same press handlers and so the same gates. The helpers find icon, dot and lock by
 * child position or name, so BuildTab's layout and those lookups must change together.
 */
#include "lobby/shell/DownBtns.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/LanguageTextComp.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_mission_data.h"
#include "core/tables/Template/static_system_unlock.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/AchievementItem.h"
#include "lobby/activities/MissionItem.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UnLockTipPanel.h"
#include "lobby/shop/BuyTipPanel.h"
#include "lobby/shop/FirstPurchasePanel.h"
#include "lobby/shop/ShopView.h"
#include "server/http/AccountManager.h"

#include <optional>

namespace {

// root names the tab's outer node, which carries the selected or unselected picture; button names
// the touch area stretched over it.
struct Tab {
    const char* root;
    const char* button;
    const char* icon;
    const char* titleKey;  // none: the home tab shows its picture only
};

// Left to right, in ClickBtnType order.
constexpr Tab kTabsInOrder[DownBtns::kTabs] = {{"Battle", "BtnBattle", "UI/tab_home", nullptr},
                                               {"Shop", "BtnShop", "UI/tab_shop", "sys_1"},
                                               {"Equip", "BtnEquip", "UI/tab_equip", "sys_9"},
                                               {"Base", "BtnBase", "UI/tab_base", "sys_2"},
                                               {"Talent", "BtnTalent", "UI/tab_talent", "sys_3"}};

constexpr eng::Color kBar{0.13f, 0.11f, 0.2f, 1};
constexpr eng::Color kDot{0.93f, 0.2f, 0.2f, 1};
constexpr float kIcon = 100;
// Raised to leave room for the caption: an icon 100 high centred at 28 spans -22 to 78, while the
// caption, 44 high and centred at -78, spans -100 to -56.
constexpr eng::Vec2 kIconAt{0, 28};
constexpr int kUnlockTipRow = 1;

// The analytics names of the tabs' presses.
constexpr const char* kButtonName[DownBtns::kTabs] = {"5", "1", "2", "6", "7"};

void SendClick(const char* buttonName) {
    AnalysisManager::Instance()->Analysis(
        "gt_all_button_click", {{"level_int", std::to_string(GameData::level_int)}, {"button_name", buttonName}});
}

void PlaySound32() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(32);
}

// A missing flag is logged and read as 0, which the callers treat as a tutorial not yet done.
int GuideFlag(const char* name) {
    const auto it = PlayerData::NoviceGuide.find(name);
    if (it != PlayerData::NoviceGuide.end()) return it->second;
    GameDebug::LogError(std::string("tab bar: no tutorial flag ") + name);
    return 0;
}

// Login data may be absent at any level of the chain; the novice tasks then count as not running.
bool Novice7Running() {
    const auto& login = AccountManager::Instance()->LoginData;
    return login && login->body && login->body->user && login->body->user->novice7Task == 1;
}

void OpenView(ViewType view) {
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenView(view);
}

ShopView* Shop() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->ShopView ? hub->ShopView->GetComp<ShopView>() : nullptr;
}

// The picture that shows the selected state sits on the button's parent, not on the button, whose
// own image is transparent.
eng::Image* RootImage(eng::Button& button) {
    eng::SceneObject* root = button.Owner().Parent();
    return root ? root->GetComp<eng::Image>() : nullptr;
}

// Relies on BuildTab creating the icon before the lock and the caption, so that it is child 0 of
// the button.
eng::Transform* IconOf(eng::SceneObject* button) {
    eng::SceneObject* icon = button ? button->Child(0) : nullptr;
    return icon ? &icon->GetTransform() : nullptr;
}

void Listen(eng::Button* button, std::function<void()> fn) {
    if (button) button->OnClickEvent().AddListener(std::move(fn));
}

eng::SceneObject* Node(const char* name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size) {
    eng::RectNode* rect = eng::RectNode::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return &rect->Owner();
}

eng::Image* Picture(eng::SceneObject* o, const char* sprite, eng::Vec2 size) {
    auto* image = o->AddComp<eng::Image>();
    image->SetSprite(eng::Sprite::LoadOrPlaceholder(sprite, size));
    // Decoration takes no touches; they belong to the button's image.
    image->SetRaycastTarget(false);
    return image;
}

// One tab: its root image, the button over it, the icon with its red dot, the lock and the caption.
eng::Button* BuildTab(DownBtns& down, eng::SceneObject* row, int i) {
    const Tab& tab = kTabsInOrder[i];
    // The home tab starts as the current one, so it alone is built wide, with an enlarged icon and
    // without a lock.
    const bool current = i == 0;
    eng::SceneObject* root = Node(tab.root, row, {0, 0}, current ? DownBtns::kSelectSize : DownBtns::kUnSelectSize);
    root->AddComp<eng::Image>()->SetSprite(current ? down.sprite_select : down.sprite_unSelect);
    root->GetComp<eng::Image>()->SetRaycastTarget(false);

    eng::RectNode* hit = eng::RectNode::Create(tab.button, root);
    hit->Stretch();
    // Fully transparent, yet needed: this image is the button's touch area.
    hit->Owner().AddComp<eng::Image>()->SetColor({1, 1, 1, 0});
    auto* button = hit->Owner().AddComp<eng::Button>();

    eng::SceneObject* icon = Node("Icon", &hit->Owner(), kIconAt, {kIcon, kIcon});
    eng::Image* iconImage = Picture(icon, tab.icon, {kIcon, kIcon});
    icon->GetTransform().SetLocalScale(eng::Vec3(current ? down.aniScale : 1.0f));
    // Parented to the icon and anchored to its top right corner, so the dot follows the icon's
    // scaling.
    eng::RectNode* dot = eng::RectNode::Create("redDot", icon);
    dot->SetAnchors({1, 1}, {1, 1});
    dot->SetSizeDelta({26, 26});
    dot->SetAnchoredPosition({-8, -8});
    auto* dotImage = dot->Owner().AddComp<eng::Image>();
    dotImage->SetColor(kDot);
    dotImage->SetRaycastTarget(false);
    dot->Owner().SetActive(false);

    // The four tabs with a gate start locked; the home view shows the unlocked ones.
    eng::SceneObject* lock = Node("Lock", &hit->Owner(), {0, 16}, {64, 64});
    Picture(lock, "UI/tab_lock", {64, 64});
    lock->SetActive(!current);
    if (!current) iconImage->SetMaterial(down.lockMaterial);

    if (tab.titleKey) {
        eng::SceneObject* caption = Node("Text", &hit->Owner(), {0, -78}, {196, 44});
        auto* text = caption->AddComp<eng::Label>();
        text->SetFontSize(34);
        text->SetAlignment(eng::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        // Localised, so a language switch rewrites the caption on screen.
        auto* localised = caption->AddComp<LanguageTextComp>();
        localised->contentID = TabGet::Get_static_language_list_ORDERID(tab.titleKey);
        localised->RefreshContent();
    }
    return button;
}

}  // namespace

// Pins the bar to the bottom edge at full width and fills it. The sprites and the lock material
// must be set before the tabs are built, since BuildTab reads them from the component.
DownBtns* DownBtns::Build(eng::SceneObject& bar) {
    auto* rect = bar.GetComp<eng::RectNode>();
    if (!rect) rect = bar.AddComp<eng::RectNode>();
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, kHeight});
    rect->SetAnchoredPosition({0, 0});
    DownBtns* down = bar.AddComp<DownBtns>();
    down->sprite_select = eng::Sprite::LoadOrPlaceholder("UI/tab_select", kSelectSize);
    down->sprite_unSelect = eng::Sprite::LoadOrPlaceholder("UI/tab_unselect", kUnSelectSize);
    down->lockMaterial = std::make_shared<eng::Material>();
    down->lockMaterial->SetGreyscale(true);

    // Child 0 the backdrop (it takes the touches between the tabs), child 1 the row of tabs.
    eng::RectNode* backdrop = eng::RectNode::Create("BG", &bar);
    backdrop->Stretch();
    backdrop->Owner().AddComp<eng::Image>()->SetColor(kBar);

    eng::RectNode* row = eng::RectNode::Create("Btns", &bar);
    row->Stretch();
    auto* layout = row->Owner().AddComp<eng::HorizontalLayout>();
    layout->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    down->row_ = row;
    // The order must match kTabsInOrder, because BuildTab's result is stored by index; functionBtn
    // is the Talent tab.
    eng::Ref<eng::Button>* buttons[kTabs] = {&down->battleBtn, &down->shopBtn, &down->equipBtn, &down->baseBtn,
                                             &down->functionBtn};
    for (int i = 0; i < kTabs; ++i) *buttons[i] = BuildTab(*down, &row->Owner(), i);
    down->nowClickBtnTra = &down->battleBtn->Owner();
    eng::Layout::RebuildNow(*row);
    return down;
}

// Maps a tab to its button; Battle and any value outside the enum both give the home button.
eng::Button* DownBtns::Btn(ClickBtnType type) const {
    switch (type) {
        case ClickBtnType::Shop:
            return shopBtn.Get();
        case ClickBtnType::Equip:
            return equipBtn.Get();
        case ClickBtnType::Base:
            return baseBtn.Get();
        case ClickBtnType::Talent:
            return functionBtn.Get();
        default:
            return battleBtn.Get();
    }
}

// Wires the buttons of the bar and of the top info and purchase dialog. The listeners hold
// references and test them when they run, because a panel or the bar itself may be gone by then.
void DownBtns::OnFirstFrame() {
    LobbyUIController* hub = LobbyUIController::Instance();
    TopInfo* top = hub ? hub->TopInfos.Get() : nullptr;
    BuyTipPanel* dialog = hub && hub->BuyTipPanel ? hub->BuyTipPanel->GetComp<BuyTipPanel>() : nullptr;
    const eng::Ref<DownBtns> self(this);
    if (top) {
        // The "+" of coins and of gems: the shop's main page, at the top or further down.
        auto plus = [&self](const eng::Ref<eng::Button>& button, float position, const char* name) {
            Listen(button.Get(), [self, button, position, name] {
                if (!self || !button) return;
                self->Jump(*button, [self, position, name] {
                    if (!self) return;
                    self->GoToTab(ClickBtnType::Shop, ShopView::kMainPage, position);
                    SendClick(name);
                });
            });
        };
        plus(top->btn_addCoin, 0, "21");
        plus(top->btn_addGem, 0.8f, "22");
    }
    if (dialog) {
        const eng::Ref<BuyTipPanel> tip(dialog);
        Listen(dialog->button_jump.Get(), [self, tip] {
            if (!self || !tip || !tip->button_jump) return;
            self->Jump(*tip->button_jump, [self, tip] {
                if (!self || !tip) return;
                PlaySound32();
                tip->Owner().SetActive(false);
                // Type 2 leads to the same shop position as the "+" of gems, type 1 to that of
                // coins; any other type only closes the dialog.
                if (tip->currencyType == 2)
                    self->GoToTab(ClickBtnType::Shop, ShopView::kMainPage, 0.8f);
                else if (tip->currencyType == 1)
                    self->GoToTab(ClickBtnType::Shop, ShopView::kMainPage, 0);
            });
        });
    }
    Listen(battleBtn.Get(), [self] { self ? self->BtnBattleEvent() : void(); });
    Listen(shopBtn.Get(), [self] { self ? self->BtnShopEvent() : void(); });
    Listen(equipBtn.Get(), [self] { self ? self->BtnEquipEvent() : void(); });
    Listen(baseBtn.Get(), [self] { self ? self->BtnBaseEvent() : void(); });
    Listen(functionBtn.Get(), [self] { self ? self->BtnFunctionEvent() : void(); });
    nowClickBtnTra = battleBtn ? &battleBtn->Owner() : nullptr;
}

void DownBtns::OnFrame() {
    // The tabs stay packed while their widths tween.
    if (row_) eng::Layout::RebuildNow(*row_);
}

// --- gates and presses -----------------------------------------------------------------

int DownBtns::LockTip(ClickBtnType type) {
    switch (type) {
        case ClickBtnType::Shop: {
            if (PlayerData::AllLevelMap.empty() || !PlayerData::AllLevelMap[0]) {
                GameDebug::LogError("tab bar: no level map for the shop's gate");
                return 1;
            }
            // Reaching kShopRecord exactly is enough to open the shop.
            return PlayerData::AllLevelMap[0]->Record < kShopRecord ? 1 : 0;
        }
        case ClickBtnType::Equip:
            // Open while its tutorial runs (the preference) or once it is done.
            return PlayerData::LockLevelCount <= 1 && eng::Prefs::GetInt("guide_equipment") != 1 &&
                           GuideFlag("guide_equipment") != 1
                       ? 9
                       : 0;
        case ClickBtnType::Base: {
            const auto* row = Template::static_system_unlock::GetTable(2);
            if (!row) GameDebug::LogError("tab bar: no system unlock row 2");
            // The count must go past the row's chapter: with Chapter 3, a count of 3 still gives
            // tip 2 and a count of 4 gives 0.
            return !row || row->Chapter >= PlayerData::LockLevelCount ? 2 : 0;
        }
        case ClickBtnType::Talent: {
            const auto* row = Template::static_system_unlock::GetTable(3);
            if (!row) GameDebug::LogError("tab bar: no system unlock row 3");
            // Here equality is enough, unlike the Base gate: with Level 5, player level 4 gives
            // tip 3 and level 5 gives 0.
            return !row || PlayerData::PlayerLevel < row->Level ? 3 : 0;
        }
        default:
            return 0;
    }
}

void DownBtns::BtnShopEvent() { PressTab(ClickBtnType::Shop); }
void DownBtns::BtnEquipEvent() { PressTab(ClickBtnType::Equip); }
void DownBtns::BtnBaseEvent() { PressTab(ClickBtnType::Base); }
void DownBtns::BtnFunctionEvent() { PressTab(ClickBtnType::Talent); }

// Common path of the four gated tabs. The gate comes first, so a locked tab shows its tip and
// changes nothing else; a press on the current tab only plays the click animation and does not
// open the view again.
void DownBtns::PressTab(ClickBtnType type) {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (const int tip = LockTip(type)) {
        if (hub) hub->OpenUnLockTip(tip);
        return;
    }
    eng::Button* button = Btn(type);
    if (!button) return;
    if (nowClickBtnTra == &button->Owner()) {
        if (hub) hub->ClickAni(button->GetTransform(), [] {});
        return;
    }
    // Blocks a second press while the switch runs; PlayTabAni turns the button on again at its
    // end.
    button->SetInteractable(false);
    switch (type) {
        case ClickBtnType::Shop:
            // The shop opens only once its data is in.
            AccountManager::Instance()->GetStoreData([] { OpenView(ViewType::Shop); });
            break;
        case ClickBtnType::Equip:
            OpenView(ViewType::Equip);
            break;
        case ClickBtnType::Base:
            OpenView(ViewType::Base);
            break;
        default:
            OpenView(ViewType::Function);
            break;
    }
    SendClick(kButtonName[static_cast<int>(type)]);
    PlayTabAni(type, eng::Ref<eng::Button>(button));
}

// The home tab has no gate, but leaving for it can also finish the equipment tutorial. It
// therefore has its own handler instead of going through PressTab.
void DownBtns::BtnBattleEvent() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!battleBtn) return;
    if (nowClickBtnTra == &battleBtn->Owner()) {
        if (hub) hub->ClickAni(battleBtn->GetTransform(), [] {});
        return;
    }
    // Applies only while the equipment tutorial is open, the shop tutorial is done and the guide's
    // draw type is 2. The view is then opened by EndEquipmentGuide after the completion, without
    // the task requests of OpenHomeView.
    if (GuideFlag("guide_equipment") == 0 && GuideFlag("guide_shop") == 1 && ShopView::GuideDrawType == 2) {
        const eng::Ref<DownBtns> self(this);
        GuideManager::CompleteGuide("guide_equipment", [self] {
            if (self) self->EndEquipmentGuide();
        });
    } else {
        battleBtn->SetInteractable(false);
        OpenHomeView();
    }
    // The hero tutorial's step 1 shows on the home view.
    if (eng::Prefs::GetInt("guide_character") == 1) GuideManager::GuideStepAction("guide_character", 1);
    SendClick(kButtonName[0]);
    // Going home counts as having seen what the dot pointed at.
    SetRedDotActive(ClickBtnType::Battle, false);
    PlayTabAni(ClickBtnType::Battle, battleBtn);
}

// Chains the requests so that the home view opens last. With LockLevelCount 3 and the novice tasks
// running, the task data comes first, then the novice data, then the view; with a count of 2 and
// no novice tasks the view opens at once.
void DownBtns::OpenHomeView() {
    auto open = [] { OpenView(ViewType::Battle); };
    auto novice = [open] {
        if (Novice7Running())
            AccountManager::Instance()->GetNovice7TaskData(open);
        else
            open();
    };
    if (PlayerData::LockLevelCount > 2)
        AccountManager::Instance()->GetTaskData(novice);
    else
        novice();
}

void DownBtns::EndEquipmentGuide() {
    if (battleBtn) battleBtn->SetInteractable(false);
    OpenView(ViewType::Battle);
    // The first-purchase pack pops up once, after the equipment tutorial.
    int32_t& shown = PlayerData::IsFirstOpenFirstPurchase();
    if (shown != 0) return;
    shown = 1;
    eng::Prefs::SetInt("IsFirstOpenFirstPurchase", 1);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->FirstPurchasePanel)
        if (auto* offer = hub->FirstPurchasePanel->GetComp<FirstPurchasePanel>()) offer->OpenPanel();
}

// --- the tab animation -----------------------------------------------------------------

void DownBtns::SetBtnsF(ClickBtnType type, bool unLouck) {
    for (int i = 0; i < kTabs; ++i)
        if (eng::Button* button = Btn(static_cast<ClickBtnType>(i)))
            button->SetInteractable(unLouck || i == static_cast<int>(type));
}

void DownBtns::SetBtnOnClick(ClickBtnType type, eng::Ref<eng::Button> clickBtn) { PlayTabAni(type, clickBtn); }

// Gives a tab root its selected or plain look and tweens its width. OnFrame repacks the row
// meanwhile, so the neighbours move along.
void DownBtns::ShowRootLook(eng::Button& button, bool current) {
    eng::Image* root = RootImage(button);
    if (!root) return;
    root->SetSprite(current ? sprite_select : sprite_unSelect);
    eng::RectNode& rect = root->Rect();
    // A resize still running from a quick earlier switch would pull the same rectangle towards
    // another size.
    eng::Tweens::StopOf(&rect);
    eng::UiTweens::Resize(rect, current ? kSelectSize : kUnSelectSize, aniTime);
}

// Runs two animations side by side, each aniTime long. The old icon's return to scale 1 also
// carries the state change: its start locks the tabs and swaps the root pictures, its end records
// the new current tab and unlocks them. The sequence on the new icon is the visible pop.
void DownBtns::PlayTabAni(ClickBtnType type, const eng::Ref<eng::Button>& to) {
    eng::Transform* toIcon = to ? IconOf(&to->Owner()) : nullptr;
    eng::Transform* fromIcon = IconOf(nowClickBtnTra.Get());
    if (!toIcon || !fromIcon) {
        GameDebug::LogError("tab bar: a tab without its icon");
        return;
    }
    const eng::Ref<DownBtns> self(this);
    // Copied, because the callbacks need the tab being left even if nowClickBtnTra has changed by
    // then.
    const eng::Ref<eng::SceneObject> from = nowClickBtnTra;
    // Earlier scalings are ended before new ones are created, so that two tweens do not drive one
    // icon.
    eng::Tweens::StopOf(fromIcon);
    eng::Tweens::StopOf(toIcon);

    auto settle = eng::TransformTweens::Scale(*fromIcon, 1.0f, aniTime);
    settle->Unscaled();
    settle->WhenStarted([self, type, to, from] {
        if (!self || !to) return;
        self->SetBtnsF(type, false);
        self->ShowRootLook(*to, true);
        // Switching to the current tab (a replay) keeps it current.
        if (from && from != &to->Owner())
            if (eng::Button* previous = from->GetComp<eng::Button>()) self->ShowRootLook(*previous, false);
    });
    settle->WhenDone([self, type, to] {
        if (!self || !to) return;
        // Only now does the new tab count as current; until then the press handlers still compare
        // against the old one.
        self->nowClickBtnTra = &to->Owner();
        self->SetBtnsF(type, true);
    });

    auto pop = eng::Tweens::NewSequence();
    // The first half overshoots to aniScaleMax and the second comes back to aniScale, the size a
    // current tab's icon keeps.
    pop->Append(eng::TransformTweens::Scale(*toIcon, aniScaleMax, aniTime / 2));
    pop->Append(eng::TransformTweens::Scale(*toIcon, aniScale, aniTime / 2));
    pop->AppendCallback([to] {
        if (to) to->SetInteractable(true);
    });
    pop->Unscaled();
    pop->LiveWith(Owner());
    pop->ForTarget(toIcon);
}

// --- red dots and the lock look ----------------------------------------------------------

void DownBtns::SetRedDotActive(ClickBtnType type, bool isActive) {
    const int i = static_cast<int>(type);
    eng::Button* button = Btn(i >= 1 && i <= 4 ? type : ClickBtnType::Battle);
    eng::SceneObject* icon = button ? button->Owner().Child(0) : nullptr;
    if (eng::SceneObject* dot = icon ? icon->ChildByName("redDot") : nullptr) dot->SetActive(isActive);
}

bool DownBtns::RedDotActive(ClickBtnType type) const {
    const int i = static_cast<int>(type);
    eng::Button* button = Btn(i >= 1 && i <= 4 ? type : ClickBtnType::Battle);
    eng::SceneObject* icon = button ? button->Owner().Child(0) : nullptr;
    eng::SceneObject* dot = icon ? icon->ChildByName("redDot") : nullptr;
    // Reads the dot's own flag, so the answer does not depend on whether the bar is shown.
    return dot && dot->ActiveSelf();
}

// Undoes the locked look BuildTab gave: the grey material and the lock picture. It changes the
// look only; whether a press gets through is decided by LockTip at each press.
void DownBtns::ShowUnlocked(eng::Button* button) {
    if (!button) return;
    if (eng::SceneObject* icon = button->Owner().Child(0))
        if (auto* image = icon->GetComp<eng::Image>()) image->SetMaterial(nullptr);
    if (eng::SceneObject* lock = button->Owner().ChildByName("Lock")) lock->SetActive(false);
}

void DownBtns::RefreshShopBtn() { ShowUnlocked(shopBtn.Get()); }
void DownBtns::RefreshBaseBtn() { ShowUnlocked(baseBtn.Get()); }
void DownBtns::RefreshFunctionBtn() { ShowUnlocked(functionBtn.Get()); }
void DownBtns::RefreshEquipBtn() { ShowUnlocked(equipBtn.Get()); }

// --- shortcuts ---------------------------------------------------------------------------

void DownBtns::Jump(eng::Button& pressed, std::function<void()> act) {
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->ClickAni(pressed.GetTransform(), std::move(act));
    else
        act();
}

// Switches tabs as if the player had pressed one, so gates, tips and click statistics apply to
// shortcuts too. Battle and Base have no shortcut here and are ignored.
void DownBtns::GoToTab(ClickBtnType type, int shopPage, float shopPos) {
    switch (type) {
        case ClickBtnType::Shop:
            BtnShopEvent();
            // Before the store data is in: the shop is not shown yet.
            if (shopPage != 0)
                if (ShopView* shop = Shop()) shop->OpenShopToSpecificPos(shopPage, shopPos, true);
            break;
        case ClickBtnType::Equip:
            BtnEquipEvent();
            break;
        case ClickBtnType::Talent:
            BtnFunctionEvent();
            break;
        default:
            break;
    }
}

namespace {

struct TaskJump {
    ClickBtnType tab;
    int shopPage;  // 0: no shop position
    float shopPos;
};

// Where a mission (or achievement) row's go button leads, if the bar wires it.
std::optional<TaskJump> JumpOf(const Template::static_mission_data& row, bool achievement) {
    if (row.Goto == "4") return TaskJump{ClickBtnType::Equip, 0, 0};
    if (row.Goto == "6") return TaskJump{ClickBtnType::Talent, 0, 0};
    if (row.Goto != "3") return std::nullopt;
    const int target = row.TargetType;
    if (!achievement) {
        if (target == 4) return TaskJump{ClickBtnType::Shop, ShopView::kSalesPage, 0};
        if (target == 6) return TaskJump{ClickBtnType::Shop, ShopView::kScrollOnly, 1};
        if (target == 10) return TaskJump{ClickBtnType::Shop, ShopView::kMainPage, 0.8f};
    } else {
        if (target == 19) return TaskJump{ClickBtnType::Shop, ShopView::kScrollOnly, 1};
        if (target == 24) return TaskJump{ClickBtnType::Shop, ShopView::kMainPage, 0.8f};
    }
    return std::nullopt;
}

// Takes a pointer to the hub's member, so one helper can hide any panel the hub holds as an
// object.
void HidePanel(eng::Ref<eng::SceneObject> LobbyUIController::*panel) {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->*panel) (hub->*panel)->SetActive(false);
}

}  // namespace

// Wires the go buttons of the mission and achievement cells already held in the player data, so it
// has to run after those cells exist. Listeners are added, not replaced; another call on the same
// cells would make one press jump twice.
void DownBtns::InitTaskBtn() {
    PlayerData* player = GameData::PlayerData.get();
    if (!player) return;
    const eng::Ref<DownBtns> self(this);
    auto wire = [&self](int orderId, eng::Button* go, bool achievement) {
        const auto* row = Template::static_mission_data::GetTable(orderId);
        if (!row) {
            GameDebug::LogError("tab bar: no mission row " + std::to_string(orderId));
            return;
        }
        const auto jump = JumpOf(*row, achievement);
        if (!jump || !go) return;
        // The jump is copied into the listener, since the local value is gone when the button is
        // pressed.
        go->OnClickEvent().AddListener([self, jump = *jump] {
            if (!self) return;
            PlaySound32();
            // The mission panel is hidden before the switch, so it does not cover the view that
            // opens.
            HidePanel(&LobbyUIController::MissionPanel);
            self->GoToTab(jump.tab, jump.shopPage, jump.shopPos);
        });
    };
    for (const auto& cell : player->AllTask)
        if (cell) wire(cell->OrderId, cell->buttonGo.Get(), false);
    for (const auto& cell : player->AllAch)
        if (cell) wire(cell->OrderId, cell->buttonGo.Get(), true);
}

// Wires one novice task button by its row's Goto alone; a shop task opens the shop without a
// position. A row with another Goto leaves the button's listeners untouched.
void DownBtns::InitNoviceTaskBtn(eng::Button& temp, int orderId) {
    const auto* row = Template::static_mission_data::GetTable(orderId);
    if (!row) {
        GameDebug::LogError("tab bar: no mission row " + std::to_string(orderId));
        return;
    }
    ClickBtnType tab;
    if (row->Goto == "3")
        tab = ClickBtnType::Shop;
    else if (row->Goto == "4")
        tab = ClickBtnType::Equip;
    else if (row->Goto == "6")
        tab = ClickBtnType::Talent;
    else
        return;
    const eng::Ref<DownBtns> self(this);
    const eng::Ref<eng::Button> button(&temp);
    // Replacing the listeners lets the same button be wired again for another row without keeping
    // the earlier jump.
    temp.OnClickEvent().ReplaceListeners([self, button, tab] {
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!self || !button || !hub) return;
        // The jump waits for the click animation, so the bar is checked again: it may have gone in
        // the meantime.
        hub->ClickAni(button->GetTransform(), [self, tab] {
            if (!self) return;
            PlaySound32();
            HidePanel(&LobbyUIController::NoviceTaskPanel);
            self->GoToTab(tab);
        });
    });
}

// Leads from the first-purchase offer to the gem position of the shop. The offer is closed through
// its own handler where the component is found; otherwise its object is just hidden.
void DownBtns::InitFirstPurchaseBtn(eng::Button& temp) {
    const eng::Ref<DownBtns> self(this);
    temp.OnClickEvent().AddListener([self] {
        if (!self) return;
        self->GoToTab(ClickBtnType::Shop, ShopView::kMainPage, 0.8f);
        if (auto* offer = LobbyUIController::FieldComp<FirstPurchasePanel>(&LobbyUIController::FirstPurchasePanel))
            offer->OnClickBtnClose();
        else
            HidePanel(&LobbyUIController::FirstPurchasePanel);
    });
}

// Opens the tip panel on a fixed row with no follow-up action, and does nothing while the hub or
// the panel is absent.
void DownBtns::OpenUnLockTip() {
    LobbyUIController* hub = LobbyUIController::Instance();
    UnLockTipPanel* tip = hub && hub->UnLockTipPanel ? hub->UnLockTipPanel->GetComp<UnLockTipPanel>() : nullptr;
    if (tip) tip->OpenPanel(kUnlockTipRow, nullptr);
}
