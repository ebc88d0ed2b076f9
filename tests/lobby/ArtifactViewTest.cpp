// The artifact collection and loadout headless over the shipped tables: cell
// flags and the details at the level edges, count texts of large targets,
// the bar's guard against a zero target, and the loadout's fill order.
#include "ArtifactFixture.h"

#include "core/tables/TabGet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/shell/ViewType.h"

#include <gtest/gtest.h>

namespace {

using namespace artifacttest;

// Drives the collection and loadout views from cached records: each test caches its records,
// initialises or opens a view, then reads back cell fields, label texts, active flags and grid
// order. The first two tests step through case tables on one museum view, so each case relies on
// Init taking up the record cached just before it. The last two open their view through the hub
// and run frames between an action and its checks. Shown reads an object's own active flag,
// whatever its parents' state, and takes a null pointer as hidden.
bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

TEST_F(ArtifactHub, CellFlagsAndDetailsFollowLevelAndProgress) {
    // W001's rows add 100 a level (none at 10); its mission targets are the table's.
    const struct {
        int level, progress, target;
        // canUnLock needs level 0 with the target met, and canUpgrade needs an owned artifact with
        // the target met. isLock runs against its name: it is 1 once the artifact is owned and 0
        // at level 0. In the last row progress equals target as well, yet canUpgrade stays 0
        // because level 10 is the top.
        int canUnLock, canUpgrade, isLock;
        // The dot goes with either flag, while the dimming is kept for level 0 with the target
        // unmet; 50 of 50 at level 0 swaps the mask for the unlock mark.
        bool dot, dim;
        const char* name;
        // The current value is a running sum: 100 at level 1, 100 + 200 = 300 at level 2, and 100
        // + 200 + ... + 900 = 4500 at level 10, whose own row adds nothing.
        const char* now;
        // The next value is the gain of one step, not the new total: level 1 shows +200, and level
        // 2 then reads +300 in all.
        const char* next;
        const char* condition;
    } cases[] = {
        {0, 10, 50, 0, 0, 0, false, true, "TreasureItem", "+0", "+200", "Play 50 battles"},
        {0, 50, 50, 1, 0, 0, true, false, "UnLockTreasureItem", "+0", "+200", "Play 50 battles"},
        {1, 99, 100, 0, 0, 1, false, false, "TreasureItem", "+100", "+200", "Artifact mission: reach 100"},
        {1, 100, 100, 0, 1, 1, true, false, "TreasureItem", "+100", "+200", "Artifact mission: reach 100"},
        {2, 150, 150, 0, 1, 1, true, false, "TreasureItem", "+300", "+300", "Artifact mission: reach 150"},
        {10, 0, 0, 0, 0, 1, false, false, "TreasureItem", "+4500", "", ""},
    };
    MuseumView& museum = Museum();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.progress << "/" << c.target);
        Cache({Record("W001", c.level, c.progress, c.target)});
        museum.Init();
        TreasureItem* cell = museum.Weapons.front().Get();
        ASSERT_EQ(cell->charId, "W001");
        // Level 0 has no row of its own here, so the cell is expected to carry the order id of
        // level 1.
        EXPECT_EQ(cell->OrderId, TabGet::Get_static_artifact_data_ORDERID("W001", std::max(1, c.level)));
        EXPECT_EQ(cell->canUnLock, c.canUnLock);
        EXPECT_EQ(cell->canUpgrade, c.canUpgrade);
        EXPECT_EQ(cell->isLock, c.isLock);
        EXPECT_EQ(Shown(&cell->img_RedPonit->Owner()), c.dot);
        EXPECT_EQ(Shown(cell->obj_Lock.Get()), c.dim);
        EXPECT_EQ(Shown(cell->obj_MatchMask.Get()), c.dim);
        EXPECT_EQ(Shown(cell->obj_UnLock.Get()), c.canUnLock == 1);
        EXPECT_EQ(cell->Owner().Name(), c.name);
        // With a single record cached, the view's flag and the weapon tab's dot must both agree
        // with that one cell.
        EXPECT_EQ(museum.HasItem(), c.dot);
        EXPECT_EQ(Shown(museum.btn_Weapons->Owner().FindChild("RedPoint")), c.dot);
        EXPECT_EQ(museum.tex_NowLevelValue->Text(), c.now);
        EXPECT_EQ(museum.tex_Level->Text(), "Lv" + std::to_string(c.level));
        const bool max = c.level == TreasureItem::kMaxLevel;
        EXPECT_EQ(Shown(museum.obj_MaxLevel.Get()), max);
        EXPECT_EQ(Shown(museum.obj_NextLevel.Get()), !max);
        // At the top level the next-level block is hidden, so the empty strings in the last row
        // are never compared.
        if (!max) {
            EXPECT_EQ(museum.tex_NextLevelValue->Text(), c.next);
            EXPECT_EQ(museum.tex_Condition->Text(), c.condition);
            EXPECT_EQ(Shown(museum.obj_NextLevel->FindChild("info/Text_next")), c.level > 0);
        }
        EXPECT_EQ(Shown(&museum.btn_UnLock->Owner()), c.isLock == 0);
        const auto* upgradeLook = museum.btn_Upgrade->Owner().GetComp<eng::Image>();
        // The lock material is what marks a button as unavailable; the unlock button below is held
        // to the same rule with canUnLock.
        EXPECT_EQ(upgradeLook->GetMaterial() == hub->LOCK_material, c.canUpgrade != 1 || max);
        const auto* unlockLook = museum.btn_UnLock->Owner().GetComp<eng::Image>();
        EXPECT_EQ(unlockLook->GetMaterial() == hub->LOCK_material, c.canUnLock != 1);
    }
}

TEST_F(ArtifactHub, BarShowsCountsAndAZeroTargetReadsFull) {
    const struct {
        // 9999 is still written out and 12345 becomes 12.3k, while a target as large as 10000000
        // is capped at 9999+. The fill comes from the raw counts, not from these texts: 9999 of
        // 12345 gives about 0.81.
        int progress, target;
        const char* text;
        float fill;
    } cases[] = {
        {12345, 10000000, "12.3k/9999+", 12345.0f / 10000000.0f},
        {9999, 12345, "9999/12.3k", 9999.0f / 12345.0f},
        {0, 0, "0/0", 1.0f},
    };
    MuseumView& museum = Museum();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Cache({Record("W001", 1, c.progress, c.target)});
        museum.Init();
        EXPECT_EQ(museum.tex_BarValue->Text(), c.text);
        EXPECT_FLOAT_EQ(museum.img_Bar->FillAmount(), c.fill);
    }
}

TEST_F(ArtifactHub, PressingUnlockWithTheTargetUnmetSendsNothing) {
    Cache({Record("W001", 0, 1, 50)});
    hub->OpenView(ViewType::Museum);
    Frames(0.3f);
    MuseumView& museum = Museum();
    ASSERT_EQ(museum.nowSelectItem->charId, "W001");
    // Calls the handler directly, so the refusal has to come from the handler and not from a
    // disabled button. That nothing was sent is read from its traces: both buttons still
    // interactable, the account manager's Lock clear and the level still 0.
    museum.OnClickBtnUpgrdadeOrUnLock(1);
    Frames(0.5f);
    EXPECT_TRUE(museum.btn_UnLock->Interactable());
    EXPECT_TRUE(museum.btn_Upgrade->Interactable());
    EXPECT_FALSE(AccountManager::Instance()->Lock);
    EXPECT_EQ(museum.nowSelectItem->Level, 0);
}

TEST_F(ArtifactHub, TheLoadoutFillsWornSlotsInListOrderAndFreesOnlyUnlockedOnes) {
    // W005 stands before W001 on purpose, so filling by id would fail the slot checks, and F002
    // between them shows that a buff takes up no weapon slot.
    PlayerData::NowUseTreasure = {Treasure(TabGet::Get_static_artifact_data_ORDERID("W005", 3), 3, 1, "W005"),
                                  Treasure(TabGet::Get_static_artifact_data_ORDERID("F002", 1), 1, 2, "F002"),
                                  Treasure(TabGet::Get_static_artifact_data_ORDERID("W001", 1), 1, 1, "W001")};
    // The last argument, 1, marks the same three artifacts as worn. The weapon grid should drop
    // W001 and W005 as worn and W002 as level 0, which leaves W003 and W004; F001 is left among
    // the buffs by the same rule.
    Cache({Record("F001", 2, 0, 10), Record("F002", 1, 0, 10, 1), Record("F003", 0, 0, 10), Record("W001", 1, 0, 10, 1),
           Record("W002", 0, 0, 10), Record("W003", 4, 0, 10), Record("W004", 1, 0, 10), Record("W005", 3, 0, 10, 1)});
    hub->OpenView(ViewType::LayoutTreasure);
    Frames(0.3f);
    LayoutTreasureView& view = Loadout();
    EXPECT_EQ(view.nowUseWeapon[0]->charId, "W005");
    EXPECT_EQ(view.nowUseWeapon[0]->Level, 3);
    EXPECT_EQ(view.nowUseWeapon[1]->charId, "W001");
    EXPECT_FALSE(view.nowUseWeapon[2]->Owner().ActiveSelf()) << "no third worn weapon";
    EXPECT_EQ(view.nowUseBuff[0]->charId, "F002");
    EXPECT_FALSE(view.nowUseBuff[1]->Owner().ActiveSelf());
    // A slot may be without status 1 only while it is hidden, as the unfilled ones are.
    for (const auto& slot : view.nowUseWeapon) EXPECT_TRUE(slot->status == 1 || !slot->Owner().ActiveSelf());
    EXPECT_EQ(GridIds(*view.Content), (std::vector<std::string>{"W003", "W004"}));
    EXPECT_EQ(view.Content->FindChild("CanUseTreasureItem")->GetComp<TreasureItem>()->charId, "W003");
    view.OnClickBtnBuff();
    Frames(0.3f);
    EXPECT_EQ(GridIds(*view.Content), (std::vector<std::string>{"F001"}));

    // A worn slot's tap while browsing does nothing.
    const bool input = hub->EventSystem->ActiveSelf();
    view.nowUseWeapon[1]->btn_Select->Press();
    Frames(0.3f);
    EXPECT_FALSE(view.IsSelect());
    EXPECT_EQ(hub->EventSystem->ActiveSelf(), input);
    EXPECT_FALSE(AccountManager::Instance()->Lock);

    // Closing the select panel puts the chosen cell at the end of the grid.
    view.OnClickBtnWeapon();
    Frames(0.3f);
    TreasureItem* w003 = CellOf(view.Weapons, "W003");
    w003->btn_Select->Press();
    Frames(0.5f);
    EXPECT_TRUE(view.SelectPanel->ActiveSelf());
    EXPECT_EQ(view.nowSelectItem.Get(), w003);
    // The chosen cell leaves the grid for as long as the select panel is open.
    EXPECT_EQ(GridIds(*view.Content), (std::vector<std::string>{"W004"}));
    view.OnClickBtnCloseSelect();
    Frames(0.5f);
    EXPECT_FALSE(view.SelectPanel->ActiveSelf());
    EXPECT_EQ(GridIds(*view.Content), (std::vector<std::string>{"W004", "W003"}));
}

}  // namespace
