/*
 * Builds the talent tab and takes a node from tap to server request to applied unlock. BuildTree
 * makes one row per player level from the table, and the info panels then show the node picked
 * through talentOrderId or MainTalentOrderId. A non-zero talentOrderId means a general talent paid
 * in coins; otherwise MainTalentOrderId names a core talent paid in gene. OnClickBtnUnLock checks
 * the balance, turns input off and asks the server, and GeneralDone or CoreDone then changes the
 * local state and refreshes the nodes. The fields that name the pick must therefore stay unchanged
 * from the opening of the panel until the reply.
 */
#include "lobby/gear/TalentView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/player/SaturatingAdd.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_dna_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"
#include "lobby/gear/TalentItem.h"
#include "lobby/shell/ClickBtnType.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UnLockTipPanel.h"
#include "lobby/shell/ViewType.h"
#include "server/http/AccountManager.h"

#include <algorithm>
#include <string>

namespace {

using W = HudWidgets;
using Row = Template::static_dna_data;

constexpr float kWidth = 1080;
constexpr float kScrollHeight = 1500;
// Added to the summed row heights when the scroll content is sized, so the content is longer than
// the rows alone.
constexpr float kContentExtra = 700;
// Length of one of the three scale steps that pop an info panel open.
constexpr float kPopStep = 0.1f;
// Compared with the Record of the first entry of AllLevelMap when the general guide ends; from
// this value on, the shop tip opens.
constexpr int kShopUnlockRecord = 180;
constexpr eng::Color kShade{0.1f, 0.1f, 0.16f, 1};
constexpr eng::Color kPanel{0.18f, 0.2f, 0.3f, 0.96f};
constexpr eng::Color kShort{1, 0, 0, 1};

const Row* RowOf(int orderId) { return Row::Tables.Get(orderId); }

LobbyUIController* Hub() { return LobbyUIController::Instance(); }

// A value of 0 means that guide has not been completed, which is how the callers here test it.
int& Flag(const char* name) { return PlayerData::NoviceGuide[name]; }

// Reads as 0 while there is no PropsData, so price checks and the red dot treat missing data as an
// empty purse.
int Gene() { return PlayerData::PropsData ? PlayerData::PropsData->Gene : 0; }

// Returns null for a missing panel, child or label alike, so callers need only one test.
eng::Label* LabelIn(eng::SceneObject* panel, const char* name) {
    eng::SceneObject* child = panel ? panel->ChildByName(name) : nullptr;
    return child ? child->GetComp<eng::Label>() : nullptr;
}

// An info panel: name, description and (unlock panel) cost and button.
eng::SceneObject* InfoPanel(const char* name, eng::SceneObject& view, bool withButton) {
    // The child names given here are the ones ShowInfo looks up later; a renamed child would be
    // left unfilled without an error.
    eng::SceneObject* panel = &W::Picture(name, &view, {0, 0}, {560, withButton ? 400 : 260}, kPanel)->Owner();
    W::Text("text_name", panel, {0, withButton ? 150 : 80}, {520, 50}, 36);
    eng::Label* desc = W::Text("text_desc", panel, {0, withButton ? 70 : 0}, {520, 90}, 28);
    desc->SetWrap(true);
    if (withButton) {
        W::Picture("img_cost", panel, {-60, -40}, {60, 60});
        W::Text("text_cost", panel, {40, -40}, {160, 60}, 34);
    }
    // Starts hidden; ShowInfo fills, places and activates it.
    panel->SetActive(false);
    return panel;
}

}  // namespace

TalentView* TalentView::Build(eng::SceneObject& view) {
    view.AddComp<eng::Image>()->SetColor(kShade);
    auto* v = view.AddComp<TalentView>();

    eng::RectNode* scroll = W::Node("scrollRect", &view, {0, -60}, {kWidth, kScrollHeight});
    scroll->Owner().AddComp<eng::RectMask>();
    eng::RectNode* content = W::Node("talentContent", &scroll->Owner(), {0, 0}, {0, kContentExtra});
    // Anchored and pivoted at the top edge, so a larger height extends the content downward and
    // the top stays put.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    eng::RectNode* frames = W::Node("AllTalentTrans", &content->Owner(), {0, 0}, {0, 0});
    frames->SetAnchors({0, 1}, {1, 1});
    frames->SetPivot({0.5f, 1});
    v->scrollRect = scroll->Owner().AddComp<eng::ScrollView>();
    v->scrollRect->SetContent(content);
    v->scrollRect->SetAxes(false, true);
    v->talentContent = content;
    v->AllTalentTrans = frames;
    // New rows are created under this inactive node, which keeps them out of sight until
    // MoveToContent places them.
    v->talentPool = &W::Node("talentPool", &view, {0, 0}, {0, 0})->Owner();
    v->talentPool->SetActive(false);

    v->button_mainTalent = W::Button("button_mainTalent", &view, {400, 820}, {200, 100}, "Core");
    // A nearly transparent button stretched over the view: while active, a tap on it closes the
    // open info panel. It is inactive until ShowInfo needs it.
    eng::Button* catcher = W::Button("button_closeInfo", &view, {0, 0}, {kWidth, 1920}, "", {0, 0, 0, 0.01f});
    catcher->Owner().GetComp<eng::RectNode>()->Stretch();
    catcher->Owner().SetActive(false);
    v->button_closeInfo = catcher;
    v->trans_lockInfo = InfoPanel("trans_lockInfo", view, false);
    v->trans_unLockInfo = InfoPanel("trans_unLockInfo", view, true);
    v->button_unLock = W::Button("button_unLock", v->trans_unLockInfo.Get(), {0, -140}, {260, 90}, "Unlock");
    v->gold = eng::Sprite::LoadOrPlaceholder("Icons/coin");
    v->dna = eng::Sprite::LoadOrPlaceholder("Icons/gene");

    // The listeners hold a Ref and test it, so a click that arrives after the view is gone does
    // nothing.
    const eng::Ref<TalentView> self(v);
    v->button_closeInfo->OnClickEvent().AddListener([self] { if (self) self->OnClickBtnClose(); });
    v->button_unLock->OnClickEvent().AddListener([self] { if (self) self->OnClickBtnUnLock(); });
    v->button_mainTalent->OnClickEvent().AddListener([self] { if (self) self->OnClickBtnMain(); });
    return v;
}

// --- the login record and lookups ----------------------------------------------------------------

int TalentView::General() { return PlayerData::LoginTalent ? PlayerData::LoginTalent->general : 0; }
int TalentView::Core() { return PlayerData::LoginTalent ? PlayerData::LoginTalent->core : 0; }

// The first non-zero column wins, in this fixed order. A row with both AttackAdd and HpAdd would
// count as attack only, so one row yields a single bonus.
int TalentView::BonusKind(int orderId) {
    const Row* row = RowOf(orderId);
    if (!row) return -1;
    if (row->AttackAdd != 0) return 0;
    if (row->HpAdd != 0) return 1;
    if (row->BlockAdd != 0) return 2;
    if (row->HealAdd != 0) return 3;
    return -1;
}

std::string TalentView::GetTalentInfo(int orderId, int type) {
    const Row* row = RowOf(orderId);
    const int kind = BonusKind(orderId);
    if (!row || kind < 0) return {};
    const int value = kind == 0 ? row->AttackAdd : kind == 1 ? row->HpAdd : kind == 2 ? row->BlockAdd : row->HealAdd;
    if (type == 2) {
        // The order must match the numbers BonusKind returns, since kind is the index. The
        // addition saturates, so a large total stops at the limit instead of wrapping. Each call
        // adds again, so type 2 belongs to one unlock only.
        int32_t* totals[] = {&PlayerData::AttackAdd, &PlayerData::HpAdd, &PlayerData::BlockAdd, &PlayerData::HealAdd};
        *totals[kind] = SaturatingAdd(*totals[kind], value);
    }
    return std::to_string(value);
}

// True when a next general talent exists and the coins cover it, or when core talents remain and
// some gene is held. It reads only static data and tables, so it works without a view.
bool TalentView::ShowRedPoint() {
    const int general = General();
    bool generalPart = false;
    const std::vector<int> ids = TabGet::Get_static_dna_data_ORDERIDS();
    const Row* last = ids.empty() ? nullptr : RowOf(ids.back());
    // Progress is compared by EvolveId, while the rows are looked up by OrderId; the two must not
    // be mixed.
    if (last && general < last->EvolveId) {
        // With no progress the next row is 0 + 1 = 1. Otherwise the progress value is turned into
        // its order id first, so one that maps to order id 7 makes row 8 the next.
        const int lastId = general == 0 ? 0 : TabGet::Get_static_dna_data_ORDERID(general);
        const Row* next = RowOf(lastId + 1);
        generalPart = next && PlayerData::Coin >= next->Gold;
    }
    const Row* core = RowOf(TabGet::Get_static_dna_data_ORDERID());
    if (core && Core() < core->EvolveId) return generalPart || Gene() > 0;
    return generalPart;
}

// --- the tree --------------------------------------------------------------------------------------

void TalentView::OnFirstFrame() { BuildTree(); }

void TalentView::BuildTree() {
    // The flag is raised before any work, so a second call cannot add the rows twice.
    if (built_) return;
    built_ = true;
    mainTalentOrderId = kMainCounterStart;
    PlayerData* player = GameData::PlayerData.get();
    if (!player) {
        GameDebug::LogError("talents: no player data");
        return;
    }
    int lastLevel = -1;
    for (const auto& row : Row::Tables) {
        if (row.Core != 0) continue;
        // Starts a row only where the level changes: levels 1, 1, 1, 2, 2 for order ids 1 to 5
        // give rows at ids 1 and 4. This relies on the table keeping the nodes of one level next
        // to each other. Order id 1 starts a row whatever its level.
        if (row.OrderId != 1 && row.PlayerLevel == lastLevel) continue;
        lastLevel = row.PlayerLevel;
        eng::RectNode* frame = W::Node("FrameItem", &AllTalentTrans->Owner(), {0, 0}, {kWidth, TalentItem::kHeight});
        // Frames are empty slots stacked by their index here; the rows find their own slot
        // afterwards in MoveToContent.
        AllFarme.emplace_back(&frame->Owner());
        eng::RectNode* rowNode = W::Node("TalentItem", talentPool.Get(), {0, 0}, {kWidth, TalentItem::kHeight});
        TalentItem::Build(rowNode->Owner(), *this)->InitData(row.OrderId, false);
    }
    // Top to bottom: the highest level first.
    float top = 0;
    for (const auto& frame : AllFarme) {
        auto* rect = frame->GetComp<eng::RectNode>();
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        // The offset goes to the middle of the slot: with a height of 260 the first frame sits at
        // -130 and the second at -390.
        rect->SetAnchoredPosition({0, -top - TalentItem::kHeight / 2});
        top += TalentItem::kHeight;
    }
    // Walks a copy of the list, so the loop stays valid even if moving a row changes AllTalents.
    // All frames must exist and be placed before this runs.
    for (const auto& item : std::vector(player->AllTalents.begin(), player->AllTalents.end()))
        if (item) item->MoveToContent();
    // Ten rows give 2600 here and 3300 for the content with its extra space.
    AllTalentTrans->SetSizeOnAxis(1, top);
    talentContent->SetSizeOnAxis(1, top + kContentExtra);
    // Opens the view near the player's progress. An isLock of 1 means unlocked, despite the name:
    // 4 unlocked rows of 10 give 1040 / 2600 = 0.4. The test on top avoids a division by zero for
    // an empty table.
    float unlocked = 0;
    for (const auto& item : player->AllTalents)
        if (item && item->isLock == 1) unlocked += TalentItem::kHeight;
    if (top > 0) scrollRect->SetVerticalNormalizedPosition(std::clamp(unlocked / top, 0.0f, 1.0f));

    // While a guide runs, isGuide holds the scroll still and, in ShowInfo, keeps the unlock panel
    // from being dismissed. Completing the guide clears it.
    if (Flag("guide_talent") == 0) {
        GuideManager::GuideStepAction("guide_talent", 1);
        isGuide = 1;
        SetScroll(false);
    }
    // The core guide also needs some gene.
    if (Flag("guide_coretalent") == 0 && Gene() > 0) {
        GuideManager::GuideStepAction("guide_coretalent", 2);
        isGuide = 1;
        SetScroll(false);
    }
}

void TalentView::SetScroll(bool on) {
    // The horizontal axis stays off in both cases; only vertical scrolling is switched.
    if (scrollRect) scrollRect->SetAxes(false, on);
}

void TalentView::OnEnabled() {
    // Coins, gene or progress may have changed while the tab was hidden, so the rows and core
    // nodes are drawn again.
    if (PlayerData* player = GameData::PlayerData.get()) {
        for (const auto& item : player->AllTalents)
            if (item) item->RefreshView();
        for (const auto& node : player->AllMainTalents)
            if (node) node->RefreshTalent();
    }
    // A guide still in progress keeps the scroll locked when the tab is reopened.
    SetScroll(isGuide == 0);
}

void TalentView::OnDisabled() {
    LobbyUIController* hub = Hub();
    // The dot is worked out again on leaving, so the tab button reflects what was spent here.
    if (hub && hub->DownBtns) hub->DownBtns->SetRedDotActive(ClickBtnType::Talent, ShowRedPoint());
}

// --- info panels -----------------------------------------------------------------------------------

void TalentView::ShowUnLockInfo(int orderId, eng::Button* button, std::function<void()> act) {
    ShowInfo(*trans_unLockInfo, orderId, button, true, std::move(act));
}

void TalentView::ShowLockInfo(int orderId, eng::Button* button, std::function<void()> act) {
    ShowInfo(*trans_lockInfo, orderId, button, false, std::move(act));
}

// Fills and pops up either panel. Whether the node is general or core is read from talentOrderId,
// not from orderId, so the caller must set it beforehand and leave it 0 for a core node.
void TalentView::ShowInfo(eng::SceneObject& panel, int orderId, eng::Button* button, bool unlockPanel,
                          std::function<void()> act) {
    const Row* row = RowOf(orderId);
    if (!row) {
        GameDebug::LogError("talents: no row " + std::to_string(orderId));
        // act runs on this path too, so a caller waiting for it is not left hanging when the row
        // is missing.
        if (act) act();
        return;
    }
    auto text = [](const std::string& key) {
        return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
    };
    if (eng::Label* name = LabelIn(&panel, "text_name")) name->SetText(text(row->Name));
    std::string desc = text(row->Desc);
    // The bonus replaces the placeholder and whatever follows it: "Attack +%s" with a bonus of 15
    // becomes "Attack +15". Without a placeholder, find returns npos, the whole text is kept and
    // the number is appended. Core descriptions are shown as they are.
    if (talentOrderId != 0) desc = desc.substr(0, desc.find("%s")) + GetTalentInfo(orderId, 0);
    if (eng::Label* label = LabelIn(&panel, "text_desc")) label->SetText(desc);
    if (unlockPanel) {
        const bool general = talentOrderId != 0;
        const int cost = general ? row->Gold : row->Dna;
        const int held = general ? PlayerData::Coin : Gene();
        if (eng::SceneObject* icon = panel.ChildByName("img_cost"))
            if (auto* image = icon->GetComp<eng::Image>()) {
                image->SetSprite(general ? gold : dna);
                image->SetNativeSize();
            }
        if (eng::Label* label = LabelIn(&panel, "text_cost")) {
            label->SetText(std::to_string(cost));
            // The colour is only a hint; the balance is tested again when the unlock button is
            // pressed.
            label->SetColor(held >= cost ? eng::kWhite : kShort);
        }
    }
    if (button) {
        const eng::Vec3 at = button->Owner().GetTransform().Position();
        panel.GetTransform().SetPosition(at);
    }
    panel.SetActive(true);
    eng::Transform& trans = panel.GetTransform();
    // Grows from nothing to 1.1, shrinks to 0.9 and settles at 1.0. Each step starts in the
    // WhenDone of the one before, and each checks its Ref first because the panel or view may be
    // gone by then.
    trans.SetLocalScale(eng::Vec3(0));
    const eng::Ref<TalentView> self(this);
    const eng::Ref<eng::SceneObject> shown(&panel);
    eng::TransformTweens::Scale(trans, 1.1f, kPopStep)->WhenDone([self, shown, unlockPanel] {
        if (!shown) return;
        eng::TransformTweens::Scale(shown->GetTransform(), 0.9f, kPopStep)->WhenDone([self, shown, unlockPanel] {
            if (!shown) return;
            eng::TransformTweens::Scale(shown->GetTransform(), 1.0f, kPopStep)->WhenDone([self, unlockPanel] {
                if (!self || !unlockPanel) return;
                // The guide moves on only after the last step, when the panel has reached its
                // final size.
                if (Flag("guide_talent") == 0) GuideManager::GuideStepAction("guide_talent", 2);
                if (Flag("guide_coretalent") == 0 && Gene() > 0) GuideManager::GuideStepAction("guide_coretalent", 3);
            });
        });
    });
    // During a guide the unlock panel gets no close button behind it, so the player cannot leave
    // the step; the lock panel can always be closed.
    if (button_closeInfo) button_closeInfo->Owner().SetActive(!unlockPanel || isGuide == 0);
    // Runs as soon as the panel is shown, without waiting for the animation.
    if (act) act();
}

void TalentView::OnClickBtnClose() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(33);
    // Only hides things; the picked ids keep their values.
    if (trans_unLockInfo) trans_unLockInfo->SetActive(false);
    if (trans_lockInfo) trans_lockInfo->SetActive(false);
    if (button_closeInfo) button_closeInfo->Owner().SetActive(false);
}

void TalentView::OnClickBtnMain() {
    LobbyUIController* hub = Hub();
    if (!hub) return;
    if (hub->DownBtns) hub->DownBtns->Owner().SetActive(false);
    hub->OpenView(ViewType::MainTalent);
}

// --- unlocking --------------------------------------------------------------------------------------

void TalentView::InputOn() {
    if (LobbyUIController* hub = Hub()) hub->OpenEventSystem();
}

// Sends the picked node to the server. Input is switched off first so that a second tap cannot
// send the request twice, which means every way out without an unlock has to call InputOn.
void TalentView::OnClickBtnUnLock() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(32);
    LobbyUIController* hub = Hub();
    if (hub && hub->EventSystem) hub->EventSystem->SetActive(false);
    if (trans_unLockInfo) trans_unLockInfo->SetActive(false);
    if (trans_lockInfo) trans_lockInfo->SetActive(false);
    if (button_closeInfo) button_closeInfo->Owner().SetActive(false);
    TalentGold = 0;
    // The reply can arrive after the view is destroyed, so the callbacks hold a Ref and test it.
    const eng::Ref<TalentView> self(this);
    // A refusal or Exit changes nothing: input back on.
    auto failed = [self] {
        if (!self) return;
        self->TalentGold = 0;
        self->InputOn();
    };
    // A general pick takes precedence; MainTalentOrderId counts only while talentOrderId is 0.
    if (talentOrderId != 0) {
        const Row* row = RowOf(talentOrderId);
        if (!row || PlayerData::Coin < row->Gold) {
            if (hub) hub->OpenOtherTip(kNotEnoughCoins, nullptr);
            InputOn();
            return;
        }
        // Remembers the price until the reply: GeneralDone takes it from the coins, and a refusal
        // resets it to 0.
        TalentGold = row->Gold;
        // The server is given the EvolveId, not the order id used for lookups here.
        AccountManager::Instance()->UnLockTalent(
            row->EvolveId, [self] { if (self) self->GeneralDone(); }, failed);
    } else if (MainTalentOrderId != 0) {
        const Row* row = RowOf(MainTalentOrderId);
        if (!row || Gene() < row->Dna) {
            if (hub) hub->OpenOtherTip(kNotEnoughGene, nullptr);
            InputOn();
            return;
        }
        AccountManager::Instance()->UnLockTalent(
            row->EvolveId, [self] { if (self) self->CoreDone(); }, failed);
    } else {
        // Nothing was picked, so there is no request to wait for.
        InputOn();
    }
}

void TalentView::GeneralDone() {
    LobbyUIController* hub = Hub();
    PlayerData* player = GameData::PlayerData.get();
    const Row* row = RowOf(talentOrderId);
    if (!player || !row) {
        InputOn();
        return;
    }
    AnalysisManager::Instance()->Analysis("talent_upgrade", {{"level_int", std::to_string(PlayerData::PlayerLevel)},
                                                             {"talent_id", std::to_string(talentOrderId)},
                                                             {"method", ""}});
    // Must run before Coin is reduced below, because it works out the remaining balance itself:
    // 500 coins and a price of 120 report 380.
    PlayerData::UseGetGameCoin("gt_cost_res", "coin", "10024", "", std::to_string(row->Gold),
                               std::to_string(PlayerData::Coin - row->Gold));
    bool applied = false;
    auto& rows = player->AllTalents;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TalentItem* item = rows[i].Get();
        // orderIdIndex counts within the row's own ids, and rows differ in length, so it is
        // checked against each row before use. talentIndex is the button number, 1 to 3, and is
        // not interchangeable with it.
        if (!item || orderIdIndex < 0 || orderIdIndex >= int(item->orderIds.size()) ||
            item->orderIds[orderIdIndex] != talentOrderId)
            continue;
        applied = true;
        // A 1 marks the node as unlocked. The flags are set before RefreshView, so the redraw sees
        // the new state.
        item->FlagOf(talentIndex) = 1;
        item->isLock = 1;
        item->UnLockFx(talentIndex);
        // Called for its side effect: type 2 adds the bonus to the player's totals, and the
        // returned text is dropped.
        GetTalentInfo(talentOrderId, 2);
        // The guide ends only with an unlock on the first button.
        if (talentIndex == 1 && Flag("guide_talent") == 0) {
            item->OpenBtn();
            const eng::Ref<TalentView> self(this);
            GuideManager::CompleteGuide("guide_talent", [self] {
                if (!self) return;
                self->isGuide = 0;
                self->SetScroll(true);
                const auto& map = PlayerData::AllLevelMap;
                const int record = !map.empty() && map.front() ? map.front()->Record : 0;
                LobbyUIController* h = Hub();
                if (record >= kShopUnlockRecord && h && h->UnLockTipPanel)
                    if (auto* tip = h->UnLockTipPanel->GetComp<UnLockTipPanel>())
                        tip->SpecialOpenPanel(0, 1, h->DownBtns ? h->DownBtns->Btn(ClickBtnType::Shop)
                                                                : eng::Ref<eng::Button>(),
                                              false, nullptr);
            });
        }
        item->RefreshView();
        // The row above holds the next node of the sequence.
        if (i > 0 && rows[i - 1]) rows[i - 1]->RefreshView();
    }
    // No row matched, so no unlock effect was started and input is turned back on here.
    if (!applied) InputOn();
    // The server has accepted the purchase, so the price is taken even if no row matched. Clearing
    // TalentGold keeps it from being charged again.
    PlayerData::Coin -= TalentGold;
    TalentGold = 0;
    if (hub && hub->TopInfos) hub->TopInfos->RefreshTextInfo();
    player->UpdataAttributeData();
    // Comes after the coins are reduced, since ShowRedPoint compares them with the next price.
    if (hub && hub->DownBtns) hub->DownBtns->SetRedDotActive(ClickBtnType::Talent, ShowRedPoint());
}

void TalentView::CoreDone() {
    LobbyUIController* hub = Hub();
    PlayerData* player = GameData::PlayerData.get();
    const Row* row = RowOf(MainTalentOrderId);
    if (!player || !row) {
        InputOn();
        return;
    }
    // The list is sorted again after the new skill is appended, so it stays in ascending order.
    auto& skills = GlabolData::WeaponSkillList;
    skills.push_back(row->EvolveId);
    std::sort(skills.begin(), skills.end());
    // The row's price, as the server charges it, never below 0.
    if (PlayerData::PropsData) PlayerData::PropsData->changeGene(-std::min(std::max(0, row->Dna), Gene()));
    bool applied = false;
    auto& nodes = player->AllMainTalents;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        MainTalentItem* node = nodes[i].Get();
        if (!node || node->OrderId != MainTalentOrderId) continue;
        applied = true;
        node->isLock = 1;
        // The path pieces that share the node's level switch to the unlocked look together with
        // it.
        for (const auto& piece : player->AllMainTalentsLine)
            if (piece && piece->level == node->level) piece->ChangeLine(false);
        node->UnLockFx();
        node->RefreshTalent();
        // The node with the next order id is redrawn too, because this unlock may have made it
        // available.
        for (const auto& other : nodes)
            if (other && other->OrderId == MainTalentOrderId + 1) other->RefreshTalent();
        if (Flag("guide_coretalent") == 0) {
            node->OpenBtn();
            const eng::Ref<TalentView> self(this);
            GuideManager::CompleteGuide("guide_coretalent", [self] {
                if (!self) return;
                self->isGuide = 0;
                self->SetScroll(true);
            });
        }
        // One node carries the order id, so the search stops here.
        break;
    }
    if (!applied) InputOn();
    if (hub && hub->TopInfos) hub->TopInfos->RefreshTextInfo();
    // Runs after the gene has been spent, as the core part of the dot depends on what is left.
    if (hub && hub->DownBtns) hub->DownBtns->SetRedDotActive(ClickBtnType::Talent, ShowRedPoint());
}
