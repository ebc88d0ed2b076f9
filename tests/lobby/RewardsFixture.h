// A lobby canvas (1080x1920, the reference size) with the hub, the top bar,
// the reward pop-up, the flying icons, both tooltips, the detail panels and
// the patrol panel, over small tables of its own: items 1 to 24 under the
// reward ids the lobby uses, three levels of patrol income, two gear rows and
// two heroes. Reward rows are added per test.
#pragma once

#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/records/ReplyCommon.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/PatrolPanel.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TipItemFrame.h"
#include "lobby/shell/TipRwardFrame.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UIFX_ItemFlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rewardstest {

// Rows keyed 1..n (the reverse lookups scan keys from 1 without gaps).
template <class Row, class Fill>
void Table(int count, Fill fill) {
    // Clearing first means a second call in the same test replaces the rows instead of adding to
    // them, and a count of 0 leaves an empty table.
    Row::Tables.Reset();
    for (int key = 1; key <= count; ++key) {
        Row row{};
        // The key is set before `fill` runs, so a filler only has to write the columns it cares
        // about; the rest keep their value-initialised defaults.
        row.OrderId = key;
        fill(key, row);
        Row::Tables.Add(key, row);
    }
    // Marked after the last row is in, and also for an empty table, so a table without rows still
    // counts as loaded.
    Row::Tables.MarkLoaded();
}

// Keeps a table as it was and puts it back, so the rows a test writes never
// reach a later test (the loaded game data is loaded only once a run).
template <class Row>
class SavedTable {
public:
    // Copies the whole table, so the object must be constructed before anything calls Table() for
    // the same row type.
    SavedTable() : saved_(Row::Tables) {}
    ~SavedTable() { Row::Tables = saved_; }
    // Not copyable: a second holder would write the table back again at a time of its own.
    SavedTable(const SavedTable&) = delete;
    SavedTable& operator=(const SavedTable&) = delete;

private:
    decltype(Row::Tables) saved_;
};

struct RewardRow {
    std::string itemId;
    int min = 0;
    int max = 0;
    int quality = 10;
};

// The reward table as `rows` (keys 1..n).
inline void RewardTable(const std::vector<RewardRow>& rows) {
    // Table() counts keys from 1 and the vector from 0, so key 1 takes rows[0]. Every row goes
    // under the one reward id 900, which makes the list a single reward with its items in the
    // given order.
    Table<Template::static_reward_data>(int(rows.size()), [&rows](int k, auto& r) {
        const RewardRow& row = rows[std::size_t(k - 1)];
        r.RewardId = 900;
        r.ItemId = row.itemId;
        r.ItemMinNum = row.min;
        r.ItemMaxNum = row.max;
        r.ItemQuality = row.quality;
    });
}

// `amount` comes before `id`: Entry(2, 2, 1, 100, "E201", 30) is one piece of type 2, subtype 2,
// with id 100, while Entry(4, 0, 6) is six of type 4 with id 0 and no item id.
inline eng::Shared<Backpack> Entry(int type, int subtype, int amount, int id = 0, std::string itemId = "",
                                   int quality = 30, int lv = 1) {
    auto b = std::make_shared<Backpack>();
    b->id = id;
    b->itemId = std::move(itemId);
    b->type = type;
    b->subtype = subtype;
    b->amount = amount;
    b->quality = quality;
    b->lv = lv;
    b->status = 1;
    return b;
}

// The backpack list is always allocated, even without entries, so a test can push to it straight
// away. Gold, diamonds and exp are left for the test to set on the result.
inline Reward MakeReward(std::vector<eng::Shared<Backpack>> entries = {}) {
    Reward reward;
    reward.backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>(std::move(entries));
    return reward;
}

class RewardsTest : public ::testing::Test {
protected:
    // Gold and exp per minute of patrol at level k: 10k and 5k.
    static constexpr int GoldPerMin(int level) { return 10 * level; }
    static constexpr int ExpPerMin(int level) { return 5 * level; }

    // The order matters: leftovers of an earlier test go first, then the tables and player data
    // are put in place, and the canvas comes last because building it already runs a frame. The
    // fixed seed gives each test the same random sequence.
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Tweens::Clear();
        eng::Random::Seed(7);
        eng::App::SetScreenSize(1080, 1920);
        LoadTables();
        PlayerData::PropsData = std::make_shared<::PropsData>();
        PlayerData::LockLevelCount = 1;
        BuildCanvas();
    }
    // Input is cancelled while the scene's objects still exist. The player data is static and
    // outlives the fixture, so it is put back here by hand; the tables go back later, when the
    // saved copies are destroyed.
    void TearDown() override {
        eng::InputHub::CancelAll();
        eng::Scenes::ResetAll();
        eng::Tweens::Clear();
        PlayerData::PropsData.reset();
        PlayerData::LockLevelCount = 1;
    }

    static void LoadTables() {
        // Index 0 is a filler so that an item's id is its index: pics[2] is "gem" and pics[17] is
        // "E201".
        const char* pics[25] = {"",     "gold", "gem",    "gold", "gene", "expbottle",  "bp2",      "bp3", "bp4",
                                "bp5",  "bp6",  "revive", "key0", "key1", "exp",        "energy",   "bp0", "E201",
                                "E202", "E203", "E204",   "E205", "E206", "patrolgold", "patrolexp"};
        Table<Template::static_item_data>(24, [&pics](int k, auto& r) {
            r.ItemId = k;
            r.Pic = pics[k];
            r.Quality = k == 2 ? 30 : 10;
            r.ItemName = "item_" + std::to_string(k);
            r.ItemDesc = "item_" + std::to_string(k) + "_desc";
            // Only item 23 carries patrol gold and only item 24 patrol exp. The amounts differ, 2
            // and 3, so mixing up the two columns would show.
            r.PatrolGold = k == 23 ? 2 : 0;
            r.PatrolExp = k == 24 ? 3 : 0;
        });
        Table<Template::static_award_level>(3, [](int k, auto& r) {
            r.Level = k;
            r.Sector = 1;
            r.GoldPerMin = GoldPerMin(k);
            r.ExpPerMin = ExpPerMin(k);
        });
        Table<Template::static_gear_data>(2, [](int k, auto& r) {
            r.WeaponId = k == 1 ? "E201" : "E305";
            r.Type = k == 1 ? 2 : 9;  // the second names no slot
            r.ImageId = r.WeaponId;
        });
        Table<Template::static_character_attribute>(2,
                                                    [](int k, auto& r) { r.CharacterId = k == 1 ? "C003" : "C012"; });
        // Starts empty, so no reward row from loaded game data can be found until a test adds its
        // own.
        RewardTable({});
    }

    // Needs `canvas` to be set. Tests also call it for extra panels beside the hub's own.
    eng::SceneObject* Panel(const char* name) {
        eng::RectNode* rect = eng::RectNode::Create(name, canvas);
        rect->Stretch();
        return &rect->Owner();
    }

    void BuildCanvas() {
        eng::SceneObject* root = eng::SceneObject::Create("Canvas");
        root->AddComp<eng::Canvas>()->SetReferenceResolution({1080, 1920});
        canvas = root;
        // Kept outside the canvas, so switching input off, as a guided opening does, leaves the
        // panels active.
        eventSystem = eng::SceneObject::Create("EventSystem");
        eventSystem->AddComp<eng::InputHub>();

        // The top bar: each counter sits in a group whose third child is its icon.
        eng::SceneObject* bar = Panel("TopInfos");
        top = bar->AddComp<TopInfo>();
        // Returns the label, from which the icon is found as a sibling named "Icon". The same icon
        // offset in both groups keeps the coin and gem icons 300 units apart, so their landing
        // points differ.
        const auto group = [bar](const char* name, eng::Vec2 at) {
            eng::RectNode* g = eng::RectNode::Create(name, bar);
            g->SetAnchoredPosition(at);
            g->SetSizeDelta({240, 80});
            eng::RectNode::Create("Bg", g);
            eng::Label* text = eng::RectNode::Create("Text", g)->Owner().AddComp<eng::Label>();
            eng::RectNode* icon = eng::RectNode::Create("Icon", g);
            icon->SetAnchoredPosition({-90, 0});
            return text;
        };
        top->text_coin = group("Coin", {-300, 880});
        top->text_gem = group("Gem", {0, 880});

        eng::SceneObject* hubObject = eng::SceneObject::Create("LobbyUIController");
        hub = hubObject->AddComp<LobbyUIController>();
        hub->canvas = canvas;
        hub->EventSystem = eventSystem;
        hub->TopInfos = top;

        patrol = PatrolPanel::Build(*Panel("PatrolPanel"));
        roleInfo = RoleInfoPanel::Build(*Panel("RoleInfoPanel"));
        equipInfo = EquipInfoPanel::Build(*Panel("EquipInfoPanel"));
        popup = RewardOnLobbyPanel::Build(*Panel("RewardOnLobbyPanel"));
        tipReward = TipRwardFrame::Build(*Panel("TipRwardFrame"));
        tipItem = TipItemFrame::Build(*Panel("TipItemFrame"));
        flock = UIFX_ItemFlock::Build(*Panel("UIFX_ItemFlock"));
        // The hub's fields, as the lobby's canvas wires them.
        hub->PatrolPanel = &patrol->Owner();
        // The hub holds each panel's object, not its component, so code going through it has to
        // fetch the component.
        hub->RoleInfoPanel = &roleInfo->Owner();
        hub->EquipInfoPanel = &equipInfo->Owner();
        hub->RewardOnLobbyPanel = &popup->Owner();
        hub->TipRwardFrame = &tipReward->Owner();
        hub->TipItemFrame = &tipItem->Owner();
        hub->UIFX_ItemFlock = &flock->Owner();
        hub->LOCK_material = std::make_shared<eng::Material>("LOCK_material");
        hub->LOCK_material->SetGreyscale(true);
        // The flock is left out and stays active. The others are hidden only after they are built
        // and wired, so a test that needs one open must activate it or open it itself.
        for (eng::Component* c :
             std::initializer_list<eng::Component*>{patrol, roleInfo, equipInfo, popup, tipReward, tipItem})
            c->Owner().SetActive(false);
        eng::Loop::RunFrames(1);
    }

    // Frames of 1/60 s for `seconds`.
    static void RunSeconds(double seconds) { eng::Loop::RunFrames(int(seconds * 60 + 0.5)); }

    // Members are constructed before SetUp and destroyed after TearDown, so these copies are taken
    // before LoadTables writes and restored once the scene has been reset. Each table LoadTables
    // fills needs a holder here.
    SavedTable<Template::static_item_data> savedItems;
    SavedTable<Template::static_reward_data> savedRewards;
    SavedTable<Template::static_award_level> savedAwards;
    SavedTable<Template::static_gear_data> savedGear;
    SavedTable<Template::static_character_attribute> savedHeroes;
    // These pointers own nothing: the objects belong to the scene, so none may be used after
    // TearDown resets it. GoogleTest creates a new fixture for each test, and SetUp fills them
    // again.
    eng::SceneObject* canvas = nullptr;
    eng::SceneObject* eventSystem = nullptr;
    TopInfo* top = nullptr;
    LobbyUIController* hub = nullptr;
    PatrolPanel* patrol = nullptr;
    RoleInfoPanel* roleInfo = nullptr;
    EquipInfoPanel* equipInfo = nullptr;
    RewardOnLobbyPanel* popup = nullptr;
    TipRwardFrame* tipReward = nullptr;
    TipItemFrame* tipItem = nullptr;
    UIFX_ItemFlock* flock = nullptr;
};

}  // namespace rewardstest
