// The mail list and detail: the row buttons and titles against cached
// replies, and a read and a claim tapped against the local server, read
// back after a fresh start; a refused status change changes nothing and
// leaves the buttons usable.
#include "SignMail43Fixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_mail_data.h"
#include "lobby/shell/OpenBoxPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace signmailtest;

namespace {

struct MailSpec {
    int status;
    bool reward;
    int activityId = 1;
};

void CacheMail(const std::vector<MailSpec>& specs) {
    auto data = std::make_shared<MailData>();
    data->body = std::make_shared<MailBody>();
    std::vector<eng::Shared<Mail>> list;
    int id = 0;
    for (const MailSpec& s : specs) {
        auto mail = std::make_shared<Mail>();
        mail->id = ++id;
        mail->status = s.status;
        mail->activityId = s.activityId;
        if (s.reward) {
            mail->reward = std::make_shared<Reward>();
            mail->reward->gold = 10;
        }
        list.push_back(mail);
    }
    data->body->mail = std::make_shared<std::vector<eng::Shared<Mail>>>(list);
    AccountManager::Instance()->MailData = data;
}

MailPanel* List() { return LobbyUIController::FieldComp<MailPanel>(&LobbyUIController::MailPanel); }
MailInfoPanel* Info() { return LobbyUIController::FieldComp<MailInfoPanel>(&LobbyUIController::MailInfoPanel); }

std::string MailTitle(int row) {
    return MultilingualManager::GetValue(
        TabGet::Get_static_language_list_ORDERID(Template::static_mail_data::Tables.Get(row)->Title));
}

}  // namespace

class MailHub : public hubtest::HubTest {};

// Which of the three buttons a row shows, by status and attachment.
TEST_F(MailHub, RowButtonsByStatusAndReward) {
    const struct {
        MailSpec mail;
        bool claim, read, claimed;
        bool readLooksDone;
    } cases[] = {
        {{0, true}, true, false, false, false},  {{1, true}, true, false, false, false},
        {{2, true}, false, false, true, false},  {{0, false}, true, true, false, false},
        {{1, false}, false, true, false, true},  {{2, false}, false, true, false, false},
    };
    std::vector<MailSpec> specs;
    for (const auto& c : cases) specs.push_back(c.mail);
    CacheMail(specs);
    Load();
    MailPanel* list = List();
    ASSERT_TRUE(list);
    list->OpenPanel();
    EXPECT_FALSE(list->tex_Tip->Owner().ActiveSelf());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        MailItem* row = list->mailItems[i].Get();
        EXPECT_EQ(row->btn_Claim->Owner().ActiveSelf(), c.claim);
        EXPECT_EQ(row->btn_Read->Owner().ActiveSelf(), c.read);
        EXPECT_EQ(row->btn_Claimed->Owner().ActiveSelf(), c.claimed);
        EXPECT_EQ(row->img_Box->Owner().ActiveSelf(), c.mail.reward);
        if (c.read)
            EXPECT_EQ(row->btn_Read->Owner().GetComp<eng::Image>()->GetSprite(),
                      c.readLooksDone ? list->btnGotBG : list->btnGetBG);
        EXPECT_EQ(&row->Owner().GetTransform().Parent()->Owner(), list->GetTrans(c.mail.status)) << "its group";
    }
    EXPECT_FALSE(list->mailItems[std::size(cases)]->Owner().ActiveSelf()) << "rows past the list stay pooled";
    EXPECT_TRUE(MailPanel::HasNew());
}

// Titles follow the list position (row index + 1); a notice (activity 2)
// shows texts 356 and 357 whatever the table holds.
TEST_F(MailHub, TitlesByPositionAndNoticeTexts) {
    CacheMail({{0, true}, {0, true}, {0, false, 2}, {1, true}});
    Load();
    MailPanel* list = List();
    list->OpenPanel();
    EXPECT_EQ(list->mailItems[0]->tex_Info1->Text(), MailTitle(1));
    EXPECT_EQ(list->mailItems[1]->tex_Info1->Text(), MailTitle(2));
    EXPECT_EQ(list->mailItems[2]->tex_Info1->Text(), MultilingualManager::GetValue(356));
    EXPECT_EQ(list->mailItems[3]->tex_Info1->Text(), MailTitle(4)) << "position 3 reads row 4";
    EXPECT_EQ(MailInfoPanel::BodyOf(2), MultilingualManager::GetValue(357));
    EXPECT_EQ(MailInfoPanel::BodyOf(1),
              MultilingualManager::GetValue(
                  TabGet::Get_static_language_list_ORDERID(Template::static_mail_data::Tables.Get(1)->Text)));
}

// No mail: the tip, no rows, no dot. More mails than rows: the rows there are.
TEST_F(MailHub, EmptyAndOverlongLists) {
    CacheMail({});
    EXPECT_FALSE(MailPanel::HasNew());
    Load();
    MailPanel* list = List();
    list->OpenPanel();
    EXPECT_TRUE(list->tex_Tip->Owner().ActiveSelf());
    for (const auto& row : list->mailItems) EXPECT_FALSE(row->Owner().ActiveSelf());
    list->OnClickBtnClose();

    CacheMail(std::vector<MailSpec>(MailPanel::kRows + 3, MailSpec{0, false}));
    eng::LogCapture log;
    list->OpenPanel();
    EXPECT_FALSE(list->tex_Tip->Owner().ActiveSelf());
    EXPECT_EQ(int(MailPanel::Shown().size()), MailPanel::kRows);
    for (const auto& row : list->mailItems) EXPECT_TRUE(row->Owner().ActiveSelf());
    EXPECT_TRUE(log.Contains("mails, showing"));
}

// A read mail without attachment opens the detail without a claim button and sends nothing.
TEST_F(MailHub, ReadMailWithoutRewardOpensTheDetailOnly) {
    CacheMail({{1, false}});
    Load();
    MailPanel* list = List();
    list->OpenPanel();
    eng::LogCapture log;
    list->mailItems[0]->OnClickBtnRead();
    EXPECT_TRUE(Shown(Info()));
    EXPECT_FALSE(Info()->btn_Claim->Owner().ActiveSelf());
    EXPECT_FALSE(Info()->obj_Reward->ActiveSelf());
    EXPECT_FALSE(log.Contains("updateMailStatus"));
    EXPECT_TRUE(list->mailItems[0]->btn_Read->Interactable());
}

class MailServer : public SignMailChain {
protected:
    bool OpenMail() {
        // The button sits in the folded "more" column: its handler, as a tap there runs it.
        hub->LobbyView->Btn_Email->OnClickEvent().Invoke();
        if (!RunUntilReal([] { return Shown(List()); }, 20)) return false;
        RunGame(0.5);
        return Settle(0.1);
    }
    static std::string RowButton(const char* group, int row, const char* button) {
        return std::string("Canvas/MailPanel/Body/Scroll/Content/") + group + "/Mail" + std::to_string(row) + "/" +
               button;
    }
    static void PutAwayBox() {
        if (auto* box = LobbyUIController::FieldComp<OpenBoxPanel>(&LobbyUIController::OpenBoxPanel))
            box->Owner().SetActive(false);
    }
};

// The welcome gift: the tap marks it read and opens the detail; the claim
// pays it once the server has taken it, the list is read again and the row
// moves to the taken group; a fresh start shows the same.
TEST_F(MailServer, ReadAndClaimAMail) {
    Lobby();
    ASSERT_TRUE(OpenMail());
    MailPanel* list = List();
    MailItem* gift = list->mailItems[0].Get();
    ASSERT_TRUE(gift->hasReward);
    ASSERT_EQ(gift->status, 0);
    ASSERT_TRUE(eng::UiDriver::Tap(RowButton("UnRead", 0, "btn_Claim")));
    ASSERT_TRUE(Settle(0.5));
    EXPECT_EQ(gift->status, 1);
    EXPECT_EQ(&gift->Owner().GetTransform().Parent()->Owner(), list->Read.Get());
    ASSERT_TRUE(Shown(Info()));
    EXPECT_TRUE(Info()->btn_Claim->Interactable());
    RunGame(0.5);  // the detail's pop-up

    const int coins = PlayerData::Coin, gems = PlayerData::Gem;
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/MailInfoPanel/Body/btn_Claim"));
    ASSERT_TRUE(Settle(0.5));
    EXPECT_EQ(PlayerData::Coin, coins + 1000);
    EXPECT_EQ(PlayerData::Gem, gems + 100);
    EXPECT_FALSE(Shown(Info()));
    EXPECT_EQ(list->mailItems[0]->status, 2);
    EXPECT_EQ(&list->mailItems[0]->Owner().GetTransform().Parent()->Owner(), list->Got.Get());
    EXPECT_TRUE(list->mailItems[0]->btn_Claimed->Owner().ActiveSelf());
    PutAwayBox();
    const int shownCoins = PlayerData::Coin, shownGems = PlayerData::Gem;

    Restart();
    EXPECT_EQ(PlayerData::Coin, shownCoins);
    EXPECT_EQ(PlayerData::Gem, shownGems);
    ASSERT_TRUE(OpenMail());
    EXPECT_EQ(List()->mailItems[0]->status, 2);
    EXPECT_TRUE(List()->mailItems[0]->btn_Claimed->Owner().ActiveSelf());
}

// The read and the claim refused: the mail keeps its status, nothing is paid,
// the buttons stay usable.
TEST_F(MailServer, RefusedStatusChangesChangeNothing) {
    Lobby();
    ASSERT_TRUE(OpenMail());
    MailPanel* list = List();
    MailItem* gift = list->mailItems[0].Get();
    const int coins = PlayerData::Coin, gems = PlayerData::Gem;

    server->Faults().Set("updateMailStatus", Refused());
    ASSERT_TRUE(eng::UiDriver::Tap(RowButton("UnRead", 0, "btn_Claim")));
    ASSERT_TRUE(Settle(0.5));
    EXPECT_EQ(gift->status, 0);
    EXPECT_EQ(&gift->Owner().GetTransform().Parent()->Owner(), list->UnRead.Get());
    EXPECT_FALSE(Shown(Info()));
    EXPECT_TRUE(gift->btn_Claim->Interactable());
    server->Faults().Clear("updateMailStatus");

    ASSERT_TRUE(eng::UiDriver::Tap(RowButton("UnRead", 0, "btn_Claim")));
    ASSERT_TRUE(Settle(0.5));
    ASSERT_EQ(gift->status, 1);
    RunGame(0.5);
    server->Faults().Set("updateMailStatus", Refused());
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/MailInfoPanel/Body/btn_Claim"));
    ASSERT_TRUE(Settle(0.5));
    server->Faults().Clear("updateMailStatus");
    EXPECT_EQ(PlayerData::Coin, coins);
    EXPECT_EQ(PlayerData::Gem, gems);
    EXPECT_EQ(MailPanel::Shown()[0]->status, 1);
    EXPECT_TRUE(Shown(Info()));
    EXPECT_TRUE(Info()->btn_Claim->Interactable());
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
}
