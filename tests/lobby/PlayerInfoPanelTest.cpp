// The player info dialog and the rename dialog: the name checks (gems first,
// then the width with an ideograph counting 2, then the word list), the
// avatar grid (one cell per hero but 13 and 15, available ones first, the red
// dot of an unseen one), and the rename and the avatar change tapped against
// the local server, where only the server's yes takes the gems or the avatar.
#include "Info38Fixture.h"

#include "core/services/MultilingualManager.h"
#include "core/services/WordsLibrary.h"
#include "core/tables/Template/static_character_attribute.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextField.h"
#include "lobby/shell/AvatarItem.h"
#include "lobby/shell/ChangeNamePanel.h"
#include "lobby/shell/PlayerInfoPanel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using info38test::InfoTest;

// Appends whole strings, so a character of several bytes such as an ideograph is never split. A
// count of 0 gives an empty string.
std::string Repeat(const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
}

TEST(ChangeNameChecks, GemsComeFirstThenTheWidthThenTheWords) {
    ASSERT_TRUE(TabManager::ThreadLoad([] {}));
    // A list of just two words, separated by the ideographic comma, stands in for the full word
    // list. The cases below find each of them in the middle of a longer name.
    WordsLibrary::InitFromText("fuck、傻瓜");
    // A refusal of 0 means the name is accepted; otherwise it is the id of the text to show.
    // Widths of 4 and 18 pass, while 2, 19 and 20 are refused. An ideograph counts 2, so one with
    // sixteen letters makes 2 + 16 = 18. The wide range ends at U+9FBB: two of those make 4, but
    // two of U+9FBC make 2. The empty name with 99 gems fails both checks and must report the
    // gems.
    const struct {
        const char* what;
        int gems;
        std::string name;
        int width;
        int refusal;
    } cases[] = {
        {"two letters", 100, "ab", 2, ChangeNamePanel::kWidthText},
        {"four letters", 100, "abcd", 4, 0},
        {"two ideographs", 100, "中文", 4, 0},
        {"ten ideographs", 100, Repeat("中", 10), 20, ChangeNamePanel::kWidthText},
        {"eighteen letters", 100, Repeat("a", 18), 18, 0},
        {"nineteen letters", 100, Repeat("a", 19), 19, ChangeNamePanel::kWidthText},
        {"an ideograph and sixteen letters", 100, "中" + Repeat("a", 16), 18, 0},
        {"the last common ideograph", 100, "\u9FBB\u9FBB", 4, 0},
        {"past the common ideographs", 100, "\u9FBC\u9FBC", 2, ChangeNamePanel::kWidthText},
        {"before the common ideographs", 100, "\u4DFF\u4DFF", 2, ChangeNamePanel::kWidthText},
        {"empty", 100, "", 0, ChangeNamePanel::kWidthText},
        {"a forbidden word", 100, "xfuckx", 6, ChangeNamePanel::kWordText},
        {"a forbidden ideograph word", 100, "我是傻瓜", 8, ChangeNamePanel::kWordText},
        {"99 gems, before the name is looked at", 99, "", 0, ChangeNamePanel::kNoGemsText},
        {"99 gems and a good name", 99, "abcd", 4, ChangeNamePanel::kNoGemsText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData::Gem = c.gems;
        EXPECT_EQ(ChangeNamePanel::NameWidth(c.name), c.width);
        EXPECT_EQ(ChangeNamePanel::Refusal(c.name), c.refusal);
    }
    // The word list and the gems are static and would carry over into later tests. The loop uses
    // only EXPECT, so this point is reached even when a case fails.
    WordsLibrary::Reset();
    PlayerData::Gem = 0;
}

// Brings the player into the lobby and reaches both dialogs through hub. Info() and Rename()
// dereference without a check and rely on SetUp having found the components.
class PlayerInfoTest : public InfoTest {
protected:
    PlayerInfoPanel& Info() { return *hub->PlayerInfoPanel->GetComp<PlayerInfoPanel>(); }
    ChangeNamePanel& Rename() { return *hub->ChangeNamePanel->GetComp<ChangeNamePanel>(); }
    // Presses the button at its centre on the screen instead of calling its handler. An unset
    // button gives false, so the ASSERT around the call reports it.
    static bool Tap(const eng::Ref<eng::Button>& button) {
        return button && eng::UiDriver::TapAt(eng::UiDriver::ScreenCentre(button->Owner()));
    }
    // Frames until the press animation has played.
    static void Pressed() { Frames(0.2f); }
    // Returns the cells in the order of Content's children, which is the order the grid tests
    // check. Children without an AvatarItem are passed over.
    std::vector<AvatarItem*> Grid() {
        std::vector<AvatarItem*> cells;
        for (eng::SceneObject* o : Info().Content->Children())
            if (auto* cell = o->GetComp<AvatarItem>()) cells.push_back(cell);
        return cells;
    }
    // Reads the name from the login data, not from a label, so a test can tell a changed account
    // from a changed text.
    std::string Nick() { return AccountManager::Instance()->LoginData->body->user->nickName; }

    // A failed ASSERT in here ends only this function. A derived SetUp that goes on to use hub has
    // to ask HasFatalFailure first, as AvatarTest does.
    void SetUp() override {
        InfoTest::SetUp();
        hub = IntoTheLobby();
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(hub->PlayerInfoPanel && hub->PlayerInfoPanel->GetComp<PlayerInfoPanel>());
        ASSERT_TRUE(hub->ChangeNamePanel && hub->ChangeNamePanel->GetComp<ChangeNamePanel>());
    }
    LobbyUIController* hub = nullptr;
};

TEST_F(PlayerInfoTest, ARenameWithTooFewGemsIsRefusedAndWithAHundredTheServerTakesThem) {
    Info().OpenPanel();
    Frames(0.5f);
    EXPECT_EQ(Info().tex_PlayerName->Text(), Nick());
    EXPECT_EQ(Info().tex_PlayerID->Text(),
              MultilingualManager::GetValue(1102) + std::to_string(AccountManager::Instance()->GetUid()));
    ASSERT_TRUE(Tap(Info().btn_Change));
    Pressed();
    ASSERT_TRUE(Shown("Canvas/ChangeNamePanel"));
    EXPECT_TRUE(Info().btn_Change->Interactable());

    const std::string before = Nick();
    ASSERT_TRUE(eng::UiDriver::Type("Canvas/ChangeNamePanel/Body/inp_Name", "Wren"));
    // One gem below the price of 100. The refusal must come from the client, so isChange stays
    // false and the button is free again without any answer from the server.
    PlayerData::Gem = 99;
    ASSERT_TRUE(Tap(Rename().btn_Change));
    Pressed();
    EXPECT_EQ(hub->LastOtherTip(), MultilingualManager::GetValue(1019));
    EXPECT_TRUE(Rename().btn_Change->Interactable());
    EXPECT_FALSE(Rename().isChange) << "nothing was sent";
    EXPECT_EQ(PlayerData::Gem, 99);
    hub->CloseUnLockTip();

    PlayerData::Gem = 100;
    // A slow answer, so the wait for it shows.
    server->Faults().Set("renameNickname",
                         {.kind = RouteFault::Kind::Delay, .code = 0, .message = {}, .delayMs = 1500, .times = 1});
    // The answer is held back for 1500 ms, well past the 0.2 seconds of Pressed(), so the two
    // checks after it see the request still under way. The fault applies to one request only.
    ASSERT_TRUE(Tap(Rename().btn_Change));
    Pressed();
    EXPECT_TRUE(Rename().isChange);
    EXPECT_FALSE(Rename().btn_Change->Interactable()) << "until the reply";
    ASSERT_TRUE(RunUntilReal([&] { return Rename().btn_Change->Interactable(); }));
    // Exactly 100 gems are enough, and 100 - 100 leaves 0. The account, the info dialog behind and
    // the lobby's top bar must all follow, and the input is emptied.
    EXPECT_EQ(PlayerData::Gem, 0);
    EXPECT_EQ(Nick(), "Wren");
    // Shows that the name was not "Wren" from the start, which would make the check above it
    // worthless.
    EXPECT_NE(before, "Wren");
    EXPECT_EQ(Info().tex_PlayerName->Text(), "Wren");
    EXPECT_EQ(Rename().inp_Name->Text(), "");
    EXPECT_TRUE(Shown("Canvas/ChangeNamePanel")) << "the dialog stays open";
    EXPECT_EQ(hub->TopInfos->text_gem->Text(), "0");

    ASSERT_TRUE(Tap(Rename().btn_Close));
    Pressed();
    EXPECT_FALSE(Shown("Canvas/ChangeNamePanel"));
    EXPECT_TRUE(Rename().btn_Close->Interactable());
}

TEST_F(PlayerInfoTest, ARefusedRenameKeepsTheGemsAndTheNameAndFreesTheButton) {
    Rename().OpenPanel();
    Frames(0.5f);
    server->Faults().Set("renameNickname",
                         {.kind = RouteFault::Kind::Refuse, .code = 1006, .message = "No", .delayMs = 0, .times = 1});
    const std::string before = Nick();
    // Enough gems and a name of width 5 get past the client's own checks, so the request goes out
    // and the refusal is the server's.
    PlayerData::Gem = 100;
    ASSERT_TRUE(eng::UiDriver::Type("Canvas/ChangeNamePanel/Body/inp_Name", "Quill"));
    ASSERT_TRUE(Tap(Rename().btn_Change));
    Pressed();
    ASSERT_TRUE(RunUntilReal([&] { return Rename().btn_Change->Interactable(); }));
    EXPECT_EQ(PlayerData::Gem, 100);
    EXPECT_EQ(Nick(), before);
    // Unlike after a successful rename, the typed name stays in the field, so the player can try
    // again without typing it anew.
    EXPECT_EQ(Rename().inp_Name->Text(), "Quill");
    EXPECT_FALSE(AccountManager::Instance()->Lock);
}

TEST_F(PlayerInfoTest, WithoutANameTheLineShowsPlayerAndTheUid) {
    // Cleared before the dialog opens, because opening is what fills in the name line.
    AccountManager::Instance()->LoginData->body->user->nickName.clear();
    Info().OpenPanel();
    EXPECT_EQ(Info().tex_PlayerName->Text(), "玩家" + std::to_string(AccountManager::Instance()->GetUid()));
}

// The local server lists every hero in its codex; the player's own codex
// here holds the heroes they own (the new account's starter, C018) and C003.
class AvatarTest : public PlayerInfoTest {
protected:
    void SetUp() override {
        PlayerInfoTest::SetUp();
        // PlayerInfoTest::SetUp may have stopped early on a failed ASSERT, and the lines below
        // need a loaded codex.
        if (HasFatalFailure()) return;
        auto& list = *AccountManager::Instance()->CharacterMapData->body->characterMap;
        // Empty entries are tested for first and dropped, so the remaining ones can be read
        // without a null check.
        std::erase_if(list, [](const auto& e) { return !e || (e->itemId != "C018" && e->itemId != "C003"); });
        // Fails here if either hero is absent from the codex or listed twice, instead of later as
        // a puzzling order of cells.
        ASSERT_EQ(list.size(), 2u);
    }
    // Gives null when no cell has this id. The cells are looked up anew on each call, so nothing
    // is kept from before the grid is rebuilt.
    AvatarItem* Cell(const std::string& id) {
        for (AvatarItem* cell : Grid())
            if (cell->CharId == id) return cell;
        return nullptr;
    }
};

TEST_F(AvatarTest, TheGridHasNoCellForHeroes13And15AndShowsAvailableOnesFirst) {
    Info().OpenPanel();
    const auto cells = Grid();
    int rows = 0;
    // The expected number is counted from the table, each row adding 1 unless its OrderId is 13 or
    // 15, so a hero added to the table does not break the test.
    for (const auto& row : Template::static_character_attribute::Tables) rows += row.OrderId != 13 && row.OrderId != 15;
    ASSERT_EQ(int(cells.size()), rows);
    for (AvatarItem* cell : cells) EXPECT_TRUE(cell->OrderId != 13 && cell->OrderId != 15) << cell->CharId;
    // Two available heroes and at least one locked one; the fixed indices below need them.
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[0]->CharId, "C003");
    EXPECT_EQ(cells[1]->CharId, "C018");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(cells[i]->CharId);
        // isLock reads the other way round from its name: 1 is an available avatar and 0 a locked
        // one.
        EXPECT_EQ(cells[i]->isLock, i < 2 ? 1 : 0);
        EXPECT_EQ(cells[i]->obj_Lock->ActiveSelf(), i >= 2);
        EXPECT_EQ(cells[i]->obj_RedPoint->ActiveSelf(), i < 2) << "available and not looked at";
        EXPECT_EQ(cells[i]->obj_Select->ActiveSelf(), i == 0) << "the first cell is highlighted";
        // Cells 0 and 1 are the available group and cell 2 is the first locked one, so neighbours
        // within the locked group start at index 3. The order is not compared across the border
        // between the groups.
        if (i >= 3) {
            EXPECT_LT(cells[i - 1]->OrderId, cells[i]->OrderId);
        }
    }
    EXPECT_EQ(Info().nowSelectAvatar.Get(), cells[0]);
    EXPECT_TRUE(Info().HasNewAvatar());
}

TEST_F(AvatarTest, LookingAtAnAvatarClearsItsDotForGoodAndConfirmingStoresIt) {
    Info().OpenPanel();
    Frames(0.4f);
    // C001 is not among the two heroes kept in SetUp, so its cell is locked. A tap on it brings
    // the tip and leaves the highlight on C003.
    AvatarItem* locked = Cell("C001");
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(Tap(locked->btn_Select));
    Pressed();
    EXPECT_EQ(hub->LastOtherTip(), MultilingualManager::GetValue(1101));
    EXPECT_EQ(Info().nowSelectAvatar->CharId, "C003") << "a locked avatar cannot be highlighted";
    EXPECT_TRUE(locked->btn_Select->Interactable());

    // C018 comes first because C003 is highlighted from the opening; this way the highlight moves
    // away and back again, and ends on C003.
    for (const char* id : {"C018", "C003"}) {
        ASSERT_TRUE(Tap(Cell(id)->btn_Select));
        Pressed();
        // That an avatar has been looked at is kept in the preferences under its id with "Avatar"
        // added, such as "C018Avatar". This is what keeps the dot away when the dialog is opened
        // again.
        EXPECT_EQ(eng::Prefs::GetInt(std::string(id) + "Avatar"), 1);
        EXPECT_FALSE(Cell(id)->obj_RedPoint->ActiveSelf());
    }
    int highlighted = 0;
    for (AvatarItem* cell : Grid()) highlighted += cell->obj_Select->ActiveSelf();
    EXPECT_EQ(highlighted, 1);
    EXPECT_EQ(Info().nowSelectAvatar->CharId, "C003");
    EXPECT_FALSE(Info().HasNewAvatar());
    // Moves to an avatar other than the one highlighted at the opening, so the stored id can only
    // come from this choice.
    ASSERT_TRUE(Tap(Cell("C018")->btn_Select));
    Pressed();
    EXPECT_FALSE(eng::Prefs::HasKey(PlayerInfoPanel::kIconKey)) << "not applied before the confirm";

    ASSERT_TRUE(Tap(Info().btn_Select));
    Pressed();
    ASSERT_TRUE(RunUntilReal([&] { return Info().btn_Select->Interactable(); }));
    EXPECT_EQ(eng::Prefs::GetString(PlayerInfoPanel::kIconKey), "C018");
    EXPECT_EQ(Info().img_Icon->GetSprite()->Path(), "Icons/C018");

    // Opened again, the dots stay cleared.
    ASSERT_TRUE(Tap(Info().btn_Close));
    EXPECT_FALSE(Shown("Canvas/PlayerInfoPanel")) << "the close acts at once";
    Info().OpenPanel();
    EXPECT_FALSE(Info().HasNewAvatar());
    EXPECT_FALSE(Cell("C018")->obj_RedPoint->ActiveSelf());
}

TEST_F(AvatarTest, ARefusedAvatarChangeKeepsTheAvatarInUse) {
    Info().OpenPanel();
    Frames(0.4f);
    server->Faults().Set("alterAvatar",
                         {.kind = RouteFault::Kind::Refuse, .code = 1001, .message = "No", .delayMs = 0, .times = 1});
    // The sprite's address is kept, so the later comparison shows that the very same picture is
    // still set.
    const auto* before = Info().img_Icon->GetSprite().get();
    // Nothing was tapped in the grid, so the confirm asks for C003, the cell highlighted at the
    // opening. The last check of this test expects that id.
    ASSERT_TRUE(Tap(Info().btn_Select));
    Pressed();
    ASSERT_TRUE(RunUntilReal([&] { return Info().btn_Select->Interactable(); }));
    EXPECT_FALSE(eng::Prefs::HasKey(PlayerInfoPanel::kIconKey));
    EXPECT_EQ(Info().img_Icon->GetSprite().get(), before);

    // Asked again, the server says yes.
    ASSERT_TRUE(Tap(Info().btn_Select));
    Pressed();
    ASSERT_TRUE(RunUntilReal([&] { return Info().btn_Select->Interactable(); }));
    EXPECT_EQ(eng::Prefs::GetString(PlayerInfoPanel::kIconKey), "C003");
}

}  // namespace
