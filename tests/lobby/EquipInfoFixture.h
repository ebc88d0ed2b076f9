// The equipment detail and reset panels, two ways: headless on the lobby
// scene over the shipped tables (EquipInfoHub: a player's records and
// counts set by the test, no server), and against the in-process local
// server after a real start-up (EquipInfoChain, in EquipInfoServerTest).
#pragma once

#include "HubFixture.h"

#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/DemotionPanel.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/EquipView.h"
#include "lobby/shell/LobbyUIController.h"

#include <memory>
#include <string>

namespace equipinfotest {

inline EquipInfoPanel* Info() {
    return LobbyUIController::FieldComp<EquipInfoPanel>(&LobbyUIController::EquipInfoPanel);
}
inline DemotionPanel* Demotion() {
    return LobbyUIController::FieldComp<DemotionPanel>(&LobbyUIController::DemotionPanel);
}
inline bool Shown(const eng::Component* c) { return c && c->Owner().ActiveInHierarchy(); }
inline bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
inline eng::Vec2 SizeOf(const eng::Component* c) {
    const auto* rect = c ? c->Owner().GetComp<eng::RectNode>() : nullptr;
    return rect ? rect->SizeDelta() : eng::Vec2(-1, -1);
}
inline eng::Vec2 SizeOf(const eng::SceneObject* o) {
    const auto* rect = o ? o->GetComp<eng::RectNode>() : nullptr;
    return rect ? rect->SizeDelta() : eng::Vec2(-1, -1);
}
inline std::string TextOf(const eng::Label* label) { return label ? label->Text() : std::string("<none>"); }

class EquipInfoHub : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Unlocks({});
        PlayerData::PropsData = std::make_shared<::PropsData>();
        PlayerData::PlayerLevel = 4;  // past the first visit's patrol tip
        hub = Load();
        ASSERT_TRUE(hub && Info() && Demotion());
        eng::Loop::RunFrames(2);
        hubtest::PutAwayUnlockTip(*hub);
    }
    void TearDown() override {
        PlayerData::PropsData.reset();
        HubTest::TearDown();
    }
    // A cell for the record, as the bag grid fills one.
    EquipItem* Cell(const std::shared_ptr<BackpackItemData>& record) {
        EquipItem* cell = EquipItem::Make(EquipItem::kTemplate, *hub->canvas);
        if (cell) cell->UpdateContent(EquipItemData(0, record));
        return cell;
    }
    static void Blueprints(int slot, int count) {
        PlayerData::PropsData->changeDrawings(::EquipType(slot), count - PlayerData::PropsData->GetDrawingsNumber(
                                                                             ::EquipType(slot)));
    }

    LobbyUIController* hub = nullptr;
};

}  // namespace equipinfotest
