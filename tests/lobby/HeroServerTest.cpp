// The hero screens against the in-process local server after a real start:
// a bag hero taken into use and a hero levelled up, each checked again after
// a fresh launch on the same database, and each request refused or given up:
// the hero, the wallet and the screen stay as they were, the button usable.
#include "Hero39Fixture.h"
#include "Tabs38Fixture.h"

#include "app/localserver/SqliteDb.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Button.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/LoadingPanel.h"
#include "server/http/ServerTipPanel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

// Ends in a slash, so a button's name can be appended directly.
constexpr const char* kPanelButtons = "Canvas/RoleInfoPanel/Frame/";

// What the screens and the player state say about the heroes.
struct Seen {
    int inUse = 0;
    std::string inUseName, inUseLevel;
    // The saved "HERO" preference. It holds the hero's OrderId, not the item id that inUse holds.
    int hero = 0;
    int coins = 0, bottles = 0;
    // Level by item id. The map keeps the ids sorted, so the order of the bag doesn't affect a
    // comparison or the printed text.
    std::map<int, int> levels;
    // Compares every field, so a new field joins the checks by itself, but it has to be added by
    // hand to the printing below and to Look, which fills the struct by position.
    bool operator==(const Seen&) const = default;
};

// GoogleTest uses this to print both sides when two Seen values differ.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    out << "in use " << s.inUse << " (" << s.inUseName << ", " << s.inUseLevel << "), HERO " << s.hero << ", coins "
        << s.coins << ", bottles " << s.bottles << ", levels";
    for (const auto& [id, lv] : s.levels) out << " " << id << ":" << lv;
    return out;
}

class HeroChain : public tabstest::LobbyChain {
protected:
    // The first entry creates the account and its row in the store. Only then can the coins be
    // written, and the second launch is needed for the game to read them from the server.
    void SetUp() override {
        LobbyChain::SetUp();
        hub = IntoTheLobby();
        ASSERT_NE(hub, nullptr);
        // Coins for a few levels, written into the server's store.
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
        db.Exec("UPDATE players SET gold = 20000");
        Launch();
        ASSERT_GE(GameData::PlayerData->AllRoleItemDatas.size(), 2u) << "the starter kit has two heroes";
    }

    // A fresh launch of the game on the same account, into the lobby.
    void Launch() {
        // A launch replaces the lobby, so hub has to be taken again. Cells and panels held from
        // before the launch must not be used after it.
        hub = Relaunch();
        ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
    }
    // The hero view, as the equipment view's hero button opens it.
    void OpenHeroes() {
        // The tab bar is hidden by hand, since OpenView is called here without the button that
        // leads to it.
        hub->DownBtns->Owner().SetActive(false);
        hub->OpenView(ViewType::Role);
        Settle();
    }
    static void Settle(double seconds = 0.6) {
        // The condition is never true, so this runs frames for the whole time given. It suits
        // waits that have no state to watch; replies are awaited with Idle.
        RunUntilReal([] { return false; }, seconds);
    }
    static RoleView& View() { return *LobbyUIController::Instance()->RoleView; }
    static RoleInfoPanel& Panel() {
        return *LobbyUIController::FieldComp<RoleInfoPanel>(&LobbyUIController::RoleInfoPanel);
    }
    // The first bag cell's panel.
    void OpenBagHero() {
        OpenHeroes();
        // Several cells can carry this name, and the path leads to the first. An ASSERT that fails
        // in a helper returns from the helper only, not from the test that called it.
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RoleView/GridView/Content/RoleItem(Clone)"));
        Settle();
        ASSERT_TRUE(Panel().Owner().ActiveSelf());
    }
    // The panel of the hero in use.
    void OpenHeroInUse() {
        OpenHeroes();
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RoleView/btn_upgrade"));
        Settle();
        ASSERT_TRUE(Panel().Owner().ActiveSelf());
    }
    // Both signs count: the account manager's Lock is clear and the loading panel is hidden. The
    // tests also wait for the pressed button to become usable.
    bool Idle() const { return !AccountManager::Instance()->Lock && !hub->LoadingPanel->Owner().ActiveSelf(); }
    static int Bottles() { return PlayerData::PropsData->ExpBottle; }
    // Looked up by id on each call, so the check reads the player's current record and not one
    // kept from before a request.
    static std::shared_ptr<BackpackItemData> Record(int itemId) {
        return GameData::PlayerData->GetBackpackItem(itemId);
    }

    Seen Look() {
        // The name and level come from the view's labels, so the view is opened and settled first.
        // It is still open when Look returns.
        OpenHeroes();
        Seen seen{PlayerData::NowUseRoleItemId,
                  eng::UiDriver::TextOf("Canvas/RoleView/text_name"),
                  eng::UiDriver::TextOf("Canvas/RoleView/text_level"),
                  eng::Prefs::GetInt("HERO"),
                  PlayerData::Coin,
                  Bottles(),
                  {}};
        for (const auto& r : GameData::PlayerData->AllRoleItemDatas) seen.levels[r->ItemId] = r->Level;
        return seen;
    }
    // Looks again after a fresh launch whose "HERO" comes from the server.
    Seen LookAfterLaunch() {
        // Must come before Launch. Deleted afterwards, the key would lose the value the launch had
        // just filled in, and Look would read the default.
        eng::Prefs::DeleteKey("HERO");
        Launch();
        return Look();
    }

    LobbyUIController* hub = nullptr;
};

TEST_F(HeroChain, ABagHeroTakenIntoUseIsTheHeroInUseAfterAFreshLaunch) {
    const int before = PlayerData::NowUseRoleItemId;
    OpenBagHero();
    RoleItem& chosen = *Panel().OpenRole;
    // Copied before the tap, so the later checks don't depend on what the panel's OpenRole refers
    // to once the panel has closed.
    const int id = chosen.ItemId;
    const int orderId = chosen.OrderId;
    ASSERT_NE(id, before);
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanelButtons) + "btn_use"));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && Panel().btn_use->Interactable(); }));
    EXPECT_FALSE(Panel().Owner().ActiveSelf());
    EXPECT_EQ(View().EquipeRole->ItemId, id);
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), orderId);
    // Status 2 is the hero in use and 1 a hero in the bag. A change has to write both records, or
    // two heroes would count as in use.
    EXPECT_EQ(Record(id)->Status, 2);
    EXPECT_EQ(Record(before)->Status, 1);
    const Seen shown = Look();
    EXPECT_EQ(shown.inUse, id);

    EXPECT_EQ(LookAfterLaunch(), shown);
}

TEST_F(HeroChain, AHeroLevelledUpKeepsItsLevelCoinsAndBottlesAfterAFreshLaunch) {
    OpenHeroInUse();
    RoleItem& hero = *Panel().OpenRole;
    const int id = hero.ItemId;
    const int level = hero.Level;
    const int coins = PlayerData::Coin, bottles = Bottles();
    // Read before the tap, because the cell works out its cost again for the level it reaches, and
    // the charge is the price of the level it left.
    const int coinCost = hero.needCoin, bottleCost = hero.needExpBottle;
    ASSERT_GE(bottles, bottleCost) << "the starter kit pays for one level";
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanelButtons) + "btn_upgrade"));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && Panel().btn_upgrade->Interactable(); }));
    EXPECT_EQ(hero.Level, level + 1);
    EXPECT_EQ(Record(id)->Level, level + 1);
    EXPECT_EQ(PlayerData::Coin, coins - coinCost) << "the server charges the table's price";
    EXPECT_EQ(Bottles(), bottles - bottleCost);
    EXPECT_EQ(Panel().text_Level->Text(),
              fmt::format("Lv.<color=#55FF00>{}<color=#FFFFFF>/{}", level + 1, hero.MaxLevel));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/RoleView/text_level"), fmt::format("Lv.{}", level + 1));
    // Closed first, so that Look reads the hero view without the panel over it.
    Panel().ClosePanel();
    const Seen shown = Look();

    EXPECT_EQ(LookAfterLaunch(), shown);

    // One-click as far as the wallet goes, then the same check.
    OpenHeroInUse();
    // The relaunch ended the life of the earlier cell, so this part goes by id and never touches
    // the hero reference again.
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanelButtons) + "btn_OCUpgrade"));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && Panel().btn_OCUpgrade->Interactable(); }));
    Panel().ClosePanel();
    const Seen afterOneClick = Look();
    // At least, not more than: the wallet left after the first upgrade may not pay for another
    // level.
    EXPECT_GE(afterOneClick.levels.at(id), level + 1);
    EXPECT_EQ(LookAfterLaunch(), afterOneClick);
}

TEST_F(HeroChain, ARefusedOrAbandonedHeroChangeLeavesTheFormerHeroInUse) {
    const Seen before = Look();
    const int formerHero = eng::Prefs::GetInt("HERO");
    // Both faults last for one request. A refusal is answered with an error code; a drop gives no
    // answer, and the game then shows a tip that waits for the player.
    const struct {
        const char* name;
        RouteFault fault;
    } cases[] = {
        {"refused", {.kind = RouteFault::Kind::Refuse, .code = 1001, .message = "No", .delayMs = 0, .times = 1}},
        {"dropped, Exit on the tip",
         {.kind = RouteFault::Kind::Drop, .code = 0, .message = "", .delayMs = 0, .times = 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->Faults().Set("changeCharacter", c.fault);
        OpenBagHero();
        const int chosen = Panel().OpenRole->ItemId;
        ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanelButtons) + "btn_use"));
        // This must come before the wait for Idle: the dropped request is only given up when Exit
        // is pressed on the tip.
        if (c.fault.kind == RouteFault::Kind::Drop) {
            ASSERT_TRUE(RunUntilReal([] { return OpenTip() != nullptr; }));
            ServerTipPanel* tip = OpenTip();
            ASSERT_TRUE(tip->btn_Exit);
            tip->btn_Exit->Press();
        }
        ASSERT_TRUE(RunUntilReal([this] { return Idle() && Panel().btn_use->Interactable(); }));
        EXPECT_EQ(PlayerData::NowUseRoleItemId, before.inUse);
        EXPECT_EQ(View().EquipeRole->ItemId, before.inUse);
        // The preference is checked on its own, since it could have been written before the server
        // answered.
        EXPECT_EQ(eng::Prefs::GetInt("HERO"), formerHero);
        EXPECT_EQ(Record(before.inUse)->Status, 2);
        EXPECT_EQ(Record(chosen)->Status, 1);
        EXPECT_EQ(Look(), before);
        // The model shown on the view must be the former hero's too, not only the texts around it.
        EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/RoleView/rolesShownTra/" + PlayerData::NowUseRoleCharId));
    }
    // Cleared before the relaunch, so that no leftover fault can touch its requests.
    server->Faults().ClearAll();
    EXPECT_EQ(LookAfterLaunch(), before) << "the server kept the former hero too";
}

TEST_F(HeroChain, ARefusedUpgradeChangesNothingAndFreesItsButton) {
    const Seen before = Look();
    for (const char* button : {"btn_upgrade", "btn_OCUpgrade"}) {
        SCOPED_TRACE(button);
        // Set again for each button, since a fault is used up by one request. Both buttons go
        // through the same route.
        server->Faults().Set(
            "itemUpgrade", {.kind = RouteFault::Kind::Refuse, .code = 1001, .message = "No", .delayMs = 0, .times = 1});
        OpenHeroInUse();
        // A copy of the text, to compare with the label once the refusal has arrived.
        const std::string level = Panel().text_Level->Text();
        eng::Button* pressed = eng::UiDriver::Find(std::string(kPanelButtons) + button)->GetComp<eng::Button>();
        ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanelButtons) + button));
        ASSERT_TRUE(RunUntilReal([this, pressed] { return Idle() && pressed->Interactable(); }));
        // A refused upgrade leaves the panel open, whereas a hero taken into use closes it.
        EXPECT_TRUE(Panel().Owner().ActiveSelf());
        EXPECT_EQ(Panel().text_Level->Text(), level);
        EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
        Panel().ClosePanel();
        EXPECT_EQ(Look(), before);
    }
    server->Faults().ClearAll();
    EXPECT_EQ(LookAfterLaunch(), before);
}

}  // namespace
