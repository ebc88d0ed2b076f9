// Real-money orders from the shop's gift bag and gem pack, tapped by path
// against the in-process local server with the payment stand-in: what is
// ordered and launched, what a success, a failure, a cancel and a payment that
// never answers leave behind, and the first-purchase panel's states.
#include "Order42Fixture.h"

#include "core/services/AndroidAPI.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/Template/static_diamond_data.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_product_id.h"
#include "engine/ui/Image.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shop/FirstPurchasePanel.h"
#include "lobby/shop/TestDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using ordertest::kGemBuy;
using ordertest::kGiftBuy;
using ordertest::OrderTest;

// The base leaves eight digits for goodsId, so a mark splits back into its two parts: 6 *
// 100000000 + 1013 is 600001013. The type is 64-bit because a goodsType of 22 or more would
// already overflow 32 bits.
constexpr int64_t kGoodsBase = 100000000;  // the server's order mark: goodsType * base + goodsId

// ---- tables: every shop seller's product row names what the server delivers -------------

TEST(OrderTables, EachShopSellerNamesTheKindAndIdTheServerDelivers) {
    // This test has no fixture behind it, so it loads the tables itself before reading the static
    // Tables below.
    ASSERT_TRUE(TabManager::ThreadLoad([] {}));
    int bags = 0;
    for (const auto& row : Template::static_product_data::Tables) {
        if (row.ProductType != 2) continue;
        ++bags;
        const auto* p = Template::static_product_id::Tables.Get(row.PurchaseId);
        ASSERT_NE(p, nullptr) << row.OrderId;
        EXPECT_EQ(p->Type, 6) << row.OrderId;
        EXPECT_EQ(p->Id, row.ProductId) << row.OrderId;
    }
    // The exact count keeps the loop honest: if the ProductType filter matched no row, the checks
    // inside it would pass without running.
    EXPECT_EQ(bags, 3);
    for (const auto& row : Template::static_diamond_data::Tables) {
        const auto* p = Template::static_product_id::Tables.Get(row.PurchaseId);
        ASSERT_NE(p, nullptr) << row.OrderId;
        EXPECT_EQ(p->Type, 1) << row.OrderId;
        // A gem pack's ProductId is text, unlike the gift bag's number, so the id is turned into
        // text and must match character for character.
        EXPECT_EQ(std::to_string(p->Id), row.ProductId) << row.OrderId;
    }
}

// ---- the gift-bag cell -----------------------------------------------------------------------

TEST(GiftBagLook, BackgroundsCycleByIndex) {
    // Indexes start at one and five backgrounds repeat, so the result is (index - 1) % 5. Index 6
    // wraps to 0, while the multiples 5 and 10 must land on the last one, 4, and not on -1.
    const struct {
        int index, bg;
    } cases[] = {{1, 0}, {2, 1}, {4, 3}, {5, 4}, {6, 0}, {9, 3}, {10, 4}, {11, 0}};
    for (const auto& c : cases) EXPECT_EQ(ShopGiftBagItem::BackgroundOf(c.index), c.bg) << c.index;
}

TEST_F(OrderTest, AGiftBagShowsItsBackgroundPricesAndContents) {
    // A copy of the whole table, since Tables is static and later tests read it too. The checks in
    // the loop are EXPECTs, which do not leave the test, so a wrong background still reaches the
    // line that puts the table back.
    const auto saved = Template::static_product_data::Tables;
    for (int index : {5, 6, 10}) {
        SCOPED_TRACE("Index " + std::to_string(index));
        KeyedTable<int32_t, Template::static_product_data> table;
        for (const int32_t key : saved.Keys()) {
            Template::static_product_data row = *saved.Find(key);
            // The other rows are carried over unchanged; just the tested bag gets the index of
            // this round, which lets one bag show several backgrounds.
            if (key == ordertest::kGiftRow) row.Index = index;
            table.Add(key, row);
        }
        table.MarkLoaded();
        Template::static_product_data::Tables = table;
        gift->InitData(ordertest::kGiftRow);
        // The expected slot is worked out here separately from BackgroundOf: 5 gives 4, 6 gives 0,
        // 10 gives 4.
        EXPECT_EQ(gift->image_BG->GetSprite(), gift->BGs[std::size_t(index % 5 == 0 ? 4 : index % 5 - 1)]);
    }
    Template::static_product_data::Tables = saved;
    // The cell still shows the last edited row, so it is filled again from the restored table
    // before its texts are checked.
    gift->InitData(ordertest::kGiftRow);
    const auto* row = saved.Find(ordertest::kGiftRow);
    EXPECT_EQ(gift->ProductId, 1013);
    EXPECT_EQ(gift->text_price->Text(), "￥34");
    EXPECT_EQ(gift->text_originalPrice->Text(), row->ShowBasePrice);
    EXPECT_EQ(gift->text_title->Text(), "Offer 13");
    EXPECT_EQ(gift->text_Value->Text(), row->Rebate + MultilingualManager::GetValue(818));
    EXPECT_EQ(gift->reward.gold, 5000);
    // An ASSERT, because the next check reads Child(0) and needs it to exist.
    ASSERT_EQ(gift->trans_rward->ChildCount(), 1);
    EXPECT_FALSE(gift->trans_rward->Child(0)->GetComp<RwardItem>()->img_icon->RaycastTarget())
        << "the icons take no tap";
}

// ---- the gem-pack cell -------------------------------------------------------------------------

TEST_F(OrderTest, TheDoubleMarkerShowsUntilTheStoreNamesThePack) {
    // This refers into the store data the client already holds, so each case changes what InitData
    // reads without asking the server.
    auto& store = AccountManager::Instance()->StoreData->body->store;
    const struct {
        const char* what;
        eng::List<int32_t> bought;
        bool shown;
    } cases[] = {
        {"no list", nullptr, true},
        {"other packs", std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2, 3}), true},
        {"this pack", std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{4, 1}), false},
    };
    // A missing list counts as nothing bought. In the last case pack 1 stands second, after 4, so
    // the whole list has to be searched and not just its first entry.
    for (const auto& c : cases) {
        store->diamond = c.bought;
        gem->InitData(ordertest::kGemRow);
        EXPECT_EQ(gem->Double, c.shown ? 1 : 0) << c.what;
        EXPECT_EQ(gem->trans_double->ActiveSelf(), c.shown) << c.what;
    }
    EXPECT_EQ(gem->text_num->Text(), "60");
    // The bonus equals the pack itself, 60 + 60, which is why the first paid purchase further down
    // expects 120 gems.
    EXPECT_EQ(gem->text_addValue->Text(), "+60");
    EXPECT_EQ(gem->text_price->Text(), "￥6");
}

// ---- paid -------------------------------------------------------------------------------------

TEST_F(OrderTest, APaidGiftBagIsOrderedLaunchedAndDeliveredOnce) {
    const shoptest::Wallet before = Shown();
    Buy(kGiftBuy);
    ASSERT_EQ(Launches().size(), 1u);
    // Launches() builds a new vector on each call. It is kept in a local so that the reference to
    // its first element stays valid for the rest of the test.
    const auto launches = Launches();
    const auto& launch = launches[0];
    ASSERT_EQ(launch.size(), 4u);
    // The payment must carry the id the server handed out, since the same id is then used to look
    // up the order's mark in the database.
    EXPECT_EQ(launch[0], AccountManager::Instance()->OrderIdData->body->cp_order_id);
    EXPECT_EQ(launch[1], "34");
    EXPECT_EQ(launch[2], "qm_tap_26");
    EXPECT_EQ(launch[3], "gift bag 1013");
    SqliteDb db;
    std::string error;
    ASSERT_TRUE(db.Open(server.DbFile().string(), error, true)) << error;
    SqlStatement mark = db.Prepare("SELECT value FROM marks WHERE family = 'order' AND key = ?");
    mark.Bind(launch[0]);
    ASSERT_TRUE(mark.Step());
    EXPECT_EQ(mark.Int(0), 6 * kGoodsBase + 1013) << "goodsType 6 (the row's Type), goodsId 1013 (its Id)";

    EXPECT_EQ(Marks("orderDone"), 1);
    const auto& done = AccountManager::Instance()->OrderUpdatedData;
    ASSERT_TRUE(done && done->body && done->body->monthCard);
    // The delivery reply brings its own month card, and the client's stored month-card data has to
    // agree with it without a separate request.
    EXPECT_EQ(AccountManager::Instance()->MonthCardData->body->monthCard, done->body->monthCard);
    // The value moves from 0 before any purchase to 1 once something is bought; claiming the
    // first-purchase bonus later makes it 2.
    EXPECT_EQ(FirstRecharge(), 1);
    EXPECT_TRUE(Popped());
    EXPECT_FALSE(lobby->LoadingPanel->Owner().ActiveSelf());
    EXPECT_EQ(Shown().gold, before.gold + 5000);
    EXPECT_EQ(OrderFlow::PendingDelivery(), "");
    EXPECT_FALSE(OrderFlow::InFlight());
    ClosePopUp();
    // A fresh login reads the server's own numbers, so this shows that the client's wallet was not
    // merely raised on screen.
    EXPECT_EQ(FreshLogin(), Shown());
    EXPECT_EQ(FirstRecharge(), 1);

    // The same order's "1" again: the server refuses it and grants nothing twice.
    const shoptest::Wallet paid = Shown();
    AndroidAPI::Instance->OnPayResult_FromAndroid("1");
    ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
    Settle(0.2);
    // A recorded refusal shows that the repeated answer did reach the server and was turned down
    // there; an unchanged wallet alone would not tell that from a request that was never sent.
    EXPECT_FALSE(AccountManager::Instance()->LastRefusal.empty());
    EXPECT_FALSE(Popped());
    EXPECT_EQ(Marks("orderDone"), 1);
    EXPECT_EQ(FreshLogin(), paid);
    EXPECT_EQ(OrderFlow::PendingDelivery(), "");
}

TEST_F(OrderTest, APaidGemPackIsDoubledAndItsMarkerGoesAsThePopUpCloses) {
    const shoptest::Wallet before = Shown();
    // The doubling depends on the pack not having been bought yet, so the test stops here if the
    // cell starts without its marker.
    ASSERT_EQ(gem->Double, 1);
    Buy(kGemBuy);
    ASSERT_EQ(Launches().size(), 1u);
    // The extra parentheses keep the commas of the braced list from being taken as separators
    // between the macro's arguments.
    EXPECT_EQ(Launches()[0], (std::vector<std::string>{AccountManager::Instance()->OrderIdData->body->cp_order_id,
                                                       "6", "qm_tap_1", "gems 1"}));
    EXPECT_EQ(Marks("orderDone"), 1);
    EXPECT_EQ(Shown().gems, before.gems + 120);
    EXPECT_EQ(FirstRecharge(), 1);
    ASSERT_TRUE(Popped());
    EXPECT_TRUE(gem->trans_double->ActiveSelf()) << "until the pop-up closes";
    ClosePopUp();
    EXPECT_FALSE(gem->trans_double->ActiveSelf());
    EXPECT_EQ(gem->Double, 0);
    EXPECT_EQ(FreshLogin(), Shown());
    // The server's store says the same after a fresh request.
    bool got = false;
    AccountManager::Instance()->GetStoreData([&got] { got = true; });
    ASSERT_TRUE(RunUntilReal([&got] { return got; }));
    gem->InitData(ordertest::kGemRow);
    EXPECT_FALSE(gem->trans_double->ActiveSelf());
    // A second purchase is no longer doubled.
    Buy(kGemBuy);
    // The first purchase gave 60 + 60 and this one gives the plain 60, so the total over the start
    // is 180.
    EXPECT_EQ(Shown().gems, before.gems + 180);
}

// ---- not paid -----------------------------------------------------------------------------------

TEST_F(OrderTest, AFailedOrCancelledPaymentDeliversNothingAndTheSellerStaysUsable) {
    for (const char* result : {"0", "2"}) {
        for (const char* seller : {kGiftBuy, kGemBuy}) {
            SCOPED_TRACE(std::string(result) + " " + seller);
            // The launch list is emptied for each round so its counts start from zero. The
            // server's marks are not reset and keep adding up over the rounds.
            eng::JavaBridge::ClearCalls();
            eng::Settings::Set("pay.result", result);
            const shoptest::Wallet before = Shown();
            Buy(seller);
            EXPECT_EQ(Launches().size(), 1u);
            EXPECT_FALSE(OrderFlow::InFlight());
            EXPECT_EQ(Marks("orderDone"), 0);
            EXPECT_FALSE(Popped());
            EXPECT_EQ(Shown(), before);
            EXPECT_EQ(FirstRecharge(), 0);
            EXPECT_EQ(OrderFlow::PendingDelivery(), "");
            // An unpaid order must not use up the first-purchase doubling of the gem pack.
            EXPECT_TRUE(gem->trans_double->ActiveSelf());
            // The seller takes the next tap: a new order.
            Buy(seller);
            EXPECT_EQ(Launches().size(), 2u);
        }
    }
    // Two results, two sellers and two taps each make 2 * 2 * 2 = 8 orders opened, none of them
    // delivered.
    EXPECT_EQ(Marks("order"), 8);
    EXPECT_EQ(FreshLogin().gems, Shown().gems);
    eng::Settings::Set("pay.result", "1");
    Buy(kGemBuy);
    EXPECT_EQ(Marks("orderDone"), 1) << "a later success delivers its own order";
}

TEST_F(OrderTest, APaymentThatNeverAnswersHoldsTheOrderUntilANewLobbyScene) {
    // Buy still returns in this state, because it waits for the service to be idle and not for the
    // payment. The unanswered payment shows up just in InFlight().
    eng::Settings::Set("pay.answer", "none");
    const shoptest::Wallet before = Shown();
    Buy(kGemBuy);
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_TRUE(OrderFlow::InFlight());
    Buy(kGemBuy);
    // The other seller is tapped as well, since the hold belongs to the order flow as a whole and
    // not to the cell that started it.
    Buy(kGiftBuy);
    EXPECT_EQ(Launches().size(), 1u) << "no second order while the first waits";
    EXPECT_EQ(Marks("order"), 1);
    EXPECT_EQ(Marks("orderDone"), 0);
    EXPECT_EQ(Shown(), before);

    // Replacing the hub releases the held order. The two shop cells hang under the canvas, which
    // is passed on to the new hub, so they can still be tapped afterwards.
    NewLobbyScene();
    EXPECT_FALSE(OrderFlow::InFlight());
    eng::Settings::Remove("pay.answer");
    Buy(kGiftBuy);
    EXPECT_EQ(Launches().size(), 2u);
    EXPECT_EQ(Marks("orderDone"), 1);
    EXPECT_EQ(Shown().gold, before.gold + 5000);
}

TEST_F(OrderTest, ADoubleTapMakesOneOrder) {
    // The 400 ms delay keeps the order-id reply away long enough for the third tap, about 0.1 s
    // later, to fall inside the wait. The taps are made directly because Buy would wait for idle
    // between them.
    server->Faults().Set("getOrderId", {.kind = RouteFault::Kind::Delay, .code = 0, .message = "", .delayMs = 400, .times = 1});
    ASSERT_TRUE(eng::UiDriver::Tap(kGemBuy));
    ASSERT_TRUE(eng::UiDriver::Tap(kGemBuy));
    Settle(0.1);
    ASSERT_TRUE(eng::UiDriver::Tap(kGemBuy));  // while the order id is on its way
    ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
    Settle(0.4);
    EXPECT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Marks("order"), 1);
    EXPECT_EQ(Marks("orderDone"), 1);
}

TEST_F(OrderTest, ARefusedOrderIdFreesTheSeller) {
    Refuse("getOrderId");
    Buy(kGiftBuy);
    EXPECT_TRUE(Launches().empty());
    EXPECT_FALSE(OrderFlow::InFlight());
    // The refusal applied to one request, so the same seller now goes through to a delivered
    // order, which shows that nothing stayed locked.
    Buy(kGiftBuy);
    EXPECT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Marks("orderDone"), 1);
}

TEST_F(OrderTest, APaidOrderWhoseDeliveryNeverCameIsAskedForAtTheNextLobbyStart) {
    // Just the first delivery request is dropped: the payment has succeeded by then, and the later
    // ask can get through.
    server->Faults().Set("getOrderUpdatedData", {.kind = RouteFault::Kind::Drop, .code = 0, .message = "", .delayMs = 0, .times = 1});
    const shoptest::Wallet before = Shown();
    // Tapped without Buy, so the test can look at the owed order while the tip is still open.
    ASSERT_TRUE(eng::UiDriver::Tap(kGemBuy));
    ASSERT_TRUE(RunUntilReal([this] { return OpenTip() != nullptr; }));
    const std::string id = AccountManager::Instance()->OrderIdData->body->cp_order_id;
    EXPECT_EQ(OrderFlow::PendingDelivery(), id) << "kept from the payment's success";
    OpenTip()->btn_Exit->Press();
    ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
    EXPECT_EQ(OrderFlow::PendingDelivery(), id) << "no reply: still owed";
    EXPECT_EQ(Marks("orderDone"), 0);
    EXPECT_EQ(Shown(), before);
    // Two separate states: the order no longer blocks new purchases, yet its id remains stored as
    // owed. The id lives in Prefs, so it outlasts the hub that is replaced next.
    EXPECT_FALSE(OrderFlow::InFlight());

    NewLobbyScene();
    // The lobby's own start-up requests go first: the ask waits for the service to be idle.
    AccountManager::Instance()->Lock = true;
    bool done = false;
    OrderFlow::ResumePending([&done] { done = true; });
    Settle(0.3);
    EXPECT_FALSE(done);
    EXPECT_EQ(Marks("orderDone"), 0);
    AccountManager::Instance()->Lock = false;
    ASSERT_TRUE(RunUntilReal([&done] { return done; }));
    Settle(0.3);
    EXPECT_EQ(Marks("orderDone"), 1);
    EXPECT_EQ(OrderFlow::PendingDelivery(), "");
    EXPECT_TRUE(Popped());
    // The late delivery is worth the same as a prompt one: 60 gems doubled to 120.
    EXPECT_EQ(Shown().gems, before.gems + 120);
    EXPECT_EQ(FirstRecharge(), 1);
    ClosePopUp();
    EXPECT_EQ(FreshLogin(), Shown());
    // Nothing left to ask for: no request.
    done = false;
    // The refusal is set as a tripwire: any delivery request would use it and fill LastRefusal.
    // With nothing owed, the callback has to run inside the call itself, so there is no wait
    // before the check. The unused fault is cleared at the end.
    Refuse("getOrderUpdatedData");
    OrderFlow::ResumePending([&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(AccountManager::Instance()->LastRefusal.empty());
    server->Faults().Clear("getOrderUpdatedData");
}

TEST_F(OrderTest, AnOwedOrderTheServerRefusesIsDropped) {
    // An id written straight into Prefs, with no order placed for it in this test. A refusal is a
    // final answer and clears the id, whereas a missing reply, as in the test before, keeps it for
    // another try.
    eng::Prefs::SetString(OrderFlow::kPendingKey, "LS0-404");
    bool done = false;
    OrderFlow::ResumePending([&done] { done = true; });
    ASSERT_TRUE(RunUntilReal([&done] { return done; }));
    EXPECT_EQ(OrderFlow::PendingDelivery(), "");
    EXPECT_FALSE(Popped());
}

TEST_F(OrderTest, TheTestPurchaseRunsOnlyInDebugBuildsWithTheDeveloperSetting) {
#ifdef NDEBUG
    constexpr bool kDebug = false;
#else
    constexpr bool kDebug = true;
#endif
    auto* tester = eng::SceneObject::Create("TestDataManager")->AddComp<TestDataManager>();
    // The order matters: marks add up on the server, so the setting must be off first, where zero
    // orders are expected, and on second, where a debug build leaves one.
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer setting on" : "off");
        eng::Settings::Set("dev.debug_keys", developer ? "true" : "false");
        eng::JavaBridge::ClearCalls();
        tester->TestBuy();
        Settle(0.3);
        ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
        Settle(0.3);
        EXPECT_EQ(TestDataManager::Allowed(), kDebug && developer);
        EXPECT_EQ(Launches().size(), kDebug && developer ? 1u : 0u);
        EXPECT_EQ(Marks("order"), kDebug && developer ? 1 : 0);
    }
    eng::Settings::Remove("dev.debug_keys");
}

// ---- the first-purchase panel ---------------------------------------------------------------------

class FirstPurchase : public OrderTest {
protected:
    // The base set-up comes first because the panel and the button column are created under the
    // lobby's canvas. The panel and home view are then hooked into the hub by hand, so that
    // closing the panel can update the home button and its red dot.
    void SetUp() override {
        OrderTest::SetUp();
        panel = FirstPurchasePanel::Build(eng::RectNode::Create("FirstPurchasePanel", lobby->canvas.Get())->Owner());
        lobby->FirstPurchasePanel = &panel->Owner();
        // The home view's right column with the first-purchase button, without the view's own start.
        eng::SceneObject* homeObject = eng::SceneObject::Create("LobbyView");
        // This has to come before AddComp: the component is added to an inactive object, which
        // keeps its start from running on a view that has hardly any of its fields set.
        homeObject->SetActive(false);
        home = homeObject->AddComp<LobbyView>();
        eng::RectNode* column = eng::RectNode::Create("BtnRightBG", lobby->canvas.Get());
        column->SetSizeDelta({160, 0});
        home->BtnRightBG = &column->Owner();
        eng::RectNode* button = eng::RectNode::Create("Btn_FirstPurchase", column);
        button->SetSizeDelta({160, 160});
        home->Btn_FirstPurchase = button->Owner().AddComp<eng::Button>();
        home->Btn_FirstPurchaseRedDot = &eng::RectNode::Create("Btn_FirstPurchaseRedDot", button)->Owner();
        lobby->LobbyView = home;
    }
    // Looks at the button's own flag and not at its parents, and counts an unset reference as not
    // shown.
    bool Shows(const eng::Ref<eng::Button>& b) const { return b && b->Owner().ActiveSelf(); }
    // Grey is recognised by a material set on the button's image; in its normal colours the image
    // has none.
    bool Grey() const { return panel->btn_Buy->Owner().GetComp<eng::Image>()->GetMaterial() != nullptr; }
    void Open() {
        panel->OpenPanel();
        Settle(0.5);
    }

    FirstPurchasePanel* panel = nullptr;
    LobbyView* home = nullptr;
};

TEST_F(FirstPurchase, TheRewardCellsShowReward511WithItsHeroThird) {
    Open();
    // Two and not three: the hero is held in rewardRoleItem and checked apart. The amounts, 2000
    // of item 3 and 100 of item 2, are the gold and gems that the claim test later finds in the
    // wallet.
    ASSERT_EQ(panel->rewardItems.size(), 2u);
    EXPECT_EQ(panel->rewardItems[0]->ItemId, 3);
    EXPECT_EQ(panel->rewardItems[0]->Number, 2000);
    EXPECT_EQ(panel->rewardItems[1]->ItemId, 2);
    EXPECT_EQ(panel->rewardItems[1]->Number, 100);
    ASSERT_TRUE(panel->rewardRoleItem);
    EXPECT_EQ(panel->rewardRoleItem->ItemId, FirstPurchasePanel::kHeroItemId);
    EXPECT_EQ(panel->rewardRoleItem->CharId, "C004");
    EXPECT_EQ(panel->rewardRoleItem->Level, 1);
    EXPECT_FALSE(panel->rewardRoleItem->setActive);
    // The hero's detail: without one to open, the cell takes the next tap again.
    panel->rewardRoleItem->buttonClick->Press();
    EXPECT_TRUE(panel->rewardRoleItem->buttonClick->Interactable());
}

TEST_F(FirstPurchase, NothingBoughtOffersTheShopAndTheClaimSendsNothing) {
    Open();
    EXPECT_EQ(panel->status, 0);
    EXPECT_TRUE(Shows(panel->btn_Go));
    EXPECT_FALSE(Shows(panel->btn_Buy));
    // The handler is called directly because the button is hidden at status 0. It must send
    // nothing and leave the button enabled.
    panel->OnClickBtnBuy();
    Settle(0.5);
    EXPECT_TRUE(panel->btn_Buy->Interactable());
    EXPECT_FALSE(Popped());
    panel->OnClickBtnClose();
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    // With nothing to claim the dot goes out, but the button itself stays, as the offer is still
    // open.
    EXPECT_FALSE(home->Btn_FirstPurchaseRedDot->ActiveSelf());
    EXPECT_TRUE(home->Btn_FirstPurchase->Owner().ActiveSelf());
}

TEST_F(FirstPurchase, APurchaseMakesTheBonusClaimableOnceThenGrey) {
    // The purchase's own reward pop-up is closed right after this, since the wait for the claim
    // below uses Popped() and would otherwise be met too early.
    Buy(kGemBuy);
    ClosePopUp();
    Open();
    EXPECT_EQ(panel->status, 1);
    EXPECT_TRUE(Shows(panel->btn_Buy));
    EXPECT_FALSE(Shows(panel->btn_Go));
    EXPECT_FALSE(Grey());
    // Closing with the bonus waiting leaves the lobby's dot on.
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/FirstPurchasePanel/btn_Close"));
    EXPECT_TRUE(home->Btn_FirstPurchaseRedDot->ActiveSelf());
    EXPECT_TRUE(home->Btn_FirstPurchase->Owner().ActiveSelf());

    Open();
    const shoptest::Wallet before = Shown();
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/FirstPurchasePanel/Body/btn_Buy"));
    // Both conditions are needed: the service is idle before the request starts too, and the
    // pop-up is what shows that the claim was granted.
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && Popped(); }));
    Settle(0.3);
    EXPECT_EQ(panel->status, 2);
    EXPECT_EQ(FirstRecharge(), 2);
    EXPECT_TRUE(Grey());
    EXPECT_TRUE(Shows(panel->btn_Buy));
    EXPECT_FALSE(panel->btn_Buy->Interactable()) << "claimed: it stays disabled";
    EXPECT_EQ(Shown().gold, before.gold + 2000);
    EXPECT_EQ(Shown().gems, before.gems + 100);
    ClosePopUp();
    panel->OnClickBtnClose();
    EXPECT_FALSE(home->Btn_FirstPurchaseRedDot->ActiveSelf());
    EXPECT_FALSE(home->Btn_FirstPurchase->Owner().ActiveSelf());
    // The first-purchase button is the one button in this column, so hiding it leaves the column
    // empty and the column is hidden too.
    EXPECT_FALSE(home->BtnRightBG->ActiveSelf()) << "the column closes up";
    EXPECT_EQ(FreshLogin(), Shown());
    EXPECT_EQ(FirstRecharge(), 2);
    // Opened again: grey, and a press only enables it again.
    Open();
    EXPECT_EQ(panel->status, 2);
    EXPECT_TRUE(Grey());
    // The claim left the button disabled, so it is enabled by hand to prove that even a press that
    // gets through at status 2 grants nothing more.
    panel->btn_Buy->SetInteractable(true);
    panel->OnClickBtnBuy();
    Settle(0.5);
    EXPECT_TRUE(panel->btn_Buy->Interactable());
    EXPECT_FALSE(Popped());
}

TEST_F(FirstPurchase, ARefusedClaimKeepsItOffered) {
    Buy(kGemBuy);
    ClosePopUp();
    Open();
    // Set after the purchase and just before the tap, so that it meets the claim.
    Refuse("receiveFirstRechargeReward");
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/FirstPurchasePanel/Body/btn_Buy"));
    Settle(0.3);
    ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
    Settle(0.3);
    // The panel's status and the login's firstRecharge must both stay at 1; together with the
    // enabled button and the lowered loading overlay, that lets the player try the claim again.
    EXPECT_EQ(panel->status, 1);
    EXPECT_TRUE(panel->btn_Buy->Interactable());
    EXPECT_FALSE(lobby->LoadingPanel->Owner().ActiveSelf());
    EXPECT_EQ(FirstRecharge(), 1);
}

}  // namespace
