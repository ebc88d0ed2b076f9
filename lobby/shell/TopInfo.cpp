/*
 * Builds and drives the currency strip: Build makes the widgets and hands them to the component,
 * whose refresh methods copy PlayerData into the labels. A gain runs through RefreshValue, which
 * tweens targetCoin and targetGem while OnFrame writes them out; spending goes through ShowAtOnce,
 * which writes the final numbers. OnFrame also runs the energy clock on temp, which is derived
 * from the server's period start until TickEnergy hands the counting over to Down. The drop-down's
 * open state is the visibility of the home view's close catcher, so the toggle handler reads it
 * before changing it.
 */
#include "lobby/shell/TopInfo.h"

#include "battle/flow/HudWidgets.h"
#include "battle/flow/PanelParts.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/tables/Template/static_config_value.h"
#include "core/tables/Template/static_item_data.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shop/BuyTipPanel.h"
#include "server/http/AccountManager.h"

#include <charconv>
#include <string>

namespace {

using W = HudWidgets;

constexpr eng::Color kStrip{0.06f, 0.08f, 0.14f, 0.85f};
constexpr eng::Color kGroup{0, 0, 0, 0.45f};
constexpr eng::Color kPlus{0.3f, 0.75f, 0.35f, 1};
constexpr eng::Color kRow{0.12f, 0.15f, 0.24f, 0.95f};
constexpr float kRowHeight = 120;
constexpr float kFadeSeconds = 0.4f;
// The child names ResourceRow gives its parts and ResourcesAni looks up again. A part renamed in
// only one place would no longer fade.
constexpr const char* kRowParts[] = {"bg", "icon", "Name", "value"};

void Listen(const eng::Ref<eng::Button>& button, std::function<void()> fn) {
    if (button) button->OnClickEvent().AddListener(std::move(fn));
}

// The label fields are public references that may be unset, so a refresh skips a missing label and
// still fills the others.
void SetText(const eng::Ref<eng::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

eng::Label* RichText(const char* name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size, int font) {
    eng::Label* label = W::Text(name, parent, at, size, font, "0");
    label->SetRich(true);
    return label;
}

eng::Image* Icon(const char* name, eng::SceneObject* parent, eng::Vec2 at, float size, const char* sprite) {
    eng::Image* image = W::Picture(name, parent, at, {size, size});
    image->SetSprite(eng::Sprite::LoadOrPlaceholder(sprite, {size, size}));
    return image;
}

// A currency counter: a dark pill with the icon, the value and, when given, a "+".
eng::Label* Counter(const char* name, eng::SceneObject* bar, float x, const char* sprite, eng::Button** plus) {
    // The group holds "Icon" and "Text" as siblings. UIFX_ItemFlock::CounterPoint relies on this:
    // it goes from the value label to its parent and looks for "Icon" there to aim a swarm.
    eng::SceneObject* group = &W::Node(name, bar, {x, 0}, {280, 84})->Owner();
    group->AddComp<eng::Image>()->SetColor(kGroup);
    group->GetComp<eng::Image>()->SetRaycastTarget(false);
    Icon("Icon", group, {-112, 0}, 76, sprite);
    eng::Label* value = RichText("Text", group, {0, 0}, {150, 50}, 36);
    if (plus) *plus = W::Button("Add", group, {108, 0}, {56, 56}, "+", kPlus);
    return value;
}

// The localised name of the item drawn with picture `pic` (ids move, pictures stay).
std::string ItemName(const char* pic) {
    // The first row with this picture wins. Without a match the name is empty and the row shows
    // only its icon and value.
    for (const auto& row : Template::static_item_data::Tables.Rows())
        if (row.Pic == pic) return PanelParts::Localised(row.ItemName);
    return {};
}

eng::Label* ResourceRow(eng::RectNode* drop, int index, const char* sprite, const char* pic) {
    eng::RectNode* row = eng::RectNode::Create("Row" + std::to_string(index), drop);
    row->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->SetSizeDelta({260, kRowHeight - 10});
    // Rows are placed down from the top edge: index 0 at -80, index 1 at -200, index 2 at -320.
    // The last one ends at -375, inside the open height of 411; a fourth would need a larger
    // kDropHeight.
    row->SetAnchoredPosition({0, -20 - kRowHeight * (float(index) + 0.5f)});
    eng::SceneObject* o = &row->Owner();
    W::Picture("bg", o, {0, 0}, {260, kRowHeight - 10}, kRow);
    Icon("icon", o, {-85, 0}, 80, sprite);
    W::Text("Name", o, {40, 22}, {160, 40}, 24, ItemName(pic));
    eng::Label* value = RichText("value", o, {40, -22}, {160, 44}, 32);
    // The drop-down starts closed, so its parts start transparent and ResourcesAni fades them in
    // on opening.
    for (const char* part : kRowParts)
        if (auto* visual = o->ChildByName(part)->GetComp<eng::Visual>()) visual->SetAlpha(0);
    return value;
}

}  // namespace

TopInfo* TopInfo::Build(eng::SceneObject& bar) {
    eng::RectNode* strip = bar.GetComp<eng::RectNode>();
    if (!strip) strip = bar.AddComp<eng::RectNode>();
    // Anchored to both upper corners with the pivot on the top edge, the strip takes its parent's
    // full width. The size delta therefore adds 0 to the width and gives the height of 130.
    strip->SetAnchors({0, 1}, {1, 1});
    strip->SetPivot({0.5f, 1});
    strip->SetSizeDelta({0, 130});
    strip->SetAnchoredPosition({0, 0});
    W::Picture("BG", &bar, {0, 0}, {1080, 130}, kStrip)->Rect().Stretch();

    eng::Button *addEnergy = nullptr, *addCoin = nullptr, *addGem = nullptr;
    eng::Label* energy = Counter("Energy", &bar, -360, "Sprite/energy", &addEnergy);
    eng::Label* countDown = W::Text("CountDown", energy->Owner().Parent(), {0, -56}, {200, 30}, 24);
    countDown->SetRich(true);
    // Hidden until OnFrame finds energy below the cap and a usable clock.
    countDown->Owner().SetActive(false);
    eng::Label* coin = Counter("Coin", &bar, -40, "Sprite/gold", &addCoin);
    eng::Label* gem = Counter("Gem", &bar, 260, "Sprite/gem", &addGem);

    eng::Button* openShow = W::Button("OpenShow", &bar, {470, 0}, {64, 64}, "", {0.25f, 0.3f, 0.45f, 1});
    W::Text("Icon", &openShow->Owner(), {0, 0}, {64, 64}, 36, "\u25BC");
    // The drop-down hangs under the bar's right end and grows from the top.
    eng::RectNode* anchor = W::Node("DropDown", &bar, {350, -65}, {236, 0});
    eng::RectNode* drop = eng::RectNode::Create("topBG", anchor);
    drop->SetAnchors({0, 1}, {1, 1});
    drop->SetPivot({0.5f, 1});
    // The width is a delta on the 236-wide anchor, so 44 makes 280. Both anchors lie on the top
    // edge, so the height delta is the whole height: 0 closed, kDropHeight open.
    drop->SetSizeDelta({kDropWidth, 0});
    drop->Owner().AddComp<eng::Image>()->SetColor({0.05f, 0.06f, 0.1f, 0.9f});
    drop->Owner().GetComp<eng::Image>()->SetRaycastTarget(false);
    // The rows keep their full size while the panel's height changes; the mask cuts off what hangs
    // below it.
    drop->Owner().AddComp<eng::RectMask>();
    eng::Label* dna = ResourceRow(drop, 0, "Sprite/gene", "gene");
    eng::Label* revive = ResourceRow(drop, 1, "Sprite/revive", "revive");
    eng::Label* pill = ResourceRow(drop, 2, "Sprite/expbottle", "expbottle");

    TopInfo* top = bar.AddComp<TopInfo>();
    top->topBG = drop;
    top->btn_OpenShow = openShow;
    top->btn_addEnergy = addEnergy;
    top->btn_addCoin = addCoin;
    top->btn_addGem = addGem;
    top->text_coin = coin;
    top->text_gem = gem;
    top->text_energy = energy;
    top->text_countDown = countDown;
    top->text_DNA = dna;
    top->text_Revive = revive;
    top->text_Pill = pill;
    return top;
}

// Read afresh on each call, so a change of the month card moves the cap at the next frame without
// a refresh.
int TopInfo::EnergyCap() { return PlayerData::MonthCardPro == 1 ? 50 : 30; }

std::optional<int> TopInfo::EnergyPeriodMinutes() {
    const auto* row = Template::static_config_value::Tables.Find("2");
    if (!row) return std::nullopt;
    int minutes = 0;
    const char* end = row->Value.data() + row->Value.size();
    const auto [ptr, ec] = std::from_chars(row->Value.data(), end, minutes);
    // The whole text must be one positive number that fits an int: "10" gives 10, while "10m", "
    // 10", "0" and an empty value give nothing. OnFrame does the logging, since this is called
    // every frame below the cap.
    if (ec != std::errc() || ptr != end || minutes <= 0) return std::nullopt;
    return minutes;
}

// Energy is not clamped here, so 45 held against a cap of 30 reads "45/30".
std::string TopInfo::EnergyText() { return std::to_string(PlayerData::Energy) + "/" + std::to_string(EnergyCap()); }

void TopInfo::OnCreate() {
    // TickEnergy starts the repeating call by this name, so the two strings must match.
    RegisterMethod("Down", [this] { Down(); });
}

void TopInfo::OnFirstFrame() {
    // Build fills the button fields only after AddComp has returned, so the listeners are attached
    // on the first frame, when the fields are set.
    Listen(btn_OpenShow, [this] { OnClickBtnOpenShow(); });
    Listen(btn_addEnergy, [this] { OnClickBtnAddEnergy(); });
}

// --- refreshes -----------------------------------------------------------------------

void TopInfo::ShowCommon(bool homeBars) {
    LobbyUIController* hub = LobbyUIController::Instance();
    LobbyView* home = hub ? hub->LobbyView.Get() : nullptr;
    // The player level is refreshed even when homeBars is false; the flag holds back only the
    // growth fund button and the XP bar.
    if (home) SetText(home->text_Playerlevel, std::to_string(PlayerData::PlayerLevel));
    SetText(text_energy, EnergyText());
    if (homeBars && home) {
        home->RefreshGrowthFundBtnShown();
        home->refreLevelXPBar();
    }
    // Before the props have arrived the three counts read 0.
    const PropsData* props = PlayerData::PropsData.get();
    SetText(text_DNA, std::to_string(props ? props->Gene : 0));
    SetText(text_Revive, std::to_string(props ? props->ResurrectionCoin : 0));
    SetText(text_Pill, std::to_string(props ? props->ExpBottle : 0));
}

void TopInfo::ShowAtOnce(bool homeBars) {
    // Recording the shown values as the last ones makes the next count-up start here instead of at
    // an older amount.
    lastCoin = PlayerData::Coin;
    lastGem = PlayerData::Gem;
    SetText(text_coin, PlayerData::GetValueShowText(PlayerData::Coin));
    SetText(text_gem, PlayerData::GetValueShowText(PlayerData::Gem));
    ShowCommon(homeBars);
}

void TopInfo::RefreshTextInfo() {
    ++refreshCount_;
    RefreshValue();
    ShowCommon(true);
}

// The presence of the argument picks this overload, not its value: passing false also shows
// everything at once.
void TopInfo::RefreshTextInfo(bool /*skip*/) {
    ++refreshCount_;
    ShowAtOnce(true);
}

// This path leaves refreshCount_ alone, so RefreshCount does not include the login refresh.
void TopInfo::LoginRefreshTextInfo() { ShowAtOnce(false); }

void TopInfo::RefreshValue() {
    isChange = true;
    // The count restarts from the last final value. With lastCoin 100 and 150 coins now held, the
    // label runs from 100 to 150 in half a second.
    targetCoin = lastCoin;
    targetGem = lastGem;
    // A count-up started while one runs takes over from it.
    eng::Tweens::StopOf(&targetCoin);
    // Tweens are found by the address of the value they drive, so these must be the same addresses
    // that are passed to ToOn below.
    eng::Tweens::StopOf(&targetGem);
    eng::Tweens::ToOn<int>(
        *this, &targetCoin, [this] { return targetCoin; }, [this](const int& v) { targetCoin = v; }, PlayerData::Coin,
        kCountSeconds);
    auto gem = eng::Tweens::ToOn<int>(
        *this, &targetGem, [this] { return targetGem; }, [this](const int& v) { targetGem = v; }, PlayerData::Gem,
        kCountSeconds);
    // Both tweens have the same length, so the end of the gem one closes the count-up for coins
    // too. The final texts come from PlayerData, which covers a balance that changed while the
    // count ran.
    gem->WhenDone([this] {
        isChange = false;
        SetText(text_coin, PlayerData::GetValueShowText(PlayerData::Coin));
        SetText(text_gem, PlayerData::GetValueShowText(PlayerData::Gem));
    });
}

// --- every frame: the count-up and the energy clock ----------------------------------------

void TopInfo::OnFrame() {
    // This part stands before the energy clock because the clock returns early in several cases,
    // and a count-up must go on in those too.
    if (isChange) {
        // The final values are recorded while the count still runs, so a second gain halfway
        // through starts from the balance already reached, not from the number on screen.
        lastCoin = PlayerData::Coin;
        lastGem = PlayerData::Gem;
        SetText(text_coin, PlayerData::GetValueShowText(targetCoin));
        SetText(text_gem, PlayerData::GetValueShowText(targetGem));
    }

    if (PlayerData::Energy >= EnergyCap()) {
        ShowCountDown(false);
        return;
    }
    const std::optional<int> minutes = EnergyPeriodMinutes();
    const std::optional<int64_t> start = PeriodStart();
    // The server's start matters only until the first local tick. After that temp carries the
    // clock alone and a missing start no longer stops it.
    if (!minutes || (isFirst && !start)) {
        // This branch can run every frame, so the error is logged once per component.
        if (!warnedNoClock_) {
            GameDebug::LogError(!minutes ? "TopInfo: config value 2 holds no energy period; no count-down"
                                         : "TopInfo: no energy period start from the server yet; no count-down");
            warnedNoClock_ = true;
        }
        ShowCountDown(false);
        return;
    }
    ShowCountDown(true);
    // Recomputed each frame from the server's start, so time spent in a stalled frame is not lost.
    // With a 10-minute period and a residue of 590 the label shows 10 seconds.
    if (isFirst) temp = *minutes * 60 - AccountManager::GetResidueTime(*start, AccountManager::GetNowTime());
    SetText(text_countDown, AccountManager::ToTimeFormat(float(temp), false, false).value_or(""));
    if (temp > 0) return;
    TickEnergy();
}

void TopInfo::TickEnergy() {
    // Refilling temp ends the state that led here. Left at 0, it would make the next frame below
    // the cap grant another point.
    temp = EnergyPeriodMinutes().value_or(0) * 60;
    ++PlayerData::Energy;
    // The repeating call is started once. A second one would take two seconds off temp every
    // second.
    if (isFirst) {
        CallRepeating("Down", 1, 1);
        isFirst = false;
    }
    SetText(text_energy, EnergyText());
    ShowCountDown(false);
}

// Once isFirst is false this is what lowers temp. It grants nothing itself: OnFrame sees temp
// reach 0 and calls TickEnergy.
void TopInfo::Down() {
    // At the cap the period waits full: energy spent there comes back a whole period later.
    if (PlayerData::Energy >= EnergyCap()) {
        if (const std::optional<int> minutes = EnergyPeriodMinutes()) temp = *minutes * 60;
        return;
    }
    --temp;
}

void TopInfo::ShowCountDown(bool on) {
    if (text_countDown) text_countDown->Owner().SetActive(on);
}

std::optional<int64_t> TopInfo::PeriodStart() {
    const AccountManager* account = AccountManager::Instance();
    // The recovery reply is preferred because it is newer than the login data. Each level is
    // checked, since either reply may be absent or have no body.
    if (account->RecoverEnergyData && account->RecoverEnergyData->body)
        return account->RecoverEnergyData->body->energyTimer;
    const auto& login = account->LoginData;
    if (login && login->body && login->body->wallet) return login->body->wallet->energyTimer;
    return std::nullopt;
}

void TopInfo::checkEnergy() {
    // One request goes out at most while done stays as it is: it is cleared below and nothing in
    // this class sets it again.
    if (PlayerData::Energy >= EnergyCap() || checking || !done) return;
    eng::Log::Info("TopInfo: energy below the cap, asking the server");
    ShowCountDown(true);
    // Raised before the request, so a callback that runs at once is not overwritten and checking
    // cannot stay stuck at true.
    checking = true;
    AccountManager::Instance()->RecoverEnergy([this] {
        checking = false;
        eng::Log::Info("TopInfo: energy synced with the server");
    });
    done = false;
}

// --- the drop-down ---------------------------------------------------------------------

eng::Button* TopInfo::Catcher() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->LobbyView ? hub->LobbyView->Btn_CloseTopInfoShow.Get() : nullptr;
}

bool TopInfo::CatcherShown() const {
    const eng::Button* catcher = Catcher();
    // The catcher itself decides when it exists, so hiding it from elsewhere also counts as closed
    // at the next click.
    return catcher ? catcher->Owner().ActiveSelf() : catcherShown_;
}

void TopInfo::ShowCatcher(bool on) {
    catcherShown_ = on;
    if (eng::Button* catcher = Catcher()) catcher->Owner().SetActive(on);
}

void TopInfo::OnClickBtnOpenShow() {
    const bool open = CatcherShown();
    // The open state changes at different moments of the two animations, so clicks are blocked
    // until the size tween ends. A click in between could read the old state and start the wrong
    // direction.
    if (btn_OpenShow) btn_OpenShow->SetInteractable(false);
    eng::SceneObject* arrow = btn_OpenShow ? btn_OpenShow->Owner().ChildByName("Icon") : nullptr;
    if (arrow) eng::TransformTweens::TurnLocal(arrow->GetTransform(), open ? 0.0f : 180.0f, 0.1f);
    // The callbacks hold their own reference and test it, as the button may be gone when the tween
    // ends.
    const eng::Ref<eng::Button> button = btn_OpenShow;
    if (open) {
        ShowCatcher(false);
        OnClickBtnOpen(0, [button] {
            if (button) button->SetInteractable(true);
        });
        return;
    }
    OnClickBtnOpen(1, [this, button] {
        if (button) button->SetInteractable(true);
        // The catcher appears only once the panel is fully open, while closing hides it at the
        // start.
        ShowCatcher(true);
    });
}

void TopInfo::OnClickBtnOpen(float type, std::function<void()> act) {
    // Without a panel the callback still runs, otherwise the toggle button would stay disabled.
    if (!topBG) {
        if (act) act();
        return;
    }
    const eng::Vec2 size{kDropWidth, type == 1 ? kDropHeight : 0.0f};
    auto resize = eng::UiTweens::Resize(*topBG, size, kDropSeconds);
    // OutBack runs a little past its target before settling, so the panel briefly grows beyond 411
    // on opening.
    resize->Eased(eng::Ease::OutBack);
    if (act) resize->WhenDone(std::move(act));
    // The type doubles as the target alpha: 1 shows the parts, 0 hides them. The fade takes 0.4 s
    // against 0.3 s for the size, so it is still running when act is called.
    for (eng::SceneObject* row : topBG->Owner().Children()) ResourcesAni(*row, type);
}

void TopInfo::ResourcesAni(eng::SceneObject& row, float fade) {
    for (const char* part : kRowParts) {
        eng::SceneObject* child = row.ChildByName(part);
        eng::Visual* visual = child ? child->GetComp<eng::Visual>() : nullptr;
        if (visual) eng::UiTweens::Fade(*visual, fade, kFadeSeconds);
    }
}

// --- the energy purchase road ------------------------------------------------------------

namespace {

// The hub's energy dialog.
BuyTipPanel* EnergyDialog() {
    LobbyUIController* lobby = LobbyUIController::Instance();
    return lobby && lobby->BuyTipPanel ? lobby->BuyTipPanel->GetComp<BuyTipPanel>() : nullptr;
}

::LoadingPanel* Overlay() {
    LobbyUIController* lobby = LobbyUIController::Instance();
    return lobby ? lobby->LoadingPanel.Get() : nullptr;
}

}  // namespace

void TopInfo::OnClickBtnAddEnergy() {
    // The overlay goes up before the click animation and comes down first in the reply's callback,
    // so it covers the whole wait.
    if (::LoadingPanel* overlay = Overlay()) overlay->OpenPanel(true);
    // Captures nothing: the hub, overlay and dialog are looked up again when the reply arrives, so
    // it does not depend on this bar still existing.
    auto ask = [] {
        AccountManager::Instance()->GetPurchaseEnergyData([] {
            if (::LoadingPanel* overlay = Overlay()) overlay->ClosePanel();
            if (BuyTipPanel* dialog = EnergyDialog())
                dialog->OpenPanel(BuyTipPanel::kEnergy);
            else
                GameDebug::LogError("TopInfo: no energy dialog in the lobby");
            // The click is reported after the reply and also when no dialog was found.
            AnalysisManager::Instance()->Analysis(
                "gt_all_button_click", {{"level_int", std::to_string(GameData::level_int)}, {"button_name", "23"}});
        });
    };
    // The request goes when the press ends.
    LobbyUIController* lobby = LobbyUIController::Instance();
    if (lobby && btn_addEnergy)
        lobby->ClickAni(btn_addEnergy->Owner().GetTransform(), ask);
    else
        ask();
}
