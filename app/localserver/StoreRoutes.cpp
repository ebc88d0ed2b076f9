/*
 * Serves the shop: supply boxes with random draws, coin packs, daily goods, gift bags, gem packs
 * and energy. A purchase handler checks the offer, settles the payment, mostly through
 * Payment::Charge with the offer's name and limits, and then adds the goods to ctx.Grant(), whose
 * record usually becomes the reply's reward. Use counts, guarantee counters and past purchases are
 * kept per player, and StoreState reads them back for "getStoreData". Both sides must therefore
 * build offer names and mark keys in the same way.
 */
#include "app/localserver/StoreRoutes.h"

#include "app/localserver/Payment.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/ServerTables.h"
#include "core/records/StoreRecords.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_gear_data.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kPaidDrawsPerDay = 999;  // the cell shows what is left "/999"
constexpr int32_t kPaidGoldPacksPerDay = 10;
constexpr int32_t kMaxBoxes = 3;

// Limits per day, shared by the purchase and by the reply that shows what is left.
constexpr int32_t kEnergyAds = 3, kEnergyGemBuys = 5;

// How each box draws: the chance of a hero, the qualities (QualityType values)
// of what it gives, and the equipment quality its guarantee brings (boxes 1
// and 2; the gem box guarantees a hero, and equipment of `gearGuaranteed`).
struct DrawRule {
    int32_t heroPercent;
    int32_t heroQuality;
    int32_t gearLow, gearHigh;  // even odds
    int32_t guaranteed;         // boxes 1 and 2: equipment of at least this quality
};
// Box 1, for example, gives a hero of quality 20 on 5 rolls in 100, otherwise equipment of quality
// 10 or 20, and equipment of quality 30 once its guarantee is due.
constexpr DrawRule kRules[kMaxBoxes] = {{5, 20, 10, 20, 30}, {10, 30, 20, 30, 40}, {20, 20, 20, 30, 30}};
constexpr int32_t kGemBox = 3;
constexpr int32_t kGearGuaranteed = 40;

// What the boxes give: the heroes of the hero table and the equipment of
// slots 2 to 6 of the gear table, the ids the client looks up.
struct DrawPool {
    std::vector<std::string> heroes;
    std::vector<std::pair<std::string, int32_t>> gear;  // id, slot
};

// Built at the first draw and kept for the life of the process, so the tables are not read again
// for later draws.
const DrawPool& Pool() {
    static const DrawPool pool = [] {
        DrawPool p;
        auto heroes =
            StaticDataManager::LoadData<int32_t, Template::static_character_attribute>("static_character_attribute");
        if (heroes.ok)
            for (const auto& row : heroes.table) p.heroes.push_back(row.CharacterId);
        auto gear = StaticDataManager::LoadData<int32_t, Template::static_gear_data>("static_gear_data");
        if (gear.ok)
            for (const auto& row : gear.table)
                if (row.Type >= 2 && row.Type <= 6) p.gear.emplace_back(row.WeaponId, row.Type);
        // A sorted list makes a picked index mean the same item whatever order the table rows come
        // in.
        std::sort(p.heroes.begin(), p.heroes.end());
        std::sort(p.gear.begin(), p.gear.end());
        // One empty list replaces both, since DrawOnce picks an index from 0 to n - 1 and cannot
        // work with an empty list.
        if (p.heroes.empty() || p.gear.empty()) {
            eng::Log::Warn("localserver: hero or gear table not read; built-in draw pool");
            p.heroes = {"C001", "C002", "C003"};
            p.gear = {{"E201", 2}, {"E301", 3}, {"E401", 4}, {"E501", 5}, {"E601", 6}};
        }
        return p;
    }();
    return pool;
}

std::string GuaranteeKey(int32_t box) { return "box" + std::to_string(box); }

// Gives one generator per purchase request. The stored counter rises each time, so two requests by
// a player at the same clock value still get different seeds. The clock is split in two because
// seed_seq works on 32-bit values.
std::mt19937 RandomFor(RouteContext& ctx) {
    const int64_t draws = ctx.Mark("store", "draws") + 1;
    ctx.SetMark("store", "draws", draws);
    std::seed_seq seed{uint32_t(ctx.Uid()), uint32_t(ctx.Now()), uint32_t(ctx.Now() >> 32), uint32_t(draws)};
    return std::mt19937(seed);
}

// Taking the smaller size keeps a box number within both kRules and the server's box table.
int32_t BoxCount() { return std::min<int32_t>(kMaxBoxes, int32_t(ServerTables::Get().Boxes().size())); }

// Boxes are numbered from 1, so the caller must have checked `box` against 1 to BoxCount().
const ServerTables::Box& BoxOf(int32_t box) { return ServerTables::Get().Boxes()[std::size_t(box - 1)]; }

Payment::Limits BoxLimits(const ServerTables::Box& b) { return {b.freeTimes, b.adTimes, kPaidDrawsPerDay}; }

// One item of box `box`; the guarantee counters (draws since the guaranteed
// kind last came) decide when the guaranteed item comes instead of chance.
Backpack DrawOnce(RouteContext& ctx, std::mt19937& rng, int32_t box) {
    const ServerTables::Box& table = BoxOf(box);
    const DrawRule& rule = kRules[box - 1];
    const DrawPool& pool = Pool();
    RewardGrant& grant = ctx.Grant();
    const bool gemBox = box == kGemBox;
    // Counts the present draw as well: with a guarantee of 10 and nine draws stored, this gives 10
    // and the guaranteed item comes now.
    const int64_t since = ctx.Mark("guarantee", GuaranteeKey(box)) + 1;
    const int64_t sinceGear = gemBox ? ctx.Mark("guarantee", "gear") + 1 : 0;
    const auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    // One roll settles both the kind and the ordinary equipment quality. In box 1, a 4 is a hero,
    // a 7 is equipment of quality 10 and an 8 is equipment of quality 20.
    const int roll = std::uniform_int_distribution<int>(1, 100)(rng);
    const bool heroDue = gemBox && since >= table.guarantee;
    const bool gearDue = gemBox ? sinceGear >= table.gearGuarantee : since >= table.guarantee;
    // Equipment that is due shuts out a lucky hero roll, but a hero that is due goes before
    // equipment. If both fall due in the gem box, the hero comes now and the equipment count is
    // stored without a restart, so it is still due at the next draw.
    bool hero = heroDue || (!gearDue && roll <= rule.heroPercent);
    int32_t quality = 0;
    Backpack drawn;
    if (hero) {
        // A hero brought by the guarantee has quality 30, above the gem box's usual 20.
        quality = heroDue ? 30 : rule.heroQuality;
        drawn = grant.Hero(pool.heroes[pick(pool.heroes.size())], quality);
    } else {
        quality = gearDue ? (gemBox ? kGearGuaranteed : rule.guaranteed) : (roll % 2 ? rule.gearLow : rule.gearHigh);
        const auto& [id, slot] = pool.gear[pick(pool.gear.size())];
        drawn = grant.Gear(id, slot, quality);
    }
    if (gemBox) {
        // A hero restarts the hero count whether it came by luck or by guarantee. The equipment
        // count restarts only at quality 40, which this box's ordinary 20 and 30 do not reach.
        ctx.SetMark("guarantee", GuaranteeKey(box), hero ? 0 : since);
        ctx.SetMark("guarantee", "gear", !hero && quality >= kGearGuaranteed ? 0 : sinceGear);
    } else {
        // In boxes 1 and 2 a hero does not restart the count; it adds one to it like an ordinary
        // piece of equipment.
        ctx.SetMark("guarantee", GuaranteeKey(box), !hero && quality >= rule.guaranteed ? 0 : since);
    }
    return drawn;
}

// Payment is settled before the first draw, so a refused payment never reaches the guarantee
// counters or the random generator.
nlohmann::json PurchaseSupplyCrate(RouteContext& ctx) {
    const int32_t box = ctx.IntIn("id", 1, BoxCount());
    const int32_t payType = Payment::PayTypeOf(ctx);
    const int32_t supplyType = ctx.IntIn("supplyType", 1, 2);
    const int32_t draws = supplyType == 2 ? 10 : 1;
    if (payType == Payment::Money) throw Refusal(ReplyCode::NotAvailable, "Boxes are not sold for money");
    PlayerProfile& p = ctx.Player();
    if (payType == Payment::Key) {
        // This refers to the profile's own field, so the subtraction below changes the player's
        // keys. For box 3 it would name the black keys, which is why that box is refused before
        // the count is looked at.
        int32_t& keys = box == 1 ? p.whiteKey : p.blackKey;
        if (box == 3) throw Refusal(ReplyCode::NotAvailable, "This box takes no keys");
        if (keys < draws) throw Refusal(ReplyCode::NotEnough, "Not enough keys");
        keys -= draws;
    }
    // Every draw, however paid, counts against the day's draws, as the cell counts them down.
    const std::string offer = "box" + std::to_string(box);
    const ServerTables::Box& rule = BoxOf(box);
    // The ten-draw price covers all ten draws and is not multiplied.
    if (payType == Payment::Gems) {
        Payment::Charge(ctx, offer, payType, BoxLimits(rule), draws > 1 ? rule.tenCost : rule.oneCost, ctx.Day());
    } else {
        if (draws > 1) throw Refusal(ReplyCode::NotAvailable, "Ten draws take gems");
        // Keys were already taken above, so only the remaining pay types go through Charge, at a
        // price of 0.
        if (payType != Payment::Key) Payment::Charge(ctx, offer, payType, BoxLimits(rule), 0, ctx.Day());
        ctx.UseLimited(offer + ":paid", ctx.Day(), kPaidDrawsPerDay);
    }
    std::mt19937 rng = RandomFor(ctx);
    // The reply lists every draw in order, a hero drawn twice twice (the
    // chest shows each draw; its count is the later entry's).
    auto drawn = std::make_shared<std::vector<eng::Shared<Backpack>>>();
    // Each draw moves the generator on and writes the counters that the next one reads, so a
    // guarantee can fall due in the middle of ten draws.
    for (int i = 0; i < draws; ++i) drawn->push_back(std::make_shared<Backpack>(DrawOnce(ctx, rng, box)));
    SupplyBody body;
    body.reward = ctx.Grant().Record();
    // Puts the list of single draws in place of the record's own item list, so it has to follow
    // the call to Record().
    body.reward->backpack = drawn;
    // Read again after the draws, so the reply carries the counters as they now stand.
    body.supplyCrateGuarantee = int32_t(ctx.Mark("guarantee", GuaranteeKey(box)));
    body.supplyBoxGearGuarantee = int32_t(ctx.Mark("guarantee", "gear"));
    return ReplyBuild::Json(body);
}

Store StoreState(RouteContext& ctx) {
    const PlayerProfile& p = ctx.Player();
    Store s;
    s.whiteSheepKey = p.whiteKey;
    s.blackSheepKey = p.blackKey;
    s.whiteSheepGuarantee = int32_t(ctx.Mark("guarantee", GuaranteeKey(1)));
    s.blackSheepGuarantee = int32_t(ctx.Mark("guarantee", GuaranteeKey(2)));
    s.supplyBoxGuarantee = int32_t(ctx.Mark("guarantee", GuaranteeKey(3)));
    s.supplyBoxGearGuarantee = int32_t(ctx.Mark("guarantee", "gear"));
    std::vector<SupplyCrate> crates;
    // No box number is set on an entry, so its position ties it to its box; the coin packs below
    // likewise follow table order.
    for (int32_t box = 1; box <= BoxCount(); ++box) {
        const std::string offer = "box" + std::to_string(box);
        const Payment::Limits l = BoxLimits(BoxOf(box));
        SupplyCrate c;
        c.totallyFree = ctx.UsesLeft(offer + ":free", ctx.Day(), l.free);
        c.watchAds = ctx.UsesLeft(offer + ":ads", ctx.Day(), l.ads);
        c.currencyPay = ctx.UsesLeft(offer + ":paid", ctx.Day(), l.paid);
        crates.push_back(c);
    }
    s.supplyCrate = ReplyBuild::Shared(crates);
    std::vector<GoldPurchase> packs;
    for (const ServerTables::GoldPack& pack : ServerTables::Get().GoldPacks()) {
        const std::string offer = "gold" + std::to_string(pack.id);
        GoldPurchase g;
        g.totallyFree = ctx.UsesLeft(offer + ":free", ctx.Day(), pack.freeTimes);
        g.watchAds = ctx.UsesLeft(offer + ":ads", ctx.Day(), pack.adTimes);
        packs.push_back(g);
    }
    s.goldPurchase = ReplyBuild::Shared(packs);
    std::vector<DailyGoods> goods;
    for (const ServerTables::Goods& g : ServerTables::Get().DailyGoods()) {
        const std::string offer = "goods" + std::to_string(g.productId);
        DailyGoods d;
        d.productId = g.productId;
        d.totallyFree = ctx.UsesLeft(offer + ":free", ctx.Day(), g.freeTimes);
        d.watchAds = ctx.UsesLeft(offer + ":ads", ctx.Day(), g.adTimes);
        d.currencyPay = ctx.UsesLeft(offer + ":paid", ctx.Day(), g.paidTimes);
        goods.push_back(d);
    }
    s.dailyGoods = ReplyBuild::Shared(goods);
    std::vector<int32_t> spree, diamond;
    // The purchase handlers store the id as the mark's value as well as its key, so these values
    // form the list of ids bought.
    for (const auto& [key, value] : ctx.Store().Marks(ctx.Uid(), "spree")) spree.push_back(int32_t(value));
    for (const auto& [key, value] : ctx.Store().Marks(ctx.Uid(), "gemPack")) diamond.push_back(int32_t(value));
    s.spree = ReplyBuild::Values(spree);
    s.diamond = ReplyBuild::Values(diamond);
    return s;
}

}  // namespace

void StoreRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("getStoreData", Access::Player, [](RouteContext& ctx) {
        StoreBody body;
        body.store = std::make_shared<Store>(StoreState(ctx));
        return ReplyBuild::Json(body);
    });

    routes.Add("purchaseSupplyCrate", Access::Player, PurchaseSupplyCrate);

    routes.Add("purchaseGold", Access::Player, [](RouteContext& ctx) {
        const int32_t id = ctx.Int("id");
        const auto& packs = ServerTables::Get().GoldPacks();
        const auto pack = std::find_if(packs.begin(), packs.end(), [id](const auto& p) { return p.id == id; });
        if (pack == packs.end()) throw Refusal(ReplyCode::NotAvailable, "No such coin pack");
        const int32_t payType = Payment::PayTypeOf(ctx);
        // A pack holds some hours of patrol income at the furthest level, as the cell shows it.
        const int32_t perMinute = ServerTables::Get().GoldPerMin(ctx.Player().level);
        // Checked before the charge, so a pack worth 0 coins is never paid for.
        if (perMinute <= 0) throw Refusal(ReplyCode::NotAvailable, "No patrol income for this level");
        Payment::Charge(ctx, "gold" + std::to_string(id), payType,
                        {pack->freeTimes, pack->adTimes, kPaidGoldPacksPerDay}, pack->gemCost, ctx.Day());
        // A pack of 2 hours at 50 coins a minute gives 60 * 2 * 50 = 6000 coins.
        ctx.Grant().Gold(60 * pack->rewardHours * perMinute);
        BuyGoldBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    // The id is the offer's product id. It gives its reward group, as the cell
    // shows it, and costs its price in the item the product names (3 coins, 2 gems).
    routes.Add("purchaseDailyGoods", Access::Player, [](RouteContext& ctx) {
        constexpr int32_t kCoins = 3, kGems = 2;
        const int32_t id = ctx.Int("id");
        const auto& shelf = ServerTables::Get().DailyGoods();
        const auto it = std::find_if(shelf.begin(), shelf.end(), [id](const auto& g) { return g.productId == id; });
        if (it == shelf.end()) throw Refusal(ReplyCode::NotAvailable, "No such offer");
        if (it->costId != kCoins && it->costId != kGems) throw Refusal(ReplyCode::NotAvailable, "Not sold here");
        // An empty offer is turned away here, before any payment is taken.
        if (it->rewards.empty()) throw Refusal(ReplyCode::NotAvailable, "This offer gives nothing");
        const int32_t payType = Payment::PayTypeOf(ctx);
        const bool coins = it->costId == kCoins;
        // For an offer priced in coins, the Gems pay type stands for the paid route: Charge gets
        // the limits with a price of 0, and the coins are taken by the step after it. Other pay
        // types take no coins.
        Payment::Charge(ctx, "goods" + std::to_string(id), payType, {it->freeTimes, it->adTimes, it->paidTimes},
                        coins ? 0 : it->costNum, ctx.Day());
        if (coins && payType == Payment::Gems) PlayerRules::Pay(ctx.Player(), it->costNum, 0);
        for (const ServerTables::BoxReward& row : it->rewards) ctx.Grant().Row(row);
        BuyRandomItemBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    // Each gift bag is sold once.
    routes.Add("purchaseSpree", Access::Player, [](RouteContext& ctx) {
        const int32_t id = ctx.IntIn("id", 1, 1000000);
        const int32_t payType = Payment::PayTypeOf(ctx);
        // The two marks do different jobs: "sprees" holds the one-time claim, and "spree" holds
        // the id that StoreState lists.
        ctx.ClaimOnce("sprees", std::to_string(id));
        ctx.SetMark("spree", std::to_string(id), id);
        // The limits allow no free or ad purchase and one paid purchase, at a price of 300. The
        // fixed 0 stands where other offers pass the current day, so this count does not start
        // afresh with a new day.
        Payment::Charge(ctx, "spree" + std::to_string(id), payType, {0, 0, 1}, 300, 0);
        ctx.Grant().WhiteKey(2).BlackKey(1).Diamond(100);
        BuyGiftBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    // A gem pack gives double on its first purchase.
    routes.Add("purchaseDiamond", Access::Player, [](RouteContext& ctx) {
        const int32_t id = ctx.IntIn("id", 1, 6);
        const int32_t payType = Payment::PayTypeOf(ctx);
        if (payType != Payment::Money) throw Refusal(ReplyCode::NotAvailable, "Gems are bought with money");
        Payment::NoteMoneyPurchase(ctx);
        // Has to be read before the mark is set, or the double amount would never be given. The
        // stored id is 1 to 6, so it cannot be confused with the 0 tested here.
        const bool first = ctx.Mark("gemPack", std::to_string(id)) == 0;
        ctx.SetMark("gemPack", std::to_string(id), id);
        // Pack 3 gives 60 * 3 * 2 = 360 gems the first time and 180 after that.
        ctx.Grant().Diamond(60 * id * (first ? 2 : 1));
        BuyDiamondBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    routes.Add("recoverEnergy", Access::Player, [](RouteContext& ctx) {
        recoverEnergyBody body;
        // Sends the energy and its timer as the profile holds them; the handler itself changes
        // neither.
        body.energy = ctx.Player().energy;
        body.energyTimer = ctx.Player().energyTimer;
        return ReplyBuild::Json(body);
    });

    routes.Add("getPurchaseEnergyData", Access::Player, [](RouteContext& ctx) {
        PurchaseEnergyBody body;
        body.purchaseEnergy = std::make_shared<PurchaseEnergy>();
        // These names are purchaseEnergy's offer "energy" with a suffix, and the limits are the
        // same constants it charges against.
        body.purchaseEnergy->watchAds = ctx.UsesLeft("energy:ads", ctx.Day(), kEnergyAds);
        body.purchaseEnergy->currencyPay = ctx.UsesLeft("energy:paid", ctx.Day(), kEnergyGemBuys);
        return ReplyBuild::Json(body);
    });

    routes.Add("purchaseEnergy", Access::Player, [](RouteContext& ctx) {
        const int32_t payType = Payment::PayTypeOf(ctx);
        if (payType != Payment::Ad && payType != Payment::Gems)
            throw Refusal(ReplyCode::NotAvailable, "Energy is bought with gems or an ad");
        const ServerTables& tables = ServerTables::Get();
        Payment::Charge(ctx, "energy", payType, {0, kEnergyAds, kEnergyGemBuys}, tables.EnergyGemPrice(), ctx.Day());
        // Gems and ads have separate amounts in the tables, so the pay type picks how much energy
        // is added.
        ctx.Grant().Energy(payType == Payment::Gems ? tables.EnergyForGems() : tables.EnergyForAd());
        return ReplyBuild::Empty();
    });
}
