#include "app/localserver/ItemRoutes.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/ServerTables.h"
#include "core/player/SaturatingAdd.h"
#include "core/records/ItemRecords.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int32_t kHero = 1, kGear = 2;

Backpack OwnedItem(RouteContext& ctx, int32_t id, int32_t type) {
    auto item = ctx.Store().Item(ctx.Uid(), id);
    if (!item || item->type != type) throw Refusal(ReplyCode::NotAvailable, "No such item");
    return *item;
}

// Heroes level up on exp bottles, equipment on blueprints of its slot.
Backpack MaterialStack(RouteContext& ctx, const Backpack& item) {
    return item.type == kHero ? ctx.Store().Stack(ctx.Uid(), 4, 0) : ctx.Store().Stack(ctx.Uid(), 3, item.subtype);
}

// The slot the quality tables list an item under: 1 for heroes.
int32_t TableSlot(const Backpack& item) { return item.type == kHero ? 1 : item.subtype; }

// The step from `lv`, as the client's cost texts show it; a level without a
// row cannot be passed (logged).
std::optional<ServerTables::LevelCost> StepCost(const Backpack& item, int32_t lv) {
    auto cost = ServerTables::Get().UpgradeCost(item.type == kHero, lv);
    if (!cost) eng::Log::Warn(fmt::format("localserver: no level-up cost row for level {} of {}", lv, item.itemId));
    return cost;
}

nlohmann::json ItemUpgrade(RouteContext& ctx) {
    const int32_t id = ctx.Int("id");
    const int32_t upgradeType = ctx.IntIn("upgradeType", 1, 3);
    auto found = ctx.Store().Item(ctx.Uid(), id);
    if (!found || (found->type != kHero && found->type != kGear))
        throw Refusal(ReplyCode::NotAvailable, "No such item");
    Backpack item = *found;
    Backpack material = MaterialStack(ctx, item);
    PlayerProfile& p = ctx.Player();
    int64_t gold = p.gold;
    int64_t materials = material.amount;

    if (upgradeType == 3) {
        // Demotion: back to level 1, every level's cost refunded.
        if (item.lv <= 1) throw Refusal(ReplyCode::NotAvailable, "Already at level 1");
        for (int32_t lv = 1; lv < item.lv; ++lv) {
            const auto cost = StepCost(item, lv);
            if (!cost) throw Refusal(ReplyCode::Internal, "No cost for a level of this item");
            gold += cost->gold;
            materials += cost->amount;
        }
        item.lv = 1;
    } else {
        const int32_t cap = ServerTables::Get().LevelCap(TableSlot(item), item.quality);
        if (cap == 0) throw Refusal(ReplyCode::NotAvailable, "Unknown quality");
        if (item.lv >= cap) throw Refusal(ReplyCode::NotAvailable, "Highest level");
        // One level, or (one-click) as many as the coins, materials and cap allow.
        int32_t done = 0;
        while (item.lv < cap && (upgradeType == 2 || done == 0)) {
            const auto cost = StepCost(item, item.lv);
            if (!cost || gold < cost->gold || materials < cost->amount) break;
            gold -= cost->gold;
            materials -= cost->amount;
            ++item.lv;
            ++done;
        }
        if (done == 0) {
            if (!StepCost(item, item.lv)) throw Refusal(ReplyCode::Internal, "No cost for this level");
            throw Refusal(ReplyCode::NotEnough, "Not enough coins or materials");
        }
    }
    const int32_t goldChange = SaturatingAdd(int32_t(0), gold - p.gold);
    p.gold = SaturatingAdd(p.gold, goldChange);
    material.amount = SaturatingAdd(int32_t(0), materials);
    ctx.Store().SaveItem(ctx.Uid(), item);
    ctx.Store().SaveItem(ctx.Uid(), material);
    ItemUpgradeBody body;
    body.gold = goldChange;
    body.backpack = ReplyBuild::Shared(std::vector<Backpack>{item, material});
    return ReplyBuild::Json(body);
}

std::vector<int32_t> ParseIds(const std::string& text) {
    std::vector<int32_t> ids;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        try {
            std::size_t used = 0;
            const long value = std::stol(part, &used);
            if (used != part.size() || value <= 0 || value > 0x7fffffff) throw std::invalid_argument(part);
            ids.push_back(int32_t(value));
        } catch (const std::exception&) {
            throw Refusal(ReplyCode::BadField, "Field ids must list item ids");
        }
    }
    return ids;
}

// Merges three alike (same card, same quality) into the first one, at the
// next quality the tables know.
void MergeThree(RouteContext& ctx, std::vector<Backpack> group, Complex& out) {
    Backpack& kept = group.front();
    const int32_t next = ServerTables::Get().NextQuality(TableSlot(kept), kept.quality);
    if (next == 0) throw Refusal(ReplyCode::NotAvailable, "Highest quality");
    kept.quality = next;
    ctx.Store().SaveItem(ctx.Uid(), kept);
    out.backpack->push_back(std::make_shared<Backpack>(kept));
    for (std::size_t i = 1; i < group.size(); ++i) {
        ctx.Store().RemoveItem(ctx.Uid(), group[i].id);
        out.consumeItem->push_back(group[i].id);
    }
}

nlohmann::json ComplexMerge(RouteContext& ctx) {
    const int32_t complexType = ctx.IntIn("complexType", 1, 3);
    Complex out;
    out.backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
    out.consumeItem = std::make_shared<std::vector<int32_t>>();
    if (complexType == 1) {
        const std::vector<int32_t> ids = ParseIds(ctx.Text("ids"));
        if (ids.size() != 3) throw Refusal(ReplyCode::BadField, "A merge takes three items");
        std::vector<Backpack> group;
        for (int32_t id : ids) {
            auto item = ctx.Store().Item(ctx.Uid(), id);
            if (!item || (item->type != kHero && item->type != kGear))
                throw Refusal(ReplyCode::NotAvailable, "No such item");
            for (const Backpack& other : group)
                if (other.id == item->id || other.itemId != item->itemId || other.quality != item->quality)
                    throw Refusal(ReplyCode::NotAvailable, "These items do not merge");
            group.push_back(*item);
        }
        MergeThree(ctx, group, out);
    } else {
        // Merge every triple of the kind (2 heroes, 3 equipment); items in use are kept.
        const int32_t type = complexType == 2 ? kHero : kGear;
        std::map<std::tuple<std::string, int32_t>, std::vector<Backpack>> groups;
        for (const Backpack& item : ctx.Store().Items(ctx.Uid()))
            if (item.type == type && item.status != 2 && ServerTables::Get().NextQuality(TableSlot(item), item.quality))
                groups[{item.itemId, item.quality}].push_back(item);
        for (auto& [key, items] : groups)
            for (std::size_t i = 0; i + 3 <= items.size(); i += 3)
                MergeThree(ctx, std::vector<Backpack>(items.begin() + long(i), items.begin() + long(i) + 3), out);
        if (out.backpack->empty()) throw Refusal(ReplyCode::NotAvailable, "Nothing to merge");
    }
    ComplexBody body;
    body.complex = std::make_shared<Complex>(out);
    return ReplyBuild::Json(body);
}

}  // namespace

void ItemRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    // 2 puts the item on, 1 takes it off; whatever else sat in the slot comes off.
    routes.Add("updateGearStatus", Access::Player, [](RouteContext& ctx) {
        Backpack gear = OwnedItem(ctx, ctx.Int("id"), kGear);
        gear.status = ctx.IntIn("gearStatus", 1, 2);
        if (gear.status == 2) {
            for (Backpack other : ctx.Store().Items(ctx.Uid())) {
                if (other.type == kGear && other.subtype == gear.subtype && other.status == 2 && other.id != gear.id) {
                    other.status = 1;
                    ctx.Store().SaveItem(ctx.Uid(), other);
                }
            }
        }
        ctx.Store().SaveItem(ctx.Uid(), gear);
        return ReplyBuild::Empty();
    });

    routes.Add("changeCharacter", Access::Player, [](RouteContext& ctx) {
        const Backpack chosen = OwnedItem(ctx, ctx.Int("id"), kHero);
        for (Backpack hero : ctx.Store().Items(ctx.Uid())) {
            if (hero.type != kHero) continue;
            hero.status = hero.id == chosen.id ? 2 : 1;
            ctx.Store().SaveItem(ctx.Uid(), hero);
        }
        return ReplyBuild::Empty();
    });

    routes.Add("itemUpgrade", Access::Player, ItemUpgrade);
    routes.Add("complex", Access::Player, ComplexMerge);
}
