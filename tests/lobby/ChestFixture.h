// A small lobby for the chest, showcase and level-up tests: the config tables,
// a fresh preferences store and player, and a scene "Lobby" with "Canvas",
// "EventSystem", the hub with its overlay and top bar, and the three panels
// laid out as the lobby lays them out. Frames run at 60 per second.
#pragma once

#include "tests/fixtures/FreshDir.h"
#include "tests/fixtures/RealTimePump.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/tables/TabManager.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/App.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/CharShowPanel.h"
#include "lobby/shell/LevelUpPanel.h"
#include "lobby/shell/LoadingInterludePanel.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/OpenBoxPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/DrawCardItem.h"
#include "server/http/AccountManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace chesttest {

// Heroes the showcase has pictures of.
inline const std::vector<std::string> kHeroes = {"C001", "C002", "C003", "C009"};

// Base for tests that work the panels on a lobby built in code. The engine, the preferences and
// much of the player's data are static, so SetUp and TearDown both clear them and no test sees
// what another one left. The helpers step frames, make item entries and read what is on screen.
class ChestTest : public ::testing::Test {
protected:
    // The engine is cleared first, then come the folder with its preferences, the tables and the
    // player, and the scene is loaded last so that the panels find all of it in place. A failed
    // ASSERT here makes gtest skip the test body, but TearDown still runs.
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Templates::Clear();
        eng::Tweens::Clear();
        eng::Time::SetScale(1);
        // Half the canvas's reference size of 1080 by 1920 in both directions, so the layout keeps
        // its proportions.
        eng::App::SetScreenSize(540, 960);
        dir_ = testdirs::Fresh("qm_chest_", ++serial_);
        eng::App::SetUserDataFolder(dir_);
        ASSERT_TRUE(eng::Prefs::Open(dir_ / "prefs.db"));
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
        // Nothing listens here: a request that goes out fails.
        eng::Settings::Set("server.url", "http://127.0.0.1:1");
        // Keeps a failing request well inside the 5000 ms that PumpUntil waits.
        eng::Settings::Set("http.timeout_ms", "300");
        AccountManager::ResetInstance();
        // These are static and do not belong to the player object made below, so a new object
        // would not reset them.
        PlayerData::Coin = PlayerData::Gem = PlayerData::Energy = 0;
        PlayerData::PlayerLevel = 1;
        GameData::PlayerData = std::make_shared<PlayerData>();
        PlayerData::PropsData = std::make_shared<PropsData>();
        eng::Scenes::Register("Lobby", 1, [](eng::Scene&) { BuildLobby(); });
        eng::Scenes::LoadNow("Lobby");
        eng::Loop::RunFrames(2);
        // Chest, Showcase and LevelUp dereference these instances without a check, so a panel that
        // is missing has to stop the test here.
        ASSERT_TRUE(OpenBoxPanel::Instance && CharShowPanel::Instance && LevelUpPanel::Instance);
    }
    void TearDown() override {
        // Requests still under way get up to two seconds to finish before the scene that started
        // them is taken down.
        eng::HttpClient::Drain(2000);
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Templates::Clear();
        eng::Tweens::Clear();
        eng::Settings::Clear();
        eng::Time::SetScale(1);
        PlayerData::PropsData.reset();
        // The database file lies in the folder removed next, so it is closed first.
        eng::Prefs::Close();
        std::filesystem::remove_all(dir_);
    }

    // Static because the registered scene builder calls it without a fixture. It sets the hub's
    // fields by hand, and the loading overlay hangs under the hub, not under the canvas, and
    // starts hidden.
    static void BuildLobby() {
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComp<eng::Canvas>()->SetReferenceResolution({1080, 1920});
        eng::SceneObject* events = eng::SceneObject::Create("EventSystem");
        events->AddComp<eng::InputHub>();
        eng::SceneObject* hub = eng::SceneObject::Create("LobbyUIController");
        auto* lobby = hub->AddComp<LobbyUIController>();
        lobby->canvas = canvas;
        lobby->EventSystem = events;
        lobby->TopInfos = eng::RectNode::Create("TopInfos", canvas)->Owner().AddComp<TopInfo>();
        eng::SceneObject* overlay = eng::SceneObject::Create("LoadingPanel", hub);
        eng::SceneObject::Create("Spinner", overlay);
        lobby->LoadingPanel = overlay->AddComp<LoadingPanel>();
        overlay->SetActive(false);
        const auto panel = [canvas](const char* name) {
            eng::RectNode* rect = eng::RectNode::Create(name, canvas);
            rect->Stretch();
            return &rect->Owner();
        };
        OpenBoxPanel::Build(*panel("OpenBoxPanel"));
        CharShowPanel::Build(*panel("CharShowPanel"), kHeroes);
        LevelUpPanel::Build(*panel("LevelUpPanel"));
        LoadingInterludePanel::Build(*panel("LoadingInterludePanel"));
    }

    // Rounds to the nearest frame: 0.51 s is 30.6 frames and runs 31.
    static void Frames(float seconds) { eng::Loop::RunFrames(int(std::lround(seconds * 60))); }
    // Frames until `done` holds, at most `seconds` of them.
    static bool FramesUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame, so nothing runs if it already holds, and once
        // more at the end, so success on the last frame counts. It must therefore bear being
        // called repeatedly. The limit is cut down, not rounded: 0.51 s allows 30 frames.
        for (int i = int(seconds * 60); i > 0 && !done(); --i) eng::Loop::RunFrames(1);
        return done();
    }

    // Frames in real time (replies arrive on their own clock) until `done` holds.
    static bool PumpUntil(const std::function<bool()>& done) { return testtime::PumpUntil(done, 5000); }

    static OpenBoxPanel& Chest() { return *OpenBoxPanel::Instance; }
    static CharShowPanel& Showcase() { return *CharShowPanel::Instance; }
    static LevelUpPanel& LevelUp() { return *LevelUpPanel::Instance; }
    static TopInfo& Top() { return *LobbyUIController::Instance()->TopInfos; }

    // Type 1 is a hero and type 2 a piece of equipment. Entries made through Hero and Gear all
    // share id 1, so tests have to tell them apart by itemId.
    static eng::Shared<Backpack> Entry(int type, const std::string& itemId, int id = 1, int quality = 20) {
        auto entry = std::make_shared<Backpack>();
        entry->id = id;
        entry->itemId = itemId;
        entry->type = type;
        entry->quality = quality;
        entry->lv = 1;
        entry->amount = 1;
        return entry;
    }
    static eng::Shared<Backpack> Hero(const std::string& id) { return Entry(1, id); }
    static eng::Shared<Backpack> Gear(const std::string& id) { return Entry(2, id); }
    static eng::List<eng::Shared<Backpack>> Items(std::vector<eng::Shared<Backpack>> entries) {
        return std::make_shared<std::vector<eng::Shared<Backpack>>>(std::move(entries));
    }
    // `n` pieces of equipment.
    static eng::List<eng::Shared<Backpack>> Gears(int n) {
        std::vector<eng::Shared<Backpack>> list;
        // The ids go round in fives: seven pieces are E001 to E005, then E001 and E002 again. With
        // n at 0 the result is an empty list, not a null one.
        for (int i = 0; i < n; ++i) list.push_back(Gear("E00" + std::to_string(1 + i % 5)));
        return Items(std::move(list));
    }

    // A shop box with its id and gem price, as the shop holds it.
    DrawCardItem& Box(int id, int price) {
        eng::SceneObject* o = eng::SceneObject::Create("DrawCardItem" + std::to_string(id));
        auto* box = o->AddComp<DrawCardItem>();
        box->orderId = id;
        box->price = price;
        return *box;
    }

    // Null counts as not shown, and so does an object that is active itself but lies under a
    // hidden parent.
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const eng::Ref<T>& c) {
        return c && c->Owner().ActiveInHierarchy();
    }
    static bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->ActiveInHierarchy(); }
    // The cells under the chest's container.
    static std::vector<eng::SceneObject*> Cells() {
        // A destroyed cell can still be among the children for a while, so cells waiting for
        // destruction are left out of the count.
        std::vector<eng::SceneObject*> cells;
        for (eng::SceneObject* c : Chest().rewardItemTrans->Children())
            if (!c->DestroyPending()) cells.push_back(c);
        return cells;
    }
    static int ShownCells() {
        int n = 0;
        // Looks at the cell's own switch and not at its parents, so the number holds even while
        // the chest panel is hidden.
        for (eng::SceneObject* c : Cells()) n += c->ActiveSelf();
        return n;
    }
    // The showcase's picture on screen, empty for none.
    static std::string ShownHero() {
        // An empty string means that the showcase is hidden, while "(none)" means that it is up
        // without an active picture. If several are active, the first child wins.
        if (!Shown(&Showcase().Owner())) return "";
        for (eng::SceneObject* p : Showcase().rolesShownTra->Children())
            if (p->ActiveSelf()) return p->Name();
        return "(none)";
    }
    static std::string SpriteOf(const eng::Ref<eng::Image>& image) {
        return image && image->GetSprite() ? image->GetSprite()->Path() : "";
    }

private:
    std::filesystem::path dir_;
    // Counts up across the tests of one run, so each gets a folder number of its own.
    static inline int serial_ = 0;
};

}  // namespace chesttest
