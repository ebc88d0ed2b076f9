/*
 * Builds the lobby's home screen as a tree of nodes and then drives it: clicks, unlocked entries,
 * red dots, sliding button groups, the drawer and the level bar. Build comes first and sets built_
 * at its end; OnFirstFrame then wires the clicks and shows the entries, and OnEnabled refreshes
 * the dots. What is shown comes from the replies AccountManager holds and from PlayerData, and an
 * absent reply reads as locked or as nothing to claim. A click usually goes through Pressed to the
 * hub's press animation and from there to a data request, a panel or a view. Several helpers find
 * nodes by child position or by name, so the order in which Build creates children is part of the
 * contract.
 */
#include "lobby/shell/LobbyView.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_account_level.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_system_unlock.h"
#include "engine/anim2d/UiSkeleton.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/VerticalLayout.h"
#include "lobby/activities/DailyRewardPanel.h"
#include "lobby/activities/MailPanel.h"
#include "lobby/activities/MissionPanel.h"
#include "lobby/activities/NoviceTaskPanel.h"
#include "lobby/activities/PatrolPanel.h"
#include "lobby/gear/MuseumView.h"
#include "lobby/gear/TalentView.h"
#include "lobby/activities/RookiePanel.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/PlayerInfoPanel.h"
#include "lobby/shell/SettingPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/DailyDealView.h"
#include "lobby/shop/FirstPurchasePanel.h"
#include "lobby/shop/OrderFlow.h"
#include "lobby/shop/GrowthFundView.h"
#include "lobby/shop/MonthlyCardsView.h"
#include "lobby/shop/PopUpGiftBagPanel.h"
#include "lobby/shop/RewardExChangePanel.h"
#include "server/http/AccountManager.h"
#include "server/http/HttpServerManager.h"

#include <algorithm>
#include <string>

namespace {

// Used both by the layout in Column and by the height sum in RefreShBtnBG. The two have to agree,
// or a column's background would no longer fit its buttons.
constexpr float kButtonSpacing = 30;
constexpr float kColumnPadding = 10;
constexpr float kColumnWidth = 170;
constexpr eng::Vec2 kButton{150, 140};
// Fits the four drawer buttons that Build places: the first is centred 75 below the top, the last
// 465 below it, and each is 110 high. The last one therefore ends at 520, which leaves 30 of the
// 550 free.
constexpr eng::Vec2 kDrawerOpen{326, 550};
constexpr float kDrawerSeconds = 0.2f;
constexpr float kPopSeconds = 0.1f;
constexpr float kGroupSeconds = 0.3f;
constexpr float kBarSeconds = 0.5f;
// The width of the bar and at the same time the full travel of its marker. At a quarter of the
// needed experience the marker stands at 0.25 * 320 = 80.
constexpr float kBarLength = 320;
// The upper limit of NoviceTaskDay, reached after 6 * 86400 = 518400 seconds.
constexpr int kNoviceDays = 6;
constexpr long long kDay = 86400;
constexpr const char* kPopUpApp = "273";
constexpr int kClaimable = 1;
constexpr int kGiftCodeText = 1101;
constexpr int kPlayerIdText = 1102;

// Unlock ids of the systems the home view shows.
enum Unlock {
    kShop = 1,
    kBase = 2,
    kTalent = 3,
    kPatrol = 4,
    kDaily = 5,
    kGrowthFund = 6,
    kChallenge = 7,
    kMission = 8,
    kEquip = 9,
    kArtifact = 13,
    kElite = 14,
    kDailyDeal = 16,
    kMonthCard = 17,
};
// A row for the tip bubble, not an id tested against the unlock list: btnGoRoleEvent decides by
// the tutorial's progress and uses this to tell the player why the heroes are closed.
constexpr int kHeroesLock = 10;

// Walks the login reply link by link and gives null when a link is missing. The pointer is
// borrowed from that reply, so use it at once and don't keep it across a new login.
const std::vector<int32_t>* UnlockList() {
    const auto& login = AccountManager::Instance()->LoginData;
    if (!login || !login->body || !login->body->gameData) return nullptr;
    return login->body->gameData->systemUnlock.get();
}

// Without a login reply everything counts as locked, so callers need no check of their own.
bool Unlocked(int id) {
    const auto* ids = UnlockList();
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// Borrowed from the login reply like the unlock list; null before there is a reply with a user in
// it.
const User* LoginUser() {
    const auto& login = AccountManager::Instance()->LoginData;
    return login && login->body ? login->body->user.get() : nullptr;
}

// Lets the component overloads below share the object versions. Null passes through, which is why
// callers can hand over an unset reference's Get() without a test.
eng::SceneObject* Of(eng::Component* c) { return c ? &c->Owner() : nullptr; }

void Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(eng::Component* c, bool on) { Show(Of(c), on); }
// RefreshRedDots uses this to derive one dot from another, for instance the drawer opener's dot
// from the email dot inside the drawer, so the inner dot has to be set first.
bool Shown(eng::SceneObject* o) { return o && o->ActiveSelf(); }
bool Shown(eng::Component* c) { return Shown(Of(c)); }

void Enable(eng::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}

// Press animation on `button`, then `action`; without a hub the action runs at once.
void Pressed(eng::Button* button, std::function<void()> action) {
    // A missing button also runs the action at once. With both present the action runs later, when
    // the animation is over, so it must not rely on raw pointers taken at the click; handlers that
    // need the button afterwards capture an eng::Ref and test it again.
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && button)
        hub->ClickAni(button->GetTransform(), std::move(action));
    else if (action)
        action();
}

// The numbers identify buttons in the event. This view sends 3, 8, 9, 10, 11, 13, 17 and 19;
// reusing one for another button would make the two indistinguishable in the statistics.
void ButtonEvent(const char* number) {
    AnalysisManager::Instance()->Analysis(
        "gt_all_button_click", {{"level_int", std::to_string(GameData::level_int)}, {"button_name", number}});
}

void HideBottomBar() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->DownBtns) hub->DownBtns->Owner().SetActive(false);
}

void HideTopBar() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->TopInfos) hub->TopInfos->Owner().SetActive(false);
}

void OpenView(ViewType type) {
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenView(type);
}

void OpenUnLockTip(int row) {
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenUnLockTip(row);
}

// The behaviour on a hub panel object, or null (logged).
template <class T>
T* PanelOf(eng::Ref<eng::SceneObject> LobbyUIController::*field, const char* name) {
    // Unlike the hub's FieldComp this logs the absent panel by name. The result can still be null,
    // so callers test it before they open the panel.
    LobbyUIController* hub = LobbyUIController::Instance();
    T* panel = hub && (hub->*field) ? (hub->*field)->GetComp<T>() : nullptr;
    if (!panel) GameDebug::LogError(std::string("home view: no ") + name);
    return panel;
}

// Whether the unlock row's chapter is below the highest playable level.
bool ChapterReached(int row) {
    // The comparison is strict: a row with chapter 3 opens when LockLevelCount is 4, not at 3. A
    // row that isn't in the table counts as not reached.
    const auto* unlock = Template::static_system_unlock::GetTable(row);
    return unlock && unlock->Chapter < PlayerData::LockLevelCount;
}

// Two lookups: the key gives the text's id in the language table, and the id gives the text in the
// current language.
std::string Text(const char* key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

// --- laying out ---------------------------------------------------------------------------

eng::RectNode* Node(const char* name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size) {
    // The base of the builders below. The position is measured from the anchors, so code that
    // changes the anchors afterwards sets the position again, as Build does for the level marker
    // and for the drawer's buttons.
    eng::RectNode* rect = eng::RectNode::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// Pictures, like captions, take no raycasts. Otherwise an icon, a title or a red dot lying on a
// button would catch the click meant for the button.
eng::Image* Picture(const char* name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size, const char* art) {
    auto* image = Node(name, parent, at, size)->Owner().AddComp<eng::Image>();
    image->SetSprite(eng::Sprite::LoadOrPlaceholder(art, size));
    image->SetRaycastTarget(false);
    return image;
}

eng::Label* Caption(const char* name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size, int fontSize,
                    eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
    auto* label = Node(name, parent, at, size)->Owner().AddComp<eng::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(align);
    label->SetRaycastTarget(false);
    return label;
}

// The image's raycasts are left on, in contrast to Picture, because this image is the surface that
// receives the click.
eng::Button* MakeButton(const char* name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size, const char* art) {
    eng::RectNode* rect = Node(name, parent, at, size);
    rect->Owner().AddComp<eng::Image>()->SetSprite(eng::Sprite::LoadOrPlaceholder(art, size));
    return rect->Owner().AddComp<eng::Button>();
}

// The button's name under it.
void Title(eng::Button* button, const std::string& text) {
    // Derived from the button's own size: for 150 by 140 the caption sits at y = -70 + 18 = -52
    // and is 190 wide, so longer words may reach 20 past each side. The button needs its final
    // size before this call.
    const eng::Vec2 size = button->Owner().GetComp<eng::RectNode>()->SizeDelta();
    Caption("Text", &button->Owner(), {0, -size.y / 2 + 18}, {size.x + 40, 40}, 28)->SetText(text);
}

void Title(const eng::Ref<eng::Button>& button, const std::string& text) { Title(button.Get(), text); }

eng::SceneObject* RedDot(eng::SceneObject* parent, const char* name) {
    // Sits on the upper right corner: on a 150 by 140 button its centre is at (59, 54), and being
    // 36 wide it reaches 2 past both edges. It starts hidden; RefreshRedDots and the panels'
    // callbacks decide when it shows.
    const eng::Vec2 size = parent->GetComp<eng::RectNode>()->SizeDelta();
    eng::Image* dot = Picture(name, parent, {size.x / 2 - 16, size.y / 2 - 16}, {36, 36}, "UI/red_dot");
    dot->Owner().SetActive(false);
    return &dot->Owner();
}

// A full-screen catcher that closes what lies over it.
eng::Button* Mask(const char* name, eng::SceneObject* parent) {
    // Fully transparent, yet it carries an image, since a click needs a graphic to hit. It starts
    // hidden and blocks nothing until it is shown. Which siblings it covers depends on when it is
    // created.
    eng::RectNode* rect = eng::RectNode::Create(name, parent);
    rect->Stretch();
    rect->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0});
    rect->Owner().SetActive(false);
    return rect->Owner().AddComp<eng::Button>();
}

// The pivot at the top centre keeps the upper edge in place while RefreShBtnBG changes the height,
// so the column grows downwards. Its height is 0 until that first call.
eng::SceneObject* Column(const char* name, eng::SceneObject* parent, float x, float top) {
    eng::RectNode* rect = Node(name, parent, {x, top}, {kColumnWidth, 0});
    rect->SetPivot({0.5f, 1});
    auto* layout = rect->Owner().AddComp<eng::VerticalLayout>();
    eng::Padding padding;
    padding.top = kColumnPadding;
    layout->SetPadding(padding);
    layout->SetSpacing(kButtonSpacing);
    return &rect->Owner();
}

// A group of buttons opening sideways from its owner button (its first child).
eng::SceneObject* Group(eng::Button* owner, bool toTheLeft) {
    // The pivot lies on the edge that touches the owner, so a change of width moves just the far
    // edge. Opening to the left, the right edge stays at x = -75, the left border of a 150 wide
    // owner. Call this before adding a dot or a caption to the owner, because FirstChild looks for
    // the group at position 0.
    eng::RectNode* rect =
        Node("Group", &owner->Owner(), {toTheLeft ? -kButton.x / 2 : kButton.x / 2, 0}, {0, kButton.y});
    rect->SetPivot({toTheLeft ? 1.0f : 0.0f, 0.5f});
    rect->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.45f});
    rect->Owner().AddComp<eng::HorizontalLayout>();
    rect->Owner().SetActive(false);
    return &rect->Owner();
}

eng::SceneObject* Group(const eng::Ref<eng::Button>& owner, bool toTheLeft) { return Group(owner.Get(), toTheLeft); }

std::shared_ptr<eng::Material> Grey() {
    // One material made on first use and shared by every greyed image. Changing it would change
    // all of them; Ungrey therefore takes it off an image instead of editing it.
    static auto grey = [] {
        auto material = std::make_shared<eng::Material>();
        material->SetGreyscale(true);
        return material;
    }();
    return grey;
}

// A locked entry: its image and its icon grey, and a padlock over it.
eng::Button* LockedButton(const char* name, eng::SceneObject* parent, eng::Vec2 at, const char* art, const char* key) {
    // Ungrey depends on what is built here: the icon has to be child 0, and the padlock has to be
    // named "Lock". The entry can be clicked while grey, so that the click can show why it is
    // locked.
    const eng::Vec2 size{240, 150};
    eng::Button* button = MakeButton(name, parent, at, size, "UI/home_entry");
    button->Owner().GetComp<eng::Image>()->SetMaterial(Grey());
    Picture("Icon", &button->Owner(), {0, 10}, {110, 110}, art)->SetMaterial(Grey());
    Picture("Lock", &button->Owner(), {size.x / 2 - 30, size.y / 2 - 30}, {56, 56}, "Sprite/quality_lock_0");
    Title(button, Text(key));
    return button;
}

// Undoes LockedButton's grey and padlock. A second call changes nothing, which matters because
// RefreshBtns may run again for an entry that is already open.
void Ungrey(eng::Button* button) {
    if (!button) return;
    if (auto* image = button->Owner().GetComp<eng::Image>()) image->SetMaterial(nullptr);
    if (eng::SceneObject* icon = button->Owner().Child(0))
        if (auto* image = icon->GetComp<eng::Image>()) image->SetMaterial(nullptr);
    Show(button->Owner().ChildByName("Lock"), false);
}

using DataRequest = void (AccountManager::*)(AccountManager::Action, AccountManager::Failure);

// A view behind an unlock row's chapter: the tip while locked, else the data
// request and then `opened`. The button is usable again either way, also after
// a refused or abandoned request.
void EnterGatedView(eng::Button* button, int row, DataRequest request, std::function<void()> opened) {
    // The button is disabled before the animation so that a second tap can't send a second
    // request. The reply may come after the lobby is gone, so the button is held by eng::Ref and
    // tested again when it is enabled. On success `opened` runs before the button is usable again.
    Enable(button, false);
    const eng::Ref<eng::Button> again = button;
    Pressed(button, [again, row, request, opened = std::move(opened)] {
        auto enable = [again] { Enable(again.Get(), true); };
        // Checked after the press animation, so a locked entry reacts to the tap too, but before
        // the request, so that no data is fetched for a view that won't open.
        if (!ChapterReached(row)) {
            OpenUnLockTip(row);
            enable();
            return;
        }
        (AccountManager::Instance()->*request)(
            [enable, opened] {
                opened();
                enable();
            },
            enable);
    });
}

// Used for two things that Build puts at position 0: the sliding group of Btn_Active and
// Btn_PopUpGiftBag, and the red dot of Btn_Rookie, which has no field of its own.
eng::SceneObject* FirstChild(eng::Component* c) { return c ? c->Owner().Child(0) : nullptr; }

}  // namespace

// --- Build ------------------------------------------------------------------------------------

LobbyView* LobbyView::Build(eng::SceneObject& view) {
    // The view object may come with a rect already, so one is added just when it is absent.
    auto* rect = view.GetComp<eng::RectNode>();
    if (!rect) rect = view.AddComp<eng::RectNode>();
    rect->Stretch();
    LobbyView* home = view.AddComp<LobbyView>();

    // Under everything: the top bar's close catcher and the groups' masks.
    home->Btn_CloseTopInfoShow = Mask("Btn_CloseTopInfoShow", &view);
    // The columns are created later and so lie above these two masks. While a group is open, its
    // entries and its owner still take their clicks, and a tap beside them reaches the mask, which
    // closes the group.
    home->Btn_ActiveMask = Mask("Btn_ActiveMask", &view);
    home->Btn_PopUpMask = Mask("Btn_PopUpMask", &view);

    // The heroes stand beside the level's name, one shown.
    eng::RectNode* roles = Node("rolesShownTra", &view, {-380, -165}, {180, 180});
    // Table ids start at 1 and a missing row is skipped. Each picture is named after its
    // CharacterId, and RefreshRedDots compares that name with the hero in use, so the names must
    // stay exactly these ids.
    for (int id = 1; id <= Template::static_character_attribute::Tables.Count(); ++id)
        if (const auto* row = Template::static_character_attribute::GetTable(id, false))
            Picture(row->CharacterId.c_str(), &roles->Owner(), {0, 0}, {180, 180},
                    ("Icons/" + row->CharacterId).c_str())
                ->Owner()
                .SetActive(false);
    home->rolesShownTra = &roles->Owner();

    home->Btn_StartGame = MakeButton("Btn_StartGame", &view, {0, -560}, {460, 160}, "UI/home_start");
    home->Btn_ChallengeGame = LockedButton("Btn_ChallengeGame", &view, {-360, -640}, "UI/home_challenge", "sys_7");
    home->Btn_EliteGame = LockedButton("Btn_EliteGame", &view, {360, -640}, "UI/home_elite", "sys_14");

    // The player card.
    eng::Button* card = MakeButton("Btn_PlayerInfo", &view, {-250, 700}, {540, 180}, "UI/home_card");
    home->Btn_PlayerInfo = card;
    eng::SceneObject* c = &card->Owner();
    // The same default icon that RefreshPlayerInfo falls back to when no icon is saved, so the
    // card doesn't change its picture on the first refresh.
    home->image_PLayerIcon = Picture("image_PLayerIcon", c, {-200, 12}, {120, 120}, "Icons/C014");
    home->text_PlayerName = Caption("text_PlayerName", c, {70, 50}, {360, 50}, 40, eng::TextAnchor::MiddleLeft);
    home->text_PlayerID = Caption("text_PlayerID", c, {70, 5}, {360, 40}, 28, eng::TextAnchor::MiddleLeft);
    home->text_Playerlevel = Caption("text_Playerlevel", c, {-200, -68}, {120, 40}, 32);
    eng::RectNode* track = Node("XpBar", c, {70, -50}, {kBarLength, 26});
    track->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.6f});
    track->Owner().GetComp<eng::Image>()->SetRaycastTarget(false);
    eng::Image* fill = Picture("image_PlayerxpBar1", &track->Owner(), {0, 0}, {kBarLength, 26}, "UI/home_xpbar");
    // A filled picture keeps its size and shows a share of itself, so the art isn't squeezed. It
    // starts at 0, and the first refreLevelXPBar runs it up from there.
    fill->SetType(eng::ImageType::Filled);
    fill->SetFillMethod(eng::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    home->image_PlayerxpBar1 = fill;
    // The marker runs 0..320 from the bar's left end.
    eng::RectNode* marker = Node("image_PlayerxpBar2", &track->Owner(), {0, 0}, {30, 40});
    // Anchored to the left middle of the track, which makes x = 0 the empty end and lets the code
    // use ratio * 320 directly as the position.
    marker->SetAnchors({0, 0.5f}, {0, 0.5f});
    marker->SetAnchoredPosition({0, 0});
    auto* markerImage = marker->Owner().AddComp<eng::Image>();
    markerImage->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/home_xpmark", {30, 40}));
    markerImage->SetRaycastTarget(false);
    home->image_PlayerxpBar2 = markerImage;
    home->text_ExpValue = Caption("text_ExpValue", &track->Owner(), {0, -30}, {kBarLength, 32}, 24);
    home->Btn_PlayerInfoRedDot = RedDot(c, "Btn_PlayerInfoRedDot");

    // The left column.
    eng::SceneObject* left = Column("BtnLiftBG", &view, -440, 560);
    home->BtnLiftBG = left;
    home->Btn_Patrol = MakeButton("Btn_Patrol", left, {}, kButton, "UI/home_patrol");
    auto* skeleton = Node("Btn_PatrolSkeleton", &home->Btn_Patrol->Owner(), {0, 0}, kButton)
                         ->Owner()
                         .AddComp<eng::UiSkeleton>("PatrolButton");
    skeleton->Owner().SetActive(false);
    home->Btn_PatrolSkeleton = skeleton;
    home->Btn_PatrolRedDot = RedDot(&home->Btn_Patrol->Owner(), "Btn_PatrolRedDot");
    Title(home->Btn_Patrol, Text("sys_4"));
    home->Btn_Daily = MakeButton("Btn_Daily", left, {}, kButton, "UI/home_daily");
    home->Btn_DailyRedDot = RedDot(&home->Btn_Daily->Owner(), "Btn_DailyRedDot");
    Title(home->Btn_Daily, Text("sys_5"));
    home->Btn_Active = MakeButton("Btn_Active", left, {}, kButton, "UI/home_active");
    // Has to come before the activity dot further down: the group must be the first child of
    // Btn_Active, or OpenGroup and CollapseGroup would resize the dot instead.
    eng::SceneObject* activity = Group(home->Btn_Active, false);
    // The creation order gives the indexes: Btn_Rookie is child 0 and Btn_NoviceTask child 1,
    // matching the 0 and 1 that OnFirstFrame puts into activeBtnIndex. A new entry belongs at the
    // end.
    home->Btn_Rookie = MakeButton("Btn_Rookie", activity, {}, {200, 140}, "UI/home_rookie");
    // Created before the title so that it is child 0, where FirstChild finds it.
    RedDot(&home->Btn_Rookie->Owner(), "RedDot");
    Title(home->Btn_Rookie, Text("sys_5"));
    home->Btn_NoviceTask = MakeButton("Btn_NoviceTask", activity, {}, {200, 140}, "UI/home_novicetask");
    home->Btn_NoviceTaskRedDot = RedDot(&home->Btn_NoviceTask->Owner(), "Btn_NoviceTaskRedDot");
    Title(home->Btn_NoviceTask, Text("sys_8"));
    // Both stay hidden until OpenGroup shows the ones listed in activeBtnIndex.
    for (eng::Button* b : {home->Btn_Rookie.Get(), home->Btn_NoviceTask.Get()}) Show(b, false);
    home->Btn_ActiveRedDot = RedDot(&home->Btn_Active->Owner(), "Btn_ActiveRedDot");
    home->Btn_Mission = MakeButton("Btn_Mission", left, {}, kButton, "UI/home_mission");
    home->Btn_MissionRedDot = RedDot(&home->Btn_Mission->Owner(), "Btn_MissionRedDot");
    Title(home->Btn_Mission, Text("sys_8"));
    home->Btn_GrowthFund = MakeButton("Btn_GrowthFund", left, {}, kButton, "UI/home_growthfund");
    eng::SceneObject* tip = RedDot(&home->Btn_GrowthFund->Owner(), "image_tip");
    home->image_tip = tip->GetComp<eng::Image>();
    Title(home->Btn_GrowthFund, Text("sys_6"));

    // The right column.
    eng::SceneObject* right = Column("BtnRightBG", &view, 440, 560);
    home->BtnRightBG = right;
    home->Btn_FirstPurchase = MakeButton("Btn_FirstPurchase", right, {}, kButton, "UI/home_firstpurchase");
    home->Btn_FirstPurchaseRedDot = RedDot(&home->Btn_FirstPurchase->Owner(), "Btn_FirstPurchaseRedDot");
    Title(home->Btn_FirstPurchase, Text("first_purchase"));
    home->Btn_DailyDeal = MakeButton("Btn_DailyDeal", right, {}, kButton, "UI/home_dailydeal");
    home->Btn_DailyDealRedDot = RedDot(&home->Btn_DailyDeal->Owner(), "Btn_DailyDealRedDot");
    Title(home->Btn_DailyDeal, Text("sys_16"));
    home->Btn_MonthCard = MakeButton("Btn_MonthCard", right, {}, kButton, "UI/home_monthcard");
    home->Btn_MonthCardRedDot = RedDot(&home->Btn_MonthCard->Owner(), "Btn_MonthCardRedDot");
    Title(home->Btn_MonthCard, Text("sys_17"));
    home->Btn_PopUpGiftBag = MakeButton("Btn_PopUpGiftBag", right, {}, kButton, "UI/home_popupgift");
    eng::SceneObject* packs = Group(home->Btn_PopUpGiftBag, true);
    // The order is again the child position that PopUpGiftBagBtnIndex refers to: 0, 1 and 2. The
    // pack types given to the panel and to GetLestTime count from 1, so the pack at position 0 has
    // type 1.
    const std::pair<const char*, eng::Ref<eng::Button> LobbyView::*> packButtons[] = {
        {"Btn_EnergyGift", &LobbyView::Btn_EnergyGift},
        {"Btn_RoleGift", &LobbyView::Btn_RoleGift},
        {"Btn_EquipGift", &LobbyView::Btn_EquipGift}};
    for (const auto& [packName, field] : packButtons) {
        eng::Button* pack = MakeButton(packName, packs, {}, {180, 140}, "UI/home_popupgift");
        Caption("Text_Time", &pack->Owner(), {0, -50}, {180, 36}, 24);
        pack->Owner().SetActive(false);
        home->*field = pack;
    }
    // Found by name in RefreshPopUpGiftBtnInfo, and added after the group so that the group keeps
    // position 0.
    Caption("Text_Time", &home->Btn_PopUpGiftBag->Owner(), {0, -50}, {kButton.x + 40, 36}, 24);
    // The columns begin empty. RefreshBtns shows the buttons of unlocked systems, and the
    // first-purchase button waits for RefreshFirstPurchaseBtn.
    for (eng::Button* b : {home->Btn_Patrol.Get(), home->Btn_Daily.Get(), home->Btn_Active.Get(),
                           home->Btn_Mission.Get(), home->Btn_GrowthFund.Get(), home->Btn_FirstPurchase.Get(),
                           home->Btn_DailyDeal.Get(), home->Btn_MonthCard.Get(), home->Btn_PopUpGiftBag.Get()})
        Show(b, false);

    // The drawer and its opener.
    home->Btn_MoreBtn = MakeButton("Btn_MoreBtn", &view, {440, 700}, {130, 130}, "UI/home_more");
    home->Btn_MoreBtnRedDot = RedDot(&home->Btn_MoreBtn->Owner(), "Btn_MoreBtnRedDot");
    // Created after the columns and the opener, so it lies over them and takes their clicks while
    // the drawer is open. The drawer comes next and stays above the mask.
    home->Btn_MoreBtnMask = Mask("Btn_MoreBtnMask", &view);
    eng::RectNode* drawer = Node("moreBtnsPanel", &view, {505, 625}, {0, 0});
    // Pivot at the upper right corner, so the drawer unfolds to the left and downwards. Its corner
    // at (505, 625) lines up with the opener's right edge, 440 + 65 = 505, and lies 10 below its
    // lower edge, 700 - 65 = 635.
    drawer->SetPivot({1, 1});
    drawer->Owner().AddComp<eng::Image>()->SetColor({0.1f, 0.12f, 0.2f, 0.92f});
    // An empty key leaves the caption without text here; Btn_exChange gets its own below from a
    // numeric text id. The order matters for the opening animation, which starts with the last
    // entry.
    const std::tuple<const char*, const char*, const char*, eng::Ref<eng::Button> LobbyView::*> drawerButtons[] = {
        {"Btn_Setting", "UI/home_setting", "", &LobbyView::Btn_Setting},
        {"Btn_Email", "UI/home_email", "sys_11", &LobbyView::Btn_Email},
        {"Btn_exChange", "UI/home_exchange", "", &LobbyView::Btn_exChange},
        {"Btn_GoRole", "UI/home_gorole", "sys_10", &LobbyView::Btn_GoRole}};
    // The offset from the drawer's top: -75, -205, -335 and -465 for the four buttons. The top
    // anchor set below keeps them at these offsets while the drawer's height changes. A fifth
    // button would also need a taller kDrawerOpen.
    float y = -75;
    for (const auto& [buttonName, art, key, field] : drawerButtons) {
        eng::Button* b = MakeButton(buttonName, &drawer->Owner(), {0, y}, {300, 110}, art);
        b->Owner().GetComp<eng::RectNode>()->SetAnchors({0.5f, 1}, {0.5f, 1});
        b->Owner().GetComp<eng::RectNode>()->SetAnchoredPosition({0, y});
        eng::Label* caption = Caption("Text", &b->Owner(), {40, 0}, {200, 60}, 32);
        if (*key) caption->SetText(Text(key));
        b->Owner().SetActive(false);
        home->*field = b;
        y -= 130;
    }
    home->Btn_exChange->Owner().ChildByName("Text")->GetComp<eng::Label>()->SetText(
        MultilingualManager::GetValue(kGiftCodeText));
    home->Btn_EmailRedDot = RedDot(&home->Btn_Email->Owner(), "Btn_EmailRedDot");
    drawer->Owner().SetActive(false);
    home->moreBtnsPanel = &drawer->Owner();

    // The growth fund's copy of the level bar; the growth-fund view shows it.
    eng::RectNode* fund = Node("GrowthFundLevelBar", &view, {0, 0}, {kBarLength, 80});
    home->text_level = Caption("text_level", &fund->Owner(), {-200, 0}, {80, 44}, 34);
    eng::Image* copy = Picture("image_xpBar1", &fund->Owner(), {0, 0}, {kBarLength, 26}, "UI/home_xpbar");
    copy->SetType(eng::ImageType::Filled);
    copy->SetFillMethod(eng::FillMethod::Horizontal);
    home->image_xpBar1 = copy;
    eng::RectNode* copyMarker = Node("image_xpBar2", &fund->Owner(), {0, 0}, {30, 40});
    // No position is set for this marker here; RefreshGrowthFundLevelXpBar copies it from the main
    // bar's marker, which has the same anchors and the same 320 of travel.
    copyMarker->SetAnchors({0, 0.5f}, {0, 0.5f});
    home->image_xpBar2 = copyMarker->Owner().AddComp<eng::Image>();
    home->image_xpBar2->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/home_xpmark", {30, 40}));
    home->text_GrowthFundExpValue = Caption("text_GrowthFundExpValue", &fund->Owner(), {0, -30}, {kBarLength, 32}, 24);
    fund->Owner().SetActive(false);

    home->BuildLevelMap(view);
    // Set last: OnEnabled does nothing until then, so the red dots aren't touched while their
    // nodes are still being made.
    home->built_ = true;
    return home;
}

// --- start step and red dots ------------------------------------------------------------------

void LobbyView::OnFirstFrame() {
    // Has to run just once per view, since listeners are added and not replaced; a second call
    // would make every click act twice.
    WireButtons();
    activeBtnIndex.clear();
    if (const User* user = LoginUser()) {
        // The pushed numbers are child positions in the activity group. A player with only the
        // seven-day tasks gets {1}, and the group then opens 300 wide with that single entry.
        if (user->noviceSignIn == 1) activeBtnIndex.push_back(0);
        if (user->novice7Task == 1) activeBtnIndex.push_back(1);
    }
    if (HttpServerManager::AppId == kPopUpApp) {
        // Cleared before it is filled, so entries left from an earlier lobby don't appear twice.
        // Both lists must be ready before RefreshBtns, which decides by their being empty whether
        // the group buttons are shown.
        PopUpGiftBagBtnIndex.clear();
        PopUpGiftBagPanel::AddBtnIndex();
    }
    RefreshBtns();
    RefreshPlayerInfo();
    MultilingualManager::RefreshView();
    OrderFlow::ResumePending();  // a paid order whose delivery never came
}

void LobbyView::OnEnabled() {
    if (built_) RefreshRedDots();
}

void LobbyView::WireButtons() {
    // Skips a button that isn't there. It takes handlers without parameters; the two group masks
    // are wired by hand because their handlers expect a callback to run after closing.
    auto on = [this](const eng::Ref<eng::Button>& button, void (LobbyView::*handler)()) {
        if (button) button->OnClickEvent().AddListener([this, handler] { (this->*handler)(); });
    };
    on(Btn_StartGame, &LobbyView::startGameEvent);
    on(Btn_ChallengeGame, &LobbyView::startChallengeGameEvent);
    on(Btn_EliteGame, &LobbyView::startEliteGameEvent);
    on(Btn_Patrol, &LobbyView::btnPatrolEvent);
    on(Btn_Daily, &LobbyView::btnDailyEvent);
    on(Btn_GrowthFund, &LobbyView::btnGrowthFundEvent);
    on(Btn_Mission, &LobbyView::btnMissionEvent);
    on(Btn_NoviceTask, &LobbyView::btnNoviceTaskEvent);
    on(Btn_Setting, &LobbyView::btnSettingEvent);
    on(Btn_GoRole, &LobbyView::btnGoRoleEvent);
    on(Btn_Email, &LobbyView::btnEmailEvent);
    on(Btn_exChange, &LobbyView::btnExChangeEvent);
    on(Btn_Rookie, &LobbyView::btnRookieEvent);
    on(Btn_Active, &LobbyView::btnActiveEvent);
    if (Btn_ActiveMask) Btn_ActiveMask->OnClickEvent().AddListener([this] { btnActiveMaskEvent(nullptr); });
    on(Btn_DailyDeal, &LobbyView::OnClickBtnDailyDeal);
    on(Btn_MoreBtn, &LobbyView::btnMoreEvent);
    on(Btn_MoreBtnMask, &LobbyView::btnMoreMaskEvent);
    on(Btn_FirstPurchase, &LobbyView::btnFirstPurchaseEvent);
    on(Btn_MonthCard, &LobbyView::btnMonthCardEvent);
    on(Btn_CloseTopInfoShow, &LobbyView::btnCloseTopInfoShowEvent);
    on(Btn_PlayerInfo, &LobbyView::btnPlayerInfoEvent);
    on(Btn_PopUpGiftBag, &LobbyView::btnPopUpGiftBagEvent);
    if (Btn_PopUpMask) Btn_PopUpMask->OnClickEvent().AddListener([this] { btnPopUpMaskEvent(nullptr); });
    on(Btn_EnergyGift, &LobbyView::btnEnergyGiftBagEvent);
    on(Btn_RoleGift, &LobbyView::btnRoleGiftBagEvent);
    on(Btn_EquipGift, &LobbyView::btnEquipGiftBagEvent);
}

// Whole days since the start, held between 0 and 6: 100000 seconds give day 1, a start in the
// future gives 0, and anything from 518400 on gives 6. The upper limit is tested before the
// division, so a huge value never reaches the cast to int.
int LobbyView::NoviceTaskDay(long long elapsed) {
    if (elapsed >= kNoviceDays * kDay) return kNoviceDays;
    return elapsed <= 0 ? 0 : int(elapsed / kDay);
}

void LobbyView::RefreshRedDots() {
    // A trial hero ends with the battle.
    PlayerData::TryRoleItem = nullptr;
    const std::string& hero = PlayerData::NowUseRoleCharId;
    // Stores the hero's table id rather than the character id. With no hero in use the stored
    // value is left as it is.
    if (!hero.empty()) eng::Prefs::SetInt("HERO", TabGet::Get_static_character_attribute_ORDERID(hero));
    // Shows the one picture whose name equals the hero's character id. With an empty id no name
    // matches and all are hidden.
    if (rolesShownTra)
        for (eng::SceneObject* model : rolesShownTra->Children()) model->SetActive(model->Name() == hero);

    Show(Btn_DailyRedDot.Get(), DailyRewardPanel::RedDot());
    Show(Btn_EmailRedDot.Get(), MailPanel::HasNew());
    // Follows the email dot, the one dot inside the drawer, so the order of these two lines
    // matters.
    Show(Btn_MoreBtnRedDot.Get(), Shown(Btn_EmailRedDot.Get()));

    const User* user = LoginUser();
    const auto& signIn = AccountManager::Instance()->NoviceSignInData;
    const NoviceSignIn* rookie = signIn && signIn->body ? signIn->body->noviceSignIn.get() : nullptr;
    // Needs the player's flag, a sign-in reply and at least one day with status 1; a status list
    // of 0, 1, 0 is enough. A missing list or reply means nothing to claim.
    const bool rookieClaimable = user && user->noviceSignIn == 1 && rookie && rookie->signInStatus &&
                                 std::count(rookie->signInStatus->begin(), rookie->signInStatus->end(), kClaimable) > 0;
    // Set before the task refresh below, because that callback reads this dot to decide the
    // activity dot and may run at once. It is just switched on here; btnRookieEvent switches it
    // off.
    if (rookieClaimable) Show(FirstChild(Btn_Rookie.Get()), true);

    const auto& guides = PlayerData::NoviceGuide;
    auto done = [&guides](const char* key) {
        const auto it = guides.find(key);
        return it != guides.end() && it->second == 1;
    };
    // Opens the first-purchase panel by itself one time: at a level count of exactly 2, with the
    // three tutorials done and the flag still 0. A player already beyond that count doesn't see
    // it.
    if (PlayerData::LockLevelCount == 2 && done("guide_shop") && done("guide_equipment") && done("guide_character") &&
        PlayerData::IsFirstOpenFirstPurchase() == 0) {
        // The flag is set in memory and in the preferences before the panel opens, so the next
        // refresh, or the next start of the game, doesn't open it again.
        PlayerData::IsFirstOpenFirstPurchase() = 1;
        eng::Prefs::SetInt("IsFirstOpenFirstPurchase", 1);
        if (auto* panel = PanelOf<FirstPurchasePanel>(&LobbyUIController::FirstPurchasePanel, "FirstPurchasePanel"))
            panel->OpenPanel();
    }
    Show(Btn_FirstPurchaseRedDot.Get(), user && user->firstRecharge == 1);

    // The dot is decided in the callback, since HasRedPoint depends on task data that Refresh
    // brings up to date first.
    MissionPanel::Refresh([this] { Show(Btn_MissionRedDot.Get(), MissionPanel::HasRedPoint()); });

    if (user && user->novice7Task == 1) {
        const auto& tasks = AccountManager::Instance()->Novice7TaskData;
        const Novice7Task* week = tasks && tasks->body ? tasks->body->novice7Task.get() : nullptr;
        // Worked out before the request and captured by value, so the callback doesn't depend on
        // the reply object still being there. Without task data it is 0, which NoviceTaskDay turns
        // into day 0.
        const long long elapsed =
            week ? AccountManager::GetResidueTime(week->startTime, AccountManager::GetNowTime()) : 0;
        NoviceTaskPanel::InitItem([this, elapsed] {
            Show(Btn_NoviceTaskRedDot.Get(), NoviceTaskPanel::HasTaskFinish(float(NoviceTaskDay(elapsed))));
            Show(Btn_ActiveRedDot.Get(), Shown(Btn_NoviceTaskRedDot.Get()) || Shown(FirstChild(Btn_Rookie.Get())));
        });
    }
    // Lights the activity dot without waiting for the task callback, and also for a player who has
    // no seven-day tasks, for whom that callback isn't even requested.
    if (rookieClaimable) {
        Show(FirstChild(Btn_Rookie.Get()), true);
        Show(Btn_ActiveRedDot.Get(), true);
    }

    DailyDealView::Init([this] { Show(Btn_DailyDealRedDot.Get(), DailyDealView::HasFree()); });
    Show(Btn_MonthCardRedDot.Get(), MonthlyCardsView::HasDailyReward());

    LobbyUIController* hub = LobbyUIController::Instance();
    ::DownBtns* bar = hub ? hub->DownBtns.Get() : nullptr;
    // The rest concerns the bottom bar's tabs, so there is nothing left to do without it. A tab
    // whose system is still locked keeps its dot as it was.
    if (!bar) return;
    if (Unlocked(kShop)) bar->SetRedDotActive(ClickBtnType::Shop, ShopHasFree());
    if (Unlocked(kTalent)) bar->SetRedDotActive(ClickBtnType::Talent, TalentView::ShowRedPoint());
    if (Unlocked(kBase)) {
        // The base tab's dot: some artifact can be unlocked or upgraded.
        MuseumView* museum = MuseumView::Find();
        // Init comes before HasItem, which judges the loaded artifacts. Without a museum view the
        // dot is switched off.
        if (museum) museum->Init();
        bar->SetRedDotActive(ClickBtnType::Base, museum && museum->HasItem());
    }
}

// True as soon as one thing in the shop costs nothing: a key in stock, or a free or an ad-paid
// offer among the first daily goods, the first two crates or the first gold offer. Later entries
// of those lists aren't looked at.
bool LobbyView::ShopHasFree() {
    const auto& reply = AccountManager::Instance()->StoreData;
    const Store* store = reply && reply->body ? reply->body->store.get() : nullptr;
    if (!store) return false;
    // Gives null for a missing list as well as for one that is too short. With a single crate in
    // the reply crate1 is null, and its test below is simply false.
    auto at = [](const auto& list, std::size_t i) { return list && i < list->size() ? (*list)[i].get() : nullptr; };
    const DailyGoods* daily = at(store->dailyGoods, 0);
    const SupplyCrate* crate0 = at(store->supplyCrate, 0);
    const SupplyCrate* crate1 = at(store->supplyCrate, 1);
    const GoldPurchase* gold = at(store->goldPurchase, 0);
    return store->whiteSheepKey != 0 || store->blackSheepKey != 0 ||
           (daily && (daily->totallyFree != 0 || daily->watchAds != 0)) || (crate0 && crate0->watchAds != 0) ||
           (crate1 && crate1->watchAds != 0) || (gold && (gold->totallyFree != 0 || gold->watchAds != 0));
}

// --- buttons and columns ---------------------------------------------------------------------

LobbyView* LobbyView::Home() {
    // Null outside the lobby, so callers have to test it.
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub ? hub->LobbyView.Get() : nullptr;
}

void LobbyView::RefreshBtns() {
    LobbyUIController* hub = LobbyUIController::Instance();
    ::DownBtns* bar = hub ? hub->DownBtns.Get() : nullptr;
    if (const auto* ids = UnlockList()) {
        // Opens entries but closes none: a system that isn't in the list stays as Build left it,
        // hidden or grey. A list of {1, 4} refreshes the shop tab and shows the patrol button. Ids
        // without a case are ignored, so the server may send more than this view knows.
        for (const int id : *ids) {
            switch (id) {
                case kShop:
                    if (bar) bar->RefreshShopBtn();
                    break;
                case kBase:
                    if (bar) bar->RefreshBaseBtn();
                    break;
                case kTalent:
                    if (bar) bar->RefreshFunctionBtn();
                    break;
                case kPatrol:
                    RefreshPatrolBtn();
                    break;
                case kDaily:
                    RefreshDailyBtn();
                    break;
                case kGrowthFund:
                    RefreshGrowthFundBtn();
                    break;
                case kChallenge:
                    RefreshChallengeBtn();
                    break;
                case kMission:
                    RefreshMissionBtn();
                    break;
                case kEquip:
                    if (bar) bar->RefreshEquipBtn();
                    break;
                case kElite:
                    RefreshEliteBtn();
                    break;
                case kDailyDeal:
                    RefreshDailyDealBtn();
                    break;
                case kMonthCard:
                    RefreshMonthlyCardBtn();
                    break;
                default:
                    break;
            }
        }
    }
    if (!activeBtnIndex.empty()) RefreshActiveBtn();
    if (!PopUpGiftBagBtnIndex.empty() && HttpServerManager::AppId == kPopUpApp) {
        RefreshPopUpGiftBtn();
        RefreshPopUpGiftBtnInfo();
    } else {
        Show(Btn_PopUpGiftBag.Get(), false);
    }
    // Has to stay last, because the height is summed over the buttons that are visible by now.
    RefreShBtnBG(BtnLiftBG.Get());
    RefreShBtnBG(BtnRightBG.Get());
}

void LobbyView::RefreshPopUpGiftBtnInfo() {
    // Finds the label by its name and writes the time left. When the formatter returns no text the
    // label becomes empty. The call without a type below belongs to the group's owner button, the
    // types 1 to 3 to its packs.
    auto write = [](eng::Button* button, long long seconds) {
        eng::SceneObject* text = button ? button->Owner().ChildByName("Text_Time") : nullptr;
        eng::Label* label = text ? text->GetComp<eng::Label>() : nullptr;
        if (label) label->SetText(AccountManager::ToTimeFormat(float(seconds), true, false).value_or(""));
    };
    write(Btn_PopUpGiftBag.Get(), PopUpGiftBagPanel::GetLestTime());
    write(Btn_EnergyGift.Get(), PopUpGiftBagPanel::GetLestTime(1));
    write(Btn_RoleGift.Get(), PopUpGiftBagPanel::GetLestTime(2));
    write(Btn_EquipGift.Get(), PopUpGiftBagPanel::GetLestTime(3));
}

// Fits the column to its visible buttons. For the left column's five children with two shown it is
// 2 * (140 + 30) + 5 * 10 = 390. Buttons inside a group are grandchildren and don't count. A
// column with nothing visible is hidden as a whole, so no empty background remains.
void LobbyView::RefreShBtnBG(eng::SceneObject* column) {
    if (!column) return;
    auto* rect = column->GetComp<eng::RectNode>();
    auto* layout = column->GetComp<eng::LayoutGroup>();
    const float padding = layout ? layout->GetPadding().top : 0;
    float height = 0;
    bool any = false;
    for (eng::SceneObject* child : column->Children()) {
        if (child->ActiveSelf()) {
            const auto* childRect = child->GetComp<eng::RectNode>();
            height += (childRect ? childRect->SizeDelta().y : 0) + kButtonSpacing;
            any = true;
        }
        // Once per child, shown or not.
        height += padding;
    }
    column->SetActive(any);
    if (rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

// These functions show a button and nothing more. The column's size and visibility follow when
// RefreShBtnBG runs, as it does at the end of RefreshBtns.
void LobbyView::RefreshPatrolBtn() { Show(Btn_Patrol.Get(), true); }
void LobbyView::RefreshDailyBtn() { Show(Btn_Daily.Get(), true); }
void LobbyView::RefreshGrowthFundBtn() { Show(Btn_GrowthFund.Get(), true); }
void LobbyView::RefreshMissionBtn() { Show(Btn_Mission.Get(), true); }
void LobbyView::RefreshDailyDealBtn() { Show(Btn_DailyDeal.Get(), true); }
void LobbyView::RefreshMonthlyCardBtn() { Show(Btn_MonthCard.Get(), true); }
void LobbyView::RefreshActiveBtn() { Show(Btn_Active.Get(), true); }
void LobbyView::RefreshRookieBtn() { Show(Btn_Rookie.Get(), true); }
void LobbyView::RefreshNoviceTaskBtn() { Show(Btn_NoviceTask.Get(), true); }
void LobbyView::RefreshPopUpGiftBtn() { Show(Btn_PopUpGiftBag.Get(), true); }
// The two game entries are visible from the start, so unlocking them means removing the grey and
// the padlock.
void LobbyView::RefreshChallengeBtn() { Ungrey(Btn_ChallengeGame.Get()); }
void LobbyView::RefreshEliteBtn() { Ungrey(Btn_EliteGame.Get()); }

void LobbyView::RefreshFirstPurchaseBtn(Callback callback) {
    Show(Btn_FirstPurchase.Get(), true);
    if (callback) callback();
}

void LobbyView::RefreshGrowthFundBtnShown() {
    if (image_tip) image_tip->Owner().SetActive(GrowthFundView::CanGetRewards());
}

void LobbyView::ClosePatrolSkeleton() {
    // White is the neutral tint: it shows the button's picture in its own colours again once the
    // skeleton that stood over it is hidden.
    if (Btn_Patrol)
        if (auto* image = Btn_Patrol->Owner().GetComp<eng::Image>()) image->SetColor(eng::kWhite);
    Show(Btn_PatrolSkeleton.Get(), false);
}

void LobbyView::RefreshPlayerInfo() {
    const std::string icon = eng::Prefs::GetString("PlayerIcon", "C014");
    if (image_PLayerIcon) image_PLayerIcon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + icon, {120, 120}));
    const User* user = LoginUser();
    const std::string id = user ? std::to_string(user->id) : std::string();
    // A player without a nickname is shown by id: id 1001 with an empty name reads "1001". Without
    // a login the name is empty, and the line below shows its label alone.
    if (text_PlayerName) text_PlayerName->SetText(user && !user->nickName.empty() ? user->nickName : id);
    if (text_PlayerID) text_PlayerID->SetText(MultilingualManager::GetValue(kPlayerIdText) + id);
}

// --- groups and drawer -----------------------------------------------------------------------

float LobbyView::ActiveGroupWidth(int count) { return count == 1 ? 300.0f : 200.0f * float(count); }

// Packs are 180 wide: three fill 540 exactly, while one and two get extra room with 300 and 420.
// Counts above three also get 540.
float LobbyView::PopUpGroupWidth(int count) {
    switch (count) {
        case 0:
            return 0;
        case 1:
            return 300;
        case 2:
            return 420;
        default:
            return 540;
    }
}

void LobbyView::OpenGroup(eng::Button* owner, eng::Button* mask, const std::vector<int>& shown, float width) {
    eng::SceneObject* group = FirstChild(owner);
    if (!group) return;
    Show(mask, true);
    auto* rect = group->GetComp<eng::RectNode>();
    const eng::Ref<eng::Button> again = owner;
    // Just the width is animated; the height stays. The owner, disabled by its click handler,
    // becomes usable when the group has its full width, and eng::Ref covers a button destroyed in
    // the meantime.
    eng::UiTweens::Resize(*rect, {width, rect->SizeDelta().y}, kGroupSeconds)->WhenDone([again] {
        Enable(again.Get(), true);
    });
    group->SetActive(true);
    for (const int index : shown) {
        // The lists hold positions, so one that the group doesn't have is skipped instead of read
        // out of range.
        eng::SceneObject* child = index >= 0 && index < group->ChildCount() ? group->Child(index) : nullptr;
        if (!child) continue;
        auto* visual = child->GetComp<eng::Image>();
        // Made transparent before it is activated, or the entry would flash at full strength for a
        // moment before its fade begins.
        if (visual) visual->SetColor({1, 1, 1, 0});
        child->SetActive(true);
        if (visual) eng::UiTweens::Fade(*visual, 1, kGroupSeconds);
    }
}

void LobbyView::CollapseGroup(eng::Button* owner, eng::Button* mask, const std::vector<int>& shown, Callback callback) {
    // The mask goes first: it catches no more taps while the group shrinks, and ToggleGroup reads
    // the group as closed from here on.
    Show(mask, false);
    eng::SceneObject* group = FirstChild(owner);
    // The callback runs even without a group, so a caller that waits for the closing isn't left
    // waiting.
    if (!group) {
        if (callback) callback();
        return;
    }
    auto* rect = group->GetComp<eng::RectNode>();
    auto resize = eng::UiTweens::Resize(*rect, {0, rect->SizeDelta().y}, kGroupSeconds);
    if (callback) resize->WhenDone(std::move(callback));
    // The group is hidden when a fade ends, which takes the same 0.3 s as the resize. With several
    // entries this happens several times, and the repeats change nothing.
    const eng::Ref<eng::SceneObject> hide = group;
    for (const int index : shown) {
        eng::SceneObject* child = index >= 0 && index < group->ChildCount() ? group->Child(index) : nullptr;
        auto* visual = child ? child->GetComp<eng::Image>() : nullptr;
        if (!visual) continue;
        eng::UiTweens::Fade(*visual, 0, kGroupSeconds)->WhenDone([hide] {
            if (hide) hide->SetActive(false);
        });
    }
    // With no entries there is no fade whose end could hide the group, so it is hidden here.
    if (shown.empty()) group->SetActive(false);
}

void LobbyView::ToggleGroup(eng::Button* owner, eng::Button* mask, const std::vector<int>& shown, float width) {
    // The mask's visibility is the one record of whether the group is open; there is no separate
    // flag to keep in step.
    if (Shown(mask)) {
        // Owner and mask are both unusable until the resize has ended, so a quick second tap can't
        // start opening a group that is still closing.
        Enable(mask, false);
        const eng::Ref<eng::Button> a = owner, b = mask;
        CollapseGroup(owner, mask, shown, [a, b] {
            Enable(a.Get(), true);
            Enable(b.Get(), true);
        });
        return;
    }
    OpenGroup(owner, mask, shown, width);
}

void LobbyView::btnActiveEvent() {
    Enable(Btn_Active.Get(), false);
    Pressed(Btn_Active.Get(), [this] {
        ToggleGroup(Btn_Active.Get(), Btn_ActiveMask.Get(), activeBtnIndex,
                    ActiveGroupWidth(int(activeBtnIndex.size())));
    });
}

void LobbyView::btnActiveMaskEvent(Callback callback) {
    CollapseGroup(Btn_Active.Get(), Btn_ActiveMask.Get(), activeBtnIndex, std::move(callback));
}

void LobbyView::btnPopUpGiftBagEvent() {
    Enable(Btn_PopUpGiftBag.Get(), false);
    Pressed(Btn_PopUpGiftBag.Get(), [this] {
        ToggleGroup(Btn_PopUpGiftBag.Get(), Btn_PopUpMask.Get(), PopUpGiftBagBtnIndex,
                    PopUpGroupWidth(int(PopUpGiftBagBtnIndex.size())));
    });
}

void LobbyView::btnPopUpMaskEvent(Callback callback) {
    CollapseGroup(Btn_PopUpGiftBag.Get(), Btn_PopUpMask.Get(), PopUpGiftBagBtnIndex, std::move(callback));
}

// The mask is shown before the press animation, so nothing under it can be tapped while the drawer
// is on its way.
void LobbyView::btnMoreEvent() {
    Enable(Btn_MoreBtn.Get(), false);
    Show(Btn_MoreBtnMask.Get(), true);
    if (!moreBtnsPanel) return;
    for (eng::SceneObject* child : moreBtnsPanel->Children()) {
        // A pop from an earlier opening may still be running. Stopping it and hiding the button
        // makes each opening start from the same state.
        eng::Tweens::StopOf(&child->GetTransform());
        child->SetActive(false);
    }
    Pressed(Btn_MoreBtn.Get(), [this] {
        if (!moreBtnsPanel) return;
        auto* rect = moreBtnsPanel->GetComp<eng::RectNode>();
        rect->SetSizeDelta({0, 0});
        moreBtnsPanel->SetActive(true);
        // The buttons start to appear when the drawer has its full size. With four of them the
        // opener is usable again about 0.2 + 4 * 0.1 = 0.6 seconds after the drawer begins to
        // unfold.
        eng::UiTweens::Resize(*rect, kDrawerOpen, kDrawerSeconds)->WhenDone([this] {
            PopDrawerFrom(moreBtnsPanel ? moreBtnsPanel->ChildCount() - 1 : -1);
        });
    });
}

// The drawer's buttons pop in from the last to the first, one after the other.
void LobbyView::PopDrawerFrom(int index) {
    // Each finished pop calls this with the next lower index: 3, 2, 1, 0. Then -1 finds no child,
    // which ends the chain and frees the opener. A drawer that is gone or empty ends it at once.
    eng::SceneObject* child = moreBtnsPanel && index >= 0 ? moreBtnsPanel->Child(index) : nullptr;
    if (!child) {
        Enable(Btn_MoreBtn.Get(), true);
        return;
    }
    MorBtnAin(child, [this, index] { PopDrawerFrom(index - 1); });
}

void LobbyView::MorBtnAin(eng::SceneObject* trans, Callback callback) {
    if (!trans) {
        if (callback) callback();
        return;
    }
    // Scaled to nothing before it is activated, so the button doesn't show at full size for a
    // moment. OutBack then overshoots 1 slightly and settles back.
    trans->GetTransform().SetLocalScale(eng::Vec3(0));
    trans->SetActive(true);
    auto pop = eng::TransformTweens::Scale(trans->GetTransform(), 1.0f, kPopSeconds);
    pop->Eased(eng::Ease::OutBack);
    if (callback) pop->WhenDone(std::move(callback));
}

// Also called by the drawer's own buttons before they open their panel. The buttons vanish at once
// and the empty drawer shrinks after them.
void LobbyView::btnMoreMaskEvent() {
    Enable(Btn_MoreBtnMask.Get(), false);
    if (!moreBtnsPanel) return;
    for (eng::SceneObject* child : moreBtnsPanel->Children()) {
        eng::Tweens::StopOf(&child->GetTransform());
        child->SetActive(false);
    }
    eng::UiTweens::Resize(*moreBtnsPanel->GetComp<eng::RectNode>(), {0, 0}, kDrawerSeconds)->WhenDone([this] {
        // The mask stays visible but disabled until the drawer is closed, and is enabled again for
        // the next opening. The opener is enabled here as well, since the pop chain that would
        // otherwise do it may have been cut short.
        Show(moreBtnsPanel.Get(), false);
        Show(Btn_MoreBtnMask.Get(), false);
        Enable(Btn_MoreBtnMask.Get(), true);
        Enable(Btn_MoreBtn.Get(), true);
    });
}

// --- handlers --------------------------------------------------------------------------------

void LobbyView::startChallengeGameEvent() {
    EnterGatedView(Btn_ChallengeGame.Get(), kChallenge, &AccountManager::GetChallengeData, [] {
        HideBottomBar();
        OpenView(ViewType::Challenge);
        ButtonEvent("19");
    });
}

void LobbyView::startEliteGameEvent() {
    EnterGatedView(Btn_EliteGame.Get(), kElite, &AccountManager::GetEliteData, [] {
        HideTopBar();
        HideBottomBar();
        OpenView(ViewType::Elite);
    });
}

void LobbyView::btnPatrolEvent() {
    Pressed(Btn_Patrol.Get(), [] {
        if (auto* panel = PanelOf<PatrolPanel>(&LobbyUIController::PatrolPanel, "PatrolPanel")) panel->OpenPanel();
        ButtonEvent("11");
    });
}

void LobbyView::btnDailyEvent() {
    // Here the request comes first and the press animation after the reply, so the button is held
    // by eng::Ref while the answer is on its way.
    const eng::Ref<eng::Button> button = Btn_Daily;
    AccountManager::Instance()->GetSignInData([button] {
        Pressed(button.Get(), [] {
            if (auto* panel = PanelOf<DailyRewardPanel>(&LobbyUIController::DailyRewardPanel, "DailyRewardPanel"))
                panel->OpenPanel();
            ButtonEvent("17");
        });
    });
}

void LobbyView::btnGrowthFundEvent() {
    HideBottomBar();
    HideTopBar();
    OpenView(ViewType::GrowthFund);
    ButtonEvent("9");
}

void LobbyView::btnMissionEvent() {
    Pressed(Btn_Mission.Get(), [] {
        LobbyUIController* hub = LobbyUIController::Instance();
        if (hub && hub->LoadingPanel) hub->LoadingPanel->OpenPanel(true);
        AccountManager::Instance()->GetTaskData([] {
            // The hub is looked up again and not captured: the lobby may have been left before the
            // reply arrived.
            LobbyUIController* h = LobbyUIController::Instance();
            if (h && h->LoadingPanel) h->LoadingPanel->ClosePanel();
            if (auto* panel = PanelOf<MissionPanel>(&LobbyUIController::MissionPanel, "MissionPanel"))
                panel->OpenPanel();
            ButtonEvent("13");
        });
    });
}

void LobbyView::btnNoviceTaskEvent() {
    // Without a callback nothing waits for the closing, so the group shrinks while the press
    // animation plays.
    btnActiveMaskEvent(nullptr);
    Pressed(Btn_NoviceTask.Get(), [] {
        if (auto* panel = PanelOf<NoviceTaskPanel>(&LobbyUIController::NoviceTaskPanel, "NoviceTaskPanel"))
            panel->OpenPanel();
    });
}

void LobbyView::btnSettingEvent() {
    btnMoreMaskEvent();
    if (auto* panel = PanelOf<SettingPanel>(&LobbyUIController::SettingPanel, "SettingPanel")) panel->OpenPanel();
    ButtonEvent("8");
}

void LobbyView::btnGoRoleEvent() {
    eng::Button* button = Btn_GoRole.Get();
    Enable(button, false);
    const eng::Ref<eng::Button> again = button;
    Pressed(button, [again] {
        // Uses find, because operator[] would add the key to the shared map. Either sign opens the
        // heroes: the saved preference at 2 or the guide entry at 1. If neither holds, the tip is
        // shown. The button is enabled again after both outcomes.
        const auto guide = PlayerData::NoviceGuide.find("guide_character");
        const bool heroesDone = guide != PlayerData::NoviceGuide.end() && guide->second == 1;
        if (eng::Prefs::GetInt("guide_character") != 2 && !heroesDone) {
            OpenUnLockTip(kHeroesLock);
        } else {
            HideBottomBar();
            OpenView(ViewType::Role);
            ButtonEvent("3");
        }
        Enable(again.Get(), true);
    });
}

void LobbyView::btnEmailEvent() {
    btnMoreMaskEvent();
    eng::Button* button = Btn_Email.Get();
    Enable(button, false);
    const eng::Ref<eng::Button> again = button;
    auto enable = [again] { Enable(again.Get(), true); };
    // A refused or abandoned request leaves the button usable.
    AccountManager::Instance()->GetMailData(
        [enable] {
            if (auto* panel = PanelOf<MailPanel>(&LobbyUIController::MailPanel, "MailPanel")) panel->OpenPanel();
            ButtonEvent("10");
            enable();
        },
        enable);
}

void LobbyView::btnExChangeEvent() {
    btnMoreMaskEvent();
    Enable(Btn_exChange.Get(), false);
    if (auto* panel = PanelOf<RewardExChangePanel>(&LobbyUIController::RewardExChangePanel, "RewardExChangePanel"))
        panel->OpenPanel();
    Enable(Btn_exChange.Get(), true);
}

void LobbyView::btnRookieEvent() {
    btnActiveMaskEvent(nullptr);
    Pressed(Btn_Rookie.Get(), [this] {
        if (auto* panel = PanelOf<RookiePanel>(&LobbyUIController::RookiePanel, "RookiePanel")) panel->OpenPanel();
        // Opening the panel clears the dot, whether or not the reward is taken; the next
        // RefreshRedDots lights it again if a day is still claimable.
        Show(FirstChild(Btn_Rookie.Get()), false);
    });
}

void LobbyView::OnClickBtnDailyDeal() {
    eng::Button* button = Btn_DailyDeal.Get();
    Enable(button, false);
    const eng::Ref<eng::Button> again = button;
    Pressed(button, [again] {
        OpenView(ViewType::DailyDeal);
        HideBottomBar();
        Enable(again.Get(), true);
    });
}

void LobbyView::btnFirstPurchaseEvent() {
    if (auto* panel = PanelOf<FirstPurchasePanel>(&LobbyUIController::FirstPurchasePanel, "FirstPurchasePanel"))
        panel->OpenPanel();
}

void LobbyView::btnMonthCardEvent() {
    AccountManager::Instance()->GetMonthCardData([] {
        OpenView(ViewType::MonthlyCard);
        HideBottomBar();
    });
}

void LobbyView::btnCloseTopInfoShowEvent() {
    eng::Button* button = Btn_CloseTopInfoShow.Get();
    Enable(button, false);
    LobbyUIController* hub = LobbyUIController::Instance();
    TopInfo* top = hub ? hub->TopInfos.Get() : nullptr;
    const eng::Ref<eng::Button> again = button;
    // Hides the catcher and makes it usable again for its next showing. It runs at once without a
    // top bar, otherwise it is handed to the bar as the step after its closing.
    auto close = [again] {
        Show(again.Get(), false);
        Enable(again.Get(), true);
    };
    if (!top) {
        close();
        return;
    }
    eng::SceneObject* arrow = top->btn_OpenShow ? top->btn_OpenShow->Owner().ChildByName("Icon") : nullptr;
    if (arrow) eng::TransformTweens::TurnLocal(arrow->GetTransform(), 0.0f, 0.1f);
    top->OnClickBtnOpen(0, close);
}

void LobbyView::btnPlayerInfoEvent() {
    eng::Button* button = Btn_PlayerInfo.Get();
    Enable(button, false);
    const eng::Ref<eng::Button> again = button;
    Pressed(button, [again] {
        Enable(again.Get(), true);
        if (auto* panel = PanelOf<PlayerInfoPanel>(&LobbyUIController::PlayerInfoPanel, "PlayerInfoPanel"))
            panel->OpenPanel();
    });
}

void LobbyView::OpenPopUpPack(int type) {
    // The types run from 1 to 3, one more than the pack's position in the group. The group closes
    // while the panel opens.
    btnPopUpMaskEvent(nullptr);
    if (auto* panel = PanelOf<PopUpGiftBagPanel>(&LobbyUIController::PopUpGiftBagPanel, "PopUpGiftBagPanel"))
        panel->OpenPanel(type);
}

void LobbyView::btnEnergyGiftBagEvent() { OpenPopUpPack(1); }
void LobbyView::btnRoleGiftBagEvent() { OpenPopUpPack(2); }
void LobbyView::btnEquipGiftBagEvent() { OpenPopUpPack(3); }

// --- the level bar ---------------------------------------------------------------------------

int LobbyView::NextLevelExp(int level) {
    // Returns 0 both for a level without a row and for a row that asks for nothing. OnBarFilled
    // takes either as the last level.
    const int row = TabGet::Get_static_account_level_ORDERTD(level);
    const auto* next = row > 0 ? Template::static_account_level::GetTable(row, false) : nullptr;
    return next ? next->AccountExp : 0;
}

// Starts the run of the bar to the current share of the needed experience. With 150 of 200 the
// ratio is 0.75 and the marker goes to 240. With 250 of 200 it is held at exactly 1, and
// OnBarFilled then turns the full bar into a level-up.
void LobbyView::refreLevelXPBar() {
    if (text_ExpValue)
        text_ExpValue->SetText(PlayerData::GetValueShowText(PlayerData::curExp) + "/" +
                               PlayerData::GetValueShowText(PlayerData::totalExp));
    // Without a need for the next level the bar is full and stays so.
    const float ratio =
        PlayerData::totalExp > 0 ? std::min(1.0f, float(PlayerData::curExp) / float(PlayerData::totalExp)) : 1.0f;
    if (!image_PlayerxpBar1 || !image_PlayerxpBar2) {
        RefreshGrowthFundLevelXpBar();
        return;
    }
    auto* marker = image_PlayerxpBar2->Owner().GetComp<eng::RectNode>();
    // A refresh during the animation starts it again from where the bar stands.
    eng::Tweens::StopOf(image_PlayerxpBar1.Get());
    eng::Tweens::StopOf(marker);
    // Both animations take the same time, and just the marker's end is hooked, so OnBarFilled runs
    // once per run of the bar.
    eng::UiTweens::Fill(*image_PlayerxpBar1, ratio, kBarSeconds);
    eng::UiTweens::MoveAnchored(*marker, {ratio * kBarLength, 0}, kBarSeconds)->WhenDone([this] { OnBarFilled(); });
}

// Handles one level per call; surplus experience is worked off by running the bar again. At level
// 5 with 250 of 200, and 300 needed next, the player becomes level 6 with 50 of 300. If the rest
// fills the new bar too, its end brings the next level.
void LobbyView::OnBarFilled() {
    if (image_PlayerxpBar1 && image_PlayerxpBar1->FillAmount() >= 1) {
        // At the last level (no next row, or one asking for no experience) the bar stays full.
        const int need = NextLevelExp(PlayerData::PlayerLevel + 1);
        if (need > 0 && PlayerData::totalExp > 0) {
            auto* marker = image_PlayerxpBar2 ? image_PlayerxpBar2->Owner().GetComp<eng::RectNode>() : nullptr;
            // This runs at the end of the marker's animation, when the fill's own may still have a
            // step to write. Both are stopped so that neither overwrites the reset to the empty
            // end.
            eng::Tweens::StopOf(image_PlayerxpBar1.Get());
            if (marker) eng::Tweens::StopOf(marker);
            image_PlayerxpBar1->SetFillAmount(0);
            if (marker) marker->SetAnchoredPosition({0, 0});
            PlayerData::PlayerLevel += 1;
            // Has to come before totalExp takes the next level's need, because the cost of the
            // level just finished is what must be taken off.
            PlayerData::curExp -= PlayerData::totalExp;
            ++levelUps_;
            StartLevelUpReward();
            LobbyUIController* hub = LobbyUIController::Instance();
            // Placed after the level has been raised, so the fund's rewards are judged by the new
            // level.
            if (hub && hub->GrowthFundView) hub->GrowthFundView->RefreshReward(true);
            PlayerData::totalExp = need;
            if (hub && hub->TopInfos) {
                hub->TopInfos->RefreshTextInfo();
            } else {
                // Without a top bar to refresh, the level text and the next run of the bar are
                // started from here.
                if (text_Playerlevel) text_Playerlevel->SetText(std::to_string(PlayerData::PlayerLevel));
                refreLevelXPBar();
            }
        }
    }
    RefreshGrowthFundLevelXpBar();
}

// Copies what the main bar shows, not the values behind it, so both look alike; the experience
// text alone is made anew from PlayerData. Each pair is tested by itself, so a missing part
// doesn't hold back the others.
void LobbyView::RefreshGrowthFundLevelXpBar() {
    if (text_level && text_Playerlevel) text_level->SetText(text_Playerlevel->Text());
    if (image_xpBar1 && image_PlayerxpBar1) image_xpBar1->SetFillAmount(image_PlayerxpBar1->FillAmount());
    if (image_xpBar2 && image_PlayerxpBar2) {
        auto* from = image_PlayerxpBar2->Owner().GetComp<eng::RectNode>();
        auto* to = image_xpBar2->Owner().GetComp<eng::RectNode>();
        if (from && to) to->SetAnchoredPosition({from->AnchoredPosition().x, 0});
    }
    if (text_GrowthFundExpValue)
        text_GrowthFundExpValue->SetText(PlayerData::GetValueShowText(PlayerData::curExp) + "/" +
                                         PlayerData::GetValueShowText(PlayerData::totalExp));
}
