#include "app/localserver/ItemRoutes.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/ServerTables.h"
#include "core/player/SaturatingAdd.h"
#include "core/records/ItemRecords.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_combine_formula.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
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

// "[1,2,3]" (the brackets optional) into item ids.
std::vector<int32_t> ParseIds(std::string text) {
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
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

struct Formula {
    int32_t costType = 0;
    int32_t costNum = 0;
};

// The merge formula of a quality, as the client's table gives it.
std::optional<Formula> FormulaOf(int32_t quality) {
    static const std::map<int32_t, Formula> formulas = [] {
        std::map<int32_t, Formula> out;
        auto parsed =
            StaticDataManager::LoadData<int32_t, Template::static_combine_formula>("static_combine_formula");
        if (!parsed.ok) {
            eng::Log::Warn(fmt::format("localserver: merge formulas not read ({}); nothing merges", parsed.error));
            return out;
        }
        for (const auto& row : parsed.table) out.emplace(row.QualityId, Formula{row.CostType, row.CostNum});
        return out;
    }();
    const auto it = formulas.find(quality);
    return it != formulas.end() ? std::optional(it->second) : std::nullopt;
}

bool Plus(int32_t quality) { return quality % 10 != 0; }
// Worn equipment and the hero in use are never consumed.
bool InUse(const Backpack& item) { return item.status == 2; }

// `material` may be consumed for `main`: same kind, another free item of a
// base quality, matched by card (CostType 1) or slot (2) at the main's
// quality, or at its tier's base for a +1/+2 main.
bool Matches(const Backpack& main, const Backpack& material, const Formula& formula) {
    if (material.id == main.id || material.type != main.type || InUse(material) || Plus(material.quality))
        return false;
    if (formula.costType == 1) return material.itemId == main.itemId && material.quality == main.quality;
    if (formula.costType == 2)
        return TableSlot(material) == TableSlot(main) &&
               (Plus(main.quality) ? material.quality / 10 == main.quality / 10 : material.quality == main.quality);
    return false;
}

// Raises `main` one step and consumes `materials`.
void MergeInto(RouteContext& ctx, Backpack main, const std::vector<Backpack>& materials, Complex& out) {
    const int32_t next = ServerTables::Get().NextQuality(TableSlot(main), main.quality);
    if (next == 0) throw Refusal(ReplyCode::NotAvailable, "Highest quality");
    main.quality = next;
    ctx.Store().SaveItem(ctx.Uid(), main);
    out.backpack->push_back(std::make_shared<Backpack>(main));
    for (const Backpack& material : materials) {
        ctx.Store().RemoveItem(ctx.Uid(), material.id);
        out.consumeItem->push_back(material.id);
    }
}

// The one-key merge's mains: equipment of 10, 20, 30, 42, 52 (plus mains take
// base items of their tier), heroes of 10, 20, 30; as the client offers it.
bool OneKeyMain(int32_t type, int32_t quality) {
    if (quality == 10 || quality == 20 || quality == 30) return true;
    return type == kGear && (quality == 42 || quality == 52);
}

void MergeChosen(RouteContext& ctx, Complex& out) {
    const std::vector<int32_t> ids = ParseIds(ctx.Text("ids"));
    if (ids.empty()) throw Refusal(ReplyCode::BadField, "A merge takes a main item");
    std::vector<Backpack> items;
    for (int32_t id : ids) {
        auto item = ctx.Store().Item(ctx.Uid(), id);
        if (!item || (item->type != kHero && item->type != kGear))
            throw Refusal(ReplyCode::NotAvailable, "No such item");
        for (const Backpack& other : items)
            if (other.id == item->id) throw Refusal(ReplyCode::BadField, "An item is named twice");
        items.push_back(*item);
    }
    const Backpack& main = items.front();
    const auto formula = FormulaOf(main.quality);
    if (!formula || ServerTables::Get().NextQuality(TableSlot(main), main.quality) == 0)
        throw Refusal(ReplyCode::NotAvailable, "Highest quality");
    if (int32_t(items.size()) != 1 + formula->costNum)
        throw Refusal(ReplyCode::BadField, "Wrong number of materials");
    for (std::size_t i = 1; i < items.size(); ++i)
        if (!Matches(main, items[i], *formula)) throw Refusal(ReplyCode::NotAvailable, "These items do not merge");
    MergeInto(ctx, main, std::vector<Backpack>(items.begin() + 1, items.end()), out);
}

// Every main of the kind that has its materials, worn items first (they
// cannot be materials), then by id; each item takes part in one merge.
void MergeAll(RouteContext& ctx, int32_t type, Complex& out) {
    std::vector<Backpack> items;
    for (const Backpack& item : ctx.Store().Items(ctx.Uid()))
        if (item.type == type) items.push_back(item);
    std::stable_sort(items.begin(), items.end(), [](const Backpack& a, const Backpack& b) {
        return InUse(a) != InUse(b) ? InUse(a) : a.id < b.id;
    });
    std::vector<int32_t> used;
    auto isUsed = [&used](int32_t id) { return std::find(used.begin(), used.end(), id) != used.end(); };
    for (const Backpack& main : items) {
        if (isUsed(main.id) || !OneKeyMain(type, main.quality)) continue;
        const auto formula = FormulaOf(main.quality);
        if (!formula || formula->costNum <= 0 || !ServerTables::Get().NextQuality(TableSlot(main), main.quality))
            continue;
        std::vector<Backpack> materials;
        for (const Backpack& other : items) {
            if (int32_t(materials.size()) == formula->costNum) break;
            if (!isUsed(other.id) && Matches(main, other, *formula)) materials.push_back(other);
        }
        if (int32_t(materials.size()) < formula->costNum) continue;
        used.push_back(main.id);
        for (const Backpack& material : materials) used.push_back(material.id);
        MergeInto(ctx, main, materials, out);
    }
    if (out.backpack->empty()) throw Refusal(ReplyCode::NotAvailable, "Nothing to merge");
}

// 1 merges the chosen "[main,material...]"; 2 every hero, 3 every piece of equipment that can.
nlohmann::json ComplexMerge(RouteContext& ctx) {
    const int32_t complexType = ctx.IntIn("complexType", 1, 3);
    Complex out;
    out.backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
    out.consumeItem = std::make_shared<std::vector<int32_t>>();
    if (complexType == 1)
        MergeChosen(ctx, out);
    else
        MergeAll(ctx, complexType == 2 ? kHero : kGear, out);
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
