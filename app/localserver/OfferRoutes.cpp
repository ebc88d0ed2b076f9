/*
 * Keeps the state of the paid offers in per-player marks and turns those marks, with the packed
 * tables, into the states the client shows. Purchases go through Deliver, which checks the goods,
 * updates the marks and limits, grants the reward and notes the money purchase; free claims and ad
 * claims have their own routes. Daily, weekly and monthly resets need no cleanup, because the day
 * or period is part of a mark's key or is passed along with the use counter. The state builders
 * read the marks afresh, so a handler must build its reply after making its changes.
 */
#include "app/localserver/OfferRoutes.h"

#include "app/localserver/Payment.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/ServerTables.h"
#include "core/records/OfferRecords.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_fund_level.h"
#include "core/tables/Template/static_monthcard_data.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_product_id.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Running time that one purchase adds to a month card.
constexpr int64_t kCardMs = 30 * PlayerRules::kDayMs;
constexpr int64_t kPopupMs = 2 * 3600 * 1000;
constexpr int32_t kRechargeSteps = 7;
constexpr int32_t kGiftBagType = 2;            // static_product_data ProductType of the shop's gift bags
constexpr int32_t kFirstRechargeReward = 511;  // the first-purchase bonus, as the client's panel shows it
constexpr int32_t kDealTrackRow = 4;           // static_mission_reward: the purchase-day track

// ---- growth fund: each fund level is reached at its player level.
bool TierOwned(RouteContext& ctx, int32_t tier) {
    // Tier 1 is the free one and needs no mark; the others count as owned once Deliver has claimed
    // their "fund" mark.
    return tier == 1 || ctx.Mark("fund", "tier" + std::to_string(tier)) != 0;
}

// Gives one number per fund level: 0 not reached, 1 claimable, 2 claimed. With levels 5, 10 and
// 15, a player at level 10 who has claimed the first gets 2, 1, 0.
eng::List<int32_t> TierStates(RouteContext& ctx, int32_t tier) {
    if (!TierOwned(ctx, tier)) return nullptr;  // a tier not bought is absent
    const int32_t playerLevel = ctx.Player().lv;
    const std::vector<int32_t>& levels = ServerTables::Get().FundLevels();
    std::vector<int32_t> states;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The key is tier and 1-based level, such as "2:1" for the first level of tier 2.
        // receiveGrowthFundAward writes the same key, so both must change together.
        const bool taken = ctx.Mark("fundClaim", std::to_string(tier) + ":" + std::to_string(i + 1)) != 0;
        states.push_back(taken ? 2 : playerLevel >= levels[i] ? 1 : 0);
    }
    return ReplyBuild::Values(states);
}

// The paid offers' rows the client shows: deals by tab, the cards, the fund
// cells' rewards. Read once from the packed tables.
struct OfferTables {
    struct Deal {
        int32_t productId = 0;
        int32_t subtype = 0;
        Payment::Limits limits;
        int32_t reward = 0;
        int32_t goodsId = 0;  // its order's id among the deals (0: not sold for money)
    };
    std::vector<Deal> deals;                     // table order
    // Indexes rather than pointers, since deals may reallocate while the constructor is still
    // filling it.
    std::map<int32_t, std::vector<int32_t>> tabs;  // subtype -> indexes into deals
    struct Card {
        int32_t purchaseDiamond = 0;
        int32_t dailyDiamond = 0;
    };
    std::map<int32_t, Card> cards;  // card type -> row
    std::map<int32_t, std::array<int32_t, 3>> fundRewards;  // fund level (1-based) -> reward ids of tiers 1..3

    // Built on the first call and constant from then on, so worker threads can share it without a
    // lock. A table that could not be read then stays missing until the process restarts.
    static const OfferTables& Get() {
        static const OfferTables tables;
        return tables;
    }

    const Deal* DealByProduct(int32_t productId) const {
        for (const Deal& d : deals)
            if (d.productId == productId) return &d;
        return nullptr;
    }
    // Looks up by the order's id, which is a different number from the ProductId that
    // DealByProduct takes. Deals with goodsId 0 are skipped, so an order for id 0 can't match one
    // of them.
    const Deal* DealByGoods(int32_t goodsId) const {
        for (const Deal& d : deals)
            if (d.goodsId != 0 && d.goodsId == goodsId) return &d;
        return nullptr;
    }

private:
    OfferTables() {
        const auto& products = ServerTables::Get().Products();
        auto ids = StaticDataManager::LoadData<int32_t, Template::static_product_id>("static_product_id");
        if (products.empty()) eng::Log::Warn("localserver: product table not read; no deals");
        for (const auto& row : products) {
            if (row.ProductType != OfferRoutes::kDealProductType) continue;
            // PurchaseId links a product to its row in the id table; without that table the deals
            // still load, but none can be ordered.
            const auto* id = ids.ok ? ids.table.Find(row.PurchaseId) : nullptr;
            Deal d;
            d.productId = row.ProductId;
            d.subtype = row.ProductSubtype;
            // Negative limits in the table count as 0, meaning no uses of that kind.
            d.limits = {std::max(0, row.FreeTimes), std::max(0, row.FreeAdsTimes), std::max(0, row.Limit)};
            d.reward = row.Reward;
            // A deal can be ordered only if its id row has the deal type and at least one paid
            // purchase is allowed; otherwise it keeps 0 and DealByGoods passes it over.
            d.goodsId = id && id->Type == OfferRoutes::Deal && d.limits.paid > 0 ? id->Id : 0;
            // Taken before the push_back below, so the current size is the index this deal is
            // about to get.
            tabs[d.subtype].push_back(int32_t(deals.size()));
            deals.push_back(d);
        }
        auto cardRows = StaticDataManager::LoadData<int32_t, Template::static_monthcard_data>("static_monthcard_data");
        for (const auto& row : cardRows.table) cards[row.OrderId] = {row.PurchaseDiamond, row.DailyDiamond};
        if (cards.empty()) {
            eng::Log::Warn("localserver: month card table not read; built-in cards");
            // Each pair is the gems paid at purchase, then the gems paid per day.
            cards = {{1, {300, 50}}, {2, {600, 100}}};
        }
        auto fund = StaticDataManager::LoadData<int32_t, Template::static_fund_level>("static_fund_level");
        int32_t n = 0;
        // Levels are numbered by table order from 1, matching the level numbers in the "fundClaim"
        // keys.
        for (const auto& row : fund.table) fundRewards[++n] = {row.Reward1, row.Reward2, row.Reward3};
    }
};

// ---- month cards: 1 the small card, 2 the premium card.
int64_t CardEnd(RouteContext& ctx, int32_t card) { return ctx.Mark("card", "end" + std::to_string(card)); }
// Card 2 on day 20000 gives "2@20000". The next day makes a new key, which is how the daily gems
// become claimable again.
std::string CardDayKey(RouteContext& ctx, int32_t card) {
    return std::to_string(card) + "@" + std::to_string(ctx.Day());
}

// Rounds up, so a card with 1 ms left still shows 1 day, exactly one day shows 1, and one day plus
// 1 ms shows 2.
int32_t DaysLeft(RouteContext& ctx, int64_t end) {
    if (end <= ctx.Now()) return 0;
    return int32_t((end - ctx.Now() + PlayerRules::kDayMs - 1) / PlayerRules::kDayMs);
}

// Pays the day's gems of a running card. All refusals about the card itself come before the claim,
// so a request for a missing or expired card doesn't use up the day.
nlohmann::json ReceiveMonthCardAward(RouteContext& ctx) {
    const int32_t card = ctx.IntIn("cardType", 1, 2);
    const int32_t awardType = ctx.IntIn("awardType", 1, 2);
    // A card is bought through an order, whose delivery pays its gems; nothing is bought here.
    if (awardType == 1) throw Refusal(ReplyCode::NotAvailable, "Buy the card through an order");
    if (CardEnd(ctx, card) <= ctx.Now()) throw Refusal(ReplyCode::NotAvailable, "No such card");
    const auto& cards = OfferTables::Get().cards;
    const auto row = cards.find(card);
    if (row == cards.end()) throw Refusal(ReplyCode::NotAvailable, "No such card");
    // Allows one claim per card and day, under the key from which CardState reports the daily
    // award as taken.
    ctx.ClaimOnce("cardDay", CardDayKey(ctx, card));
    ctx.Grant().Diamond(row->second.dailyDiamond);
    MonthCardRewardBody body;
    body.reward = ctx.Grant().Record();
    // Built after the claim, so the reply already shows today's award as received.
    body.monthCard = OfferRoutes::CardState(ctx);
    return ReplyBuild::Json(body);
}

// ---- daily deals: each tab's packs in table order; periods by tab.
int64_t DealPeriod(int32_t subtype, int64_t now) {
    // Returns a number that changes when the tab's limits start over. Tab 1 goes by day and tab 2
    // by week; other tabs fall through to the month.
    if (subtype == 1) return PlayerRules::DayOf(now);
    if (subtype == 2) return PlayerRules::WeekOf(now);
    // Calendar months.
    const time_t t = time_t(now / 1000);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // Numbers the UTC months without a gap at New Year: December 2023 is 123 * 12 + 11 = 1487 and
    // January 2024 is 124 * 12 + 0 = 1488.
    return int64_t(utc.tm_year) * 12 + utc.tm_mon;
}

// Root of the deal's counter names. DealList adds ":free", ":ads" or ":paid" to read what is left,
// and Deliver uses up the ":paid" one, so a changed name would reset the players' counts.
std::string DealName(const OfferTables::Deal& d) { return "deal" + std::to_string(d.productId); }

// One body serves the three tabs, whose package types share these field names. The numbers are the
// uses still left in the current period, in table order; a tab without deals gives an empty list.
template <class Package>
eng::List<eng::Shared<Package>> DealList(RouteContext& ctx, int32_t subtype) {
    const OfferTables& tables = OfferTables::Get();
    std::vector<Package> list;
    const auto tab = tables.tabs.find(subtype);
    if (tab != tables.tabs.end())
        for (int32_t i : tab->second) {
            const OfferTables::Deal& d = tables.deals[std::size_t(i)];
            const int64_t period = DealPeriod(d.subtype, ctx.Now());
            Package p;
            p.totallyFree = ctx.UsesLeft(DealName(d) + ":free", period, d.limits.free);
            p.watchAds = ctx.UsesLeft(DealName(d) + ":ads", period, d.limits.ads);
            p.currencyPay = ctx.UsesLeft(DealName(d) + ":paid", period, d.limits.paid);
            list.push_back(p);
        }
    return ReplyBuild::Shared(list);
}

void GrantDeal(RouteContext& ctx, const OfferTables::Deal& d) {
    // Group reports whether the reward id gave anything; a deal without a reward is refused rather
    // than answered with an empty one.
    if (!ctx.Grant().Group(d.reward)) throw Refusal(ReplyCode::NotAvailable, "Deal has no reward");
}

// ---- pop-up packs: 1 energy, 2 hero, 3 equipment; an offer runs two hours once
// started, and a pack started (or bought) on a day is not on offer again that day.
std::string PopupKey(int32_t pack) { return "pack" + std::to_string(pack); }
// The "popup" mark holds the offer's end time, so it lapses by itself when the clock passes it,
// and setting it to 0 ends the offer early.
bool PopupRunning(RouteContext& ctx, int32_t pack) { return ctx.Mark("popup", PopupKey(pack)) > ctx.Now(); }
std::string PopupDayKey(RouteContext& ctx, int32_t pack) { return PopupKey(pack) + "@" + std::to_string(ctx.Day()); }
// Says that the pack was started or bought today, not that its offer is over: right after a start
// both this and PopupRunning are true.
bool PopupDone(RouteContext& ctx, int32_t pack) { return ctx.Mark("popupDay", PopupDayKey(ctx, pack)) != 0; }

constexpr int32_t kGearPack = 3;

struct PopupRow {
    int32_t pack = 0, index = 0, reward = 0;
};

// The product rows of the pop-up packs (ProductType 4), in table order.
const std::vector<PopupRow>& PopupRows() {
    // Filled once, on first use, and read-only afterwards; the warning therefore appears at most
    // once.
    static const std::vector<PopupRow> rows = [] {
        std::vector<PopupRow> out;
        const auto& products = ServerTables::Get().Products();
        if (products.empty()) eng::Log::Warn("localserver: product table not read; no pop-up pack rewards");
        for (const auto& row : products)
            if (row.ProductType == 4) out.push_back({row.ProductSubtype, row.Index, row.Reward});
        return out;
    }();
    return rows;
}

// The reward group of a pack as the client picks its row: the pack's only
// row, or for the gear pack the first whose Index x 10 + 10 is above the
// highest playable level; 0 when none.
int32_t PopupReward(int32_t pack, int32_t level) {
    std::vector<PopupRow> rows;
    for (const PopupRow& row : PopupRows())
        if (row.pack == pack) rows.push_back(row);
    // A single row applies at every level, even for the gear pack.
    if (rows.size() == 1) return rows.front().reward;
    // With indexes 0, 1 and 2 the bounds are 10, 20 and 30: level 9 picks index 0, level 10
    // already picks index 1, and level 30 finds no row and gets 0. The rows must be in ascending
    // Index order for the first match to be the right one.
    if (rows.size() > 1 && pack == kGearPack)
        for (const PopupRow& row : rows)
            if (row.index * 10 + 10 > level) return row.reward;
    return 0;
}

}  // namespace

// Tiers 2 and 3 stay null until bought, which sets them apart from a bought tier with nothing
// reached, a list of zeros.
eng::Shared<GrowthFund> OfferRoutes::FundState(RouteContext& ctx) {
    auto fund = std::make_shared<GrowthFund>();
    fund->firstAward = TierStates(ctx, 1);
    fund->secondAward = TierStates(ctx, 2);
    fund->thirdAward = TierStates(ctx, 3);
    return fund;
}

// Active flag, end time and days left all derive from the one stored end, so they can't disagree
// about whether a card runs. The daily flag is 1 once today's gems are taken.
eng::Shared<MonthCard> OfferRoutes::CardState(RouteContext& ctx) {
    auto card = std::make_shared<MonthCard>();
    card->litterEndTime = CardEnd(ctx, 1);
    card->monthCardLitter = card->litterEndTime > ctx.Now() ? 1 : 0;
    card->litterDaysLeft = DaysLeft(ctx, card->litterEndTime);
    card->litterDailyAward = ctx.Mark("cardDay", CardDayKey(ctx, 1)) != 0 ? 1 : 0;
    card->proEndTime = CardEnd(ctx, 2);
    card->monthCardPro = card->proEndTime > ctx.Now() ? 1 : 0;
    card->proDaysLeft = DaysLeft(ctx, card->proEndTime);
    card->proDailyAward = ctx.Mark("cardDay", CardDayKey(ctx, 2)) != 0 ? 1 : 0;
    return card;
}

PlayerRules::EnergyRule OfferRoutes::EnergyRule(RouteContext& ctx) {
    // Card 2, the premium card, decides the cap; the refill period is the same with or without it.
    return {PlayerRules::EnergyCap(CardEnd(ctx, 2) > ctx.Now()), ServerTables::Get().EnergyPeriodMs()};
}

eng::Shared<DiscountsGiftPackage> OfferRoutes::DealState(RouteContext& ctx) {
    auto deals = std::make_shared<DiscountsGiftPackage>();
    deals->dailyGiftPackage = DealList<DailyGiftPackage>(ctx, 1);
    deals->weeklyGiftPackage = DealList<WeeklyGiftPackage>(ctx, 2);
    deals->monthlyGiftPackage = DealList<MonthlyGiftPackage>(ctx, 3);
    deals->totalRechargeDay = std::make_shared<TotalRechargeDay>();
    const int32_t days = OfferRoutes::DealDays(ctx);
    deals->totalRechargeDay->active = days;
    const auto& track = ServerTables::Get().ActiveTrack(kDealTrackRow);
    std::vector<int32_t> steps;
    for (int32_t step = 1; step <= kRechargeSteps; ++step) {
        const bool taken = ctx.Mark("activeBox", "rechargeDays#" + std::to_string(step)) != 0;
        // The size check must come first: a track with fewer than seven points leaves the
        // remaining steps at 0 instead of reading past its end.
        const bool reached = std::size_t(step) <= track.points.size() && days >= track.points[std::size_t(step - 1)];
        // Same coding as the fund levels, and a taken step stays 2 whatever the day count says.
        steps.push_back(taken ? 2 : reached ? 1 : 0);
    }
    deals->totalRechargeDay->activeReward = ReplyBuild::Values(steps);
    return deals;
}

// Deliver writes one "dealDay" mark per day, so three deals bought on one day count as one day.
int32_t OfferRoutes::DealDays(RouteContext& ctx) { return int32_t(ctx.Store().Marks(ctx.Uid(), "dealDay").size()); }

eng::Shared<PopupGiftPack> OfferRoutes::PopupState(RouteContext& ctx) {
    auto packs = std::make_shared<PopupGiftPack>();
    // Running: on offer till its end; not started today: on offer, no end yet.
    const auto fill = [&](int32_t pack, int32_t& id, int32_t& available, int64_t& limit) {
        id = pack;
        const bool running = PopupRunning(ctx, pack);
        // Running gives 1 with an end time, not started today gives 1 with limit 0, and started or
        // bought today but no longer running gives 0 with limit 0.
        available = running || !PopupDone(ctx, pack) ? 1 : 0;
        limit = running ? ctx.Mark("popup", PopupKey(pack)) : 0;
    };
    fill(1, packs->energyGiftPackId, packs->energyGiftPack, packs->energyLimitTime);
    fill(2, packs->characterGiftPackId, packs->characterGiftPack, packs->characterLimitTime);
    fill(3, packs->gearGiftPackId, packs->gearGiftPack, packs->gearLimitTime);
    return packs;
}

// Each case either completes the purchase and returns, or breaks out to the shared refusal at the
// end when the goods don't exist. A new case must return after granting, or a delivered purchase
// would be refused.
void OfferRoutes::Deliver(RouteContext& ctx, int32_t goods, int32_t goodsId) {
    RewardGrant& grant = ctx.Grant();
    switch (goods) {
        case GemPack: {
            // goodsId is the pack's ProductId; its first purchase gives twice the gems.
            const int32_t gems = ServerTables::Get().GemPackDiamonds(goodsId);
            if (gems <= 0) break;
            // Must be read before the mark is set on the next line, or no purchase would count as
            // the first. A pack of 60 gems gives 120 the first time and 60 after that.
            const bool first = ctx.Mark("gemPack", std::to_string(goodsId)) == 0;
            ctx.SetMark("gemPack", std::to_string(goodsId), goodsId);
            grant.Diamond(gems);
            if (first) grant.Diamond(gems);
            Payment::NoteMoneyPurchase(ctx);
            return;
        }
        case MonthCardGoods: {
            if (goodsId < 1 || goodsId > 2) break;
            const auto& cards = OfferTables::Get().cards;
            const auto row = cards.find(goodsId);
            if (row == cards.end()) break;
            const std::string key = "end" + std::to_string(goodsId);
            // Counts from the later of now and the current end, so renewing early loses nothing:
            // 10 days left become 40, while a lapsed card gets 30 days from now.
            ctx.SetMark("card", key, std::max(ctx.Now(), ctx.Mark("card", key)) + kCardMs);
            // Reopens today's daily award, so it can be taken on the day of purchase, also when a
            // running card is renewed after the day's claim.
            ctx.SetMark("cardDay", CardDayKey(ctx, goodsId), 0);
            grant.Diamond(row->second.purchaseDiamond);
            Payment::NoteMoneyPurchase(ctx);
            return;
        }
        case FundTier:
            // Only tiers 2 and 3 are sold; tier 1 is owned by everyone.
            if (goodsId < 2 || goodsId > 3) break;
            // Refuses a second purchase of the same tier and leaves the mark that TierOwned looks
            // for.
            ctx.ClaimOnce("fund", "tier" + std::to_string(goodsId));
            Payment::NoteMoneyPurchase(ctx);
            return;
        case Deal: {
            const OfferTables::Deal* deal = OfferTables::Get().DealByGoods(goodsId);
            if (!deal) break;
            // Uses up one paid purchase of the current period before the reward is granted, so a
            // deal at its limit is refused without a grant.
            ctx.UseLimited(DealName(*deal) + ":paid", DealPeriod(deal->subtype, ctx.Now()), deal->limits.paid);
            GrantDeal(ctx, *deal);
            // Purchase days count the days with a paid daily deal.
            if (deal->subtype == 1) ctx.SetMark("dealDay", std::to_string(ctx.Day()), 1);
            Payment::NoteMoneyPurchase(ctx);
            return;
        }
        case PopupPack: {
            if (goodsId < 1 || goodsId > kPopupPacks) break;
            // A pack that PopupState shows as on offer but without an end time must first be
            // started through giftPackPopup.
            if (!PopupRunning(ctx, goodsId)) throw Refusal(ReplyCode::NotAvailable, "Offer not running");
            // The pack's product reward, checked before anything changes.
            const int32_t reward = PopupReward(goodsId, ctx.Player().level);
            if (reward == 0 || ServerTables::Get().RewardRows(reward).empty())
                throw Refusal(ReplyCode::NotAvailable, "No such pack");
            ctx.SetMark("popup", PopupKey(goodsId), 0);
            // Needed although starting the offer also marks a day: an offer started at 23:30 may
            // be bought at 00:30, and without this the pack would be on offer again on the new
            // day.
            ctx.SetMark("popupDay", PopupDayKey(ctx, goodsId), 1);
            grant.Group(reward);
            Payment::NoteMoneyPurchase(ctx);
            return;
        }
        case GiftBag: {
            // goodsId is the bag's ProductId (what the store's spree list names); each bag sells once.
            const int32_t rewardId = ServerTables::Get().ProductReward(goodsId, kGiftBagType);
            // Checked before the claim, so a bag without reward rows is refused while it is still
            // unclaimed.
            if (rewardId <= 0 || ServerTables::Get().RewardRows(rewardId).empty()) break;
            // This claim enforces the single sale; the "spree" mark below is a separate record
            // whose value is the ProductId itself.
            ctx.ClaimOnce("sprees", std::to_string(goodsId));
            ctx.SetMark("spree", std::to_string(goodsId), goodsId);
            grant.Group(rewardId);
            Payment::NoteMoneyPurchase(ctx);
            return;
        }
        default:
            break;
    }
    throw Refusal(ReplyCode::NotAvailable, "No such goods");
}

void OfferRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("getGrowthFundData", Access::Player, [](RouteContext& ctx) {
        GrowthFundBody body;
        body.growthFund = FundState(ctx);
        return ReplyBuild::Json(body);
    });

    routes.Add("unlockGrowthFundLevel", Access::Player, [](RouteContext& ctx) {
        Deliver(ctx, FundTier, ctx.IntIn("id", 2, 3));
        GrowthFundBody body;
        body.growthFund = FundState(ctx);
        return ReplyBuild::Json(body);
    });

    routes.Add("receiveGrowthFundAward", Access::Player, [](RouteContext& ctx) {
        const int32_t tier = ctx.IntIn("fundId", 1, 3);
        // The upper bound is the number of fund levels, which keeps the index into states below
        // within range.
        const int32_t level = ctx.IntIn("id", 1, int32_t(ServerTables::Get().FundLevels().size()));
        const eng::List<int32_t> states = TierStates(ctx, tier);
        if (!states) throw Refusal(ReplyCode::NotAvailable, "Fund tier not bought");
        const int32_t state = (*states)[std::size_t(level - 1)];
        if (state == 2) throw Refusal(ReplyCode::AlreadyDone, "Already claimed");
        if (state != 1) throw Refusal(ReplyCode::NotAvailable, "Fund level not reached");
        const auto& rewards = OfferTables::Get().fundRewards;
        const auto row = rewards.find(level);
        // The rewards come from a table loaded separately from the level list, so a level may
        // exist without a reward row.
        if (row == rewards.end()) throw Refusal(ReplyCode::NotAvailable, "No such fund level");
        ctx.SetMark("fundClaim", std::to_string(tier) + ":" + std::to_string(level), 1);
        // Reward ids are stored for tiers 1 to 3 at positions 0 to 2.
        if (!ctx.Grant().Group(row->second[std::size_t(tier - 1)]))
            throw Refusal(ReplyCode::NotAvailable, "Fund level has no reward");
        GrowthFundAwardBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    routes.Add("receiveFirstRechargeReward", Access::Player, [](RouteContext& ctx) {
        PlayerProfile& p = ctx.Player();
        if (p.firstRecharge == 2) throw Refusal(ReplyCode::AlreadyDone, "Already claimed");
        // firstRecharge must be exactly 1 for a claim: 2 means already claimed, and other values
        // count as no purchase yet.
        if (p.firstRecharge != 1) throw Refusal(ReplyCode::NotAvailable, "Make a first purchase first");
        // Checked before firstRecharge moves to 2, so a missing reward table doesn't cost the
        // player the claim.
        if (ServerTables::Get().RewardRows(kFirstRechargeReward).empty())
            throw Refusal(ReplyCode::NotAvailable, "No first purchase reward");
        p.firstRecharge = 2;
        ctx.Grant().Group(kFirstRechargeReward);
        FirstRechargeRewardBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    routes.Add("getDiscountsGiftPackageData", Access::Player, [](RouteContext& ctx) {
        DailyDealBody body;
        body.DiscountsGiftPackage = DealState(ctx);
        return ReplyBuild::Json(body);
    });

    // By the product's ProductId: free and ad claims here; paid ones come through an order.
    routes.Add("purchaseDiscountsGiftPackage", Access::Player, [](RouteContext& ctx) {
        const OfferTables::Deal* deal = OfferTables::Get().DealByProduct(ctx.IntIn("id", 1, 999999));
        if (!deal) throw Refusal(ReplyCode::NotAvailable, "No such deal");
        const int32_t payType = Payment::PayTypeOf(ctx);
        if (payType != Payment::Free && payType != Payment::Ad)
            throw Refusal(ReplyCode::NotAvailable, "Buy the deal through an order");
        // The price is 0 because only free and ad claims get this far. The charge comes before the
        // grant, so a claim over its limit gets no reward.
        Payment::Charge(ctx, DealName(*deal), payType, deal->limits, 0, DealPeriod(deal->subtype, ctx.Now()));
        GrantDeal(ctx, *deal);
        DailyDealRewardBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    routes.Add("getMonthCardData", Access::Player, [](RouteContext& ctx) {
        MonthCardBody body;
        body.monthCard = CardState(ctx);
        return ReplyBuild::Json(body);
    });

    routes.Add("receiveMonthCardAward", Access::Player, ReceiveMonthCardAward);

    routes.Add("getPopupGiftPack", Access::Player, [](RouteContext& ctx) {
        PopupGiftPackBody body;
        body.popupGiftPack = PopupState(ctx);
        return ReplyBuild::Json(body);
    });

    // Starts the pack's offer unless it runs already or was started or bought today.
    routes.Add("giftPackPopup", Access::Player, [](RouteContext& ctx) {
        const int32_t pack = ctx.IntIn("giftPackType", 1, kPopupPacks);
        // A repeated request changes nothing and gets the current state back, so asking again
        // can't push the end of a running offer further out.
        if (!PopupRunning(ctx, pack) && !PopupDone(ctx, pack)) {
            ctx.SetMark("popup", PopupKey(pack), ctx.Now() + kPopupMs);
            ctx.SetMark("popupDay", PopupDayKey(ctx, pack), 1);
        }
        PopupGiftPackRefreshBody body;
        body.popupGiftPack = PopupState(ctx);
        return ReplyBuild::Json(body);
    });

    routes.Add("purchasePopupGiftPack", Access::Player, [](RouteContext& ctx) {
        Deliver(ctx, PopupPack, ctx.IntIn("id", 1, kPopupPacks));
        BuyPopupGiftPackBody body;
        body.reward = ctx.Grant().Record();
        // Built after Deliver, so the bought pack is already shown as no longer available today.
        body.popupGiftPack = PopupState(ctx);
        return ReplyBuild::Json(body);
    });
}
