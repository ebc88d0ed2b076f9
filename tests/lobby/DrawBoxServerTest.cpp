// The draw boxes against the in-process local server, tapped by path: every
// way to pay of each box, the edges of keys and gems, the ten draw, refusals
// and a failed ad; after each, a fresh login shows the coins, gems, keys and
// items the screen showed. Also the tutorial bookkeeping a draw leaves.
#include "Draw41Fixture.h"

#include "core/services/AdManager.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_drawbox_data.h"
#include "core/tables/Template/static_gear_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using drawtest::DrawServerTest;
using drawtest::Held;

constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

// A set and not a range, since the accepted values have gaps: 43 or 53 would fail
// ExpectTableItems.
const std::set<int> kQualities = {10, 20, 30, 40, 41, 42, 50, 51, 52, 60, 61, 62};

// Each test seeds first and builds the boxes after, so the cells start from the wallet and store
// data the seed's login fetched. Box ids run from 1 while `boxes` is indexed from 0, hence the
// `box - 1` throughout.
class DrawBoxServer : public DrawServerTest {
protected:
    // The row is dereferenced unchecked, so `box` must be an id the table holds.
    static const Template::static_drawbox_data& Row(int box) { return *Template::static_drawbox_data::GetTable(box); }
    // "x/999" of the box's cell.
    std::string Chance(int box) const { return boxes[std::size_t(box - 1)]->text_chance->Text(); }
    // Takes the number before the slash and lowers it by one: "999/999" gives "998/999". The text
    // must start with a number, or std::stoi throws.
    static std::string ChanceAfter(const std::string& chance) {
        return std::to_string(std::stoi(chance.substr(0, chance.find('/'))) - 1) + "/999";
    }
    // Interactable alone is not enough: a button under a hidden page or parent cannot be tapped,
    // so the whole chain above it must be active too.
    static bool Usable(const eng::Ref<eng::Button>& b) {
        return b && b->Interactable() && b->Owner().ActiveInHierarchy();
    }
    // Every drawn item is a hero or a piece of equipment of the client's tables, with a QualityType value.
    static void ExpectTableItems(const std::vector<eng::Shared<Backpack>>& drawn) {
        // An empty list passes, so a caller checks the count first. An ASSERT in here leaves only
        // this helper, and the calling test runs on with the failure recorded.
        for (const auto& e : drawn) {
            ASSERT_TRUE(e);
            SCOPED_TRACE(e->itemId);
            EXPECT_TRUE(kQualities.count(e->quality));
            if (e->type == 1) {
                EXPECT_NE(TabGet::Get_static_character_attribute_ORDERID(e->itemId), 0);
            } else {
                ASSERT_EQ(e->type, 2);
                // Row 0 is treated as "not in the table"; the assert on it keeps GetTable below
                // from being dereferenced for an unknown item.
                const int row = TabGet::Get_static_gear_data_ORDERID(e->itemId);
                ASSERT_NE(row, 0);
                EXPECT_EQ(Template::static_gear_data::GetTable(row)->Type, e->subtype);
                EXPECT_GE(e->subtype, 2);
            }
        }
    }
};

TEST_F(DrawBoxServer, EveryWayToPayOfEachBoxTakesWhatTheScreenShows) {
    // `start` is what gets seeded and `taken` is the expected loss. Only the gems and keys of
    // `taken` are read: coins must stay as they were, and items are checked against the draw's
    // reply.
    struct Case {
        const char* name;
        int box;
        const char* button;
        Held start;
        int drawn;   // items the draw gives
        Held taken;  // what the screen takes (gems, keys)
    };
    // Prices come from the table, so the exact-price and ten-draw cases still hold when the table
    // changes.
    const int one = Row(3).OneCostNum, ten = Row(3).TenCostNum;
    // The key cases hold different numbers of white and black keys, so a draw charged to the wrong
    // kind shows: from 4 white and 2 black, the black box must leave 4 and 1. The ten draw starts
    // with 5 gems over the price and must end with 5.
    const Case cases[] = {
        {"white box free", 1, "button_Free", {100, 7, 0, 0, {}}, 1, {}},
        {"white box by an ad", 1, "button_Ads", {100, 7, 0, 0, {}}, 1, {}},
        {"white box with its last key", 1, "button_Key", {100, 7, 1, 3, {}}, 1, {0, 0, 1, 0, {}}},
        {"black box by an ad", 2, "button_Ads", {100, 7, 0, 0, {}}, 1, {}},
        {"black box with a key of two", 2, "button_Key", {100, 7, 4, 2, {}}, 1, {0, 0, 0, 1, {}}},
        {"gem box, exactly the price", 3, "button_Gem", {100, one, 0, 0, {}}, 1, {0, one, 0, 0, {}}},
        {"gem box, ten draws", 3, "button_Ten", {100, ten + 5, 0, 0, {}}, 10, {0, ten, 0, 0, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seed rewrites only coins, gems, energy and keys. Items and the draws already used carry
        // over from case to case, so no box has its free draw or its ad draw in two cases, and the
        // chance is compared with its value just before the tap.
        Seed(c.start);
        BuildBoxes();
        const std::string chance = Chance(c.box);
        const Held before = Screen();
        TapAndWait(BoxPath(c.box, c.button));
        const auto drawn = LastDrawn();
        ASSERT_EQ(int(drawn.size()), c.drawn);
        ExpectTableItems(drawn);
        const Held shown = Screen();
        EXPECT_EQ(shown.gold, before.gold);
        EXPECT_EQ(shown.gems, before.gems - c.taken.gems);
        EXPECT_EQ(shown.whiteKeys, before.whiteKeys - c.taken.whiteKeys);
        EXPECT_EQ(shown.blackKeys, before.blackKeys - c.taken.blackKeys);
        for (const auto& e : drawn) {
            // The count is left out, so the match holds whatever number the player ends up owning.
            // The closing colon keeps a quality from matching as the start of a longer one:
            // "7:E201:4:" does not match "7:E201:40:1".
            const std::string owned = fmt::format("{}:{}:{}:", e->id, e->itemId, e->quality);
            // rfind with position 0 can match only at the start of the string, so this is a prefix
            // test.
            EXPECT_TRUE(std::any_of(shown.items.begin(), shown.items.end(),
                                    [&owned](const std::string& i) { return i.rfind(owned, 0) == 0; }))
                << e->itemId << " owned as drawn";
        }
        EXPECT_EQ(Chance(c.box), ChanceAfter(chance)) << "one draw counted, ten or one";
        EXPECT_FALSE(lobby->LoadingPanel->Owner().ActiveSelf());
        // `shown` was copied before this login, so the server's answer is set against what the
        // screen held right after the draw, items included.
        EXPECT_EQ(Fresh(), shown);
        // The std::string wrapping compares the text, not the pointers. Key and gem buttons must
        // stay usable even when the draw spent the last key or gem; after a ten draw it is the
        // single-draw button that is looked at.
        if (std::string(c.button) == "button_Free" || std::string(c.button) == "button_Ads")
            EXPECT_FALSE(eng::UiDriver::IsActive(BoxPath(c.box, c.button))) << "used up for today";
        else
            EXPECT_TRUE(Usable(c.button == std::string("button_Key") ? boxes[std::size_t(c.box - 1)]->button_Key
                                                                     : boxes[std::size_t(c.box - 1)]->button_Gem))
                << "the shop shown again gives the buttons back";
        // The next case builds its own page and cells. Old cells left in `boxes` would keep the
        // first places, and Chance would read them instead of the new ones.
        eng::SceneObject::Destroy(lobby->ShopView.Get());
        boxes.clear();
        eng::Loop::RunFrames(1);
    }
}

TEST_F(DrawBoxServer, NoKeyOrAGemShortSendsNothing) {
    // One gem under the single price and no keys, so both taps below must be turned down.
    Seed({100, Row(3).OneCostNum - 1, 0, 0, {}});
    BuildBoxes();
    const Held before = Fresh();
    TapAndWait(BoxPath(1, "button_Key"));
    Settle(0.3);
    EXPECT_EQ(lobby->LastOtherTip(), MultilingualManager::GetValue(DrawCardItem::kNoKeys));
    EXPECT_TRUE(boxes[0]->button_Key->Interactable());
    // A draw's reply is kept in SupplyData, so null shows that none came. This proves something
    // only while no earlier draw in the same test has filled it.
    EXPECT_EQ(AccountManager::Instance()->SupplyData, nullptr) << "nothing sent";

    // The purchase dialog opens here instead of the chest, so TapAndWait returns early and leaves
    // the dialog up for the checks.
    TapAndWait(BoxPath(3, "button_Gem"));
    EXPECT_TRUE(dialog->Owner().ActiveSelf());
    EXPECT_EQ(dialog->TipType, BuyTipPanel::kShort);
    EXPECT_EQ(dialog->currencyType, 2);
    EXPECT_EQ(dialog->TipValue->Text(), "x1") << "one gem missing";
    EXPECT_EQ(AccountManager::Instance()->SupplyData, nullptr);
    EXPECT_TRUE(boxes[2]->button_Gem->Interactable());
    EXPECT_EQ(Fresh(), before);
    EXPECT_EQ(Screen(), before);
}

TEST_F(DrawBoxServer, ARefusedDrawChangesNothingAndLeavesTheButtonUsable) {
    struct Case {
        const char* name;
        int box;
        const char* button;
        // A pointer to member lets the table name a button before any cell exists; it is applied
        // to the box's cell after the tap.
        eng::Ref<eng::Button> DrawCardItem::*field;
    };
    const Case cases[] = {
        {"free", 1, "button_Free", &DrawCardItem::button_Free}, {"ad", 2, "button_Ads", &DrawCardItem::button_Ads},
        {"key", 1, "button_Key", &DrawCardItem::button_Key},    {"gems", 3, "button_Gem", &DrawCardItem::button_Gem},
        {"ten", 3, "button_Ten", &DrawCardItem::button_Ten},
    };
    // Enough gems and keys for every way to pay, so only the refusal can stop a draw. One seed
    // serves all five cases because none of them may take anything.
    Seed({100, Row(3).TenCostNum, 2, 2, {}});
    BuildBoxes();
    const Held before = Fresh();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string chance = Chance(c.box);
        // Set up again before each tap, and it names the request a draw sends.
        Refuse("purchaseSupplyCrate");
        TapAndWait(BoxPath(c.box, c.button));
        EXPECT_FALSE(ChestShown());
        EXPECT_FALSE(lobby->LoadingPanel->Owner().ActiveSelf());
        EXPECT_TRUE(Usable(boxes[std::size_t(c.box - 1)].Get()->*c.field));
        EXPECT_EQ(Chance(c.box), chance);
        EXPECT_EQ(Screen(), before);
    }
    // One fresh login covers all five refusals: anything the server took in any of them would
    // still be missing here.
    EXPECT_EQ(Fresh(), before);
}

TEST_F(DrawBoxServer, AFailedAdShowsTheTipAndSendsNothing) {
    Seed({100, 7, 0, 0, {}});
    BuildBoxes();
    const Held before = Fresh();
    eng::Settings::Set("ads.outcome", "fail");
    for (int box : {1, 2}) {
        SCOPED_TRACE(box);
        TapAndWait(BoxPath(box, "button_Ads"));
        Settle(0.5);
        // The two boxes ask under different names, so this also shows that the tap got as far as
        // asking for an ad before it failed.
        EXPECT_EQ(AdManager::Instance()->adFrom, box == 1 ? DrawCardItem::kAdWhite : DrawCardItem::kAdBlack);
        EXPECT_EQ(lobby->LastOtherTip(), MultilingualManager::GetValue(DrawCardItem::kNoAd));
        EXPECT_TRUE(boxes[std::size_t(box - 1)]->button_Ads->Interactable());
        EXPECT_EQ(AccountManager::Instance()->SupplyData, nullptr) << "nothing sent";
    }
    EXPECT_EQ(Fresh(), before);
    EXPECT_EQ(Screen(), before);
}

TEST_F(DrawBoxServer, TheCellShowsItsBoxKeysGuaranteesAndShortPricesRed) {
    // Gems for exactly one single draw and one white key: the single price must be white, the ten
    // price red, and only the white box has its key dot.
    Seed({100, Row(3).OneCostNum, 1, 0, {}});
    BuildBoxes();
    const auto& white = *boxes[0];
    const auto& gems = *boxes[2];
    EXPECT_EQ(white.Owner().Name(), "NormalDraw");
    EXPECT_EQ(eng::UiDriver::TextOf(BoxPath(1, "button_Key/KeyValue")), "x1/1");
    EXPECT_EQ(eng::UiDriver::TextOf(BoxPath(2, "button_Key/KeyValue")), "x0/1");
    EXPECT_TRUE(white.obj_RedPointKey->ActiveSelf());
    EXPECT_FALSE(boxes[1]->obj_RedPointKey->ActiveSelf());
    EXPECT_TRUE(white.hasFree() && boxes[1]->hasFree() && gems.hasFree()) << "a held key lights every box";
    EXPECT_EQ(white.text_guaranteed->Text(),
              "Excellent equipment within " + std::to_string(Row(1).GuaranteesTimes) + " draws");
    EXPECT_EQ(gems.text_guaranteed->Text(), "A hero within " + std::to_string(Row(3).GuaranteesTimes) + " draws");
    EXPECT_EQ(gems.text_Equipguaranteed->Text(),
              "Outstanding equipment within " + std::to_string(Row(3).GuaranteesTimes2) + " draws");
    EXPECT_EQ(gems.text_btnOneInfo->Text(), MultilingualManager::GetValue(92));
    EXPECT_EQ(gems.text_btnTenInfo->Text(), MultilingualManager::GetValue(93));
    EXPECT_TRUE(gems.text_Up->Owner().ActiveSelf());
    EXPECT_FALSE(white.text_Up->Owner().ActiveSelf());
    EXPECT_TRUE(gems.CharC->ActiveSelf());
    EXPECT_FALSE(white.CharC->ActiveSelf());
    EXPECT_EQ(eng::UiDriver::LabelOf(BoxPath(3, "button_Gem/Value"))->GetColor(), kWhite) << "exactly the price";
    EXPECT_EQ(eng::UiDriver::LabelOf(BoxPath(3, "button_Ten/Value"))->GetColor(), kRed);
    EXPECT_TRUE(white.button_Free->Owner().ActiveSelf() && white.button_Ads->Owner().ActiveSelf());
    EXPECT_FALSE(gems.button_Free->Owner().ActiveSelf() || gems.button_Ads->Owner().ActiveSelf());

    // A drawn key refreshes every box: the guarantee counts down, the key goes.
    TapAndWait(BoxPath(1, "button_Key"));
    EXPECT_EQ(eng::UiDriver::TextOf(BoxPath(1, "button_Key/KeyValue")), "x0/1");
    EXPECT_FALSE(white.obj_RedPointKey->ActiveSelf());
    // The count comes from the server's own reply, and the label shows what is left of the table's
    // limit: with a limit of 10 and a count of 3 it would read "within 7 draws".
    const int counted = AccountManager::Instance()->SupplyData->body->supplyCrateGuarantee;
    EXPECT_EQ(white.whiteGuarantee, counted);
    EXPECT_EQ(white.text_guaranteed->Text(),
              "Excellent equipment within " + std::to_string(Row(1).GuaranteesTimes - counted) + " draws");

    // The details button opens the pool.
    ASSERT_TRUE(eng::UiDriver::Tap(BoxPath(3, "button_Detailed")));
    Settle(0.5);
    EXPECT_TRUE(lobby->CardPoolShowPanel->ActiveSelf());
    Settle(0.5);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/CardPoolShowPanel/btn_close"));
    EXPECT_FALSE(lobby->CardPoolShowPanel->ActiveSelf());
}

// The draw the shop tutorial asks for (a key) picks the tutorial that follows;
// later draws, while the hero or equipment tutorial is still to do, pick it again.
TEST_F(DrawBoxServer, TheTutorialsDrawBookkeeping) {
    struct Case {
        const char* name;
        bool shopDone, heroDone, equipDone, firstDraw;
        int box, payType;
        std::vector<int> types;  // of the drawn items
        int second;              // SecondDrawType afterwards (0 untouched)
    };
    // Type 1 is a hero and 2 equipment. With the hero tutorial to do, {2, 1, 2} gives 1 although
    // equipment came first; with it done, {1, 2} gives 2; {2, 2} holds no hero, so it gives 2 even
    // while the hero tutorial waits.
    const Case cases[] = {
        {"after the tutorial's draw, untouched", true, false, false, true, 1, 3, {2}, 0},
        {"a later draw: its first item", true, false, false, false, 1, 3, {2}, 2},
        {"mixed gem draw, hero tutorial to do", true, false, false, false, 3, 4, {2, 1, 2}, 1},
        {"mixed gem draw, only equipment to do", true, true, false, false, 3, 4, {1, 2}, 2},
        {"one kind only", true, false, false, false, 3, 4, {2, 2}, 2},
        {"both tutorials done", true, true, true, false, 3, 4, {1, 2}, 0},
    };
    Seed({100, 10000, 5, 5, {}});
    BuildBoxes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::NoviceGuide["guide_shop"] = c.shopDone;
        PlayerData::NoviceGuide["guide_character"] = c.heroDone;
        PlayerData::NoviceGuide["guide_equipment"] = c.equipDone;
        ShopView::isFirstDraw = c.firstDraw;
        // Cleared for each case, so a 0 afterwards means the click left it alone.
        ShopView::SecondDrawType = 0;
        auto reply = std::make_shared<SupplyData>();
        reply->body = std::make_shared<SupplyBody>();
        reply->body->reward = std::make_shared<Reward>();
        reply->body->reward->backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
        for (int type : c.types) {
            auto e = std::make_shared<Backpack>();
            e->type = type;
            e->itemId = type == 1 ? "C001" : "E201";
            reply->body->reward->backpack->push_back(e);
        }
        // The made-up reply must be in place before the click. The check follows before any frame
        // is run, so it sees what the click itself did with these items.
        AccountManager::Instance()->SupplyData = reply;
        boxes[std::size_t(c.box - 1)]->OnClickBtnDraw(c.payType);
        EXPECT_EQ(ShopView::SecondDrawType, c.second);
        Settle(0.3);
        if (ChestShown()) Chest().OnClickBtnClose();
        if (CharShowPanel::Instance) CharShowPanel::Instance->Owner().SetActive(false);
    }
    // Requests the clicks may have started must finish before the state is reset, or a late reply
    // could land in the part below.
    ASSERT_TRUE(RunUntilReal([] { return Idle(); }));

    // The tutorial's own key draw notes its first item and marks itself.
    PlayerData::NoviceGuide["guide_shop"] = 0;
    PlayerData::NoviceGuide["guide_character"] = PlayerData::NoviceGuide["guide_equipment"] = 0;
    ShopView::isFirstDraw = false;
    ShopView::SecondDrawType = 0;
    // Drops the made-up reply, so the items read after the tap can only come from a real draw.
    AccountManager::Instance()->SupplyData = nullptr;
    TapAndWait(BoxPath(2, "button_Key"));
    const auto drawn = LastDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(ShopView::isFirstDraw);
    // The tutorial's own draw goes into GuideDrawType and leaves SecondDrawType at 0; the cases
    // above cover the later draws that set it.
    EXPECT_EQ(ShopView::GuideDrawType, drawn.front()->type);
    EXPECT_EQ(ShopView::SecondDrawType, 0);
}

}  // namespace
