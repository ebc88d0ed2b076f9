/*
 * Shows one unlocked feature at a time, flies its icon to the matching button and then switches
 * that feature on in the lobby. An opening picks an icon, a table row and a target; Announce
 * checks the row and fills the panel, SendUnlock reports a system row, and Show pops the body up.
 * A tap runs OnClickClose, IconAnimation and FollowUp in turn, and hiding the object leads to
 * OnDisabled, which may schedule another tip. orderId and isActivity carry the choice through all
 * of this, so they must stay unchanged until OnDisabled has read them.
 */
#include "lobby/shell/UnLockTipPanel.h"

#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_activity_config.h"
#include "core/tables/Template/static_system_unlock.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/DailyRewardPanel.h"
#include "lobby/activities/NoviceTaskPanel.h"
#include "lobby/activities/PatrolPanel.h"
#include "lobby/activities/RookiePanel.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "server/http/AccountManager.h"

#include <string>

namespace {

constexpr float kFlightSeconds = 0.6f;
// Seconds between the hiding of one tip and the opening of the next one in its chain.
constexpr float kChainDelay = 0.2f;
constexpr int kUnlockSound = 49;
constexpr int kCloseSound = 33;
// Text id appended directly to the feature's name in GetInfo, so any space between the two has to
// come from the texts themselves.
constexpr int kUnlockedText = 838;
constexpr int kTapToContinue = 3392;
constexpr eng::Vec2 kIconSize{220, 220};

// The icons by index, named after the feature each announces.
constexpr const char* kIconNames[UnLockTipPanel::kIcons] = {
    "shop",         "patrol",    "daily sign-in",  "growth fund",  "missions",  "talents",    "gold challenge", "base",
    "elite levels", "equipment", "novice sign-in", "novice tasks", "artifacts", "daily deal", "month card"};

void PlaySound(int id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

// Switches the lobby's event system on or off as a whole. OnClickClose turns it off and OnDisabled
// turns it on again, so a path that closes the tip without hiding the panel would leave the lobby
// without input.
void LobbyInput(bool on) {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->EventSystem) hub->EventSystem->SetActive(on);
}

// Depth-first search below root, which is not tested itself. A child's own name is compared before
// its subtree is entered, so with duplicate names the first one in that order wins. Null means no
// match.
eng::SceneObject* Descendant(eng::SceneObject& root, const std::string& name) {
    for (eng::SceneObject* child : root.Children()) {
        if (child->Name() == name) return child;
        if (eng::SceneObject* found = Descendant(*child, name)) return found;
    }
    return nullptr;
}

// A button of the home view, by its name there.
eng::SceneObject* HomeButton(const char* name) {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->LobbyView ? Descendant(hub->LobbyView->Owner(), name) : nullptr;
}

DownBtns* TabBar() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub ? hub->DownBtns.Get() : nullptr;
}

// Null when the hub, the bar or the tab is missing. Announce accepts a null target and aims at the
// canvas instead.
eng::SceneObject* TabButton(ClickBtnType type) {
    DownBtns* bar = TabBar();
    eng::Button* tab = bar ? bar->Btn(type) : nullptr;
    return tab ? &tab->Owner() : nullptr;
}

void Step(const char* guide, int step) {
    if (GuideManager::Self) GuideManager::GuideStepAction(guide, step);
}

// Checks each level of the login reply, so callers get null rather than a crash when there is no
// reply, body or user. They then skip the tip that depends on it.
const User* LoginUser() {
    const auto& login = AccountManager::Instance()->LoginData;
    return login && login->body && login->body->user ? login->body->user.get() : nullptr;
}

// A guide with no entry counts as not done, the same as an entry of 0. Using find keeps the query
// from adding an entry.
bool GuideDone(const char* name) {
    const auto it = PlayerData::NoviceGuide.find(name);
    return it != PlayerData::NoviceGuide.end() && it->second != 0;
}

// The member pointer selects which panel object of the hub to read, and T is the component wanted
// from it. A missing hub, object or component gives null, which callers treat as nothing to open.
template <class T>
T* HubPanel(eng::Ref<eng::SceneObject> LobbyUIController::*field) {
    LobbyUIController* hub = LobbyUIController::Instance();
    eng::SceneObject* panel = hub ? (hub->*field).Get() : nullptr;
    return panel ? panel->GetComp<T>() : nullptr;
}

}  // namespace

// The order of creation matters: Show fetches the body as Child(2), so the backdrop and the close
// button must stay in front of it in the child list. The backdrop, body and flying icon are
// siblings so that the first two can be hidden while the icon still flies.
UnLockTipPanel* UnLockTipPanel::Build(eng::SceneObject& panel) {
    auto* rect = panel.GetComp<eng::RectNode>();
    if (!rect) rect = panel.AddComp<eng::RectNode>();
    rect->Stretch();

    eng::RectNode* bg = eng::RectNode::Create("obj_BG", &panel);
    bg->Stretch();
    bg->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.75f});
    // Any tap closes the tip.
    eng::RectNode* close = eng::RectNode::Create("btn_Close", &panel);
    close->Stretch();
    // Fully transparent, yet it gives the button a surface as large as the panel to receive taps.
    close->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0});
    auto* button = close->Owner().AddComp<eng::Button>();

    // The third child: the body that pops up.
    eng::RectNode* body = eng::RectNode::Create("obj_trans", &panel);
    body->SetSizeDelta({760, 640});
    auto* frame = body->Owner().AddComp<eng::Image>();
    frame->SetColor({0.2f, 0.17f, 0.33f, 0.97f});
    // The body lies over the close button, so its frame, icon and texts all give up raycasts;
    // otherwise a tap on them would not reach the button.
    frame->SetRaycastTarget(false);
    eng::RectNode* iconRect = eng::RectNode::Create("img_Icon", body);
    iconRect->SetSizeDelta(kIconSize);
    iconRect->SetAnchoredPosition({0, 90});
    auto* icon = iconRect->Owner().AddComp<eng::Image>();
    icon->SetRaycastTarget(false);
    eng::RectNode* infoRect = eng::RectNode::Create("tex_Info", body);
    infoRect->SetSizeDelta({700, 90});
    infoRect->SetAnchoredPosition({0, -120});
    auto* info = infoRect->Owner().AddComp<eng::Label>();
    info->SetFontSize(50);
    info->SetAlignment(eng::TextAnchor::MiddleCenter);
    info->SetRaycastTarget(false);
    eng::RectNode* hintRect = eng::RectNode::Create("closeTip", body);
    hintRect->SetSizeDelta({600, 60});
    hintRect->SetAnchoredPosition({0, -250});
    auto* hint = hintRect->Owner().AddComp<eng::Label>();
    hint->SetFontSize(32);
    hint->SetAlignment(eng::TextAnchor::MiddleCenter);
    hint->SetRaycastTarget(false);
    hint->SetText(MultilingualManager::GetValue(kTapToContinue));

    // A second copy of the icon, placed under the panel and not the body, because OnClickClose
    // hides the body before the flight. It stays inactive until then.
    eng::RectNode* flyingRect = eng::RectNode::Create("img_AnimationIcon", &panel);
    flyingRect->SetSizeDelta(kIconSize);
    auto* flying = flyingRect->Owner().AddComp<eng::Image>();
    flying->SetRaycastTarget(false);
    flyingRect->Owner().SetActive(false);

    UnLockTipPanel* tip = panel.AddComp<UnLockTipPanel>();
    tip->closeTip = &hintRect->Owner();
    tip->obj_BG = &bg->Owner();
    tip->obj_trans = &body->Owner();
    tip->btn_Close = button;
    tip->img_Icon = icon;
    tip->img_AnimationIcon = flying;
    tip->tex_Info = info;
    // Stand-ins until the icon art exists: each labelled with its feature.
    for (const char* name : kIconNames)
        tip->Icons.push_back(eng::Sprite::LoadOrPlaceholder(std::string("Icons/unlock ") + name, kIconSize));
    return tip;
}

// CallLater finds its target by name, so these strings must match the ones used in OnDisabled
// exactly.
void UnLockTipPanel::OnCreate() {
    RegisterMethod("OpenPanelAgainByChapter", [this] { OpenPanelAgainByChapter(); });
    RegisterMethod("OpenPanelAgainByChapter2", [this] { OpenPanelAgainByChapter2(); });
    RegisterMethod("OpenPanelAgainByLevel", [this] { OpenPanelAgainByLevel(); });
    RegisterMethod("OpenUnLockNoviceTask", [this] { OpenUnLockNoviceTask(); });
}

// The listener is added here and not at each opening, since repeated openings would otherwise
// stack listeners and one tap would close several times.
void UnLockTipPanel::OnFirstFrame() {
    if (btn_Close) btn_Close->OnClickEvent().AddListener([this] { OnClickClose(); });
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && closeTip) hub->ClickTipAnimation(closeTip->GetTransform(), 1);
}

// --- building a tip ---------------------------------------------------------------------

void UnLockTipPanel::GetEndPos(int index, eng::Vec3 temp) {
    if (index >= 0 && index < int(Icons.size())) {
        for (eng::Image* image : {img_Icon.Get(), img_AnimationIcon.Get()}) {
            if (!image) continue;
            image->SetSprite(Icons[index]);
            image->SetNativeSize();
        }
    } else {
        GameDebug::LogError("unlock tip: no icon " + std::to_string(index));
    }
    endPos = UIConst::GetScreenPointToLocalPoint({temp.x, temp.y});
    // Activates the panel before Show starts the pop-up animation on its body.
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
}

// A languageOrderId of 0 means the name must be looked up through the system unlock row. For
// system row 8, Announce passes 0, so the row's SystemName gives the text id; an activity brings
// its own id from its config row.
void UnLockTipPanel::GetInfo(int orderId, int languageOrderId) {
    if (languageOrderId == 0) {
        if (const auto* row = Template::static_system_unlock::GetTable(orderId))
            languageOrderId = TabGet::Get_static_language_list_ORDERID(row->SystemName);
    }
    if (tex_Info)
        tex_Info->SetText(MultilingualManager::GetValue(languageOrderId) +
                          MultilingualManager::GetValue(kUnlockedText));
    // From here on SendUnlock, FollowUp and OnDisabled act on this row.
    this->orderId = orderId;
}

// The row is checked before anything on the panel changes, so a missing row leaves it hidden. Each
// failure also lifts the overlay, because the callers return at once on false.
bool UnLockTipPanel::Announce(int iconIndex, int row, const eng::SceneObject* target, bool activity) {
    int language = 0;
    if (activity) {
        // Activity rows are keyed by text, so row 2 is looked up as "2", while system rows are
        // looked up by number.
        const auto* config = Template::static_activity_config::Tables.Find(std::to_string(row));
        if (!config) {
            GameDebug::LogError("unlock tip: no activity row " + std::to_string(row));
            LoadingPanel::Block(false);
            return false;
        }
        language = TabGet::Get_static_language_list_ORDERID(config->ActivityName);
    } else if (!Template::static_system_unlock::GetTable(row)) {
        GameDebug::LogError("unlock tip: no system unlock row " + std::to_string(row));
        LoadingPanel::Block(false);
        return false;
    }
    // Stays at the origin when there is neither a button nor a canvas; the tip still opens in that
    // case.
    eng::Vec3 at{0, 0, 0};
    if (target) {
        at = target->GetTransform().Position();
    } else {
        // No button yet: the icon flies to the middle of the screen.
        GameDebug::LogError("unlock tip: no button for row " + std::to_string(row));
        if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->canvas)
            at = hub->canvas->GetTransform().Position();
    }
    GetEndPos(iconIndex, at);
    GetInfo(row, language);
    return true;
}

// Reads orderId, so Announce must have run first. The table row number is not what the server
// gets: the row's SystemId is sent. The callback holds a copy of action and nothing of the panel,
// so it does not depend on the panel still existing when the reply comes.
void UnLockTipPanel::SendUnlock(std::function<void()> action) {
    const auto* row = Template::static_system_unlock::GetTable(orderId);
    if (!row) return;
    AccountManager::Instance()->UnLockSystem(row->SystemId, [action] {
        if (action) action();
    });
}

// The input overlay stays until the pop-up has finished, which keeps an early tap from closing a
// half-opened tip. Without a body there is no animation to wait for, so the overlay is lifted
// directly.
void UnLockTipPanel::Show() {
    if (eng::SceneObject* body = Owner().Child(2)) {
        UIConst::PopupAni(body->GetTransform(), [] { LoadingPanel::Block(false); });
    } else {
        LoadingPanel::Block(false);
    }
    // These two were hidden by the previous close and have to be shown again for a reused panel.
    if (obj_BG) obj_BG->SetActive(true);
    if (obj_trans) obj_trans->SetActive(true);
    if (img_AnimationIcon) {
        img_AnimationIcon->Owner().SetActive(false);
        // After an earlier flight the copy still lies at the old target. The body is created
        // without an offset, so the still icon's position, (0, 90) from Build, puts the copy at
        // the same spot under the panel.
        if (img_Icon) img_AnimationIcon->Rect().SetAnchoredPosition(img_Icon->Rect().AnchoredPosition());
    }
}

// --- openings -------------------------------------------------------------------------------

void UnLockTipPanel::OpenPanel(int type, std::function<void()> action) {
    LoadingPanel::Block(true);
    PlaySound(kUnlockSound);
    orderId = 0;
    isActivity = false;
    // An icon of -1 marks that no tip was chosen; the check after the switches relies on it.
    struct Choice {
        int icon = -1;
        int row = 0;
        eng::SceneObject* target = nullptr;
    } tip;
    if (type == 1) {
        switch (PlayerData::PlayerLevel) {
            case 1:
                tip = {1, 4, HomeButton("Btn_Patrol")};
                break;
            case 2:
                tip = {5, 3, TabButton(ClickBtnType::Talent)};
                break;
            case 3:
                tip = {3, 6, HomeButton("Btn_GrowthFund")};
                break;
            default:
                break;
        }
    } else if (type == 2) {
        // Turns isUnLock into the position within a chapter: 0 and 1 stay as they are, and any
        // other value becomes 2. At count 4 these give rows 12, 14 and 17 in turn.
        const int column = isUnLock == 0 ? 0 : (isUnLock == 1 ? 1 : 2);
        switch (PlayerData::LockLevelCount) {
            case 2:
                tip = {4, 8, HomeButton("Btn_Mission")};
                break;
            case 3: {
                const User* user = LoginUser();
                // The sign-in tip is an activity, so it goes through SpecialOpenPanel, which
                // raises and lifts the overlay itself. The return keeps the system path below from
                // running, and action is not passed on.
                if (user && user->noviceSignIn == 0) {
                    OpenUnLockRookie();
                    return;
                }
                break;
            }
            case 4:
                if (column == 0)
                    tip = {1, 12, HomeButton("Btn_Patrol")};
                else if (column == 1)
                    tip = {8, 14, HomeButton("Btn_EliteGame")};
                else
                    tip = {14, 17, HomeButton("Btn_MonthCard")};
                break;
            case 5:
                tip = column == 0 ? Choice{2, 5, HomeButton("Btn_Daily")} : Choice{13, 16, HomeButton("Btn_DailyDeal")};
                break;
            case 6:
                tip = column == 0 ? Choice{7, 2, TabButton(ClickBtnType::Base)}
                                  : Choice{12, 13, TabButton(ClickBtnType::Base)};
                break;
            case 7:
                tip = {6, 7, HomeButton("Btn_ChallengeGame")};
                break;
            default:
                break;
        }
    }
    if (tip.icon < 0) {
        LoadingPanel::Block(false);
        return;
    }
    // Announce has already lifted the overlay when it returns false.
    if (!Announce(tip.icon, tip.row, tip.target, false)) return;
    // The unlock is reported as the tip opens, not when the player closes it.
    SendUnlock(std::move(action));
    Show();
}

// Opens a tip chosen by the caller, for either kind of row. A null button is allowed and sends the
// icon to the canvas position.
void UnLockTipPanel::SpecialOpenPanel(int iconIndex, int orderId, eng::Ref<eng::Button> button, bool isActivity,
                                      std::function<void()> action) {
    LoadingPanel::Block(true);
    PlaySound(kUnlockSound);
    this->orderId = orderId;
    this->isActivity = isActivity;
    if (!Announce(iconIndex, orderId, button ? &button->Owner() : nullptr, isActivity)) return;
    // An activity is only announced: nothing goes to the server and action never runs.
    if (!isActivity) SendUnlock(std::move(action));
    Show();
}

// isUnLock has to be set before OpenPanel reads it. OnDisabled resets it to 0, so each chained
// opening brings its own value.
void UnLockTipPanel::OpenPanelAgain(int type, int temp) {
    isUnLock = temp;
    OpenPanel(type, nullptr);
}

void UnLockTipPanel::OpenPanelAgainByChapter() { OpenPanelAgain(2, 1); }
void UnLockTipPanel::OpenPanelAgainByChapter2() { OpenPanelAgain(2, 2); }
void UnLockTipPanel::OpenPanelAgainByLevel() { OpenPanelAgain(1, 2); }

namespace {

eng::Ref<eng::Button> ActiveButton() {
    eng::SceneObject* button = HomeButton("Btn_Active");
    return button ? button->GetComp<eng::Button>() : nullptr;
}

// Prefers the tip panel registered in the hub, so the activity tip may open on another instance
// than the caller; self is the fallback when the hub has none.
UnLockTipPanel* HubTipPanel(UnLockTipPanel* self) {
    UnLockTipPanel* hub = HubPanel<UnLockTipPanel>(&LobbyUIController::UnLockTipPanel);
    return hub ? hub : self;
}

}  // namespace

// Icon 11 with activity row 2, the pair that FollowUp answers by opening the novice task panel.
void UnLockTipPanel::OpenUnLockNoviceTask() {
    HubTipPanel(this)->SpecialOpenPanel(11, 2, ActiveButton(), true, nullptr);
}
void UnLockTipPanel::OpenUnLockRookie() { HubTipPanel(this)->SpecialOpenPanel(10, 1, ActiveButton(), true, nullptr); }

// --- closing --------------------------------------------------------------------------------

void UnLockTipPanel::OnClickClose() {
    PlaySound(kCloseSound);
    LobbyInput(false);
    if (obj_BG) obj_BG->SetActive(false);
    if (obj_trans) obj_trans->SetActive(false);
    if (img_AnimationIcon) img_AnimationIcon->Owner().SetActive(true);
    if (btn_Close) btn_Close->SetInteractable(false);
    IconAnimation();
}

void UnLockTipPanel::IconAnimation() {
    const eng::Ref<UnLockTipPanel> self(this);
    // The order counts: the button is unlocked for the next opening, FollowUp uses the current
    // row, and the hide comes last because it runs OnDisabled, which starts the chain. The Ref is
    // tested first, as the panel may be destroyed during the flight.
    const auto land = [self] {
        if (!self) return;
        if (self->btn_Close) self->btn_Close->SetInteractable(true);
        self->FollowUp();
        self->Owner().SetActive(false);
    };
    // With no flying icon the landing steps run at once, so the lobby input still comes back.
    if (!img_AnimationIcon) return land();
    // Unscaled keeps the flight running when game time is slowed or stopped; otherwise the lobby
    // could stay without input.
    eng::TransformTweens::MoveLocal(img_AnimationIcon->GetTransform(), {endPos, 0}, kFlightSeconds)
        ->Eased(eng::Ease::InBack)
        .Unscaled()
        .WhenDone(land);
}

// Activity rows and system rows are numbered separately: row 1 is the sign-in activity but also
// the shop system. The activity branch therefore comes first and returns before the switch.
void UnLockTipPanel::FollowUp() {
    LobbyUIController* hub = LobbyUIController::Instance();
    DownBtns* bar = TabBar();
    ::LobbyView* home = hub ? hub->LobbyView.Get() : nullptr;
    if (isActivity) {
        if (home) home->RefreshActiveBtn();
        if (orderId == 1) {
            if (home) {
                home->RefreShBtnBG(home->BtnLiftBG.Get());
                home->activeBtnIndex.push_back(0);
            }
            if (auto* rookie = HubPanel<RookiePanel>(&LobbyUIController::RookiePanel)) rookie->OpenPanel();
        } else if (orderId == 2) {
            if (home) home->activeBtnIndex.push_back(1);
            if (auto* tasks = HubPanel<NoviceTaskPanel>(&LobbyUIController::NoviceTaskPanel)) tasks->OpenPanel();
            PlayerData::IsFirstOpenNoviceTask = false;
        }
        return;
    }
    // OpenPanel does not choose rows 1 and 9; they can arrive through SpecialOpenPanel.
    switch (orderId) {
        case 1:
            if (bar) {
                bar->RefreshShopBtn();
                bar->SetRedDotActive(ClickBtnType::Shop, true);
            }
            Step("guide_shop", 0);
            break;
        case 2:
            if (bar) bar->RefreshBaseBtn();
            break;
        case 3:
            if (bar) {
                bar->RefreshFunctionBtn();
                bar->SetRedDotActive(ClickBtnType::Talent, true);
            }
            Step("guide_talent", 0);
            break;
        case 4:
            if (home) {
                home->RefreshPatrolBtn();
                home->RefreShBtnBG(home->BtnLiftBG.Get());
            }
            if (auto* patrol = HubPanel<PatrolPanel>(&LobbyUIController::PatrolPanel)) {
                // The close button is disabled before the panel opens, so the player cannot leave
                // by it until something enables it again. The search by name finds it at any
                // depth.
                if (eng::SceneObject* close = Descendant(patrol->Owner(), "Button_close"))
                    if (auto* button = close->GetComp<eng::Button>()) button->SetEnabled(false);
                patrol->OpenPanel();
            }
            break;
        case 5:
            if (home) {
                home->RefreshDailyBtn();
                home->RefreShBtnBG(home->BtnLiftBG.Get());
            }
            // The panel opens when the sign-in data has arrived. The callback looks the panel up
            // again through the hub and does not use this tip, which is hidden by then or may be
            // gone.
            AccountManager::Instance()->GetSignInData([] {
                if (auto* daily = HubPanel<DailyRewardPanel>(&LobbyUIController::DailyRewardPanel)) daily->OpenPanel();
            });
            break;
        case 6:
            if (home) home->RefreshGrowthFundBtn();
            break;
        case 7:
            if (home) home->RefreshChallengeBtn();
            Step("guide_goldchallenge", 0);
            break;
        case 8:
            if (home) home->RefreshMissionBtn();
            break;
        case 9:
            if (bar) {
                bar->RefreshEquipBtn();
                bar->SetRedDotActive(ClickBtnType::Equip, true);
            }
            Step("guide_equipment", 0);
            break;
        case 13:
            Step("guide_artifact", 0);
            if (bar) bar->SetRedDotActive(ClickBtnType::Base, true);
            break;
        case 14:
            if (home) home->RefreshEliteBtn();
            break;
        case 16:
            if (home) {
                home->RefreshDailyDealBtn();
                home->RefreShBtnBG(home->BtnRightBG.Get());
            }
            if (hub) {
                hub->OpenView(ViewType::DailyDeal);
                if (hub->DownBtns) hub->DownBtns->Owner().SetActive(false);
            }
            break;
        case 17:
            if (home) {
                home->RefreshMonthlyCardBtn();
                home->RefreShBtnBG(home->BtnRightBG.Get());
            }
            break;
        // A row without a case, such as 12, needs no refresh here; the panel just hides and
        // OnDisabled goes on with the chain.
        default:
            break;
    }
}

void UnLockTipPanel::OnDisabled() {
    // Only a hide: a panel destroyed with its scene chains nothing.
    if (Owner().ActiveSelf()) return;
    // Gives back the input that OnClickClose took, before any chained tip can open.
    LobbyInput(true);
    // A later plain OpenPanel must begin with the chapter's first tip. A chained call sets the
    // value again when its delay ends.
    isUnLock = 0;
    // An activity tip ends the chain; its row numbers must not be compared with the system rows
    // below.
    if (isActivity) return;
    // At count 4 the chain runs 12, then 14, then 17, then perhaps the novice task tip. At count
    // 6, row 2 leads to row 13, which has no successor here.
    if (orderId == 2 || orderId == 12) {
        CallLater("OpenPanelAgainByChapter", kChainDelay);
    } else if (orderId == 14) {
        CallLater("OpenPanelAgainByChapter2", kChainDelay);
    } else if (orderId == 17) {
        const User* user = LoginUser();
        if (user && user->novice7Task == 0) CallLater("OpenUnLockNoviceTask", kChainDelay);
    } else if (orderId == 8) {
        // Leads from the mission tip to the level tip while the patrol guide is not done. At
        // player level 1 that is row 4, the patrol.
        if (!GuideDone("guide_patrol") && PlayerData::LockLevelCount > 1)
            CallLater("OpenPanelAgainByLevel", kChainDelay);
    }
}
