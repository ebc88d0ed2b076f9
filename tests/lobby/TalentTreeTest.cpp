// The talent tree headless on the lobby scene: its layout from the talent
// table, the tap rule of the sequence, the tab's red dot, the info panels and
// both completions as the unlock reply runs them.
#include "Hero39Fixture.h"
#include "Talent40Fixture.h"

#include "core/services/MultilingualManager.h"
#include "lobby/gear/MainTalentView.h"
#include "lobby/shell/ClickBtnType.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "server/http/AccountManager.h"

#include "core/tables/Template/static_dna_data.h"
#include "engine/res/Res.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace talenttest;

namespace {

int EvolveOf(int orderId) { return Template::static_dna_data::Tables.Get(orderId)->EvolveId; }

}  // namespace

class TalentTree : public TalentHub {
protected:
    // Taps node `button` of the row of `level` and lets the panel pop up.
    void Tap(int level, int button) {
        TalentItem* row = RowOf(level);
        ASSERT_TRUE(row);
        if (button == 1) row->OnClickBtnTalent1();
        if (button == 2) row->OnClickBtnTalent2();
        if (button == 3) row->OnClickBtnTalent3();
        Frames(0.5f);
    }
    static bool UnlockPanel() { return Shown(View()->trans_unLockInfo.Get()); }
    static bool LockPanel() { return Shown(View()->trans_lockInfo.Get()); }
    static void Close() { View()->OnClickBtnClose(); }
};

// One frame per level, the highest at the top; three nodes on an odd level,
// two on an even one (button 2 hidden, button 3 first); a core node in the
// frame of each core level and a path piece in every other frame but level 1.
TEST_F(TalentTree, LaysOutOneRowPerLevelWithTheCoreColumn) {
    TalentView& view = Open(0, 0, 1, 0);
    const int levels = Template::static_dna_data::Tables.Get(200)->PlayerLevel;
    ASSERT_EQ(int(view.AllFarme.size()), levels);
    const auto& rows = GameData::PlayerData->AllTalents;
    ASSERT_EQ(int(rows.size()), levels);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i - 1]->orderIds[0], rows[i]->orderIds[0]);
    for (int level : {1, 2, 3, 40, levels}) {
        SCOPED_TRACE(level);
        TalentItem* row = RowOf(level);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Owner().Parent(), view.AllFarme[levels - level].Get());
        EXPECT_EQ(row->Owner().Parent()->Name(), "Frame" + std::to_string(level));
        const bool odd = level % 2 == 1;
        EXPECT_EQ(row->orderIds.size(), odd ? 3u : 2u);
        EXPECT_EQ(row->button_talent2->Owner().ActiveSelf(), odd);
        EXPECT_EQ(row->OrderIdOf(odd ? 1 : 3), row->orderIds[0]) << "the first node of the row";
        EXPECT_EQ(row->text_level->Text(), std::to_string(level));
    }
    EXPECT_FALSE(RowOf(1)->image_lineLeft->Owner().ActiveSelf());
    EXPECT_FALSE(RowOf(1)->image_lineRight->Owner().ActiveSelf());
    EXPECT_TRUE(RowOf(3)->image_lineRight->Owner().ActiveSelf());

    const auto& nodes = GameData::PlayerData->AllMainTalents;
    ASSERT_EQ(nodes.size(), 21u);
    EXPECT_EQ(nodes.front()->OrderId, 261);
    EXPECT_EQ(nodes.back()->OrderId, 241);
    for (const auto& node : nodes) {
        const auto* row = Template::static_dna_data::Tables.Get(node->OrderId);
        EXPECT_EQ(node->Owner().Parent()->Name(), "Frame" + std::to_string(row->PlayerLevel));
    }
    EXPECT_FALSE(CoreNode(241)->image_Line->Owner().ActiveSelf()) << "nothing below the first core talent";
    EXPECT_EQ(int(GameData::PlayerData->AllMainTalentsLine.size()), levels - 21 - 1);

    const float height = float(levels) * TalentItem::kHeight;
    EXPECT_FLOAT_EQ(view.AllTalentTrans->Size().y, height);
    EXPECT_FLOAT_EQ(view.talentContent->Size().y, height + 700);
}

// Opens scrolled by the rows holding unlocked nodes, counted from the bottom.
TEST_F(TalentTree, OpensScrolledToTheUnlockedRows) {
    // Levels 1 and 2 hold unlocked nodes (ids 1..5), level 3 none.
    TalentView& view = Open(EvolveOf(5), 0, 3, 0);
    const int levels = int(view.AllFarme.size());
    EXPECT_NEAR(view.scrollRect->VerticalNormalizedPosition(), 2.0f / float(levels), 1e-4f);
    EXPECT_EQ(RowOf(2)->isLock, 1);
    EXPECT_EQ(RowOf(3)->isLock, 0);
    EXPECT_EQ(RowOf(2)->talent1isLock + RowOf(2)->talent3isLock, 2);
}

// The sequence decides which panel a tap opens.
TEST_F(TalentTree, TapOpensTheUnlockPanelOnlyForTheNextNodeWithinTheLevel) {
    struct Case {
        const char* name;
        int general, playerLevel, level, button;
        bool unlock;
    };
    const int l1 = EvolveOf(3), l2first = EvolveOf(4), l2 = EvolveOf(5);
    const Case cases[] = {
        {"nothing unlocked: the first node", 0, 1, 1, 1, true},
        {"nothing unlocked: the second node", 0, 1, 1, 2, false},
        {"nothing unlocked: an even row", 0, 2, 2, 3, false},
        {"level 1 done: even row's first node is button 3", l1, 2, 2, 3, true},
        {"level 1 done: even row's button 1 waits for button 3", l1, 2, 2, 1, false},
        {"even row's second node is button 1", l2first, 2, 2, 1, true},
        {"an unlocked node", l1, 2, 1, 3, false},
        {"the row above the player's level", l2, 2, 3, 1, false},
        {"the row at the player's level", l2, 3, 3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!View()) Open(c.general, 0, c.playerLevel, 100000);
        talent->general = c.general;
        PlayerData::PlayerLevel = c.playerLevel;
        Tap(c.level, c.button);
        EXPECT_EQ(UnlockPanel(), c.unlock);
        EXPECT_EQ(LockPanel(), !c.unlock);
        EXPECT_EQ(View()->talentOrderId, RowOf(c.level)->OrderIdOf(c.button));
        EXPECT_EQ(View()->talentIndex, c.button);
        EXPECT_TRUE(RowOf(c.level)->ButtonOf(c.button)->Interactable()) << "the node is usable again";
        Close();
    }
}

// The panel: the description cut at "%s" and the bonus; the cost red when short.
TEST_F(TalentTree, UnlockPanelShowsTheBonusAndTheCostColour) {
    Open(0, 0, 1, 50);
    Tap(1, 1);
    const auto* row = Template::static_dna_data::Tables.Get(1);
    ASSERT_TRUE(UnlockPanel());
    const std::string desc = eng::UiDriver::TextOf(std::string(kView) + "trans_unLockInfo/text_desc");
    EXPECT_NE(desc.find(TalentView::GetTalentInfo(1, 0)), std::string::npos) << desc;
    EXPECT_EQ(desc.find("%s"), std::string::npos);
    eng::Label* cost = eng::UiDriver::LabelOf(std::string(kView) + "trans_unLockInfo/text_cost");
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->Text(), std::to_string(row->Gold));
    EXPECT_EQ(cost->GetColor(), (eng::Color{1, 0, 0, 1})) << "50 coins do not cover " << row->Gold;
    EXPECT_FLOAT_EQ(View()->trans_unLockInfo->GetTransform().LocalScale().x, 1.0f);
    Close();
    PlayerData::Coin = row->Gold;
    Tap(1, 1);
    EXPECT_EQ(cost->GetColor(), eng::kWhite);
}

// Too few coins: tip 1019, nothing sent, nothing changed, input back on.
TEST_F(TalentTree, TooFewCoinsShowsTheTipAndChangesNothing) {
    Open(0, 0, 1, 10);
    Tap(1, 1);
    LobbyUIController* hub = LobbyUIController::Instance();
    View()->OnClickBtnUnLock();
    EXPECT_EQ(hub->LastOtherTip(), MultilingualManager::GetValue(TalentView::kNotEnoughCoins));
    EXPECT_TRUE(hub->EventSystem->ActiveSelf());
    EXPECT_FALSE(AccountManager::Instance()->Lock) << "nothing sent";
    EXPECT_EQ(RowOf(1)->talent1isLock, 0);
    EXPECT_EQ(PlayerData::Coin, 10);
    EXPECT_EQ(talent->general, 0);
}

// The general completion: the node's flag, the bonus, the coins, the next
// node's effect and the tab dot; input comes back 1 s after the effect.
TEST_F(TalentTree, GeneralCompletionUnlocksTheNodeAndChargesTheRow) {
    const auto* first = Template::static_dna_data::Tables.Get(1);
    const auto* second = Template::static_dna_data::Tables.Get(2);
    const int coins = first->Gold + second->Gold;
    TalentView& view = Open(0, 0, 1, coins);
    Tap(1, 1);
    LobbyUIController* hub = LobbyUIController::Instance();
    hub->EventSystem->SetActive(false);
    view.TalentGold = first->Gold;
    talent->general = first->EvolveId;  // what the reply handler has set
    const int hp = PlayerData::HpAdd;
    view.GeneralDone();
    TalentItem* row = RowOf(1);
    EXPECT_EQ(row->talent1isLock, 1);
    EXPECT_EQ(row->isLock, 1);
    EXPECT_EQ(PlayerData::HpAdd, hp + first->HpAdd);
    EXPECT_EQ(PlayerData::Coin, coins - first->Gold);
    EXPECT_TRUE(row->fx_CanUnLock[1]->ActiveSelf()) << "the next node can be bought";
    EXPECT_FALSE(row->fx_CanUnLock[0]->ActiveSelf());
    EXPECT_TRUE(hub->DownBtns->RedDotActive(ClickBtnType::Talent));
    EXPECT_FALSE(hub->EventSystem->ActiveSelf());
    Frames(1.1f);
    EXPECT_TRUE(hub->EventSystem->ActiveSelf()) << "1 s after the effect";
}

// The core completion: the skill, the gene by the row's price, the segments
// of the level, the next node's effect.
TEST_F(TalentTree, CoreCompletionChargesTheRowsGeneAndLightsTheNext) {
    struct Case {
        const char* name;
        int dna, gene, left;
    };
    const Case cases[] = {{"price 1", 1, 3, 2}, {"price 2", 2, 5, 3}, {"price above the gene held", 4, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        herotest::TableRows<Template::static_dna_data> rows([&](int key, Template::static_dna_data& row) {
            if (key == 241 || key == 242) row.Dna = c.dna;
        });
        const auto* first = Template::static_dna_data::Tables.Get(241);
        const auto* second = Template::static_dna_data::Tables.Get(242);
        TalentView& view = Open(0, 0, second->PlayerLevel, 0, c.gene);
        MainTalentItem* node = CoreNode(241);
        ASSERT_TRUE(node);
        view.talentOrderId = 0;
        view.MainTalentOrderId = 241;
        talent->core = first->EvolveId;
        view.CoreDone();
        EXPECT_EQ(node->isLock, 1);
        EXPECT_EQ(PlayerData::PropsData->Gene, c.left);
        EXPECT_TRUE(std::is_sorted(GlabolData::WeaponSkillList.begin(), GlabolData::WeaponSkillList.end()));
        EXPECT_NE(std::find(GlabolData::WeaponSkillList.begin(), GlabolData::WeaponSkillList.end(), first->EvolveId),
                  GlabolData::WeaponSkillList.end());
        for (const auto& piece : GameData::PlayerData->AllMainTalentsLine)
            if (piece->level == node->level) EXPECT_EQ(piece->image_Line->GetSprite(), piece->UnLockLine);
        EXPECT_EQ(CoreNode(242)->fx_ok->ActiveSelf(), c.left >= c.dna);
        GlabolData::WeaponSkillList.clear();
    }
}

// Row 241 shows its effect only at its level with the gene; a core node
// whose previous core talent is locked opens the lock panel.
TEST_F(TalentTree, CoreNodesFollowTheirSequence) {
    const auto* first = Template::static_dna_data::Tables.Get(241);
    const auto* second = Template::static_dna_data::Tables.Get(242);
    struct Case {
        const char* name;
        int level, gene;
        bool effect;
    };
    const Case cases[] = {{"below its level", first->PlayerLevel - 1, 5, false},
                          {"no gene", first->PlayerLevel, 0, false},
                          {"level and gene", first->PlayerLevel, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::PlayerLevel = c.level;
        PlayerData::PropsData->Gene = c.gene;
        if (!View()) Open(0, 0, c.level, 0, c.gene);
        CoreNode(241)->RefreshTalent();
        EXPECT_EQ(CoreNode(241)->fx_ok->ActiveSelf(), c.effect);
    }
    PlayerData::PlayerLevel = second->PlayerLevel;
    CoreNode(242)->OnClickBtnMainTalent();
    Frames(0.5f);
    EXPECT_TRUE(LockPanel());
    EXPECT_EQ(View()->MainTalentOrderId, 242);
    EXPECT_EQ(View()->talentOrderId, 0);
    View()->OnClickBtnClose();
    CoreNode(241)->OnClickBtnMainTalent();
    Frames(0.5f);
    EXPECT_TRUE(UnlockPanel());
}

// The tab's dot: the next general talent affordable within the level, or
// gene held while a core talent of the level waits.
TEST_F(TalentTree, RedPointCases) {
    const auto* first = Template::static_dna_data::Tables.Get(1);
    const auto* core = Template::static_dna_data::Tables.Get(241);
    const int l1 = EvolveOf(3);
    struct Case {
        const char* name;
        int general, core, level, coins, gene;
        bool dot;
    };
    const Case cases[] = {
        {"nothing unlocked, coins for row 1", 0, 0, 1, first->Gold, 0, true},
        {"nothing unlocked, too few coins", 0, 0, 1, first->Gold - 1, 0, false},
        {"the level's talents all unlocked", l1, 0, 1, 1000000, 0, false},
        {"gene while the level's core talent waits", l1, 0, core->PlayerLevel, 0, 1, true},
        {"the core talent unlocked", EvolveOf(3), core->EvolveId, core->PlayerLevel, 0, 1, false},
        {"no gene", l1, 0, core->PlayerLevel, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        talent->general = c.general;
        talent->core = c.core;
        PlayerData::PlayerLevel = c.level;
        PlayerData::Coin = c.coins;
        PlayerData::PropsData->Gene = c.gene;
        EXPECT_EQ(TalentView::ShowRedPoint(), c.dot);
    }
}

// After the last general talent no node shows the can-unlock effect.
TEST_F(TalentTree, NoEffectAfterTheLastGeneralTalent) {
    Open(EvolveOf(200), 0, 80, 10000000);
    for (const auto& row : GameData::PlayerData->AllTalents)
        for (const auto& fx : row->fx_CanUnLock) EXPECT_FALSE(fx->ActiveSelf()) << row->level;
}

// The tutorial steps the tree asks for point at its controls, found as the
// mask finds them (active objects only) when the step runs.
TEST_F(TalentTree, TheTutorialStepsPointAtTheTreesControls) {
    auto guides = GuideManager::ParseGuides(eng::Res::Text(GuideManager::kDataPath).value_or(""), nullptr);
    ASSERT_TRUE(guides);
    auto path = [&](const char* name, int index) -> std::string {
        for (const auto& guide : *guides)
            if (guide.Name == name)
                for (const auto& step : guide.GuideDatas)
                    if (step.index == index) return step.targetTraPath;
        return {};
    };
    Open(0, 0, Template::static_dna_data::Tables.Get(241)->PlayerLevel, 100000, 1);
    for (const auto& [name, index] : {std::pair{"guide_talent", 1}, std::pair{"guide_coretalent", 2}}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(path(name, index).empty());
        EXPECT_NE(eng::SceneObject::Find(path(name, index)), nullptr) << path(name, index);
    }
    EXPECT_EQ(eng::SceneObject::Find(path("guide_talent", 1)), &RowOf(1)->button_talent1->Owner());
    EXPECT_EQ(eng::SceneObject::Find(path("guide_coretalent", 2)), &CoreNode(241)->button_mainTalent->Owner());
    Tap(1, 1);
    for (const auto& [name, index] : {std::pair{"guide_talent", 2}, std::pair{"guide_coretalent", 3}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(eng::SceneObject::Find(path(name, index)), &View()->button_unLock->Owner());
    }
}

// While the talent tutorial runs the tree stays put and button 1 stays
// disabled until its unlock lands.
TEST_F(TalentTree, TheTalentTutorialHoldsTheTreeAndTheFirstNode) {
    PlayerData::NoviceGuide["guide_talent"] = 0;
    TalentView& view = Open(0, 0, 1, 1000);
    EXPECT_EQ(view.isGuide, 1);
    EXPECT_FALSE(view.scrollRect->Vertical());
    Tap(1, 1);
    EXPECT_TRUE(UnlockPanel());
    EXPECT_FALSE(Shown(&view.button_closeInfo->Owner())) << "no way around the tutorial";
    EXPECT_FALSE(RowOf(1)->button_talent1->Interactable());
}

// The core page: nine cells in rows of three, the bar hidden while it shows;
// its close button brings the talent tab and the bar back.
TEST_F(TalentTree, TheCorePageShowsNineCellsAndClosesBackToTheTree) {
    TalentView& view = Open(0, 0, 1, 0);
    LobbyUIController* hub = LobbyUIController::Instance();
    view.OnClickBtnMain();
    Frames(0.1f);
    auto* page = LobbyUIController::FieldComp<MainTalentView>(&LobbyUIController::MainTalentView);
    ASSERT_TRUE(page && page->Owner().ActiveInHierarchy());
    EXPECT_FALSE(hub->DownBtns->Owner().ActiveSelf());
    EXPECT_FALSE(view.Owner().ActiveSelf());
    ASSERT_EQ(page->cells.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        MainTalentItemTest& cell = *page->cells[i];
        EXPECT_EQ(cell.tex_Name->Text(), std::to_string(i + 1));
        EXPECT_EQ(cell.btn_Select->Owner().GetComp<eng::Image>()->GetSprite(), cell.Lock);
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(cell.img_StarBGs[k]->Owner().ActiveSelf());
            EXPECT_FALSE(cell.img_Stars[k]->Owner().ActiveSelf());
        }
    }
    EXPECT_FLOAT_EQ(page->content->Size().y, 3 * (MainTalentView::kCell + MainTalentView::kSpacing));
    page->OnClickBtnClose();
    Frames(0.1f);
    EXPECT_FALSE(page->Owner().ActiveSelf());
    EXPECT_TRUE(view.Owner().ActiveSelf());
    EXPECT_TRUE(hub->DownBtns->Owner().ActiveSelf());
}
