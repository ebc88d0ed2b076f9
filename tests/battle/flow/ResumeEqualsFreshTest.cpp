// A resumed battle is the battle it saved: a fixed-seed battle of hero 18 with
// a build of cards is saved at several waves, one of them inside a boss fight;
// each save, dropped as a crash would leave it and taken up again through the
// lobby's accept, starts its wave as the first run did (a boss wave with its
// entrance and the same boss) and holds what the first run held when it saved,
// but for what the replay of the cards does on its own terms: each passive card
// applied once at its level, the weapon timers started after it.
#include "BattleSceneFixture.h"

#include "battle/bosses/BossBase.h"
#include "battle/flow/AltarPanel.h"
#include "battle/flow/CardItem.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/RewardPanel.h"
#include "battle/flow/UIManager.h"
#include "battle/world/Spawner.h"
#include "core/player/MuseumData.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

namespace {

using battletest::BattleSceneTest;
using R = ReconnectEnum;

// What the battle holds when it saves.
struct AtSave {
    int level = 0, exp = 0, nextExp = 0, energy = 0, hp = 0, maxHp = 0;
    std::string cards;
    std::vector<int> cardLevels;  // the passive cards' levels in GlabolData
    float crit = 0, totalMana = 0;
    std::map<std::string, float, std::less<>> periods;
    int kills = 0, bossIndex = 0;
    bool operator==(const AtSave&) const = default;
};

// What the director and HUD hold as the saved wave begins.
struct AtWaveBegin {
    int passTime = 0, curLv = 0;
    float cameraSize = 0, distPlus = 0;
    int wavingIndex = 0, altarTimes = 0;
    bool operator==(const AtWaveBegin&) const = default;
};

void PrintTo(const AtSave& s, std::ostream* os) {
    *os << "lv " << s.level << " exp " << s.exp << "/" << s.nextExp << " energy " << s.energy << " hp " << s.hp << "/"
        << s.maxHp << " cards " << s.cards << " levels";
    for (int l : s.cardLevels) *os << " " << l;
    *os << " crit " << s.crit << " mana " << s.totalMana << " kills " << s.kills << " bosses " << s.bossIndex
        << " periods";
    for (const auto& [k, v] : s.periods) *os << " " << k << "=" << v;
}

void PrintTo(const AtWaveBegin& w, std::ostream* os) {
    *os << "t " << w.passTime << " curLv " << w.curLv << " camera " << w.cameraSize << " distPlus " << w.distPlus
        << " waving " << w.wavingIndex << " altars " << w.altarTimes;
}

AtSave TakeAtSave() {
    const HeroManager& m = *HeroManager::Instance;
    const HeroBase& h = *m.HeroBaseProxy;
    AtSave s{h.CurLv(), h.CurExp(), h.NextLvExp(), h.energy, h.CurHp(), h.MaxHp(), m.GetOwnerWeaponData(), {}, m.Crit,
             m.TotalMana, Spawner::Instance->timerPeriods, GameManager::Instance->enemyDeadNum,
             LevelManager::Instance->BossIndex};
    s.cardLevels = {GlabolData::BulletScale, GlabolData::BulletSpdPlus, GlabolData::ReductionDmg, GlabolData::ExpPlus,
                    GlabolData::HpRegen,     GlabolData::MoveSpeedLv,   GlabolData::MoreAckSpdLv, GlabolData::MoreDmgLv,
                    GlabolData::MagnetLv,    GlabolData::MushroomLv,    GlabolData::RedPillLv};
    return s;
}

AtWaveBegin TakeAtWaveBegin() {
    const LevelManager& l = *LevelManager::Instance;
    return {UIManager::Instance->passTime, l.curLv, eng::Camera::Main()->OrthoSize(), l.distPlus, l.wavingIndex,
            UIManager::Instance->altarTimes};
}

// Applies a card as a pick would, through the one card rule.
void Pick(const std::string& id, int times = 1) {
    for (int i = 0; i < times; ++i) {
        auto* card = eng::SceneObject::Create("PickedCard")->AddComp<CardItem>();
        const int owned = id[0] == 'F' ? CardItem::OwnedBuffLv(id) : CardItem::OwnedWeaponLv(id);
        ASSERT_TRUE(card->Init(id, owned, false)) << id;
        card->Lvup();
        eng::SceneObject::Destroy(&card->Owner());
    }
}

struct Saved {
    const char* name;
    int wave;
    bool bossFight;
    int bossMaxHp;  // of the boss on the field when it saved
    ReconnectionData::Snapshot snapshot;
    AtSave atSave;
    AtWaveBegin atBegin;
};

class ResumeEqualsFresh : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        PlayerData::CritAdd = 0.02f;  // the crit of every fifth level shows
    }
    // Plays one frame: the stick circles, a level-up takes its first card.
    static void Step(int frame) {
        const float a = float(frame) * 0.02f;
        Spawner::Instance->finger->Hold({std::cos(a), std::sin(a)});
        eng::Loop::RunFrames(1);
        UIManager* ui = UIManager::Instance.Get();
        if (LvupController* panel = LvupController::Instance.Get(); panel && ui->lvupGO && ui->lvupGO->ActiveSelf())
            for (const auto& card : panel->cardItems)
                if (card && card->Owner().ActiveSelf() && card->button && card->button->Interactable()) {
                    card->OnClickCard();
                    break;
                }
        // An altar is left as it is; a chest's wheel is spun and taken.
        if (AltarPanel* altar = AltarPanel::Instance.Get(); altar && altar->Owner().ActiveSelf() &&
                                                            altar->obj_Reward && !altar->obj_Reward->ActiveSelf())
            altar->ClosePanel();
        if (RewardPanel* wheel = RewardPanel::Instance.Get(); wheel && wheel->Owner().ActiveSelf()) {
            if (wheel->btnSpin && wheel->btnSpin->ActiveInHierarchy()) wheel->OnClickBegin();
            if (wheel->spinBtnGO && wheel->spinBtnGO->ActiveInHierarchy() &&
                wheel->spinBtnGO->GetComp<eng::Button>()->Interactable())
                wheel->OnClickExit();
        }
    }
};

TEST_F(ResumeEqualsFresh, EachSavedWaveResumesAsTheFreshBattleHadIt) {
    eng::Random::Seed(1818);
    StartBattle();
    HeroManager* hero = HeroManager::Instance.Get();
    LevelManager* level = LevelManager::Instance.Get();
    ASSERT_TRUE(hero && level && UIManager::Instance);
    hero->InvincibleSwitch = true;
    ASSERT_EQ(MuseumData::LevelOf(209), 0);
    ASSERT_EQ(MuseumData::LevelOf(213), 0);
    const float manaAtStart = hero->TotalMana;
    // The cards that add up with each pick go to their top level, so the
    // level-ups of the run cannot take them further.
    Pick("F012", 2);
    Pick("F002", 5);
    Pick("F009", 5);
    Pick("F013", 5);
    Pick("W009", 6);
    ASSERT_EQ(CardItem::OwnedWeaponLv("W009"), 6);
    ASSERT_EQ(GlabolData::MoreAckSpdLv, 5);
    hero->HeroBaseProxy->HpSet(0.6f);  // HP not at its maximum

    // Level 1: waves of 40 s; wave 4 zooms out, wave 5 is the first boss.
    struct Case {
        const char* name;
        int wave;
        bool bossFight;  // saved with the boss on the field, the clock stopped
    };
    const std::vector<Case> cases = {
        {"wave 1", 1, false}, {"a zoom-out wave", 4, false}, {"a boss fight", 5, true}, {"after a boss", 6, false}};
    std::vector<Saved> saved;
    std::map<int, AtWaveBegin> begins;
    int seen = 0, bossFrames = 0;
    for (int frame = 0; saved.size() < cases.size() && frame < 60 * 400; ++frame) {
        Step(frame);
        if (level->curIndex != seen) {
            seen = level->curIndex;
            begins[seen] = TakeAtWaveBegin();
        }
        const Case& c = cases[saved.size()];
        const BossBase* boss = eng::SceneObject::FindFirst<BossBase>();
        bossFrames = boss ? bossFrames + 1 : 0;
        // Ten seconds into the wave the battle saves (as its timer does every
        // second); in a boss fight, half a second after the boss came.
        const bool due = c.bossFight ? level->isBossFight && bossFrames == 30
                                     : UIManager::Instance->passTime >= begins[c.wave].passTime + 10;
        if (level->curIndex == c.wave && due && eng::Time::Scale() > 0) {
            GameManager::Instance->AutoSave(level->ReConnectTimes);
            const auto s = ReconnectionData::Load();
            ASSERT_TRUE(s) << c.name;
            saved.push_back({c.name, c.wave, c.bossFight, boss ? boss->maxHp : 0, *s, TakeAtSave(), begins[c.wave]});
        }
    }
    ASSERT_EQ(saved.size(), cases.size());
    EXPECT_GT(saved.back().atSave.bossIndex, 0);
    EXPECT_GT(saved[1].atBegin.wavingIndex, 0);
    EXPECT_EQ(saved[2].snapshot.Get(R::ReIsInBossFight), 1);

    for (const Saved& s : saved) {
        SCOPED_TRACE(s.name);
        Crash();
        ASSERT_TRUE(ReconnectionData::Write(s.snapshot));
        const auto offer = ReconnectionData::OfferResume();
        ASSERT_TRUE(offer);
        ReconnectionData::AcceptResume(*offer);
        eng::LogCapture log;
        StartBattle();
        ASSERT_TRUE(ReconnectionData::ChooseReconnect());
        EXPECT_EQ(LevelManager::Instance->curIndex, s.wave);
        EXPECT_EQ(TakeAtWaveBegin(), s.atBegin);
        // Each passive card is applied once, at the level it had, and the
        // timers start after that: at attack speed 5 every period is half its
        // base, the charge is cut once at F002's level 5, and F013 adds the
        // crit of its level 5 alone (a fresh battle added levels 1 to 5).
        AtSave resumed = TakeAtSave();
        AtSave fresh = s.atSave;
        ASSERT_EQ(resumed.periods.size(), 12u);
        for (auto& [name, period] : resumed.periods) {
            EXPECT_FLOAT_EQ(period, fresh.periods[name] / 2) << name;
            period = fresh.periods[name];
        }
        EXPECT_FLOAT_EQ(resumed.totalMana, manaAtStart * 0.5f);
        EXPECT_FLOAT_EQ(resumed.crit, fresh.crit - (6 + 12 + 18 + 24));
        resumed.totalMana = fresh.totalMana;
        resumed.crit = fresh.crit;
        EXPECT_EQ(resumed, fresh);
        const std::string line = fmt::format("续关: 关卡 1 英雄等级 {} 波次 {} 时钟 {} 恢复卡牌 {} 张 {}", fresh.level,
                                             s.wave, UIManager::MappingTimeString(s.atBegin.passTime),
                                             std::count(fresh.cards.begin(), fresh.cards.end(), ':'), fresh.cards);
        EXPECT_TRUE(log.Contains(line)) << line << "\n" << testing::PrintToString(log.Lines());
        if (!s.bossFight) continue;
        // The boss wave starts again with its entrance, and the boss comes back as it first came.
        EXPECT_TRUE(LevelManager::Instance->isBossFight);
        EXPECT_EQ(eng::SceneObject::FindFirst<BossBase>(), nullptr);
        ASSERT_TRUE(eng::Loop::RunUntil([] { return eng::SceneObject::FindFirst<BossBase>() != nullptr; }, 60 * 8));
        const BossBase& boss = *eng::SceneObject::FindFirst<BossBase>();
        EXPECT_EQ(boss.maxHp, s.bossMaxHp);
        EXPECT_EQ(UIManager::Instance->passTime, s.atBegin.passTime);
    }
}

}  // namespace
