// The reward icon cell: the typed filling of items, equipment and heroes
// (badges, step overlays and slot art), hours of patrol income, the short
// count, the tap that opens a tooltip or a detail panel (the cell disabled
// until the panel closes), and bad ids logged and left alone.
#include "RewardsFixture.h"

#include "core/services/UIConst.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/RwardItem.h"

namespace {

using rewardstest::RewardsTest;

class RewardCellTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // Twelve named frames, so a test can tell which one a cell shows.
        const auto named = [](const char* kind, int n) {
            UIConst::Sprites sprites;
            for (int i = 0; i < n; ++i)
                sprites.push_back(eng::Sprite::Placeholder(std::string(kind) + std::to_string(i), {8, 8}));
            return sprites;
        };
        UIConst::InitSprites(named("bg", 12), named("slot", 6), named("slotBg", 6), {}, {}, {});
    }
    void TearDown() override {
        UIConst::ClearSprites();
        RewardsTest::TearDown();
    }
    RwardItem* Cell() { return RwardItem::Make(RwardItem::kTemplate, *canvas); }
    static bool Shown(const eng::Ref<eng::Image>& image) { return image && image->Owner().ActiveSelf(); }
    static std::string SpriteName(const eng::Ref<eng::Image>& image) {
        return image && image->GetSprite() ? image->GetSprite()->Name() : "";
    }
};

TEST_F(RewardCellTest, HeroesShowTheSpecialBadgeAndTheStepOverlay) {
    struct Case {
        const char* id;
        int quality;
        bool special, overlay;
    };
    for (const Case& c : {Case{"C012", 41, true, true}, Case{"C003", 40, false, false}, Case{"C009", 50, true, false},
                          Case{"C001", 62, false, true}}) {
        SCOPED_TRACE(c.id);
        RwardItem* cell = Cell();
        cell->initData(c.id, 1, 3, c.quality, true);
        EXPECT_EQ(Shown(cell->img_S), c.special);
        EXPECT_EQ(Shown(cell->trans_quaImg), c.overlay);
        EXPECT_FALSE(cell->text_value->Owner().ActiveSelf());  // heroes show no count
        EXPECT_EQ(cell->QualityType, c.quality);
        EXPECT_EQ(cell->roleItem->CharId, c.id);
        EXPECT_EQ(cell->img_icon->GetSprite()->Path(), std::string("Icons/") + c.id);
    }
}

TEST_F(RewardCellTest, EquipmentShowsItsSlotTierAndStepBadge) {
    RwardItem* cell = Cell();
    cell->initData("E201", 1, 2, 52, false);
    EXPECT_EQ(cell->QualityType, 52);
    EXPECT_TRUE(Shown(cell->img_equipTypeBg));
    EXPECT_EQ(SpriteName(cell->img_equipTypeBg), "slotBg4");  // the tier of 50
    EXPECT_EQ(SpriteName(cell->img_equipTypeIcon), "slot1");  // slot 2
    EXPECT_EQ(SpriteName(cell->img_bg), "bg7");               // the cell frame of 51/52
    EXPECT_TRUE(Shown(cell->trans_quaImg));
    EXPECT_EQ(cell->img_quaUp->GetSprite(), UIConst::GetRomanNumeral(2));
    EXPECT_FALSE(Shown(eng::Ref<eng::Image>(cell->btn_click->GetComp<eng::Image>())));

    // A refill starts from the reset: an item hides the equipment parts.
    cell->initData("3", 40, 1, 0, false);
    EXPECT_FALSE(Shown(cell->img_equipTypeBg));
    EXPECT_FALSE(Shown(cell->trans_quaImg));
    EXPECT_EQ(cell->ItemId, 3);
    EXPECT_EQ(cell->text_value->Text(), "x40");
}

TEST_F(RewardCellTest, ByItemIdPatrolHoursBecomeIncomeAndCountsAreShort) {
    PlayerData::LockLevelCount = 3;  // 30 coins and 15 exp a minute
    struct Case {
        int item, number;
        int stored;
        const char* label;
    };
    for (const Case& c : {Case{23, 2, 3600, "x2"}, Case{24, 2, 1800, "x2"}, Case{2, 12345, 12345, "x12.3k"},
                          Case{3, 9999, 9999, "x9999"}, Case{3, 10000000, 10000000, "x9999+"}}) {
        SCOPED_TRACE(c.item);
        RwardItem* cell = Cell();
        cell->initData(c.item, c.number, false);
        EXPECT_EQ(cell->ItemId, c.item);
        EXPECT_EQ(cell->Number, c.stored);
        EXPECT_EQ(cell->text_value->Text(), c.label);
    }
    // No patrol row at the level: nothing to value the hours with.
    PlayerData::LockLevelCount = 8;
    RwardItem* cell = Cell();
    cell->initData(23, 2, false);
    EXPECT_EQ(cell->Number, 0);
    cell->changNumber(5);
    EXPECT_EQ(cell->Number, 5);
}

TEST_F(RewardCellTest, ATappedItemOpensItsTooltipAndATappedHeroItsPanelOnce) {
    RwardItem* item = Cell();
    item->initData(15, 5, true);
    item->btn_click->Press();
    EXPECT_TRUE(tipItem->Owner().ActiveSelf());
    tipItem->CloseFrame();

    RwardItem* hero = Cell();
    hero->initData("C012", 1, 3, 41, true);
    hero->btn_click->Press();
    EXPECT_TRUE(roleInfo->Owner().ActiveSelf());
    EXPECT_FALSE(hero->btn_click->Interactable());
    roleInfo->ClosePanel();
    EXPECT_TRUE(hero->btn_click->Interactable());

    RwardItem* gear = Cell();
    gear->initData("E201", 1, 2, 30, true);
    gear->btn_click->Press();
    EXPECT_TRUE(equipInfo->Owner().ActiveSelf());
    EXPECT_FALSE(gear->btn_click->Interactable());
    equipInfo->ClosePanel();
    EXPECT_TRUE(gear->btn_click->Interactable());
}

TEST_F(RewardCellTest, BadIdsAreLoggedAndLeaveTheCellAsItWas) {
    RwardItem* cell = Cell();
    cell->initData(3, 10, true);
    const eng::SpriteRef icon = cell->img_icon->GetSprite();
    struct Case {
        const char* id;
        int type;
    };
    for (const Case& c : {Case{"77", 1}, Case{"x3", 1}, Case{"E999", 2}, Case{"E305", 2}, Case{"3", 5}}) {
        SCOPED_TRACE(c.id);
        cell->initData(c.id, 1, c.type, 0, true);
        EXPECT_EQ(cell->img_icon->GetSprite(), icon);
        EXPECT_EQ(cell->ItemId, 3);
    }
    // An unknown kind attaches no tap: the last listener was replaced by none.
    cell->btn_click->Press();
    EXPECT_TRUE(tipItem->Owner().ActiveSelf());  // the item tap of the first filling stays
}

TEST_F(RewardCellTest, ALockedCellIsGreyAndCloseChackInPutLetsTouchesThrough) {
    RwardItem* cell = Cell();
    cell->initData(3, 10, true);
    cell->RewardIsLock(false);
    EXPECT_EQ(cell->img_bg->GetMaterial(), hub->LOCK_material) << "the lobby's one grey";
    EXPECT_EQ(cell->img_icon->GetMaterial(), hub->LOCK_material);
    cell->RewardIsLock(true);
    EXPECT_EQ(cell->img_icon->GetMaterial(), nullptr);
    cell->CloseChackInPut();
    EXPECT_FALSE(cell->btn_click->GetComp<eng::Image>()->RaycastTarget());

    // Outside the lobby (the start-up's update tip) the cell greys all the same.
    const eng::MaterialRef lobbyGrey = hub->LOCK_material;
    eng::SceneObject::DestroyNow(&hub->Owner());
    ASSERT_EQ(LobbyUIController::Instance(), nullptr);
    cell->RewardIsLock(false);
    ASSERT_NE(cell->img_bg->GetMaterial(), nullptr);
    EXPECT_NE(cell->img_bg->GetMaterial(), lobbyGrey);
    EXPECT_TRUE(cell->img_bg->GetMaterial()->Greyscale());
}

// A tap reaches the tooltip and detail panels the hub holds, not whichever
// panel of that kind the scene happens to hold; without one it opens nothing.
TEST_F(RewardCellTest, TapsOpenTheHubsPanels) {
    TipItemFrame* tip = TipItemFrame::Build(*Panel("HubTipItemFrame"));
    RoleInfoPanel* role = RoleInfoPanel::Build(*Panel("HubRoleInfoPanel"));
    EquipInfoPanel* equip = EquipInfoPanel::Build(*Panel("HubEquipInfoPanel"));
    for (eng::Component* c : std::initializer_list<eng::Component*>{tip, role, equip}) c->Owner().SetActive(false);
    hub->TipItemFrame = &tip->Owner();
    hub->RoleInfoPanel = &role->Owner();
    hub->EquipInfoPanel = &equip->Owner();

    RwardItem* item = Cell();
    item->initData(15, 5, true);
    RwardItem* hero = Cell();
    hero->initData("C012", 1, 3, 41, true);
    RwardItem* gear = Cell();
    gear->initData("E201", 1, 2, 30, true);
    const struct {
        const char* name;
        RwardItem* cell;
        eng::Component* hubs;
        eng::Component* other;
    } cases[] = {{"item", item, tip, tipItem}, {"hero", hero, role, roleInfo}, {"gear", gear, equip, equipInfo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.cell->btn_click->Press();
        EXPECT_TRUE(c.hubs->Owner().ActiveSelf());
        EXPECT_FALSE(c.other->Owner().ActiveSelf());
    }
    role->ClosePanel();
    EXPECT_TRUE(hero->btn_click->Interactable());

    hub->TipItemFrame = nullptr;
    hub->RoleInfoPanel = nullptr;
    tip->Owner().SetActive(false);
    item->btn_click->Press();
    hero->btn_click->Press();
    EXPECT_FALSE(tip->Owner().ActiveSelf() || tipItem->Owner().ActiveSelf());
    EXPECT_FALSE(role->Owner().ActiveSelf() || roleInfo->Owner().ActiveSelf());
    EXPECT_TRUE(hero->btn_click->Interactable()) << "no panel, so nothing to wait for";
}

}  // namespace
