// The hero codex and the lobby hero models on the lobby scene, headless: the
// cells the lobby's start makes, the statuses the cached codex reply gives
// them, newly obtained heroes, the selected hero's quality-skill rows, and
// the models' entrance and loop.
#include "Trial39Fixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "core/tables/Template/static_language_list.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/RoleSkeletonAni.h"

#include <set>
#include <string>
#include <vector>

namespace {

using trialtest::CachedCodex;
using trialtest::Cell;
using trialtest::Codex;
using trialtest::CodexHub;
using trialtest::RowChange;

// Builds the lobby scene and reads the hero codex and the hero models straight from their view
// objects. A codex test sets its inputs first, the reply through CachedCodex and table rows
// through RowChange, because Load fills the cells from them; only then do Codex() and Cell() have
// something to find. The model tests need the loaded hub just for its canvas: they make a
// RoleSkeletonAni there, activate its object and move time on with RunSeconds.
class CodexCells : public CodexHub {};

TEST_F(CodexCells, EveryHeroRowButThirteenGetsOneCellInItsTiersBlock) {
    LobbyUIController* hub = Load();
    ASSERT_NE(hub, nullptr);
    RoleMapView* codex = Codex();
    ASSERT_NE(codex, nullptr);
    EXPECT_FALSE(codex->IsFrist);
    const int rows = Template::static_character_attribute::Tables.Count();
    // Row 13 must exist in the table, or leaving it out would prove nothing.
    ASSERT_GT(rows, 13);
    std::vector<int> ids;
    for (const auto& cell : codex->AllMapItems) ids.push_back(cell->OrderId);
    std::vector<int> expected;
    for (int id = 1; id <= rows; ++id)
        if (id != 13) expected.push_back(id);
    // Comparing whole lists catches a missing cell, a doubled one and a wrong order at once; with
    // n rows both hold n - 1 ids.
    EXPECT_EQ(ids, expected) << "rows 1..count in order, 13 skipped";

    // Counts the tier 3 cells, each adding 1, so the two blocks' child counts can be checked after
    // the loop.
    int s = 0;
    for (const auto& cell : codex->AllMapItems) {
        SCOPED_TRACE(cell->CharId);
        const bool tierS = cell->Tab->Tier == 3;
        s += tierS;
        EXPECT_EQ(cell->Owner().Parent(), tierS ? codex->HeroS.Get() : codex->HeroB.Get());
        EXPECT_EQ(cell->img_S->Owner().ActiveSelf(), tierS);
        const auto* frame = cell->btn_Click->Owner().GetComp<eng::Image>();
        EXPECT_EQ(frame->GetSprite(), tierS ? cell->S_sprite : cell->N_sprite);
        EXPECT_EQ(cell->Status, 0);
        EXPECT_TRUE(cell->obj_Lock->ActiveSelf()) << "no codex reply: all locked";
        EXPECT_EQ(cell->img_icon->GetSprite()->Path(), "Icons/" + cell->CharId);
    }
    // The blocks may hold nothing but cells: one leftover child in either would break these counts
    // even when each cell has the right parent.
    EXPECT_EQ(codex->HeroS->ChildCount(), s);
    EXPECT_EQ(codex->HeroB->ChildCount(), int(expected.size()) - s);
    EXPECT_EQ(Cell("C013"), nullptr);
    // Only a cell with status 1 makes this true, and with no reply they are all 0.
    EXPECT_FALSE(codex->IsHaveLockGet());
    EXPECT_EQ(codex->NowSelectItem, nullptr);
}

TEST_F(CodexCells, TheCachedStatusesLockDotAndSelectInCellOrder) {
    // Must be listening before Load, since the bad status is reported while the cells are being
    // filled.
    eng::LogCapture log;
    // Out of cell order, with a hero that has no cell, one unknown and a bad status.
    CachedCodex({{"C005", 2}, {"C013", 1}, {"C099", 1}, {"C002", 1}, {"C003", 7}, {"C014", 0}});
    Load();
    RoleMapView* codex = Codex();
    ASSERT_NE(codex, nullptr);
    struct Case {
        const char* hero;
        int status;
        bool locked, dot;
    };
    // Status 0 is locked, 1 is unlocked with a dot, 2 is unlocked without one. C001 is not in the
    // reply and C014 is there with 0, and both end the same; C003's 7 is logged and falls back to
    // 0.
    for (const Case& c : {Case{"C001", 0, true, false}, Case{"C002", 1, false, true}, Case{"C003", 0, true, false},
                          Case{"C005", 2, false, false}, Case{"C014", 0, true, false}}) {
        SCOPED_TRACE(c.hero);
        RoleMapItem* cell = Cell(c.hero);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Status, c.status);
        EXPECT_EQ(cell->obj_Lock->ActiveSelf(), c.locked);
        EXPECT_EQ(cell->img_redRot->Owner().ActiveSelf(), c.dot);
    }
    EXPECT_TRUE(log.Contains("C003 has no status 7"));
    // The first cell with a record is C002 (row 2), whatever the list's order.
    ASSERT_NE(codex->NowSelectItem, nullptr);
    EXPECT_EQ(codex->NowSelectItem->CharId, "C002");
    int frames = 0;
    // Adds 1 for each visible selection frame, so a frame left on a second cell would give 2.
    for (const auto& cell : codex->AllMapItems) frames += cell->img_select->Owner().ActiveSelf();
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(codex->IsHaveLockGet());

    // A second pass keeps the selection.
    codex->InitMapRoleData();
    EXPECT_EQ(codex->NowSelectItem->CharId, "C002");
    // The second pass must reuse the cells; if it made them again the list would grow past the row
    // count less one.
    EXPECT_EQ(int(codex->AllMapItems.size()), Template::static_character_attribute::Tables.Count() - 1);
}

TEST_F(CodexCells, AHeroObtainedUnlocksOnlyALockedCellAndTheDotWaitsForTheNextShowing) {
    CachedCodex({{"C005", 2}});
    Load();
    RoleMapView* codex = Codex();
    ASSERT_NE(codex, nullptr);
    // The one record has status 2, which does not count as something left to collect.
    EXPECT_FALSE(codex->IsHaveLockGet());
    // The hero is already at 2; dropping it back to 1 would offer its reward again and turn
    // IsHaveLockGet true.
    codex->UpdataNewRole("C005");
    EXPECT_EQ(Cell("C005")->Status, 2) << "a taken reward stays taken";
    EXPECT_FALSE(codex->IsHaveLockGet());
    codex->UpdataNewRole("C007");
    EXPECT_EQ(Cell("C007")->Status, 1);
    EXPECT_FALSE(Cell("C007")->obj_Lock->ActiveSelf());
    // The status is already 1 here, but the dot is not redrawn by this call.
    EXPECT_FALSE(Cell("C007")->img_redRot->Owner().ActiveSelf());
    EXPECT_TRUE(codex->IsHaveLockGet());
    codex->UpdataNewRole("C013");  // no cell: nothing
    codex->UpdataNewRole("");
    // Neither the hero without a cell nor the empty id may fall through to the first cell.
    EXPECT_EQ(Cell("C001")->Status, 0);
}

// The quality-skill rows: each as tall as its lines (32 each, 8 more for its
// row), a tier without a skill shows no row, and the list is 200 more than its rows.
TEST_F(CodexCells, TheSelectedHerosSkillRowsFitTheirLinesAndSkipAMissingSkill) {
    // Row 2 is C002, the hero the reply below unlocks and so the one the codex selects.
    const auto* hero = Template::static_character_attribute::GetTable(2, false);
    ASSERT_TRUE(hero);
    const int green = hero->GreenSkill;
    const auto* skill = Template::static_gearskill_data::GetTable(green, false);
    ASSERT_TRUE(skill);
    const int textRow = TabGet::Get_static_language_list_ORDERID(skill->SkillDesc);
    // The text is changed by this row number, so it has to be a real one.
    ASSERT_GT(textRow, 0);
    // Forty times eight characters gives 320, far more than one line holds, so the green row has
    // to wrap.
    RowChange<Template::static_language_list> longText({{textRow, [](auto& row) {
                                                             row.En.clear();
                                                             for (int i = 0; i < 40; ++i) row.En += "quality ";
                                                         }}});
    RowChange<Template::static_character_attribute> noPurple({{2, [](auto& row) { row.PurpleSkill = 0; }}});
    CachedCodex({{"C002", 1}});
    Load();
    RoleMapView* codex = Codex();
    ASSERT_NE(codex, nullptr);
    // Works on the selected hero, so it relies on Load having selected C002 through its status 1.
    codex->RefreshSelectRoleInfo();

    // A label sits two levels below its row, and it is the row that is hidden or shown.
    auto row = [&](int i) { return codex->TextInfos[i]->Owner().Parent()->Parent(); };
    EXPECT_FALSE(row(2)->ActiveSelf()) << "purple: no skill";
    float rows = 0;
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        eng::Label& label = *codex->TextInfos[i];
        if (!row(i)->ActiveSelf()) continue;
        SCOPED_TRACE(i);
        ++shown;
        const int lines = label.LineCount();
        EXPECT_GE(lines, 1);
        // Two lines give a label of 64 and a row of 72.
        EXPECT_FLOAT_EQ(label.Owner().GetComp<eng::RectNode>()->Size().y, 32.0f * lines);
        const float height = row(i)->GetComp<eng::RectNode>()->Size().y;
        EXPECT_FLOAT_EQ(height, 32.0f * lines + 8);
        rows += height;
    }
    EXPECT_EQ(shown, 4);
    EXPECT_GE(codex->TextInfos[0]->LineCount(), 2) << "the long green text wraps";
    EXPECT_EQ(codex->TextInfos[0]->Text(), MultilingualManager::GetValue(textRow));
    // Only visible rows were added up. With a green row of two lines (72) and three single-line
    // rows (40 each) the content would be 200 + 192 = 392.
    EXPECT_FLOAT_EQ(codex->skillContent->Size().y, 200 + rows);
}

class ModelTest : public CodexHub {
protected:
    // Loads the lobby anew on each call and gives null when that fails, so callers assert the
    // result before using it.
    RoleSkeletonAni* Model(const std::string& heroId) {
        LobbyUIController* hub = Load();
        if (!hub) return nullptr;
        return RoleSkeletonAni::MakeModel(*hub->canvas, heroId, {300, 300});
    }
};

TEST_F(ModelTest, AfterOneShowEachModelLoopsItsOwnIdle) {
    struct Case {
        const char* hero;
        const char* loop;
    };
    // C002 loops the same animation it enters with, so its name cannot tell entrance from loop;
    // the Loop() checks do.
    for (const Case& c : {Case{"C002", "Show"}, Case{"C014", "Show Idle"}, Case{"C005", "Idle"}}) {
        SCOPED_TRACE(c.hero);
        RoleSkeletonAni* model = Model(c.hero);
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(model->sa);
        eng::SkeletonState& state = model->sa->State();
        model->Owner().SetActive(true);
        RunSeconds(0.05);
        EXPECT_EQ(state.CurrentName(), "") << "the entrance waits 0.1 s";
        RunSeconds(0.1);
        // Has to stop the test on failure, as Current(0) is read through right after.
        ASSERT_EQ(state.CurrentName(), "Show");
        EXPECT_FALSE(state.Current(0)->Loop());
        const float show = state.Current(0)->Duration();
        // About 0.05 s of the entrance has already run, so this lands some 0.15 s past its end,
        // inside the loop.
        RunSeconds(show + 0.1);
        EXPECT_EQ(state.CurrentName(), c.loop);
        EXPECT_TRUE(state.Current(0)->Loop());
        RunSeconds(3);
        EXPECT_EQ(state.CurrentName(), c.loop) << "still looping";
        EXPECT_TRUE(state.Current(0)->Loop());
    }
}

TEST_F(ModelTest, EachShowingClearsTheLookAndPlaysTheEntranceAgain) {
    RoleSkeletonAni* model = Model("C005");
    ASSERT_NE(model, nullptr);
    eng::SkeletonState& state = model->sa->State();
    model->Owner().SetActive(true);
    RunSeconds(1.5);
    ASSERT_EQ(state.CurrentName(), "Idle");
    ASSERT_TRUE(model->_material);
    // Being the image's own material, the values set on it below are what the picture shows.
    EXPECT_EQ(model->_material, model->GetComp<eng::Image>()->GetMaterial()) << "the picture's own look";
    // Petrified and glowing, then hidden and shown again.
    model->_material->SetFloat("_GlowLerp", 1);
    model->_material->SetFloat("_ShiHuaLerp", 0.7f);
    model->_material->SetTint({1, 0.2f, 0.2f, 0.5f});
    model->Owner().SetActive(false);
    model->Owner().SetActive(true);
    // Past the 0.1 s wait, so the second entrance has begun and its reset has run.
    RunSeconds(0.15);
    EXPECT_EQ(state.CurrentName(), "Show");
    // The -1 keeps a property that was never set from passing as one reset to 0.
    EXPECT_EQ(model->_material->GetFloat("_GlowLerp", -1), 0);
    EXPECT_EQ(model->_material->GetFloat("_ShiHuaLerp", -1), 0);
    EXPECT_EQ(model->_material->Tint(), eng::kWhite);
}

TEST_F(ModelTest, AModelHiddenBeforeItsEntranceStaysStillAndOneWithoutAFigureOnlyResetsItsLook) {
    RoleSkeletonAni* model = Model("C005");
    ASSERT_NE(model, nullptr);
    model->Owner().SetActive(true);
    // Half of the 0.1 s wait; hiding the object now has to cancel the entrance still pending.
    RunSeconds(0.05);
    model->Owner().SetActive(false);
    RunSeconds(0.5);
    EXPECT_EQ(model->sa->State().CurrentName(), "");
    EXPECT_FALSE(model->_material) << "no entrance ran";

    // Hero 13 has no skeleton data.
    RoleSkeletonAni* plain = RoleSkeletonAni::MakeModel(*LobbyUIController::Instance()->canvas, "C013", {300, 300});
    EXPECT_FALSE(plain->sa);
    plain->Owner().SetActive(true);
    RunSeconds(0.2);
    // The material is taken when the entrance runs, so having one shows that step ran even without
    // a skeleton to play.
    ASSERT_TRUE(plain->_material);
    EXPECT_EQ(plain->_material->GetFloat("_GlowLerp", -1), 0);
    EXPECT_FALSE(plain->sa);
}

}  // namespace
