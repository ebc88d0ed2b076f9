/*
 * Builds and runs the mission window: a daily, a weekly and an achievement tab, the first two with
 * a point track whose boxes pay out at set totals. OpenPanel copies totals and box states from the
 * server's task data, has Refresh bind the rows to table entries, moves each row to the section
 * for its status and redraws. The row lists, totals and box state lists are shared by drawing,
 * claiming and the red dots, so a claim updates them first and redraws after. The bubble helpers
 * take their nodes as arguments instead of reading the panel's own.
 */
#include "lobby/activities/MissionPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_mission_reward.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"
#include "lobby/activities/AchievementItem.h"
#include "lobby/activities/MissionItem.h"
#include "lobby/activities/TaskRow.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shop/BuyTipPanel.h"
#include "server/http/AccountManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

using W = HudWidgets;

constexpr eng::Color kFrame{0.14f, 0.17f, 0.26f, 1};
constexpr eng::Color kSection{0, 0, 0, 0};

void Sound(int id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

void Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

void SendClick(const char* name) {
    AnalysisManager::Instance()->Analysis(
        "gt_all_button_click", {{"level_int", std::to_string(GameData::level_int)}, {"button_name", name}});
}

// Empty pieces are kept, so positions stay aligned with the box index: "20||60" gives "20", "" and
// "60", and a text without a bar comes back as a single piece.
std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (true) {
        const std::size_t bar = text.find('|', at);
        out.push_back(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos) return out;
        at = bar + 1;
    }
}

// An index past the table's list gives 0, which every non-negative total reaches; in ClaimBox the
// box state then decides alone.
int Threshold(int index, int type) {
    const auto points = MissionPanel::Thresholds(type == 1 ? 1 : 2);
    return index >= 0 && index < int(points.size()) ? points[std::size_t(index)] : 0;
}

// A missing list or an index outside it reads as 0, the state of a box that cannot be claimed yet.
int State(const eng::List<int32_t>& list, int index) {
    return list && index >= 0 && index < int(list->size()) ? (*list)[std::size_t(index)] : 0;
}

// Anchor and pivot both sit at the top centre, so a section grows downwards from its position when
// its height changes from the initial 0.
eng::SceneObject* Section(eng::SceneObject* content, const std::string& name) {
    auto* node = W::Node(name, content, {0, 0}, {980, 0});
    node->SetAnchors({0.5f, 1}, {0.5f, 1});
    node->SetPivot({0.5f, 1});
    return &node->Owner();
}

}  // namespace

// Creates the whole node tree in code and stores the references the other methods work with.
// Pages, bubble and panel are left inactive; OpenPanel and the tab clicks switch them on.
MissionPanel* MissionPanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.6f});
    auto* bgClose = W::Button("btn_BGClose", &panel, {0, 0}, {1080, 1920}, "", {0, 0, 0, 0});
    eng::SceneObject* window = &W::Picture("Window", &panel, {0, 0}, {1020, 1620}, kFrame)->Owner();
    // OpenPanel plays its popup animation on Child(1), so the window has to keep this sibling
    // index.
    window->SetSiblingIndex(1);
    auto* p = panel.AddComp<MissionPanel>();
    p->btn_BGClose = bgClose;
    p->btn_close = W::Button("btn_close", window, {440, 750}, {100, 100}, "X", {0.55f, 0.3f, 0.3f, 1});
    p->closeTip = &W::Text("closeTip", &panel, {0, -880}, {800, 60}, 36, "...")->Owner();

    const char* tabNames[3] = {"btn_daily", "btn_weekly", "button_Ach"};
    const char* pageNames[3] = {"info1Trans", "info2Trans", "info3Trans"};
    const char* markNames[3] = {"daily_RedPoint", "weekly_RedPoint", "ach_RedPoint"};
    const char* prefixes[3] = {"daily", "weekly", "ach"};
    for (int t = 0; t < 3; ++t) {
        // The three tabs sit at x -320, 0 and 320. Their height of 158.1 is also the value
        // BtnAnimation puts back after the bounce.
        auto* tab = W::Button(tabNames[t], window, {-320.f + 320.f * float(t), -740}, {300, 158.1f}, prefixes[t]);
        p->tabs[std::size_t(t)] = tab;
        // RefreshRedPoint finds this dot by the name "RedPoint" under the tab button, so the name
        // must stay the same in both places.
        Show(&W::Picture("RedPoint", &tab->Owner(), {130, 60}, {36, 36}, {0.9f, 0.1f, 0.1f, 1})->Owner(), false);
        p->img_BtnSelect[std::size_t(t)] =
            &W::Picture("img_BtnSelect" + std::to_string(t), window, {-320.f + 320.f * float(t), -660}, {300, 12},
                        {1, 0.85f, 0.3f, 1})
                 ->Owner();
        eng::SceneObject* page = &W::Node(pageNames[t], window, {0, 0}, {1000, 1300})->Owner();
        p->infoTrans[std::size_t(t)] = page;
        p->pageRedPoint[std::size_t(t)] =
            &W::Picture(markNames[t], page, {470, 640}, {30, 30}, {0.9f, 0.1f, 0.1f, 1})->Owner();
        const std::string prefix = prefixes[t];
        // The rows scroll in a masked viewport below the page's header.
        const float top = t == 2 ? 640.f : 350.f;
        // The viewport reaches from top down to -640. For top 350 that is a height of 990 centred
        // at -145, and for the achievement page, which has no track above its rows, 1280 centred
        // at 0.
        eng::RectNode* view = W::Node(prefix + "View", page, {0, (top - 640.f) / 2}, {980, top + 640.f});
        view->Owner().AddComp<eng::RectMask>();
        eng::RectNode* contentRect = W::Node(prefix + "Content", &view->Owner(), {0, 0}, {980, 0});
        contentRect->SetAnchors({0.5f, 1}, {0.5f, 1});
        contentRect->SetPivot({0.5f, 1});
        auto* scroll = view->Owner().AddComp<eng::ScrollView>();
        scroll->SetContent(contentRect);
        scroll->SetAxes(false, true);
        p->scrolls[std::size_t(t)] = scroll;
        eng::SceneObject* content = &contentRect->Owner();
        p->content[std::size_t(t)] = content;
        // Claimable rows on top, then those in progress, the claimed last.
        p->sections[std::size_t(t)][1] = Section(content, prefix + "DoneTrans");
        // The second index is the row status GetTrans looks up, not the position on the page: 0 in
        // progress, 1 claimable, 2 claimed.
        p->sections[std::size_t(t)][0] = Section(content, prefix + "UnDoneTrans");
        p->sections[std::size_t(t)][2] = Section(content, prefix + "GotTrans");
        page->SetActive(false);
    }
    // Achievement rows are built under this inactive node, so none of them shows before OpenPanel
    // moves it to a section.
    p->achPool = &W::Node("achPool", window, {0, 0}, {0, 0})->Owner();
    p->achPool->SetActive(false);

    // The two point tracks.
    const char* trackNames[2] = {"daily", "weekly"};
    for (int k = 0; k < 2; ++k) {
        eng::SceneObject* page = p->infoTrans[std::size_t(k)].Get();
        const std::string name = trackNames[k];
        p->img_Bar[std::size_t(k)] = W::Bar(name + "Track", "img_" + name + "Bar", page, {60, 520}, {760, 24},
                                           {0.95f, 0.75f, 0.2f, 1}, 0);
        auto* medal = W::Picture(name + "Medal", page, {-420, 520}, {110, 110}, {0.3f, 0.5f, 0.9f, 1});
        p->tex_MedalValue[std::size_t(k)] = W::Text("tex_" + name + "MedalValue", &medal->Owner(), {0, 0}, {110, 60}, 40, "0");
        p->tex_CountDown[std::size_t(k)] = W::Text("tex_" + name + "CountDown", page, {0, 620}, {700, 50}, 34);
        for (int i = 0; i < kBoxes; ++i) {
            // The bar is 760 wide around x 60 and so runs from -320 to 440. Box 0 sits on its left
            // end, and with steps of 190 an index of 4 lands on its right end.
            const float x = -320.f + 190.f * float(i);
            auto* box = W::Button("btn_" + name + "Reward" + std::to_string(i), page, {x, 520}, {110, 110}, "",
                                  {0.6f, 0.4f, 0.2f, 1});
            p->btn_Reward[std::size_t(k)][std::size_t(i)] = box;
            eng::SceneObject* fx =
                &W::Picture("fx_" + name + "Get" + std::to_string(i), &box->Owner(), {0, 0}, {140, 140}, {1, 1, 0.4f, 0.5f})
                     ->Owner();
            // Index 0 puts the glow ahead of the box's other children; RefreshView turns it on
            // while the box can be claimed.
            fx->SetSiblingIndex(0);
            fx->SetActive(false);
            p->fx_Get[std::size_t(k)][std::size_t(i)] = fx;
        }
    }
    p->showDailyRewardTrans = &W::Node("showDailyRewardTrans", p->infoTrans[0].Get(), {0, 420}, {600, 100})->Owner();
    p->showWeeklyRewardTrans = &W::Node("showWeeklyRewardTrans", p->infoTrans[1].Get(), {0, 420}, {600, 100})->Owner();

    // Rows: eleven daily, six weekly, one per achievement chain.
    for (int i = 0; i < kDailyRows; ++i) p->dailyItems.push_back(MissionItem::Build(*p->sections[0][0], i));
    for (int i = 0; i < kWeeklyRows; ++i) p->weeklyItems.push_back(MissionItem::Build(*p->sections[1][0], i));
    for (int i = 0; i < AchievementItem::ChainCount(); ++i)
        p->achItems.push_back(AchievementItem::Build(*p->achPool, i));

    // The preview bubble and its catcher.
    MissionPanel::LayBubble(panel, p->btn_closeRewardShow, p->showRewardTrans, p->rewardTrans);
    panel.SetActive(false);
    return p;
}

// Reads the point totals of the boxes from the reward table, row 1 for daily and row 2 for weekly
// as Threshold calls it. A missing row is logged and gives an empty list, so callers must check
// the size before indexing.
std::vector<int> MissionPanel::Thresholds(int rewardRow) {
    std::vector<int> out;
    const auto* row = Template::static_mission_reward::GetTable(rewardRow);
    if (!row) {
        GameDebug::LogError("missions: no mission reward row " + std::to_string(rewardRow));
        return out;
    }
    for (const std::string& point : SplitBars(row->Point)) out.push_back(std::atoi(point.c_str()));
    return out;
}

// Hands the three nodes back through the reference parameters instead of storing them, so the
// caller decides where they are kept. Catcher and bubble both start hidden.
void MissionPanel::LayBubble(eng::SceneObject& panel, eng::Ref<eng::Button>& catcher, eng::Ref<eng::SceneObject>& bubble,
                             eng::Ref<eng::SceneObject>& icons) {
    catcher = W::Button("btn_closeRewardShow", &panel, {0, 0}, {1080, 1920}, "", {0, 0, 0, 0});
    catcher->Owner().SetActive(false);
    bubble = &W::Picture("showRewardTrans", &panel, {0, 0}, {420, 200}, {0.95f, 0.92f, 0.8f, 1})->Owner();
    icons = &W::Node("rewardTrans", bubble.Get(), {0, 0}, {400, 180})->Owner();
    bubble->SetActive(false);
}

// Looks the panel up through the lobby controller on each call and returns null when either is
// absent, so callers have to check the result.
MissionPanel* MissionPanel::Instance() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->MissionPanel ? hub->MissionPanel->GetComp<MissionPanel>() : nullptr;
}

void MissionPanel::OnCreate() {
    // RefreshView schedules this method by name, so the name has to be registered before the first
    // CallLater.
    RegisterMethod("SetBarValue", [this] { SetBarValue(); });
}

void MissionPanel::OnFirstFrame() {
    // OpenPanel may call this ahead of the regular first frame; without the flag each button would
    // get its listeners twice and one tap would act twice.
    if (started_) return;
    started_ = true;
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && closeTip) hub->ClickTipAnimation(closeTip->GetTransform(), 1);
    const eng::Ref<MissionPanel> self(this);
    // The listener checks self before it calls the member function, because the button's event can
    // outlive the moment of binding.
    auto bind = [self](const eng::Ref<eng::Button>& b, void (MissionPanel::*fn)()) {
        if (b)
            b->OnClickEvent().AddListener([self, fn] {
                if (self) (self.Get()->*fn)();
            });
    };
    bind(tabs[0], &MissionPanel::OnClickBtnDaily);
    bind(tabs[1], &MissionPanel::OnClickBtnWeekly);
    bind(tabs[2], &MissionPanel::OnClickBtnAch);
    bind(btn_close, &MissionPanel::OnClickBtnClose);
    bind(btn_BGClose, &MissionPanel::OnClickBtnClose);
    bind(btn_closeRewardShow, &MissionPanel::OnClickBtnCloseShow);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < kBoxes; ++i)
            if (const auto& b = btn_Reward[std::size_t(k)][std::size_t(i)])
                b->OnClickEvent().AddListener([self, i, k] {
                    // The track index k counts from 0 while reward types count from 1, so track 0
                    // becomes type 1, daily, and track 1 becomes type 2, weekly.
                    if (self) self->OnClickBtnGetReward(i, k + 1);
                });
    if (hub) {
        // Puts the contents of the box at index 4 on permanent display for each track. This
        // happens once, since the rewards come from tables and not from the player's progress.
        if (showDailyRewardTrans) hub->ShowRewardItem(GetReward(4, 1), *showDailyRewardTrans, true, false);
        if (showWeeklyRewardTrans) hub->ShowRewardItem(GetReward(4, 2), *showWeeklyRewardTrans, true, false);
    }
}

// Gives the seconds until the next local midnight; at 21:30 on an ordinary day that is 9000.
// mktime normalises a day number past the end of the month, and tm_isdst of -1 lets it work out
// daylight saving for the new date.
int64_t MissionPanel::DailyCountDown(int64_t now) {
    const time_t t = time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_mday += 1;
    local.tm_isdst = -1;
    return std::llabs(int64_t(std::mktime(&local)) - now);
}

// Gives the seconds until the coming Monday at local midnight. On a Wednesday tm_wday is 3, so 8 -
// 3 moves the date 5 days on; on a Monday it moves a full 7 days, even just after midnight.
int64_t MissionPanel::WeeklyCountDown(int64_t now) {
    const time_t t = time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The next Monday; on a Sunday that is tomorrow.
    const int ahead = local.tm_wday == 0 ? 1 : 8 - local.tm_wday;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_mday += ahead;
    local.tm_isdst = -1;
    return std::llabs(int64_t(std::mktime(&local)) - now);
}

// Setup must come first, then the copy of totals and states, then the rows and the final redraw,
// since each step reads what the one before it stored.
void MissionPanel::OpenPanel() {
    if (!started_) OnFirstFrame();
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && Owner().Child(1)) hub->PopupAni(Owner().Child(1)->GetTransform(), nullptr);
    Owner().SetActive(true);
    // The countdown functions work in whole seconds, hence the division of the millisecond clock.
    const int64_t now = AccountManager::GetNowTime() / 1000;
    if (tex_CountDown[0])
        tex_CountDown[0]->SetText(AccountManager::ToTimeFormat(float(DailyCountDown(now)), true, false).value_or(""));
    if (tex_CountDown[1])
        tex_CountDown[1]->SetText(AccountManager::ToTimeFormat(float(WeeklyCountDown(now)), true, false).value_or(""));
    const auto& data = AccountManager::Instance()->TaskData;
    const bool have = data && data->body;
    // Without task data the totals fall back to 0 and the state lists to null, which State and the
    // red dot checks read as nothing to claim.
    totalDailyPoint = have && data->body->dailyTask ? data->body->dailyTask->active : 0;
    totalWeeklyPoint = have && data->body->weeklyTask ? data->body->weeklyTask->active : 0;
    dailyRewardGet = have && data->body->dailyTask ? data->body->dailyTask->activeReward : nullptr;
    weeklyRewardGet = have && data->body->weeklyTask ? data->body->weeklyTask->activeReward : nullptr;
    const eng::Ref<MissionPanel> self(this);
    // Refresh runs this callback before it returns, so the daily tab is picked after the rows have
    // their table data but before the loops below place them. The dots are worked out once more
    // half a second later.
    Refresh([self] {
        if (!self) return;
        self->OnClickBtnDaily();
        self->RegisterMethod("RedPointLater", [self] {
            if (self) self->RefreshRedPoint(1);
        });
        self->CallLater("RedPointLater", 0.5f);
    });
    for (auto* rows : {&dailyItems, &weeklyItems})
        for (auto& row : *rows)
            if (row) {
                // The status has to be read from the server entry first, because MoveToTrans picks
                // the section by it.
                row->RefreshView(1);
                row->MoveToTrans();
            }
    for (auto& row : achItems)
        if (row) {
            row->RefreshView(1);
            row->MoveToPool();
            row->MoveToTrans();
        }
    // Comes last because it also restacks the sections, whose contents the loops above have just
    // changed.
    RefreshView();
}

// Works on the panel the lobby controller holds. The callback runs even when there is none, so a
// caller can rely on it as a completion signal.
void MissionPanel::Refresh(const std::function<void()>& callback) {
    MissionPanel* panel = Instance();
    if (panel) {
        // Table order ids run on from one track to the next: the eleven daily rows take 1 to 11,
        // and the weekly rows start at 12. Changing the number of daily rows means changing that
        // 12 as well.
        for (int i = 0; i < int(panel->dailyItems.size()); ++i)
            if (panel->dailyItems[std::size_t(i)]) panel->dailyItems[std::size_t(i)]->InitData(i + 1);
        for (int i = 0; i < int(panel->weeklyItems.size()); ++i)
            if (panel->weeklyItems[std::size_t(i)]) panel->weeklyItems[std::size_t(i)]->InitData(12 + i);
        AchievementItem::AssignChains(panel->achItems);
        if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->DownBtns) hub->DownBtns->InitTaskBtn();
    }
    if (callback) callback();
}

// Redraws both tracks from the totals and state lists held by the panel, without asking the
// server. Code that changes those values has to call this for the change to show.
void MissionPanel::RefreshView() {
    const int totals[2] = {totalDailyPoint, totalWeeklyPoint};
    const eng::List<int32_t>* states[2] = {&dailyRewardGet, &weeklyRewardGet};
    for (int k = 0; k < 2; ++k) {
        // The bar is full at 100 points: 40 fills 0.4 of it, and 130 is capped at 1 while the
        // label still shows 130.
        if (img_Bar[std::size_t(k)]) img_Bar[std::size_t(k)]->SetFillAmount(std::min(1.f, float(totals[k]) / 100.f));
        if (tex_MedalValue[std::size_t(k)]) tex_MedalValue[std::size_t(k)]->SetText(std::to_string(totals[k]));
        for (int i = 0; i < kBoxes; ++i) {
            const int s = State(*states[k], i);
            const auto& box = btn_Reward[std::size_t(k)][std::size_t(i)];
            if (box)
                if (auto* image = box->Owner().GetComp<eng::Image>()) {
                    // State 0 is not reached, 1 is ready to claim, and other values count as
                    // taken. A taken box turns grey and loses its glow, and the last box has its
                    // own sprite until then.
                    const bool got = s != 0 && s != 1;
                    const char* sprite = got ? "Got" : i == kBoxes - 1 ? "bigBox" : "Get";
                    image->SetSprite(eng::Sprite::LoadOrPlaceholder(std::string("UI/Mission/") + sprite, {110, 110}));
                    image->SetColor(got ? eng::Color{0.5f, 0.5f, 0.5f, 1} : eng::Color{0.6f, 0.4f, 0.2f, 1});
                }
            Show(fx_Get[std::size_t(k)][std::size_t(i)].Get(), s == 1);
        }
    }
    RefreshItem();
    // Runs 0.2 seconds after the restacking and resets the scroll position, so a redraw also moves
    // the lists the player has scrolled.
    CallLater("SetBarValue", 0.2f);
}

void MissionPanel::RefreshItem() {
    for (int t = 0; t < 3; ++t) {
        const float total = TaskRow::StackSections(sections[std::size_t(t)]);
        // A content shorter than its viewport still starts at the top.
        if (auto* rect = content[std::size_t(t)] ? content[std::size_t(t)]->GetComp<eng::RectNode>() : nullptr) {
            const auto* view = rect->Owner().Parent() ? rect->Owner().Parent()->GetComp<eng::RectNode>() : nullptr;
            // Adds 20 below the stacked rows but never goes under the viewport height. In a 1280
            // high viewport, rows totalling 500 give 1280, and rows totalling 1500 give 1520.
            rect->SetSizeDelta({rect->SizeDelta().x, std::max(total + 20, view ? view->SizeDelta().y : 0.f)});
        }
    }
}

void MissionPanel::SetBarValue() {
    for (const auto& scroll : scrolls)
        if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

// Type 1 maps to the daily tab, 2 to the weekly one and other values to achievements. The status
// check guards the array index; a null result makes MissionItem hide its row.
eng::SceneObject* MissionPanel::GetTrans(int status, int type) const {
    if (status < 0 || status > 2) return nullptr;
    const int tab = type == 1 ? 0 : type == 2 ? 1 : 2;
    return sections[std::size_t(tab)][std::size_t(status)].Get();
}

// Takes the new total and box states from the reply to the last task award, so it is meant to run
// after that request has succeeded. A reply without the wanted track leaves the old values in
// place, and nothing is redrawn here.
void MissionPanel::RefreshPoint(int type) {
    const auto& reply = AccountManager::Instance()->GetTaskAwardData;
    if (!reply || !reply->body) return;
    if (type == 1) {
        if (!reply->body->dailyTask) return;
        totalDailyPoint = reply->body->dailyTask->active;
        dailyRewardGet = reply->body->dailyTask->activeReward;
    } else {
        if (!reply->body->weeklyTask) return;
        totalWeeklyPoint = reply->body->weeklyTask->active;
        weeklyRewardGet = reply->body->weeklyTask->activeReward;
    }
}

// One box in state 1 is enough; a null list counts as having none.
bool MissionPanel::DailyActiveBox() const {
    return dailyRewardGet && std::find(dailyRewardGet->begin(), dailyRewardGet->end(), 1) != dailyRewardGet->end();
}

bool MissionPanel::WeeklyActiveBox() const {
    return weeklyRewardGet && std::find(weeklyRewardGet->begin(), weeklyRewardGet->end(), 1) != weeklyRewardGet->end();
}

bool MissionPanel::TrackHasClaim(int type) const {
    // The box condition sits inside the loop: a track without rows shows no box dot.
    for (const auto& row : type == 1 ? dailyItems : weeklyItems)
        if ((row && row->CanClaim()) || (type == 1 ? DailyActiveBox() : WeeklyActiveBox())) return true;
    return false;
}

bool MissionPanel::AchHasClaim() const {
    for (const auto& row : achItems)
        if (row && row->CanClaim()) return true;
    return false;
}

// The chosen tab shows its mark on the page and not on the button, while the others use the dot on
// their button. With daily open and a claim waiting only in weekly, the weekly button gets a dot
// and the daily page mark is hidden. A tab number outside 1 to 3 is treated as 1.
void MissionPanel::RefreshRedPoint(int tab) {
    if (tab < 1 || tab > 3) tab = 1;
    // Worked out for all three tabs up front, from the rows and box lists alone, so the statuses
    // must be up to date before the call.
    const bool has[3] = {TrackHasClaim(1), TrackHasClaim(2), AchHasClaim()};
    for (int t = 1; t <= 3; ++t) {
        eng::SceneObject* dot = tabs[std::size_t(t - 1)] ? tabs[std::size_t(t - 1)]->Owner().ChildByName("RedPoint") : nullptr;
        if (t == tab) {
            Show(dot, false);
            Show(pageRedPoint[std::size_t(t - 1)].Get(), has[t - 1]);
        } else if (has[t - 1]) {
            Show(dot, true);
        }
    }
}

// Answers for all tabs together and can be asked while the window is closed; without a panel it is
// false.
bool MissionPanel::HasRedPoint() {
    MissionPanel* panel = Instance();
    return panel && (panel->TrackHasClaim(1) || panel->TrackHasClaim(2) || panel->AchHasClaim());
}

// Claims made while the window was open may have used up the last reward, so the dot on the
// lobby's mission button is set again from the current state, on or off.
void MissionPanel::OnDisabled() {
    if (LobbyView* home = LobbyView::Home(); home && home->Btn_Mission)
        Show(home->Btn_Mission->Owner().ChildByName("RedPoint"), HasRedPoint());
}

// Expects tab 1 to 3, since tab - 1 indexes the arrays unchecked. The button stays disabled until
// the bounce hands control back through enable.
void MissionPanel::OnClickTab(int tab) {
    Sound(32);
    eng::Button* button = tabs[std::size_t(tab - 1)].Get();
    if (!button) return;
    button->SetInteractable(false);
    const eng::Ref<eng::Button> again(button);
    auto enable = [again] {
        if (again) again->SetInteractable(true);
    };
    // Tapping the tab that is already open skips the page switch but still bounces the button and
    // sends the click event.
    if (tab != lastClick) {
        Sound(32);
        for (int t = 1; t <= 3; ++t) {
            Show(infoTrans[std::size_t(t - 1)].Get(), t == tab);
            Show(img_BtnSelect[std::size_t(t - 1)].Get(), t == tab);
        }
        RefreshRedPoint(tab);
        for (int t = 1; t <= 3; ++t)
            if (tabs[std::size_t(t - 1)])
                if (auto* image = tabs[std::size_t(t - 1)]->Owner().GetComp<eng::Image>()) {
                    eng::Color c = image->GetColor();
                    // The open tab's own image turns fully transparent and the others opaque. Only
                    // the alpha is changed, so the tint survives the switch.
                    c.a = t == tab ? 0.f : 1.f;
                    image->SetColor(c);
                }
        lastClick = tab;
    }
    BtnAnimation(*button, enable);
    SendClick(tab == 1 ? "14" : tab == 2 ? "15" : "16");
}

void MissionPanel::BtnAnimation(eng::Button& button, std::function<void()> act) {
    auto* rect = button.Owner().GetComp<eng::RectNode>();
    // Without a rect there is nothing to bounce, so act runs at once; otherwise the caller's
    // button would stay disabled.
    if (!rect) {
        if (act) act();
        return;
    }
    // The bounce: up to 200 high, then back to 158.1 with an out-bounce.
    const eng::Ref<eng::RectNode> r(rect);
    rect->SetSizeDelta({rect->SizeDelta().x, 200});
    RegisterMethod("TabBounce", [r, act] {
        if (r) r->SetSizeDelta({r->SizeDelta().x, 158.1f});
        if (act) act();
    });
    CallLater("TabBounce", 0.5f);
}

Reward MissionPanel::GetReward(int index, int type) { return BoxPreview(type == 1 ? 1 : 2, index, false); }

// Turns one entry of the box reward table into a Reward for display; nothing is granted here. The
// entry is a reward id that can expand to several item rows, each handled in the loop below.
Reward MissionPanel::BoxPreview(int rewardRow, int index, bool withCoins) {
    Reward reward;
    // Created before the early returns, so even an empty preview carries a valid, empty list.
    reward.backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
    const auto* row = Template::static_mission_reward::GetTable(rewardRow);
    if (!row) {
        GameDebug::LogError("missions: no mission reward row " + std::to_string(rewardRow));
        return reward;
    }
    const auto ids = SplitBars(row->Reward);
    // An index outside the list gives an empty reward without a log entry, unlike a missing table
    // row.
    if (index < 0 || index >= int(ids.size())) return reward;
    for (int id : TabGet::Get_static_reward_data_ORDERIDs(std::atoi(ids[std::size_t(index)].c_str()))) {
        const auto* item = Template::static_reward_data::GetTable(id);
        if (!item) continue;
        const int n = item->ItemMinNum;
        const std::string& itemId = item->ItemId;
        // Items without a field of their own in Reward go into the backpack list. Entries add up
        // there, whereas a second row for the same plain field replaces the first.
        auto entry = [&reward](int entryType, int entryId, int amount) {
            auto b = std::make_shared<Backpack>();
            b->type = entryType;
            b->id = entryId;
            b->amount = amount;
            reward.backpack->push_back(b);
        };
        // Ids missing from this chain are left out of the preview. Id 3 counts only when the
        // caller asks for coins, which GetReward does not.
        if (itemId == "2") reward.diamond = n;
        else if (itemId == "11") reward.resurrection = n;
        else if (itemId == "12") reward.whiteSheepKey = n;
        else if (itemId == "13") reward.blackSheepKey = n;
        else if (itemId == "5") entry(4, 0, n);
        else if (itemId == "16") entry(3, 16, n);
        else if (itemId == "3" && withCoins) reward.gold = n;
        else if (itemId == "23") {
            const auto* award =
                Template::static_award_level::GetTable(TabGet::Get_static_award_level_ORDERID(PlayerData::LockLevelCount));
            // The amount is in hours of the player's gold income: n of 2 at 50 gold per minute
            // shows 2 * 50 * 60 = 6000. Without an award row for the level it is 0.
            reward.gold = award ? n * award->GoldPerMin * 60 : 0;
        }
    }
    return reward;
}

// The index must be that of a laid out box, as it is not checked. Box and catcher are switched
// before the animation starts, so a second tap on the box cannot start another claim; ClaimBox
// then decides between claiming and previewing.
void MissionPanel::OnClickBtnGetReward(int index, int type) {
    Sound(32);
    eng::Button* box = btn_Reward[type == 1 ? 0 : 1][std::size_t(index)].Get();
    if (!box) return;
    box->SetInteractable(false);
    Show(btn_closeRewardShow ? &btn_closeRewardShow->Owner() : nullptr, true);
    const eng::Ref<MissionPanel> self(this);
    auto then = [self, index, type] {
        if (self) self->ClaimBox(index, type);
    };
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->ClickAni(box->GetTransform(), then);
    else
        then();
}

void MissionPanel::ClaimBox(int index, int type) {
    const eng::Ref<eng::Button> box = btn_Reward[type == 1 ? 0 : 1][std::size_t(index)];
    const int total = type == 1 ? totalDailyPoint : totalWeeklyPoint;
    eng::List<int32_t>& states = type == 1 ? dailyRewardGet : weeklyRewardGet;
    auto enable = [box] {
        if (box) box->SetInteractable(true);
    };
    LobbyUIController* hub = LobbyUIController::Instance();
    // Both the total and the state must agree. With 60 points and a threshold of 40, a box in
    // state 1 is claimed, but one in state 2 only opens the preview.
    if (total >= Threshold(index, type) && State(states, index) == 1) {
        // A claim shows no bubble, so the catcher raised by the tap has to go, or it would stay
        // over the window.
        Show(btn_closeRewardShow ? &btn_closeRewardShow->Owner() : nullptr, false);
        if (hub && hub->LoadingPanel) hub->LoadingPanel->OpenPanel(true);
        const eng::Ref<MissionPanel> self(this);
        // The request counts boxes from 1, so the box at index 0 is sent as 1.
        AccountManager::Instance()->GetActiveAward(
            type == 1 ? "1" : "2", index + 1,
            [self, index, type, enable] {
                LobbyUIController* h = LobbyUIController::Instance();
                // Comes ahead of the self check so the overlay closes even if the panel has gone
                // by the time the reply arrives.
                if (h && h->LoadingPanel) h->LoadingPanel->ClosePanel();
                if (!self) return;
                const auto& reply = AccountManager::Instance()->GetActiveAwardData;
                // A reply without a reward becomes an empty one, so the popup and the button
                // release still run.
                const Reward reward = reply && reply->body && reply->body->reward ? *reply->body->reward : Reward{};
                PlayerData::AnalysisGet(reward, type == 1 ? 5 : 7);
                auto* popup = h && h->RewardOnLobbyPanel ? h->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>() : nullptr;
                if (popup)
                    popup->OpenPanel(reward, 0, enable);
                else
                    enable();
                // Picks the list from the panel again, as it may have been replaced while the
                // request was out. State 2 is written before the two refreshes below, which read
                // it to grey the box and update the dots.
                eng::List<int32_t>& list = type == 1 ? self->dailyRewardGet : self->weeklyRewardGet;
                if (list && index < int(list->size())) (*list)[std::size_t(index)] = 2;
                self->RefreshView();
                self->RefreshRedPoint(type);
            },
            // Refused or given up: the box stays as it was and can be tapped again.
            [enable] {
                LobbyUIController* h = LobbyUIController::Instance();
                if (h && h->LoadingPanel) h->LoadingPanel->ClosePanel();
                enable();
            });
        RefreshView();
        return;
    }
    // The icons must be in place before the animation, because PopBubble sizes them by how many
    // there are.
    if (hub && rewardTrans) hub->ShowRewardItem(GetReward(index, type), *rewardTrans, true, false);
    ShowRewardAnimation(index, enable);
    RefreshView();
}

void MissionPanel::ShowRewardAnimation(int index, std::function<void()> action) {
    // The daily box serves both tracks: Build gives the boxes of the two pages the same
    // coordinates, so the index alone fixes where the bubble appears.
    const auto& box = btn_Reward[0][std::size_t(index)];
    if (!rewardTrans || !showRewardTrans || !box) {
        // With no bubble to show, the action still has to run, since it is what enables the tapped
        // box again.
        if (action) action();
        return;
    }
    PopBubble(*showRewardTrans, *rewardTrans, box->GetTransform().Position(), std::move(action));
}

// Grows the bubble from nothing to 1.1, back to 0.9 and on to 1, each step taking 0.1 seconds. The
// action runs after the third step, so a tapped box is free again after about 0.3 seconds.
void MissionPanel::PopBubble(eng::SceneObject& bubble, eng::SceneObject& icons, eng::Vec3 at,
                             std::function<void()> action) {
    const float scale = PreviewScale(icons.ChildCount());
    for (eng::SceneObject* icon : icons.Children()) {
        if (auto* rect = icon->GetComp<eng::RectNode>()) rect->SetSizeDelta({100, 100});
        icon->GetTransform().SetLocalScale({scale, scale, scale});
    }
    bubble.GetTransform().SetPosition(at);
    // Set to zero before the bubble is activated, otherwise it would be visible at its old size
    // first.
    bubble.GetTransform().SetLocalScale({0, 0, 0});
    bubble.SetActive(true);
    const eng::Ref<eng::SceneObject> b(&bubble);
    eng::TransformTweens::Scale(bubble.GetTransform(), 1.1f, 0.1f)->WhenDone([b, action] {
        if (!b) return;
        eng::TransformTweens::Scale(b->GetTransform(), 0.9f, 0.1f)->WhenDone([b, action] {
            if (!b) return;
            eng::TransformTweens::Scale(b->GetTransform(), 1.f, 0.1f)->WhenDone([action] {
                if (action) action();
            });
        });
    });
}

// Each node may be null and is then skipped, so a caller can pass on whatever it has.
void MissionPanel::CloseBubble(eng::SceneObject* bubble, eng::SceneObject* catcher, eng::SceneObject* icons) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(33);
    Show(bubble, false);
    Show(catcher, false);
    if (!icons) return;
    // The list is held in a local and walked from the last icon to the first while the icons are
    // destroyed. They have to go now, as leftovers would count towards the icon scale of the next
    // preview.
    const auto children = icons->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) eng::SceneObject::DestroyNow(*it);
}

void MissionPanel::OnClickBtnCloseShow() {
    CloseBubble(showRewardTrans.Get(), btn_closeRewardShow ? &btn_closeRewardShow->Owner() : nullptr,
                rewardTrans.Get());
}

void MissionPanel::OnClickBtnClose() {
    Sound(33);
    Owner().SetActive(false);
}

// Makes a button lead to the place where a task is done. Unknown ids add no listener, and each
// call adds one more, so a button should be passed only once. A null obj means the mission window
// itself is closed on the way; otherwise obj is hidden.
void MissionPanel::GoTo(const std::string& id, eng::Button& temp, eng::SceneObject* obj) {
    if (id != "1" && id != "2" && id != "5" && id != "7" && id != "8") return;
    const eng::Ref<eng::Button> button(&temp);
    const eng::Ref<eng::SceneObject> hide(obj);
    // Noted now because an empty reference at click time could also mean that the object has since
    // been destroyed, which must not close the mission window instead.
    const bool own = obj == nullptr;
    temp.OnClickEvent().AddListener([id, button, hide, own] {
        Sound(32);
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!hub || !button) return;
        hub->ClickAni(button->GetTransform(), [id, hide, own] {
            LobbyUIController* h = LobbyUIController::Instance();
            if (!h) return;
            // Hiding comes before the id is looked at, so it also applies when the challenge turns
            // out to be locked. For id 1, which has no branch below, it is the whole effect.
            if (own && h->MissionPanel) h->MissionPanel->SetActive(false);
            if (!own && hide) hide->SetActive(false);
            auto hideBar = [h] {
                if (h->DownBtns) h->DownBtns->Owner().SetActive(false);
            };
            if (id == "2") {
                LobbyView* home = LobbyView::Home();
                auto* image = home && home->Btn_ChallengeGame ? home->Btn_ChallengeGame->Owner().GetComp<eng::Image>() : nullptr;
                // The lock is read from the look of the lobby button: while its image carries the
                // lock material, a tip opens and no data is requested.
                if (image && h->LOCK_material && image->GetMaterial() == h->LOCK_material) {
                    h->OpenUnLockTip(2);
                    return;
                }
                // The view opens only when the data has arrived, and the bottom bar stays visible
                // until then.
                AccountManager::Instance()->GetChallengeData([hideBar] {
                    if (LobbyUIController* c = LobbyUIController::Instance()) {
                        hideBar();
                        c->OpenView(ViewType::Challenge);
                    }
                });
            } else if (id == "5") {
                hideBar();
                h->OpenView(ViewType::Role);
            } else if (id == "7") {
                AccountManager::Instance()->GetPurchaseEnergyData([] {
                    LobbyUIController* c = LobbyUIController::Instance();
                    if (auto* tip = c && c->BuyTipPanel ? c->BuyTipPanel->GetComp<BuyTipPanel>() : nullptr)
                        tip->OpenPanel(4);
                });
            } else if (id == "8") {
                // Fetches the task data first because OpenPanel draws from the stored copy; the
                // window hidden above then opens with current numbers.
                AccountManager::Instance()->GetTaskData([] {
                    if (MissionPanel* panel = Instance()) panel->OpenPanel();
                });
            }
        });
    });
}
