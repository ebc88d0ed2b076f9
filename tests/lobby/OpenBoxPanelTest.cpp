// The chest opening: the single-item bounce, the reveal of ten 0.15 s apart,
// the skip, the showcases newest first, the redraw offer and its request, the
// reward bundle, the close, and the redraw that fails without leaving the
// panel stuck.
#include "ChestFixture.h"

#include "app/localserver/LocalServer.h"
#include "core/services/MultilingualManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/RwardItem.h"
#include "server/http/ServerTipPanel.h"

#include <algorithm>

namespace {

using chesttest::ChestTest;

// Only x is read, so each bounce is judged on one axis: above 1 while the cell is still shrinking
// into place, 1 at rest.
float ScaleOf(const eng::SceneObject* o) { return o->GetTransform().LocalScale().x; }

// The steps add up to a clock: 0.85 s falls short of the cell's 0.75 + 0.15 = 0.9 s, 0.92 s is
// just past it, at 1.07 s the bounce is over, and at 1.37 s the redraw button has popped in as
// well.
TEST_F(ChestTest, ASingleHeroFromBoxOneBouncesInAfterNineTenthsOfASecond) {
    // One key left after the draw is what makes a redraw payable here; without it the button would
    // stay hidden and the value could not read "1/1".
    PlayerData::PropsData->AriesChestKey = 1;
    DrawCardItem& box = Box(1, 0);
    Chest().OpenPanel(box, Items({Hero("C002")}), 3, nullptr);
    ASSERT_TRUE(Shown(&Chest().Owner()));
    EXPECT_FALSE(Shown(&Top().Owner())) << "the top bar hides";
    EXPECT_TRUE(Shown(Chest().Fx_Box[0]));
    EXPECT_FALSE(Shown(Chest().Fx_Box[1]) || Shown(Chest().Fx_Box[2]));

    Frames(0.85f);
    EXPECT_FALSE(Shown(Chest().rewardItemTrans)) << "the cell waits 0.75 s, the backdrop 0.15 s more";
    EXPECT_TRUE(Shown(Chest().rewardPanelBG));
    EXPECT_FALSE(Shown(Chest().button_close));
    Frames(0.07f);
    ASSERT_TRUE(Shown(Chest().rewardItemTrans));
    EXPECT_GT(ScaleOf(Chest().rewardItemTrans.Get()), 1.0f) << "it comes in from 3.5";
    EXPECT_FALSE(Shown(Chest().button_skip)) << "a single item has no skip";

    Frames(0.15f);
    EXPECT_TRUE(Shown(Chest().button_close));
    EXPECT_TRUE(Shown(Chest().tip));
    EXPECT_NEAR(ScaleOf(Chest().rewardItemTrans.Get()), 1.0f, 1e-4f);
    // The showcase opens by itself once the bounce ends, with the close button and the tip already
    // out beneath it.
    EXPECT_EQ(ShownHero(), "C002") << "the drawn hero's showcase opens";

    // 1 stands for a redraw paid with a key and 2 for one paid with gems; 0 means that neither is
    // possible.
    EXPECT_EQ(Chest().nextDrawType, 1);
    Frames(0.3f);
    EXPECT_TRUE(Shown(Chest().button_Again));
    EXPECT_NEAR(ScaleOf(&Chest().button_Again->Owner()), 1.0f, 1e-3f);
    EXPECT_EQ(SpriteOf(Chest().img_Icon), "Sprite/key0");
    EXPECT_EQ(Chest().tex_Value->Text(), "1/1");
    EXPECT_EQ(Chest().tex_BtnInfo->Text(), MultilingualManager::GetValue(1036));
}

TEST_F(ChestTest, TenFromBoxThreeAppearAFifteenthOfASecondApartAfterOneSecond) {
    PlayerData::Gem = 1000;
    Chest().OpenPanel(Box(3, 300), Gears(10), 4, nullptr);
    ASSERT_EQ(Cells().size(), 10u);
    // Stops 0.02 s short of the first cell. The next step of 0.05 s lands at 1.03 s, and steps of
    // 0.15 s keep that margin of 0.03 s, so the tenth cell, due at 2.35 s, is checked at 2.38 s.
    Frames(0.98f);
    EXPECT_EQ(ShownCells(), 0);
    EXPECT_FALSE(Shown(Chest().button_skip));
    // Cell k shows in the frame 1.0 + 0.15 k s lands on.
    for (int k = 0; k < 10; ++k) {
        Frames(k == 0 ? 0.05f : 0.15f);
        EXPECT_EQ(ShownCells(), k + 1) << "at " << 1.0 + 0.15 * k << " s";
        // The skip comes with the first cell, not with the opening, and is still there when the
        // tenth has appeared.
        EXPECT_TRUE(Shown(Chest().button_skip));
    }
    Frames(0.4f);
    EXPECT_FALSE(Shown(Chest().button_skip));
    EXPECT_TRUE(Shown(Chest().button_close));
    EXPECT_TRUE(Shown(Chest().button_Again));
    EXPECT_EQ(Chest().nextDrawType, 2);
    EXPECT_EQ(SpriteOf(Chest().img_Icon), "Sprite/gem");
    EXPECT_EQ(Chest().tex_Value->Text(), "1000/300");
    EXPECT_EQ(Chest().tex_BtnInfo->Text(), MultilingualManager::GetValue(1037));
    for (eng::SceneObject* cell : Cells()) EXPECT_NEAR(ScaleOf(cell), 1.0f, 1e-4f);

    // The redraw of ten asks for ten again, paid with gems.
    Chest().button_Again->Press();
    // The fields are read straight after the press, with no frame in between, so the request must
    // be filled in by the press itself. Comparing the whole set also catches a field too many.
    const HttpFields& fields = AccountManager::Instance()->m_TempDict;
    EXPECT_EQ(fields, (HttpFields{{"id", "3"}, {"payType", "4"}, {"supplyType", "2"}}));
    // The old cells and both buttons go at the press, before any reply, so the old draw can be
    // neither closed nor paid for again meanwhile.
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(Shown(Chest().button_Again));
    EXPECT_FALSE(Shown(Chest().button_close));
}

// Ten are asked for again only if both conditions hold: at least ten were drawn and the redraw is
// paid with gems. Ten drawn with a key in hand (10, 1) give "1", and so do nine with gems (9, 2).
TEST_F(ChestTest, TheRedrawAsksForWhatThePreviousDrawWas) {
    const struct {
        int drawn, drawType;
        const char* supplyType;
    } cases[] = {{10, 2, "2"}, {11, 2, "2"}, {9, 2, "1"}, {1, 2, "1"}, {10, 1, "1"}, {1, 1, "1"}};
    for (const auto& c : cases)
        EXPECT_STREQ(OpenBoxPanel::SupplyTypeAfter(c.drawn, c.drawType), c.supplyType)
            << c.drawn << " drawn, redraw kind " << c.drawType;
}

// Box 1 looks at the Aries keys, box 2 at the black ones, box 3 at the gems against its price.
// Five black keys therefore do nothing for box 1, and nine keys of each kind do not help box 3 at
// 299 gems of 300.
TEST_F(ChestTest, TheRedrawOfferFollowsWhatThePlayerCanPay) {
    const struct {
        int box, ariesKeys, blackKeys, gems, price, entries;
        int nextDrawType;
        const char* icon;
        const char* value;
        int caption;
    } cases[] = {
        {1, 1, 0, 0, 0, 1, 1, "Sprite/key0", "1/1", 1036},
        {1, 0, 5, 0, 0, 1, 0, "Sprite/gem", "0/0", 1036},
        {2, 0, 3, 0, 0, 10, 1, "Sprite/key1", "3/1", 1036},
        {2, 0, 0, 0, 0, 1, 0, "Sprite/gem", "0/0", 1036},
        {3, 9, 9, 299, 300, 10, 0, "Sprite/gem", "299/300", 1037},
        {3, 0, 0, 300, 300, 1, 2, "Sprite/gem", "300/300", 1036},
    };
    // The same panel is opened six times in a row, so each case also shows that nothing of the
    // previous offer, icon or caption stays behind.
    for (const auto& c : cases) {
        SCOPED_TRACE("box " + std::to_string(c.box) + ", gems " + std::to_string(c.gems));
        PlayerData::PropsData->AriesChestKey = c.ariesKeys;
        PlayerData::PropsData->BlackChestKey = c.blackKeys;
        PlayerData::Gem = c.gems;
        Chest().OpenPanel(Box(c.box, c.price), Gears(c.entries), 4, nullptr);
        // The offer is settled inside OpenPanel, before a frame has run; only the button that
        // shows it waits for the reveal.
        EXPECT_EQ(Chest().nextDrawType, c.nextDrawType);
        EXPECT_EQ(SpriteOf(Chest().img_Icon), c.icon);
        EXPECT_EQ(Chest().tex_Value->Text(), c.value);
        // The caption follows the draw, not the purse: box 3 with ten entries reads 1037 even at
        // 299 gems, where no redraw is offered, while ten entries paid with a key read 1036.
        EXPECT_EQ(Chest().tex_BtnInfo->Text(), MultilingualManager::GetValue(c.caption));
        const eng::Vec2 icon = Chest().img_Icon->Owner().GetComp<eng::RectNode>()->AnchoredPosition();
        // The icon moves left only when gems can really pay. The gem icon that stands in when
        // nothing can pay keeps the same place as a key.
        EXPECT_FLOAT_EQ(icon.x, c.nextDrawType == 2 ? -78.9f : -38.7f);
        FramesUntil([] { return Shown(Chest().button_close); }, 4);
        EXPECT_EQ(Shown(Chest().button_Again), c.nextDrawType != 0);
        Chest().OnClickBtnClose();
        // The cells of a closed chest are gone a frame later; the next case must not count them
        // among its own.
        eng::Loop::RunFrames(1);
    }
}

// One hero sits at index 1, already revealed when the skip is pressed, the other at index 8, still
// hidden. The skip has to drop the showcases of both.
TEST_F(ChestTest, SkippingAfterTheThirdShowsAllTenAndNoShowcase) {
    PlayerData::Gem = 1000;
    auto list = Gears(10);
    (*list)[1] = Hero("C001");
    (*list)[8] = Hero("C003");
    Chest().OpenPanel(Box(3, 300), list, 4, nullptr);
    ASSERT_TRUE(FramesUntil([] { return ShownCells() == 3; }, 2));
    Chest().button_skip->Press();
    EXPECT_FALSE(Shown(Chest().button_skip));
    // Unskipped, the seven cells left would need 7 x 0.15 = 1.05 s, so ten cells after 0.2 s can
    // only come from the skip.
    Frames(0.2f);
    EXPECT_EQ(ShownCells(), 10);
    // Starts at the fourth cell: these are the ones the skip brought in, and they must stand at
    // full size rather than be caught in mid-bounce.
    for (std::size_t i = 3; i < Cells().size(); ++i) EXPECT_NEAR(ScaleOf(Cells()[i]), 1.0f, 1e-4f) << i;
    EXPECT_TRUE(Shown(Chest().button_Again)) << "the offer still pops in";
    EXPECT_TRUE(Shown(Chest().button_close));
    EXPECT_TRUE(Shown(Chest().tip));
    // A further second gives a showcase that was merely delayed the time to turn up.
    Frames(1);
    EXPECT_EQ(ShownHero(), "");
    EXPECT_FALSE(Chest().IsShowRole);
    EXPECT_FALSE(Chest().isSkip) << "the next opening starts unskipped";
}

// The equipment between the heroes gets no showcase and does not interrupt the row: C003, C002,
// C001.
TEST_F(ChestTest, ThreeHeroesGetTheirShowcasesFromTheLastDrawnToTheFirst) {
    Chest().OpenPanel(Box(3, 300), Items({Hero("C001"), Gear("E001"), Hero("C002"), Hero("C003")}), 4, nullptr);
    ASSERT_TRUE(FramesUntil([] { return !ShownHero().empty(); }, 3));
    for (const char* hero : {"C003", "C002", "C001"}) {
        EXPECT_EQ(ShownHero(), hero);
        // IsShowRole stays set across the whole row of showcases and falls only when the last one
        // is closed.
        EXPECT_TRUE(Chest().IsShowRole);
        Frames(1);
        EXPECT_EQ(ShownHero(), hero) << "each waits for its own close";
        Showcase().btn_Close->Press();
        Frames(0.05f);
    }
    EXPECT_EQ(ShownHero(), "");
    EXPECT_FALSE(Chest().IsShowRole);
}

// Both entries are heroes, so the light depends on which hero it is and not on the kind of cell.
// Cells stand in the order of the drawn list, which lets index 0 be read as C009.
TEST_F(ChestTest, HighlightedHeroesLightTheirCells) {
    Chest().OpenPanel(Box(3, 300), Items({Hero("C009"), Hero("C001")}), 4, nullptr);
    eng::Loop::RunFrames(1);
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->ChildByName("Fx")->ActiveSelf());
    EXPECT_FALSE(cells[1]->ChildByName("Fx")->ActiveSelf());
    EXPECT_EQ(cells[0]->GetComp<RoleItem>()->CharId, "C009");
}

// ShownHero tells an open but empty showcase, "(none)", from a closed one, "". The close button
// has to work without a hero, or the player would be held there.
TEST_F(ChestTest, AShowcaseOfAnUnknownHeroIsEmptyAndStillCloses) {
    Showcase().OpenPanel("C777");
    EXPECT_EQ(ShownHero(), "(none)");
    Showcase().btn_Close->Press();
    EXPECT_EQ(ShownHero(), "");
}

TEST_F(ChestTest, ARewardBundleNeverOffersARedrawAndClosesToTheHomeView) {
    // Four keys would pay for a redraw of box 1, so the missing button below is due to the bundle
    // and not to an empty purse.
    PlayerData::PropsData->AriesChestKey = 4;
    int closes = 0, opened = 0;
    // Set once, before both rounds, while the opening callback is handed over anew each time; both
    // end at two calls.
    Chest().AcClose = [&closes] { ++closes; };
    for (int round = 0; round < 2; ++round) {
        // The reward is empty, so these three cells stand in for its content: OpenPanel reveals
        // what already hangs under the container instead of clearing it first.
        for (int i = 0; i < 3; ++i) eng::SceneObject::Create("Cell", Chest().rewardItemTrans.Get());
        Chest().OpenPanel(Reward{}, [&opened] { ++opened; });
        EXPECT_EQ(Chest().type, 2);
        EXPECT_TRUE(Shown(Chest().Fx_Box[1]));
        ASSERT_TRUE(FramesUntil([] { return Shown(Chest().button_close); }, 3));
        EXPECT_EQ(ShownCells(), 3);
        // Longer than the 0.3 s in which a single draw's redraw button pops in, so a late offer
        // would be seen.
        Frames(0.5f);
        EXPECT_FALSE(Shown(Chest().button_Again));
        // Taken just before the press, so the difference of one belongs to the close alone.
        const int refreshes = Top().RefreshCount();
        Chest().button_close->Press();
        EXPECT_FALSE(Shown(&Chest().Owner()));
        EXPECT_TRUE(Shown(&Top().Owner())) << "the bars come back";
        EXPECT_EQ(Top().RefreshCount(), refreshes + 1) << "the top bar counts to the new values";
        eng::Loop::RunFrames(1);
        // Cells left over here would be counted again in the second round, which would then find
        // six instead of three.
        EXPECT_TRUE(Cells().empty());
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closes, 2) << "AcClose stays set and runs on every close";
}

// The hub's detail panels, as the lobby's canvas wires them.
std::pair<RoleInfoPanel*, EquipInfoPanel*> DetailPanels() {
    // The hub keeps the panels as scene objects, while the caller gets the components, whose
    // ClosePanel it needs. Both start hidden, so a panel seen later was opened by a tap.
    LobbyUIController* hub = LobbyUIController::Instance();
    const auto panel = [hub](const char* name) {
        eng::RectNode* rect = eng::RectNode::Create(name, hub->canvas.Get());
        rect->Stretch();
        return &rect->Owner();
    };
    RoleInfoPanel* role = RoleInfoPanel::Build(*panel("RoleInfoPanel"));
    EquipInfoPanel* equip = EquipInfoPanel::Build(*panel("EquipInfoPanel"));
    role->Owner().SetActive(false);
    equip->Owner().SetActive(false);
    hub->RoleInfoPanel = &role->Owner();
    hub->EquipInfoPanel = &equip->Owner();
    return {role, equip};
}

// A drawn hero's cell is filled as a hero cell; a tap on either kind of cell
// opens its detail panel, the cell's button off until that panel closes.
TEST_F(ChestTest, DrawnCellsShowTheirItemAndOpenTheirDetails) {
    const auto [role, equip] = DetailPanels();
    auto hero = Hero("C003");
    // Quality 41 and level 7 are set by hand so that the checks on the cell compare with values
    // that came from this entry.
    hero->quality = 41;
    hero->lv = 7;
    Chest().OpenPanel(Box(3, 300), Items({hero, Gear("E002")}), 4, nullptr);
    ASSERT_TRUE(FramesUntil([] { return Shown(Chest().button_close); }, 3));
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    RoleItem* heroCell = cells[0]->GetComp<RoleItem>();
    EquipItem* gearCell = cells[1]->GetComp<EquipItem>();
    ASSERT_TRUE(heroCell && gearCell);
    EXPECT_EQ(heroCell->CharId, "C003");
    EXPECT_EQ(heroCell->Level, 7);
    EXPECT_EQ(int(heroCell->QualityType), 41);
    EXPECT_EQ(SpriteOf(heroCell->icon), "Icons/C003");
    EXPECT_FALSE(heroCell->setActive || gearCell->setActive) << "no upgrade arrows in the chest";
    // The panels are held by their common Component base, so each case brings its own way to call
    // ClosePanel. The captures are written as role = role because a structured binding cannot be
    // captured by its plain name before C++20.
    const struct {
        const char* name;
        eng::Ref<eng::Button> button;
        eng::Component* panel;
        std::function<void()> close;
    } cases[] = {{"hero", heroCell->buttonClick, role, [role = role] { role->ClosePanel(); }},
                 {"equipment", gearCell->Btn_click, equip, [equip = equip] { equip->ClosePanel(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.button);
        c.button->Press();
        EXPECT_TRUE(Shown(&c.panel->Owner()));
        EXPECT_FALSE(c.button->Interactable());
        c.close();
        EXPECT_TRUE(c.button->Interactable());
    }
}

// A mail reward fills the chest through the hub's reward row: the currencies
// first, then the entries; several cells reveal one by one, one bounces alone.
TEST_F(ChestTest, ARewardBundleFillsItsCellsThroughTheRewardRow) {
    const auto [role, equip] = DetailPanels();
    (void)equip;
    // Gold 120 becomes the first cell (item 3), diamond 5 the second (item 2), and the hero the
    // third, as a hero cell rather than a currency cell.
    Reward reward;
    reward.gold = 120;
    reward.diamond = 5;
    reward.backpack = Items({Hero("C003")});
    Chest().OpenPanel(reward, nullptr);
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    ASSERT_TRUE(cells[0]->GetComp<RwardItem>() && cells[1]->GetComp<RwardItem>());
    EXPECT_EQ(cells[0]->GetComp<RwardItem>()->ItemId, 3);
    EXPECT_EQ(cells[0]->GetComp<RwardItem>()->Number, 120);
    EXPECT_EQ(cells[1]->GetComp<RwardItem>()->ItemId, 2);
    ASSERT_NE(cells[2]->GetComp<RoleItem>(), nullptr);
    // With several cells the container is shown and the cells are hidden; with a single one,
    // further down, it is the other way round. Both must end with everything visible.
    EXPECT_EQ(ShownCells(), 0) << "several cells: each waits for its turn";
    EXPECT_TRUE(Shown(Chest().rewardItemTrans));
    ASSERT_TRUE(FramesUntil([] { return Shown(Chest().button_close); }, 3));
    EXPECT_EQ(ShownCells(), 3);
    EXPECT_EQ(ShownHero(), "C003");
    // The hero in the bundle gets a showcase just as a drawn one does, and it is closed before the
    // cell below is used.
    Showcase().OnClickBtnClose();
    cells[2]->GetComp<RoleItem>()->buttonClick->Press();
    EXPECT_TRUE(Shown(&role->Owner()));
    role->ClosePanel();
    Chest().button_close->Press();
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(Cells().empty());

    // One currency makes one cell, and with no hero in the bundle no showcase may open at the end.
    Reward one;
    one.diamond = 30;
    Chest().OpenPanel(one, nullptr);
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_FALSE(Shown(Chest().rewardItemTrans)) << "a single cell bounces in with its container";
    ASSERT_TRUE(FramesUntil([] { return Shown(Chest().button_close); }, 3));
    EXPECT_TRUE(Shown(Chest().rewardItemTrans));
    EXPECT_EQ(ShownHero(), "");
}

// Tips that exist but are hidden are passed over. Null means that none is on screen, which the
// polling below reads as "not yet".
ServerTipPanel* OpenTip() {
    for (ServerTipPanel* tip : eng::SceneObject::FindAll<ServerTipPanel>())
        if (tip->Owner().ActiveInHierarchy()) return tip;
    return nullptr;
}

// The server refuses the redraw, or it never answers and the player gives up
// on the tip: either way the chest keeps a way out.
TEST_F(ChestTest, ARedrawThatFailsLeavesTheCloseButton) {
    // Port 0 leaves the choice of a free port to the system, which is why the address is taken
    // from BaseUrl() after the start.
    LocalServer server({.port = 0, .dbFile = (std::filesystem::temp_directory_path() / "qm_chest_refuse.db").string()});
    ASSERT_TRUE(server.Start());
    server.Faults().Set("purchaseSupplyCrate", {.kind = RouteFault::Kind::Refuse, .code = 7, .message = "no"});
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "given up");
        // The first round reaches a server that answers with a refusal; the second is sent to a
        // port where no reply comes, so the request ends only when the player leaves the tip.
        eng::Settings::Set("server.url", refused ? server.BaseUrl() : "http://127.0.0.1:1");
        // Refilled in each round, since without a key box 1 makes no offer and there would be no
        // redraw to fail.
        PlayerData::PropsData->AriesChestKey = 1;
        Chest().OpenPanel(Box(1, 0), Items({Hero("C001")}), 3, nullptr);
        ASSERT_TRUE(FramesUntil([] { return Shown(Chest().button_Again); }, 3));
        // The drawn hero's showcase has opened over the chest by now and is put away before the
        // redraw.
        Showcase().OnClickBtnClose();
        Chest().button_Again->Press();
        EXPECT_FALSE(Shown(Chest().button_close)) << "hidden until the reply";
        if (!refused) {
            ASSERT_TRUE(PumpUntil([] { return OpenTip() != nullptr; }));
            EXPECT_FALSE(Shown(Chest().button_close)) << "the tip may still retry";
            OpenTip()->btn_Exit->Press();
        }
        ASSERT_TRUE(PumpUntil([] { return Shown(Chest().button_close); }));
        // The failed redraw is not offered a second time; closing is the one way on.
        EXPECT_FALSE(Shown(Chest().button_Again));
        // The request's lock and the loading overlay must both be gone, or the lobby would stay
        // blocked behind a chest that can be closed.
        EXPECT_FALSE(AccountManager::Instance()->Lock);
        EXPECT_FALSE(Shown(&LobbyUIController::Instance()->LoadingPanel->Owner()));
        Chest().button_close->Press();
        EXPECT_FALSE(Shown(&Chest().Owner()));
        eng::Loop::RunFrames(1);
    }
    server.Stop();
    // Removed only after Stop(), when the server no longer works with the file.
    std::filesystem::remove(std::filesystem::temp_directory_path() / "qm_chest_refuse.db");
}

TEST_F(ChestTest, TheShopsDrawTakesTheKeyAndOpensTheChestWithTheReply) {
    PlayerData::PropsData->BlackChestKey = 2;
    // The reply is put in place by hand, so OnClickBtnDraw finds its reward without a request: two
    // entries, hence two cells.
    auto reply = std::make_shared<SupplyData>();
    reply->body = std::make_shared<SupplyBody>();
    reply->body->reward = std::make_shared<Reward>();
    reply->body->reward->backpack = Items({Hero("C003"), Gear("E002")});
    AccountManager::Instance()->SupplyData = reply;
    DrawCardItem& box = Box(2, 0);
    LobbyUIController::Instance()->LoadingPanel->OpenPanel(false);
    box.OnClickBtnDraw(3);
    // The key is taken at once, before the chest opens, so the redraw offer below already counts
    // what is left: 1 of 2 keys, shown as "1/1".
    EXPECT_EQ(PlayerData::PropsData->BlackChestKey, 1);
    // The box's press animation plays first, on real time, under the overlay.
    EXPECT_FALSE(Shown(&Chest().Owner()));
    EXPECT_TRUE(Shown(&LobbyUIController::Instance()->LoadingPanel->Owner()));
    // With game time stopped, only an animation on real time can move on. A punch tied to game
    // time would stay at its start and the chest would never open.
    eng::Time::SetScale(0);
    Frames(0.05f);
    EXPECT_NE(box.GetTransform().LocalScale().x, 1.0f) << "the box punches";
    EXPECT_FALSE(Shown(&Chest().Owner()));
    Frames(0.1f);
    // Set back before the assertion that can end the test, so a failure there does not leave time
    // stopped for the tests that follow.
    eng::Time::SetScale(1);
    EXPECT_FLOAT_EQ(box.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(Shown(&LobbyUIController::Instance()->LoadingPanel->Owner()));
    ASSERT_TRUE(Shown(&Chest().Owner()));
    EXPECT_EQ(Chest().selectItem.Get(), &box);
    EXPECT_EQ(Cells().size(), 2u);
    EXPECT_EQ(Chest().nextDrawType, 1);
    EXPECT_EQ(Chest().tex_Value->Text(), "1/1");

    // 500 - 300 leaves 200, less than the price of 300. The reply from above is still in place and
    // serves this draw too.
    PlayerData::Gem = 500;
    DrawCardItem& gems = Box(3, 300);
    gems.OnClickBtnDraw(4);
    EXPECT_EQ(PlayerData::Gem, 200);
    Frames(0.15f);
    EXPECT_EQ(Chest().nextDrawType, 0) << "200 gems do not pay for another";
}

// Box 7 has no effect of its own and no way to pay, and the null entry gets no cell: three entries
// give two cells. Neither may stop the opening, which still has to reach its close button.
TEST_F(ChestTest, ABadBoxIdOrAnEmptyEntryIsLoggedAndSkipped) {
    eng::LogCapture capture;
    Chest().OpenPanel(Box(7, 0), Items({Hero("C001"), nullptr, Gear("E001")}), 3, nullptr);
    EXPECT_EQ(Cells().size(), 2u);
    for (const auto& fx : Chest().Fx_Box) EXPECT_FALSE(Shown(fx));
    EXPECT_EQ(Chest().nextDrawType, 0);
    const auto lines = capture.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("box id 7") != std::string::npos; }));
    ASSERT_TRUE(FramesUntil([] { return Shown(Chest().button_close); }, 3));
}

}  // namespace
