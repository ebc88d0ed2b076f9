// The shop's draw boxes and daily goods against the in-process local server:
// the purchase dialog's small lobby with the chest, the hero showcase, the
// info panels and the pool panel laid as the lobby lays them; a seeded player
// (coins, gems, keys, every tutorial done); the three box cells and the six
// daily-goods cells made under test parents as the shop makes them; and what a
// fresh login says the player holds, to set against what the screen showed.
#pragma once

#include "Shop41Fixture.h"

#include "core/player/BackpackItemData.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/shell/CharShowPanel.h"
#include "lobby/shell/OpenBoxPanel.h"
#include "lobby/shop/CardPoolShowPanel.h"
#include "lobby/shop/DrawCardItem.h"
#include "lobby/shop/ShopItem1.h"
#include "lobby/shop/ShopView.h"

#include <fmt/format.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace drawtest {

// What the player holds: wallet, keys and owned heroes and equipment
// ("id:card:quality:count" each).
struct Held {
    int gold = 0, gems = 0, whiteKeys = 0, blackKeys = 0;
    std::multiset<std::string> items;
    bool operator==(const Held&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Held& h) {
    out << "coins " << h.gold << ", gems " << h.gems << ", keys " << h.whiteKeys << "/" << h.blackKeys << ", items";
    for (const auto& i : h.items) out << " " << i;
    return out;
}

class DrawServerTest : public shoptest::ShopServerTest {
protected:
    void SetUp() override {
        ShopServerTest::SetUp();
        eng::SceneObject* canvas = lobby->canvas.Get();
        const auto panel = [canvas](const char* name) {
            eng::RectNode* rect = eng::RectNode::Create(name, canvas);
            rect->Stretch();
            return &rect->Owner();
        };
        OpenBoxPanel::Build(*panel("OpenBoxPanel"));
        lobby->OpenBoxPanel = &OpenBoxPanel::Instance->Owner();
        lobby->CharShowPanel = &CharShowPanel::Build(*panel("CharShowPanel"))->Owner();
        lobby->EquipInfoPanel = &EquipInfoPanel::Build(*panel("EquipInfoPanel"))->Owner();
        lobby->EquipInfoPanel->SetActive(false);
        lobby->RoleInfoPanel = &RoleInfoPanel::Build(*panel("RoleInfoPanel"))->Owner();
        lobby->RoleInfoPanel->SetActive(false);
        lobby->CardPoolShowPanel = &CardPoolShowPanel::Build(*panel("CardPoolShowPanel"))->Owner();
        for (auto& [name, done] : PlayerData::NoviceGuide) done = 1;
        ShopView::GuideDrawType = ShopView::SecondDrawType = 0;
        ShopView::isFirstDraw = false;
        eng::Loop::RunFrames(2);
    }
    void TearDown() override {
        for (auto& [name, done] : PlayerData::NoviceGuide) done = 0;
        ShopView::GuideDrawType = ShopView::SecondDrawType = 0;
        ShopView::isFirstDraw = false;
        ShopServerTest::TearDown();
    }

    // The server's player holds `h`'s wallet and keys (energy 10); the client
    // then starts from a fresh login and the store data, as the shop tab does.
    void Seed(const Held& h) {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open(server.DbFile().string(), error)) << error;
        db.Exec(fmt::format("UPDATE players SET gold = {}, diamond = {}, energy = 10, white_key = {}, black_key = {}",
                            h.gold, h.gems, h.whiteKeys, h.blackKeys));
        const Held fresh = Fresh();
        ASSERT_EQ(fresh.gold, h.gold);
        PlayerData::Coin = fresh.gold;
        PlayerData::Gem = fresh.gems;
        PlayerData::Energy = 10;
        PlayerData::PropsData->AriesChestKey = fresh.whiteKeys;
        PlayerData::PropsData->BlackChestKey = fresh.blackKeys;
        GameData::PlayerData->backpackItemDatas.clear();
        AccountManager::Instance()->UpdataBackpack(AccountManager::Instance()->LoginData->body->gameData->backpack,
                                                   false);
    }
    // What a fresh login and store reply say the player holds.
    static Held Fresh() {
        Held h;
        const shoptest::Wallet w = FreshLogin();
        h.gold = w.gold;
        h.gems = w.gems;
        bool got = false;
        AccountManager::Instance()->GetStoreData([&got] { got = true; });
        if (!RunUntilReal([&got] { return got; })) return {-1, -1, -1, -1, {}};
        const auto& store = AccountManager::Instance()->StoreData->body->store;
        h.whiteKeys = store->whiteSheepKey;
        h.blackKeys = store->blackSheepKey;
        const auto& backpack = AccountManager::Instance()->LoginData->body->gameData->backpack;
        if (backpack)
            for (const auto& e : *backpack)
                if (e && (e->type == 1 || e->type == 2))
                    h.items.insert(fmt::format("{}:{}:{}:{}", e->id, e->itemId, e->quality, e->amount));
        return h;
    }
    // What the client holds now.
    static Held Screen() {
        Held h{PlayerData::Coin,
               PlayerData::Gem,
               PlayerData::PropsData->AriesChestKey,
               PlayerData::PropsData->BlackChestKey,
               {}};
        for (const auto& item : GameData::PlayerData->backpackItemDatas)
            h.items.insert(fmt::format("{}:{}:{}:{}", item->ItemId, item->NameId, int(item->QualityType), item->Count));
        return h;
    }

    // The hub's shop view: a plain page the cells are made under, hidden
    // and shown again by the chest as the shop is.
    eng::SceneObject& ShopPage() {
        if (!lobby->ShopView) {
            eng::RectNode* page = eng::RectNode::Create("ShopView", lobby->canvas.Get());
            page->Stretch();
            page->Owner().SetAsFirstSibling();  // under the panels, as views are
            lobby->ShopView = &page->Owner();
        }
        return *lobby->ShopView;
    }
    // The three box cells under "Canvas/ShopView/Boxes" ("Box1" shows as "NormalDraw").
    void BuildBoxes() {
        eng::RectNode* parent = eng::RectNode::Create("Boxes", &ShopPage());
        for (int id = 1; id <= DrawCardItem::kBoxes; ++id) {
            eng::RectNode* cell = eng::RectNode::Create("Box" + std::to_string(id), parent);
            cell->SetAnchoredPosition({0, 600.0f - 600.0f * float(id - 1)});
            boxes.emplace_back(DrawCardItem::Build(cell->Owner()));
            boxes.back()->InitData(id, false);
        }
        eng::Loop::RunFrames(1);
    }
    // The six daily-goods cells under "Canvas/ShopView/Daily/Goods0".."Goods5".
    void BuildDaily() {
        eng::RectNode* parent = eng::RectNode::Create("Daily", &ShopPage());
        for (int place = 0; place < 6; ++place) {
            eng::RectNode* cell = eng::RectNode::Create("Goods" + std::to_string(place), parent);
            cell->SetAnchoredPosition({-340.0f + 340.0f * float(place % 3), 300.0f - 450.0f * float(place / 3)});
            goods.emplace_back(ShopItem1::Build(cell->Owner()));
            goods.back()->InitData(place);
        }
        eng::Loop::RunFrames(1);
    }
    static std::string BoxPath(int id, const char* part) {
        return fmt::format("Canvas/ShopView/Boxes/{}/{}", id == 1 ? "NormalDraw" : "Box" + std::to_string(id), part);
    }
    // A tap on a cell's name lands on the cell's button (its reward icon has a tip of its own).
    static std::string GoodsPath(int place) {
        return fmt::format("Canvas/ShopView/Daily/Goods{}/button_select/text_name", place);
    }

    static OpenBoxPanel& Chest() { return *OpenBoxPanel::Instance; }
    static bool ChestShown() { return OpenBoxPanel::Instance && OpenBoxPanel::Instance->Owner().ActiveSelf(); }
    // Taps `path`, waits for the request and, when one opens, the chest; then closes the chest.
    void TapAndWait(const std::string& path) {
        ASSERT_TRUE(eng::UiDriver::Tap(path)) << path;
        Settle(0.2);
        ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
        Settle(0.4);
        if (!ChestShown()) return;
        ASSERT_TRUE(RunUntilReal([] { return Chest().button_close->Owner().ActiveInHierarchy(); }));
        Chest().button_close->Press();
        if (CharShowPanel::Instance) CharShowPanel::Instance->Owner().SetActive(false);
        ASSERT_TRUE(RunUntilReal([] { return Idle(); }));  // the store data a free or ad draw asks again
        Settle(0.2);
    }
    // The items the last draw reply listed.
    static std::vector<eng::Shared<Backpack>> LastDrawn() { return DrawCardItem::Drawn(); }

    std::vector<eng::Ref<DrawCardItem>> boxes;
    std::vector<eng::Ref<ShopItem1>> goods;
};

}  // namespace drawtest
