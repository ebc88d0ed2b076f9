/*
 * Shows the cached server mail as a grouped list with a detail dialog, and carries reads and
 * claims to the server. The ten rows are built once and reused: a row's place in mailItems is the
 * position of its mail in Shown, and its copied status decides which group it is parented to.
 * After a status change the rows must be moved first and the groups measured afterwards, since
 * heights come from the children. Server replies arrive later, so the callbacks keep an index and
 * a checked reference and look the mail up again. A claim ends by fetching the list anew and
 * rebuilding the rows.
 */
#include "lobby/activities/MailPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/records/ActivityRecords.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_mail_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollTrack.h"
#include "engine/ui/ScrollView.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/OpenBoxPanel.h"
#include "lobby/shell/TapAwayDialog.h"
#include "server/http/AccountManager.h"

#include <string>

namespace {

using W = HudWidgets;

constexpr int kNoticeActivity = 2, kGiftActivity = 1;
// Language ids handed straight to MultilingualManager, unlike the text keys that Localised first
// turns into ids.
constexpr int kNoticeTitle = 356, kNoticeBody = 357;
constexpr eng::Vec2 kFrame{960, 1400};
constexpr float kListWidth = 860, kListHeight = 1000;
constexpr float kGroupsGap = 15;
constexpr float kBarDelay = 0.2f;  // the list settles first

// Both lookups can give null, for instance without a hub, so callers test the result. They are
// repeated at each use rather than stored, which keeps a late reply from using a panel that has
// gone.
MailPanel* HubList() { return LobbyUIController::FieldComp<MailPanel>(&LobbyUIController::MailPanel); }
MailInfoPanel* HubInfo() { return LobbyUIController::FieldComp<MailInfoPanel>(&LobbyUIController::MailInfoPanel); }

// The pointer is borrowed from the cached reply and must not be kept across a server call, which
// may replace that cache. Keep the index and call this again; an index outside the shown mails
// gives null.
Mail* MailAt(int32_t index) {
    const std::vector<Mail*> mails = MailPanel::Shown();
    return index >= 0 && index < int32_t(mails.size()) ? mails[std::size_t(index)] : nullptr;
}

void Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(eng::Component* c, bool on) {
    if (c) c->Owner().SetActive(on);
}

void Look(eng::Button* button, const eng::SpriteRef& sprite) {
    if (!button) return;
    if (auto* image = button->Owner().GetComp<eng::Image>()) image->SetSprite(sprite);
}

// The pressed button's own press animation, then the action.
void Pressed(eng::Button* button, std::function<void()> action) {
    // With no hub or no button there is nothing to animate, so the action runs at once and the
    // click isn't lost.
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && button)
        hub->ClickAni(button->GetTransform(), std::move(action));
    else
        action();
}

eng::Button* RowButton(const char* name, eng::SceneObject* row, eng::Vec2 at, const char* caption,
                       const eng::SpriteRef& look) {
    eng::Button* button = W::Button(name, row, at, {200, 90}, caption, {1, 1, 1, 1});
    if (auto* image = button->Owner().GetComp<eng::Image>()) image->SetSprite(look);
    return button;
}

std::string Localised(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

}  // namespace

// --- row ----------------------------------------------------------------------------------

std::string MailItem::TitleOf(int32_t index, int32_t activityId) {
    // Notices share one fixed title. Other mails use their position plus one as the table row, so
    // the mail at position 0 takes row 1 and the one at position 3 takes row 4.
    if (activityId == kNoticeActivity) return MultilingualManager::GetValue(kNoticeTitle);
    // The row follows the mail's place in the list, not its id.
    const auto* row = Template::static_mail_data::Tables.Get(index + 1);
    // A missing table row is logged and gives an empty title; the mail itself still gets its place
    // in the list.
    if (!row) {
        GameDebug::LogError("mail: no mail row " + std::to_string(index + 1));
        return {};
    }
    return Localised(row->Title);
}

// Copies what the row needs for drawing and grouping, so RefreshView and MoveToTrans work from the
// row's own fields. Whoever changes the cached mail's status must update this copy too. With no
// mail at the index the row keeps its former data.
void MailItem::InitData(int32_t index) {
    const Mail* mail = MailAt(index);
    if (!mail) return;
    status = mail->status;
    Index = index;
    hasReward = bool(mail->reward);
    if (tex_Info1) tex_Info1->SetText(TitleOf(index, mail->activityId));
    RefreshView();
}

void MailItem::RefreshView() {
    const MailPanel* list = HubList();
    const eng::SpriteRef gotLook = list ? list->btnGotBG : nullptr;
    const eng::SpriteRef getLook = list ? list->btnGetBG : nullptr;
    if (img_Box) {
        img_Box->Owner().SetActive(hasReward);
        // Status 2 means the reward is taken, so the box shows its opened picture. SetNativeSize
        // has to follow the sprite change, and the scale then shrinks the result: a 300 by 300
        // sprite appears 90 by 90 inside a row 150 high.
        img_Box->SetSprite(status == 2 ? got : get);
        img_Box->SetNativeSize();
        img_Box->GetTransform().SetLocalScale({0.3f, 0.3f, 1});
    }
    // Status 1 is read but not taken, so a mail with a reward keeps this button after reading
    // until its status becomes 2.
    Show(btn_Claim.Get(), status == 0 || (status == 1 && hasReward));
    Show(btn_Read.Get(), !hasReward);
    Look(btn_Read.Get(), status == 1 ? gotLook : getLook);
    Show(btn_Claimed.Get(), status == 2 && hasReward);
    Look(btn_Claimed.Get(), status == 2 ? gotLook : getLook);
}

// Parents the row to the group for its current status, so status must be set before the call. The
// position within the group isn't settled here; RefreshItem has to run afterwards to stack the
// rows.
void MailItem::MoveToTrans() {
    const MailPanel* list = HubList();
    eng::SceneObject* group = list ? list->GetTrans(status) : nullptr;
    if (!group) return;
    GetTransform().SetParent(&group->GetTransform(), false);
    Owner().SetActive(true);
}

// The row is switched off even when there is no list or pool to move it to.
void MailItem::MoveToPool() {
    const MailPanel* list = HubList();
    if (list && list->Pool) GetTransform().SetParent(&list->Pool->GetTransform(), false);
    Owner().SetActive(false);
}

void MailItem::SetButtons(bool usable) {
    for (eng::Button* b : {btn_Read.Get(), btn_Claim.Get(), btn_Claimed.Get()})
        if (b) b->SetInteractable(usable);
}

// All three row buttons end here. A mail of status 0 is first reported to the server as read and
// opens when that succeeds; any other status opens the detail dialog directly. The row itself
// never claims a reward.
void MailItem::OnClickBtnRead() {
    SetButtons(false);
    if (status != 0) {
        if (MailInfoPanel* info = HubInfo()) info->OpenPanel(Index);
        SetButtons(true);
        return;
    }
    const Mail* mail = MailAt(Index);
    if (!mail) {
        SetButtons(true);
        return;
    }
    const eng::Ref<MailItem> self(this);
    // Copied because the success callback still updates the cached mail when the row no longer
    // exists.
    const int32_t index = Index;
    AccountManager::Instance()->ChangeMailStatus(
        mail->id, 1,
        [self, index] {
            // The cached mail and the row's copy both change to 1. The cache serves later
            // rebuilds, and the copy steers the redraw and the regrouping that follow.
            if (Mail* read = MailAt(index)) read->status = 1;
            if (!self) return;
            self->status = 1;
            self->RefreshView();
            if (MailInfoPanel* info = HubInfo()) info->OpenPanel(index);
            if (MailPanel* list = HubList()) {
                // The row goes from the unread to the read group first, then both groups are
                // measured again. In the other order the rows would be stacked for the old
                // grouping.
                list->MoveItem();
                list->RefreshView();
            }
            self->SetButtons(true);
        },
        [self] {
            // Refused or abandoned: the mail stays unread, its buttons usable.
            if (self) self->SetButtons(true);
        });
}

void MailItem::OnDestroyed() {
    // Every destroyed row makes this call, so tearing down a panel of ten rows can repeat it ten
    // times. The player data may be null by then, hence the test.
    if (GameData::PlayerData) GameData::PlayerData->ClearMail();
}

// --- list ---------------------------------------------------------------------------------

MailPanel* MailPanel::Build(eng::SceneObject& panel) {
    const TapAwayDialog::Parts dialog = TapAwayDialog::Build(panel, "btn_BGClose", "closeTip", {0, 40}, kFrame);
    auto* p = panel.AddComp<MailPanel>();
    p->btn_BGClose = dialog.close;
    eng::SceneObject* frame = dialog.frame;
    W::Text("Title", frame, {0, 620}, {700, 90}, 56, Localised("sys_11"));
    p->btn_Close = W::Button("btn_Close", frame, {kFrame.x / 2 - 60, kFrame.y / 2 - 60}, {90, 90}, "X",
                             {0.45f, 0.45f, 0.5f, 1});
    p->tex_Tip = W::Text("tex_Tip", frame, {0, 0}, {800, 80}, 40, "No mail");
    p->btnGetBG = eng::Sprite::LoadOrPlaceholder("UI/mail_btn_get", {200, 90});
    p->btnGotBG = eng::Sprite::LoadOrPlaceholder("UI/mail_btn_got", {200, 90});

    eng::RectNode* view = W::Node("Scroll", frame, {-20, -40}, {kListWidth, kListHeight});
    view->Owner().AddComp<eng::RectMask>();
    eng::RectNode* content = W::Node("Content", &view->Owner(), {0, 0}, {kListWidth, 0});
    // Top anchors and a top pivot let RefreshItem set the height without shifting the start of the
    // list. The groups below are set up the same way.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    p->Content = &content->Owner();
    // The creation order matters twice: the children are picked up by number just below, and
    // RefreshItem stacks the groups in the same order.
    for (const char* name : {"UnRead", "Read", "Got"}) {
        eng::RectNode* group = W::Node(name, &content->Owner(), {0, 0}, {kListWidth, 0});
        group->SetAnchors({0.5f, 1}, {0.5f, 1});
        group->SetPivot({0.5f, 1});
    }
    p->UnRead = content->Owner().Child(0);
    p->Read = content->Owner().Child(1);
    p->Got = content->Owner().Child(2);
    // Added after the dialog's own children, because OpenPanel takes child 1 as the frame to pop
    // up. The pool is inactive, so rows parked in it stay hidden whatever their own state.
    p->Pool = &W::Node("Pool", &panel, {0, 0}, {kListWidth, 0})->Owner();
    p->Pool->SetActive(false);
    auto* scroll = view->Owner().AddComp<eng::ScrollView>();
    scroll->SetContent(content);
    scroll->SetAxes(false, true);
    eng::Image* track = W::Picture("bar", frame, {kListWidth / 2 - 10, -40}, {16, kListHeight}, {0.2f, 0.22f, 0.3f, 1});
    p->bar = track->Owner().AddComp<eng::ScrollTrack>();
    p->bar->SetDirection(eng::TrackDirection::BottomToTop);
    eng::RectNode* handle = W::Node("Handle", &track->Owner(), {0, 0}, {16, 120});
    handle->Owner().AddComp<eng::Image>()->SetColor({0.6f, 0.65f, 0.8f, 1});
    p->bar->SetHandleRect(handle);
    scroll->SetVerticalScrollbar(p->bar.Get());

    const eng::SpriteRef boxGet = eng::Sprite::LoadOrPlaceholder("UI/mail_box", {300, 300});
    const eng::SpriteRef boxGot = eng::Sprite::LoadOrPlaceholder("UI/mail_box_open", {300, 300});
    // The rows are made once and start in the pool. Their order in mailItems is the list position
    // used by InitData, MoveItem and the detail dialog, so it must not be changed later.
    for (int i = 0; i < kRows; ++i) {
        eng::SceneObject* row =
            &W::Picture("Mail" + std::to_string(i), p->Pool.Get(), {0, 0}, {kListWidth, kRowHeight},
                        {0.2f, 0.24f, 0.34f, 1})
                 ->Owner();
        auto* item = row->AddComp<MailItem>();
        item->img_Icon = W::Picture("img_Icon", row, {-kListWidth / 2 + 80, 0}, {110, 110}, {0.8f, 0.75f, 0.5f, 1});
        item->tex_Info1 = W::Text("tex_Info1", row, {-60, 25}, {420, 60}, 38);
        item->tex_Info2 = W::Text("tex_Info2", row, {-60, -35}, {420, 50}, 28);
        item->img_Box = W::Picture("img_Box", row, {170, 0}, {300, 300});
        item->get = boxGet;
        item->got = boxGot;
        item->btn_Claim = RowButton("btn_Claim", row, {kListWidth / 2 - 120, 0}, "Open", p->btnGetBG);
        item->btn_Read = RowButton("btn_Read", row, {kListWidth / 2 - 120, 0}, "Read", p->btnGetBG);
        item->btn_Claimed = RowButton("btn_Claimed", row, {kListWidth / 2 - 120, 0}, "Done", p->btnGotBG);
        const eng::Ref<MailItem> self(item);
        // The three buttons sit on the same spot and share one handler; the handler tells the
        // cases apart by the row's status, not by the button pressed.
        for (eng::Button* b : {item->btn_Read.Get(), item->btn_Claim.Get(), item->btn_Claimed.Get()}) {
            const eng::Ref<eng::Button> button(b);
            b->OnClickEvent().AddListener([self, button] {
                Pressed(button.Get(), [self] {
                    // Tested again here because the row may be destroyed while the press animation
                    // plays.
                    if (self) self->OnClickBtnRead();
                });
            });
        }
        row->SetActive(false);
        p->mailItems.push_back(item);
    }
    const eng::Ref<MailPanel> self(p);
    p->btn_Close->OnClickEvent().AddListener([self] {
        if (self)
            Pressed(self->btn_Close.Get(), [self] {
                if (self) self->OnClickBtnClose();
            });
    });
    // The background closes the panel straight away, as it has no button face to animate.
    p->btn_BGClose->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnClose();
    });
    panel.SetActive(false);
    return p;
}

// Looks only at whether the list has entries, not at their status, so mail that was already read
// keeps the result true. A reply missing at any level gives false.
bool MailPanel::HasNew() {
    const auto& mail = AccountManager::Instance()->MailData;
    return mail && mail->body && mail->body->mail && !mail->body->mail->empty();
}

// Null entries are skipped and take no position: a list of A, null, B gives A at 0 and B at 1.
// Positions used elsewhere refer to this result, not to the raw server list.
std::vector<Mail*> MailPanel::Shown() {
    std::vector<Mail*> out;
    const auto& data = AccountManager::Instance()->MailData;
    if (!data || !data->body || !data->body->mail) return out;
    for (const auto& mail : *data->body->mail) {
        // The cap counts the mails kept and guarantees that a position found here has a row in
        // mailItems.
        if (out.size() == std::size_t(kRows)) break;
        if (mail) out.push_back(mail.get());
    }
    return out;
}

void MailPanel::OpenPanel() {
    Owner().SetActive(true);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && Owner().Child(1)) hub->PopupAni(Owner().Child(1)->GetTransform(), nullptr);
    const auto& data = AccountManager::Instance()->MailData;
    // Only logs the surplus. With 12 mails the first 10 are shown and the other two have no row.
    if (data && data->body && data->body->mail && data->body->mail->size() > std::size_t(kRows))
        GameDebug::LogError("mail: " + std::to_string(data->body->mail->size()) + " mails, showing " +
                            std::to_string(kRows));
    Show(tex_Tip.Get(), Shown().empty());
    Rebuild();
    // Called by name, so it needs the registration made in OnCreate.
    CallLater("SetBarValue", kBarDelay);
}

void MailPanel::OnCreate() {
    RegisterMethod("SetBarValue", [this] { SetBarValue(); });
}

// Loads the shown mails into the rows, then parents them by status, then measures. MoveItem needs
// the status InitData copied, and RefreshItem needs the final parents. Rows past the end of the
// list keep old data but go to the pool.
void MailPanel::Rebuild() {
    const std::vector<Mail*> mails = Shown();
    for (std::size_t i = 0; i < mails.size(); ++i) {
        mailItems[i]->InitData(int32_t(i));
        // Hidden until MoveToTrans puts the row in its group and switches it on.
        mailItems[i]->Owner().SetActive(false);
    }
    MoveItem();
    RefreshItem();
}

// Sorts all rows again, not just a changed one. With three mails, rows 0 to 2 go to the groups of
// their status and rows 3 to 9 to the pool.
void MailPanel::MoveItem() {
    const std::size_t count = Shown().size();
    for (std::size_t i = 0; i < mailItems.size(); ++i) {
        MailItem* row = mailItems[i].Get();
        if (!row) continue;
        if (i < count)
            row->MoveToTrans();
        else
            row->MoveToPool();
    }
}

void MailPanel::RefreshView() { RefreshItem(); }

void MailPanel::RefreshFrame(eng::SceneObject& group) {
    // The rows stack from the group's top, in their order.
    float y = 0;
    for (eng::SceneObject* child : group.Children()) {
        auto* rect = child->GetComp<eng::RectNode>();
        if (!rect) continue;
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        // Offsets run downwards from the group's top edge. Two rows 150 high with a gap of 7 sit
        // at 0 and -157 and make the group 314 high.
        rect->SetAnchoredPosition({0, -y});
        y += rect->SizeDelta().y + kRowGap;
    }
    // The height keeps the gap after the last row, which separates this group from the next. An
    // empty group gets height 0 and takes no room.
    if (auto* rect = group.GetComp<eng::RectNode>()) rect->SetSizeDelta({rect->SizeDelta().x, y});
}

// Lays out the rows of a group before reading its height, then places the groups one under
// another. With two unread, no read and one taken mail the heights are 314, 0 and 157, so the
// groups start at 0, -314 and -314.
void MailPanel::RefreshItem() {
    float top = 0;
    for (eng::SceneObject* group : {UnRead.Get(), Read.Get(), Got.Get()}) {
        if (!group) continue;
        RefreshFrame(*group);
        auto* rect = group->GetComp<eng::RectNode>();
        rect->SetAnchoredPosition({0, -top});
        top += rect->SizeDelta().y;
    }
    // The extra gap is added once, at the very bottom: in the case above the content is 471 + 15 =
    // 486 high. The scroll view needs this height to know how far it can move.
    if (Content)
        if (auto* rect = Content->GetComp<eng::RectNode>()) rect->SetSizeDelta({rect->SizeDelta().x, top + kGroupsGap});
}

eng::SceneObject* MailPanel::GetTrans(int32_t status) const {
    switch (status) {
        case 0:
            return UnRead.Get();
        case 1:
            return Read.Get();
        case 2:
            return Got.Get();
        // A row with any other status is parented to the inactive pool and so doesn't show.
        default:
            return Pool.Get();
    }
}

void MailPanel::SetBarValue() {
    if (bar) bar->SetValue(1);
}

void MailPanel::OnClickBtnClose() { Owner().SetActive(false); }

// --- detail -------------------------------------------------------------------------------

std::string MailInfoPanel::BodyOf(int32_t activityId) {
    // Notices have one fixed body text. An activity id of 0, which OpenPanel passes when the mail
    // is gone, takes the table path like any ordinary mail.
    if (activityId == kNoticeActivity) return MultilingualManager::GetValue(kNoticeBody);
    // Every mail shows the first row's text.
    const auto* row = Template::static_mail_data::Tables.Get(1);
    if (!row) {
        GameDebug::LogError("mail: no mail row 1");
        return {};
    }
    return Localised(row->Text);
}

// Builds the detail dialog with its claim button and reward box, and leaves it hidden. Status,
// pictures and text are filled in by OpenPanel, so nothing here depends on a mail.
MailInfoPanel* MailInfoPanel::Build(eng::SceneObject& panel) {
    const TapAwayDialog::Parts dialog = TapAwayDialog::Build(panel, "btn_BGClose", "closeTip", {0, 40}, {900, 1000});
    auto* p = panel.AddComp<MailInfoPanel>();
    p->btn_BGClose = dialog.close;
    eng::SceneObject* frame = dialog.frame;
    p->btn_Close = W::Button("btn_Close", frame, {390, 440}, {90, 90}, "X", {0.45f, 0.45f, 0.5f, 1});
    p->tex_Info = W::Text("tex_Info", frame, {0, 220}, {780, 300}, 38);
    p->obj_Reward = &W::Node("obj_Reward", frame, {0, -120}, {780, 300})->Owner();
    p->img_Box = W::Picture("img_Box", p->obj_Reward.Get(), {0, 0}, {300, 300});
    p->get = eng::Sprite::LoadOrPlaceholder("UI/mail_box", {300, 300});
    p->got = eng::Sprite::LoadOrPlaceholder("UI/mail_box_open", {300, 300});
    p->btn_Claim = W::Button("btn_Claim", frame, {0, -390}, {320, 110}, "Claim", {1, 1, 1, 1});
    const eng::Ref<MailInfoPanel> self(p);
    p->btn_Claim->OnClickEvent().AddListener([self] {
        if (self)
            Pressed(self->btn_Claim.Get(), [self] {
                if (self) self->OnClickBtnClaim();
            });
    });
    p->btn_Close->OnClickEvent().AddListener([self] {
        if (self)
            Pressed(self->btn_Close.Get(), [self] {
                if (self) self->OnClickBtnColse();
            });
    });
    p->btn_BGClose->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnColse();
    });
    panel.SetActive(false);
    return p;
}

// Status and reward come from the list row at the same position, while the body text comes from
// the cached mail. The row must therefore be up to date before this is called, as OnClickBtnRead
// ensures. Without a row the dialog treats the mail as unread and without a reward.
void MailInfoPanel::OpenPanel(int32_t index) {
    Index = index;
    Owner().SetActive(true);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && Owner().Child(1)) hub->PopupAni(Owner().Child(1)->GetTransform(), nullptr);
    const MailPanel* list = HubList();
    const MailItem* row = list && index >= 0 && index < int32_t(list->mailItems.size())
                              ? list->mailItems[std::size_t(index)].Get()
                              : nullptr;
    const int32_t status = row ? row->status : 0;
    const bool reward = row && row->hasReward;
    if (btn_Claim) {
        // Opening resets the button for the mail now shown: usable unless the reward is taken, and
        // hidden altogether for a mail without one.
        btn_Claim->SetInteractable(status != 2);
        Look(btn_Claim.Get(), list ? (status == 2 ? list->btnGotBG : list->btnGetBG) : nullptr);
        btn_Claim->Owner().SetActive(reward);
    }
    Show(obj_Reward.Get(), reward);
    if (img_Box) {
        img_Box->SetSprite(status == 2 ? got : get);
        img_Box->SetNativeSize();
        // Larger than in the list: a 300 by 300 sprite shows at 120 by 120.
        img_Box->GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    }
    const Mail* mail = MailAt(index);
    if (tex_Info) tex_Info->SetText(BodyOf(mail ? mail->activityId : 0));
}

// Claims in steps: the server takes status 2, the cached mail is marked, the reward box opens if
// there is one, then the reward is granted and the list is fetched again.
void MailInfoPanel::OnClickBtnClaim() {
    const Mail* mail = MailAt(Index);
    if (!btn_Claim || !mail || !mail->reward) return;
    // Stays off until a callback turns it on again, so repeated clicks can't send the claim twice
    // while a reply is pending.
    btn_Claim->SetInteractable(false);
    const eng::Ref<MailInfoPanel> self(this);
    const int32_t index = Index;
    // The reward is the server's to give: granted here only once it has taken the claim.
    AccountManager::Instance()->ChangeMailStatus(
        mail->id, 2,
        [self, index] {
            // Looked up again by position, since the mail pointer from before the request may no
            // longer be valid.
            Mail* claimed = MailAt(index);
            if (!claimed || !claimed->reward) return;
            claimed->status = 2;
            // A copy, because the steps below outlast the cached mail: fetching the list can
            // replace the object the reward belongs to.
            const Reward reward = *claimed->reward;
            // The activity picks the reason code passed along: 13 for a gift and 55 for a notice.
            // Other activities make no such call.
            if (claimed->activityId == kGiftActivity) PlayerData::AnalysisGet(reward, kReadReason);
            if (claimed->activityId == kNoticeActivity) PlayerData::AnalysisGet(reward, kNoticeReason);
            // Granting and fetching are bundled so that they can be handed to the reward box as
            // its follow-up or run directly.
            auto reread = [self, reward] {
                AccountManager::Instance()->GetReward(reward);
                AccountManager::Instance()->GetMailData(
                    [self] {
                        // The new list may be shorter or ordered differently, so all rows leave
                        // their groups before being placed again. This and the red dots are done
                        // even if the detail dialog has gone.
                        MailPanel* list = HubList();
                        if (list)
                            for (const auto& row : list->mailItems)
                                if (row) row->MoveToPool();
                        LobbyUIController* hub = LobbyUIController::Instance();
                        if (hub && hub->LobbyView) {
                            // Both dots follow the freshly fetched list and go out when it is
                            // empty.
                            Show(hub->LobbyView->Btn_EmailRedDot.Get(), MailPanel::HasNew());
                            Show(hub->LobbyView->Btn_MoreBtnRedDot.Get(), MailPanel::HasNew());
                        }
                        if (!self) return;
                        if (self->btn_Claim) self->btn_Claim->SetInteractable(true);
                        if (list) {
                            Show(list->tex_Tip.Get(), MailPanel::Shown().empty());
                            // Rows are loaded anew because the positions now refer to the new
                            // list. The empty tip is set separately, as Rebuild doesn't touch it.
                            list->Rebuild();
                        }
                        self->Owner().SetActive(false);
                    },
                    [self] {
                        if (self && self->btn_Claim) self->btn_Claim->SetInteractable(true);
                    });
            };
            // Without a reward box the follow-up runs at once, so the reward is still granted and
            // the list still refreshed.
            if (auto* box = LobbyUIController::FieldComp<OpenBoxPanel>(&LobbyUIController::OpenBoxPanel))
                box->OpenPanel(reward, reread);
            else
                reread();
        },
        [self] {
            // Refused or abandoned: nothing granted, the claim can be tried again.
            if (self && self->btn_Claim) self->btn_Claim->SetInteractable(true);
        });
}

void MailInfoPanel::OnClickBtnColse() { Owner().SetActive(false); }
