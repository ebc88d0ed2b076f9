// Level-ups, one-click upgrades, resets and merges of heroes and equipment
// against the in-process local server, priced by the client's own cost rows,
// and the starter kit a new account gets.
#include "LocalServerFixture.h"

#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_character_upgrade.h"
#include "core/tables/Template/static_gear_paper.h"
#include "core/tables/Template/static_upgrade_data.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace httptest;

namespace {

// Values of Backpack::type. The material stacks have types 3 (for equipment) and 4 (for heroes).
constexpr int32_t kHero = 1, kGear = 2;

// The price of one step. Both fields at zero also stand for a level that has no row.
struct Cost {
    int32_t gold = 0;
    int32_t amount = 0;
};

// The rows the client's cost texts and demotion panel read: row id = level.
Cost CostRow(bool hero, int32_t level) {
    if (hero) {
        // A function-local static, so the table is loaded on the first call for a hero and kept
        // for later tests; the equipment table below works the same way.
        static const auto rows =
            StaticDataManager::LoadData<int32_t, Template::static_character_upgrade>("static_character_upgrade");
        const auto* row = rows.table.Find(level);
        return row ? Cost{row->Gold, row->Amount} : Cost{};
    }
    static const auto rows = StaticDataManager::LoadData<int32_t, Template::static_gear_paper>("static_gear_paper");
    const auto* row = rows.table.Find(level);
    return row ? Cost{row->Gold, row->Amount} : Cost{};
}

// The cap row is found by slot in Code and by quality in CharacterId. A result of 0 means no such
// row, so tests that build levels from a cap check it first where a zero would mislead them.
int32_t LevelCapOf(int32_t slot, int32_t quality) {
    static const auto rows = StaticDataManager::LoadData<int32_t, Template::static_upgrade_data>("static_upgrade_data");
    for (const auto& row : rows.table)
        if (row.Code == slot && row.CharacterId == quality) return row.LevelCap;
    return 0;
}

// Each test starts logged in. The helpers write items and wallets straight into the store, send
// requests through the client's account, and read the store again, so a test can compare what was
// saved with what the reply said.
class ItemUpgradeTest : public LocalServerClientTest {
protected:
    void SetUp() override {
        LocalServerClientTest::SetUp();
        ASSERT_TRUE(LogIn());
        uid = Account().GetUid();
        // A missing row reads as a zero cost, and price checks could then pass as 0 == 0. Stopping
        // here keeps unreadable tables from looking like correct prices.
        ASSERT_GT(CostRow(false, 1).gold, 0) << "the cost tables are readable";
    }

    // Stores an item of the player (a hero of slot 1 or equipment of slot 2).
    int32_t AddItem(int32_t type, const std::string& itemId, int32_t quality, int32_t lv) {
        Backpack item;
        item.itemId = itemId;
        item.type = type;
        item.subtype = type == kHero ? 1 : 2;
        item.quality = quality;
        item.lv = lv;
        item.amount = 1;
        // Status 1 is a free item; tests store 2 for worn equipment or the hero in use.
        item.status = 1;
        // The store's returned copy replaces the local one, because the id is read from it.
        WithStore([&](PlayerStore& s) { item = s.AddItem(uid, item); });
        return item.id;
    }
    // Coins and the material stack an item of `type` levels up on.
    void SetWallet(int32_t type, int32_t coins, int32_t materials) {
        WithStore([&](PlayerStore& s) {
            auto p = s.LoadProfile(uid);
            p->gold = coins;
            s.SaveProfile(*p);
            Backpack stack = Material(s, type);
            stack.amount = materials;
            s.SaveItem(uid, stack);
        });
    }
    // Heroes use the stack of type 4, subtype 0; equipment uses type 3, subtype 2, the same slot
    // that AddItem gives its equipment.
    Backpack Material(PlayerStore& s, int32_t type) const {
        return type == kHero ? s.Stack(uid, 4, 0) : s.Stack(uid, 3, 2);
    }
    // What the store holds after a request. A level and quality of 0 mean that the item is gone.
    struct Stored {
        int32_t lv = 0;
        int32_t quality = 0;
        int32_t coins = 0;
        int32_t materials = 0;
    };
    // Coins and materials are read even if the item no longer exists, and the type decides which
    // material stack is meant.
    Stored Read(int32_t type, int32_t id) {
        Stored out;
        WithStore([&](PlayerStore& s) {
            if (auto item = s.Item(uid, id)) {
                out.lv = item->lv;
                out.quality = item->quality;
            }
            out.coins = s.LoadProfile(uid)->gold;
            out.materials = Material(s, type).amount;
        });
        return out;
    }
    // The tests use upgradeType 1 for a single level, 2 for as many levels as can be paid, and 3
    // for a reset to level 1.
    bool Upgrade(int32_t id, int32_t upgradeType) {
        return Run([&](auto a, auto f) { Account().ItemUpgrade(id, upgradeType, a, f); });
    }
    // The reply's entry of the item, and of the material stack.
    const Backpack* ReplyEntry(bool ofItem, int32_t id) const {
        // With ofItem true this finds the entry with that id; with false it takes the first entry
        // with another id, which is the material stack as long as the reply lists just the item
        // and its stack. The pointer still belongs to the reply held by the account.
        for (const auto& e : *Account().ItemUpgradeData->body->backpack)
            if ((e->id == id) == ofItem) return e.get();
        return nullptr;
    }

    int64_t uid = 0;
};

}  // namespace

// Each case gives the player exactly the price of the next level, or one unit less, so a success
// must leave zero and a refusal must leave everything as it was.
TEST_F(ItemUpgradeTest, OneLevelCostsTheLevelsRowAndStopsAtTheQualitysCap) {
    struct Case {
        const char* what;
        int32_t type;
        int32_t quality;
        int32_t lv;
        int32_t coinsShort;      // below the row's coins
        int32_t materialsShort;  // below the row's blueprints or bottles
        bool upgrades;
    };
    // Arguments are slot, then quality: equipment of quality 10, heroes of quality 20, and the
    // sub-tier quality 41.
    const int32_t gearCap = LevelCapOf(2, 10), heroCap = LevelCapOf(1, 20), subTierCap = LevelCapOf(2, 41);
    ASSERT_GT(gearCap, 2);
    // The sub-tier case starts at quality 10's cap and must still level up, which proves something
    // only if the cap of 41 is higher.
    ASSERT_GT(subTierCap, gearCap);
    const Case cases[] = {
        {"equipment at level 1", kGear, 10, 1, 0, 0, true},
        {"equipment at a mid level", kGear, 10, gearCap / 2, 0, 0, true},
        {"equipment one below the cap", kGear, 10, gearCap - 1, 0, 0, true},
        {"equipment at the cap", kGear, 10, gearCap, 0, 0, false},
        {"a sub-tier quality past its tier's cap", kGear, 41, gearCap, 0, 0, true},
        {"equipment one coin short", kGear, 10, 3, 1, 0, false},
        {"equipment one blueprint short", kGear, 10, 3, 0, 1, false},
        {"a hero at level 1", kHero, 20, 1, 0, 0, true},
        {"a hero at a mid level", kHero, 20, heroCap / 2, 0, 0, true},
        {"a hero at the cap", kHero, 20, heroCap, 0, 0, false},
        {"a hero one coin short", kHero, 20, 5, 1, 0, false},
        {"a hero one bottle short", kHero, 20, 5, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t id = AddItem(c.type, c.type == kHero ? "C002" : "E203", c.quality, c.lv);
        const Cost cost = CostRow(c.type == kHero, c.lv);
        // This also holds for the cases at the cap: the row there has a price and the wallet
        // covers it, so the refusal can only come from the cap.
        ASSERT_GT(cost.gold, 0);
        // Exactly the row's price (less what the case takes away), plus a spare that must stay.
        const int32_t coins = cost.gold - c.coinsShort, materials = cost.amount - c.materialsShort;
        SetWallet(c.type, coins, materials);
        EXPECT_EQ(Upgrade(id, 1), c.upgrades);
        const Stored after = Read(c.type, id);
        // Checking the wallet as well as the level catches a refusal that has already taken coins
        // or materials.
        if (!c.upgrades) {
            EXPECT_EQ(after.lv, c.lv);
            EXPECT_EQ(after.coins, coins);
            EXPECT_EQ(after.materials, materials);
            continue;
        }
        EXPECT_EQ(after.lv, c.lv + 1);
        EXPECT_EQ(after.coins, 0);
        EXPECT_EQ(after.materials, 0);
        // The reply's gold is a signed change, not a balance: a price of 100 arrives as -100. The
        // stack entry below carries the new total instead.
        EXPECT_EQ(Account().ItemUpgradeData->body->gold, -cost.gold);
        const Backpack* item = ReplyEntry(true, id);
        const Backpack* stack = ReplyEntry(false, id);
        ASSERT_TRUE(item && stack);
        EXPECT_EQ(item->lv, c.lv + 1);
        EXPECT_EQ(item->quality, c.quality);
        EXPECT_EQ(stack->amount, 0) << "the stack's new total";
    }
}

TEST_F(ItemUpgradeTest, OneClickGoesAsFarAsCoinsMaterialsAndTheCapAllow) {
    const int32_t cap = LevelCapOf(2, 10);
    // The upper end is left out: sum(false, 1, 5) adds rows 1, 2, 3 and 4, the price of going from
    // level 1 to level 5.
    const auto sum = [](bool hero, int32_t from, int32_t to) {  // the steps from..to-1
        Cost total;
        for (int32_t lv = from; lv < to; ++lv) {
            total.gold += CostRow(hero, lv).gold;
            total.amount += CostRow(hero, lv).amount;
        }
        return total;
    };
    struct Case {
        const char* what;
        int32_t type;
        int32_t lv;
        int32_t coins;
        int32_t materials;
        int32_t reaches;
    };
    // In the first case the coins are one less than rows 1 to 4, so rows 1 to 3 are paid and the
    // item stops at level 4. In the second, blueprints for rows 6 and 7 lead to level 8. The
    // hero's one extra bottle must be left over.
    const Case cases[] = {
        {"coins for three steps and one coin short of the fourth", kGear, 1, sum(false, 1, 5).gold - 1, 1000, 4},
        {"blueprints for two steps", kGear, 6, 10000000, sum(false, 6, 8).amount, 8},
        {"plenty, stopped by the cap", kGear, cap - 3, 10000000, 1000, cap},
        {"a hero with bottles for five steps", kHero, 1, 10000000, sum(true, 1, 6).amount + 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t id = AddItem(c.type, c.type == kHero ? "C003" : "E204", 10, c.lv);
        SetWallet(c.type, c.coins, c.materials);
        // Running out part of the way still counts as success; only a request that cannot gain a
        // single level is refused, as checked after the loop.
        ASSERT_TRUE(Upgrade(id, 2));
        // Only the levels reached are charged, so what could not pay for a further step stays in
        // the wallet.
        const Cost paid = sum(c.type == kHero, c.lv, c.reaches);
        const Stored after = Read(c.type, id);
        EXPECT_EQ(after.lv, c.reaches);
        EXPECT_EQ(after.coins, c.coins - paid.gold);
        EXPECT_EQ(after.materials, c.materials - paid.amount);
        EXPECT_EQ(Account().ItemUpgradeData->body->gold, -paid.gold);
        ASSERT_TRUE(ReplyEntry(true, id) && ReplyEntry(false, id));
        EXPECT_EQ(ReplyEntry(true, id)->lv, c.reaches);
        EXPECT_EQ(ReplyEntry(false, id)->amount, after.materials);
    }
    // Nothing affordable, and at the cap: refused, nothing changed.
    const int32_t poor = AddItem(kGear, "E204", 10, 1);
    // One coin below the first row, with 50 blueprints in the stack.
    SetWallet(kGear, CostRow(false, 1).gold - 1, 50);
    EXPECT_FALSE(Upgrade(poor, 2));
    EXPECT_EQ(Read(kGear, poor).lv, 1);
    const int32_t capped = AddItem(kGear, "E204", 10, cap);
    // Coins and blueprints are plentiful here, which leaves the cap as the reason for the refusal.
    SetWallet(kGear, 10000000, 1000);
    EXPECT_FALSE(Upgrade(capped, 2));
    EXPECT_EQ(Read(kGear, capped).lv, cap);
    EXPECT_EQ(Read(kGear, capped).coins, 10000000);
}

TEST_F(ItemUpgradeTest, ResetRefundsTheSumOfEveryLevelsRow) {
    struct Case {
        const char* what;
        int32_t type;
        int32_t lv;
    };
    const Case cases[] = {
        {"equipment at level 2", kGear, 2}, {"equipment at level 12", kGear, 12}, {"a hero at level 9", kHero, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t id = AddItem(c.type, c.type == kHero ? "C004" : "E202", 20, c.lv);
        // The wallet starts at 7 coins and 3 materials, so a refund that replaced the balance
        // instead of adding to it would show.
        SetWallet(c.type, 7, 3);
        Cost refund;  // as the demotion panel adds it up, level - 1 down to 1
        // An item at level 12 has paid rows 1 to 11 and gets all of them back; one at level 2 gets
        // back row 1 alone.
        for (int32_t n = c.lv - 1; n >= 1; --n) {
            refund.gold += CostRow(c.type == kHero, n).gold;
            refund.amount += CostRow(c.type == kHero, n).amount;
        }
        ASSERT_TRUE(Upgrade(id, 3));
        const Stored after = Read(c.type, id);
        EXPECT_EQ(after.lv, 1);
        EXPECT_EQ(after.coins, 7 + refund.gold);
        EXPECT_EQ(after.materials, 3 + refund.amount);
        // Positive here, since a reset gives coins back.
        EXPECT_EQ(Account().ItemUpgradeData->body->gold, refund.gold);
        ASSERT_TRUE(ReplyEntry(false, id));
        EXPECT_EQ(ReplyEntry(false, id)->amount, 3 + refund.amount);
    }
    const int32_t fresh = AddItem(kGear, "E202", 20, 1);
    EXPECT_FALSE(Upgrade(fresh, 3)) << "nothing to reset at level 1";
}

// A database of before QualityType holds 1..6: read as 10..60 by the login,
// the caps and the merges.
TEST_F(ItemUpgradeTest, AnOldStoredQualityReadsAsItsQualityType) {
    // Stored with the old values 3 and 1, which must read as 30 and 10.
    const int32_t gear = AddItem(kGear, "E203", 3, 2);
    const int32_t hero = AddItem(kHero, "C005", 1, 1);
    // The login made in SetUp came before these items were added, so its backpack does not hold
    // them.
    ASSERT_TRUE(LogIn());
    std::vector<int32_t> qualities;
    for (const auto& e : *Account().LoginData->body->gameData->backpack)
        if (e->id == gear || e->id == hero) qualities.push_back(e->quality);
    // The comparison depends on order: the equipment was added first and must come first in the
    // backpack.
    EXPECT_EQ(qualities, (std::vector<int32_t>{30, 10}));

    // Its cap is the QualityType's: an old 3 at the cap of 30 stops there.
    const int32_t capped = AddItem(kGear, "E203", 3, LevelCapOf(2, 30));
    SetWallet(kGear, 10000000, 1000);
    EXPECT_FALSE(Upgrade(capped, 1));
    // The refused request must not have spent anything needed here; this item is at level 2, below
    // the cap, and its reply must carry the converted quality.
    ASSERT_TRUE(Upgrade(gear, 1));
    EXPECT_EQ(ReplyEntry(true, gear)->quality, 30);
}

// A chosen merge: the main and as many materials as its quality's formula
// asks, matched by card (10..30) or by slot (40 up, plus mains taking base
// items of their tier), steps the main one rung up the ladder; anything else
// is refused and keeps every item.
TEST_F(ItemUpgradeTest, ChosenMergesFollowTheFormulaAndTheLadder) {
    struct Case {
        const char* what;
        int32_t main;
        std::vector<int32_t> materials;  // qualities
        // True gives the materials the main's own item id; false gives each of them a different id
        // of the same slot.
        bool sameCard;
        int32_t materialStatus;
        int32_t merged;  // 0: refused
    };
    // From 40 up each tier has two plus steps before the next: 40, 41, 42, 50, 51, 52, 60, 61, 62.
    // So 42 becomes 50, and 62 has nowhere to go.
    const Case cases[] = {
        {"10 by card", 10, {10, 10}, true, 1, 20},
        {"30 by card", 30, {30, 30}, true, 1, 40},
        {"40 by slot", 40, {40, 40}, false, 1, 41},
        {"41 takes 40s", 41, {40, 40}, false, 1, 42},
        {"42 takes 40s", 42, {40, 40}, false, 1, 50},
        {"50 by slot", 50, {50, 50}, false, 1, 51},
        {"51 takes 50s", 51, {50, 50}, false, 1, 52},
        {"52 takes 50s", 52, {50, 50}, false, 1, 60},
        {"60 by slot", 60, {60, 60}, false, 1, 61},
        {"61 takes 60s", 61, {60, 60}, false, 1, 62},
        {"52 with three 50s", 52, {50, 50, 50}, false, 1, 0},
        {"62 is the top", 62, {60, 60}, false, 1, 0},
        {"10 of other cards", 10, {10, 10}, false, 1, 0},
        {"plus materials", 42, {42, 42}, false, 1, 0},
        {"another tier", 41, {30, 30}, false, 1, 0},
        {"worn material", 40, {40, 40}, false, 2, 0},
        {"one material short", 40, {40}, false, 1, 0},
        {"one material too many", 40, {40, 40, 40}, false, 1, 0},
    };
    int card = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++card;
        // Cycles through E201 to E204; the first case has card = 1 and so uses E202.
        const std::string gear = "E20" + std::to_string(card % 4 + 1);
        // The main comes first in ids and has level 3 while materials have level 1, so the later
        // check can tell that its level was kept.
        std::vector<int32_t> ids{AddItem(kGear, gear, c.main, 3)};
        for (int32_t q : c.materials) {
            // ids.size() is 1 for the first material, 2 for the second and 3 for the third, so the
            // offset never comes round to the main's card. With card = 1 the main is E202 and the
            // materials are E203, E204 and E201.
            const int32_t id = AddItem(kGear, c.sameCard ? gear : "E20" + std::to_string((card + int(ids.size())) % 4 + 1), q, 1);
            WithStore([&](PlayerStore& s) {
                Backpack item = *s.Item(uid, id);
                item.status = c.materialStatus;
                s.SaveItem(uid, item);
            });
            ids.push_back(id);
        }
        // Builds the text the request takes, such as "[12,13,14]", with the main's id first.
        std::string list = "[";
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (i) list += ',';
            list += std::to_string(ids[i]);
        }
        list += "]";
        // Mode 1 merges the chosen items; the one-key test uses 2 for heroes and 3 for equipment,
        // without a list.
        const bool merged = Run([&](auto a, auto f) { Account().Complex(1, list, a, f); });
        EXPECT_EQ(merged, c.merged != 0);
        int32_t left = 0;
        WithStore([&](PlayerStore& s) {
            for (int32_t id : ids) left += s.Item(uid, id) ? 1 : 0;
        });
        EXPECT_EQ(left, merged ? 1 : int32_t(ids.size())) << "a refused merge keeps every item";
        EXPECT_EQ(Read(kGear, ids[0]).quality, merged ? c.merged : c.main);
        EXPECT_EQ(Read(kGear, ids[0]).lv, 3) << "the main keeps its level";
        if (merged) {
            const auto& consumed = *Account().ComplexData->body->complex->consumeItem;
            // The consumed ids come back in the order they were sent, without the main.
            EXPECT_EQ(consumed, std::vector<int32_t>(ids.begin() + 1, ids.end()));
        }
    }
}

// The one-key merges do what the client's one-key button offers: equipment
// mains of 10, 20, 30, 42 and 52 (never 40, 41, 50, 51, 60, 61), hero mains
// of 10, 20, 30 only; a worn main merges, a worn item or the hero in use is
// never consumed.
TEST_F(ItemUpgradeTest, OneKeyMergesWhatTheButtonOffersAndKeepsWhatIsInUse) {
    // Only the test's items take part.
    WithStore([&](PlayerStore& s) {
        for (const Backpack& item : s.Items(uid))
            if (item.type == kHero || item.type == kGear) s.RemoveItem(uid, item.id);
    });
    const int32_t wornMain = AddItem(kGear, "E201", 10, 1);
    const int32_t m1 = AddItem(kGear, "E201", 10, 1), m2 = AddItem(kGear, "E201", 10, 1);
    // Two worn 20s and one free: no main has two free materials.
    const int32_t twenties[] = {AddItem(kGear, "E202", 20, 1), AddItem(kGear, "E202", 20, 1),
                                AddItem(kGear, "E202", 20, 1)};
    // Three 40s of one slot but mixed cards. The 42 below needs two of them, so exactly one must
    // remain; had a 40 served as a main, these three could have merged among themselves.
    const int32_t forty[] = {AddItem(kGear, "E203", 40, 1), AddItem(kGear, "E204", 40, 1),
                             AddItem(kGear, "E203", 40, 1)};
    const int32_t plus42 = AddItem(kGear, "E204", 42, 1);
    WithStore([&](PlayerStore& s) {
        // Status 2 marks these as worn. The 10 can still be a main, while the two 20s are lost as
        // materials, leaving one free 20.
        for (int32_t id : {wornMain, twenties[0], twenties[1]}) {
            Backpack item = *s.Item(uid, id);
            item.status = 2;
            s.SaveItem(uid, item);
        }
    });
    const auto present = [&](std::initializer_list<int32_t> ids) {
        int32_t n = 0;
        WithStore([&](PlayerStore& s) {
            for (int32_t id : ids) n += s.Item(uid, id) ? 1 : 0;
        });
        return n;
    };
    ASSERT_TRUE(Run([&](auto a, auto f) { Account().Complex(3, std::nullopt, a, f); }));
    // The merged item is an E201, so it cannot make up the missing material for the E202s: at
    // quality 20 materials are matched by card.
    EXPECT_EQ(Read(kGear, wornMain).quality, 20) << "a worn main merges";
    EXPECT_EQ(present({m1, m2}), 0);
    EXPECT_EQ(present({twenties[0], twenties[1], twenties[2]}), 3) << "worn equipment is never consumed";
    for (int32_t id : twenties) EXPECT_EQ(Read(kGear, id).quality, 20);
    EXPECT_EQ(Read(kGear, plus42).quality, 50) << "a 42 main takes two 40s of its slot";
    EXPECT_EQ(present({forty[0], forty[1], forty[2]}), 1) << "40s are never mains, two went into the 42";

    // Heroes: a 42 hero main is never offered; three 10s of a hero merge,
    // the hero in use is kept.
    const int32_t inUse = AddItem(kHero, "C001", 10, 1);
    const int32_t h1 = AddItem(kHero, "C001", 10, 1), h2 = AddItem(kHero, "C001", 10, 1);
    // Together with the two free 40s added next, this is the set that would merge if it were
    // equipment. Staying at 42 therefore shows the rule for heroes and not a lack of materials.
    const int32_t hero42 = AddItem(kHero, "C002", 42, 1);
    AddItem(kHero, "C003", 40, 1);
    AddItem(kHero, "C004", 40, 1);
    WithStore([&](PlayerStore& s) {
        Backpack item = *s.Item(uid, inUse);
        item.status = 2;
        s.SaveItem(uid, item);
    });
    ASSERT_TRUE(Run([&](auto a, auto f) { Account().Complex(2, std::nullopt, a, f); }));
    EXPECT_EQ(Read(kHero, inUse).quality, 20) << "the hero in use is the main, never a material";
    EXPECT_EQ(Read(kHero, hero42).quality, 42);
    int32_t heroesLeft = 0;
    WithStore([&](PlayerStore& s) { heroesLeft = int32_t(s.Item(uid, h1).has_value() + s.Item(uid, h2).has_value()); });
    EXPECT_EQ(heroesLeft, 0);

    // Nothing left to merge: refused, nothing changes.
    EXPECT_FALSE(Run([&](auto a, auto f) { Account().Complex(2, std::nullopt, a, f); }));
}

TEST_F(ItemUpgradeTest, TheStarterKitLetsEveryPathOfTheHeroAndEquipmentScreensRun) {
    // Refers to the backpack of the login made in SetUp, before any request of this test has
    // changed the account.
    const auto& backpack = *Account().LoginData->body->gameData->backpack;
    int heroes = 0, heroesInUse = 0, wornNecklaces = 0, baggedNecklaces = 0;
    for (const auto& e : backpack) {
        if (e->type == kHero || e->type == kGear) {
            // LevelCapOf returns 0 for an unknown slot and quality, and a cap of 1 would leave no
            // level to gain.
            EXPECT_GT(LevelCapOf(e->subtype, e->quality), 1) << e->itemId << " has a quality the tables know";
        }
        if (e->type == kHero) {
            ++heroes;
            heroesInUse += e->status == 2;
        }
        // The conditional picks which of the two counters is incremented.
        if (e->type == kGear && e->subtype == 2) (e->status == 2 ? wornNecklaces : baggedNecklaces)++;
    }
    EXPECT_EQ(heroes, 2);
    EXPECT_EQ(heroesInUse, 1);
    EXPECT_EQ(wornNecklaces, 1);
    EXPECT_GE(baggedNecklaces, 1);

    // What the login brings: a few levels of each, and coins for more than one level.
    int32_t necklaceBlueprints = 0, bottles = 0;
    for (const auto& e : backpack) {
        // The blueprint stack has the same subtype as the equipment slot it serves, here 2 for
        // necklaces.
        if (e->type == 3 && e->subtype == 2) necklaceBlueprints = e->amount;
        if (e->type == 4) bottles = e->amount;
    }
    const Cost gearStep = CostRow(false, 1), heroStep = CostRow(true, 1);
    EXPECT_GE(necklaceBlueprints, 2 * gearStep.amount);
    EXPECT_GE(bottles, 2 * heroStep.amount);
    // Covers three steps: the necklace from level 1 to 2, a hero from 1 to 2, and the necklace
    // from 2 to 3.
    EXPECT_GE(Account().LoginData->body->wallet->curGold, gearStep.gold + heroStep.gold + CostRow(false, 2).gold);

    // Every path runs on it: wear the bagged necklace, switch heroes, level both, one-click, reset.
    int32_t worn = 0, bagged = 0, hero = 0, otherHero = 0;
    for (const auto& e : backpack) {
        // The names describe the state at login and are not updated: after the next two requests,
        // bagged is the necklace being worn and hero is the one not in use. With several bagged
        // necklaces the last one is taken.
        if (e->type == kGear && e->subtype == 2) (e->status == 2 ? worn : bagged) = e->id;
        if (e->type == kHero) (e->status == 2 ? hero : otherHero) = e->id;
    }
    EXPECT_TRUE(Run([&](auto a, auto f) { Account().UpdateGearStatus(bagged, 2, a, f); }));
    EXPECT_TRUE(Run([&](auto a, auto f) { Account().ChangeCharacter(otherHero, a, f); }));
    // The single level-ups of hero and worn must come before their resets at the end, because a
    // reset at level 1 is refused.
    EXPECT_TRUE(Upgrade(hero, 1));
    EXPECT_TRUE(Upgrade(worn, 1));
    EXPECT_TRUE(Upgrade(bagged, 2));
    // One click must reach at least level 3, so a starter kit that pays for only the first level
    // would fail here.
    EXPECT_GE(Read(kGear, bagged).lv, 3);
    EXPECT_TRUE(Upgrade(worn, 3));
    EXPECT_TRUE(Upgrade(hero, 3));
}
