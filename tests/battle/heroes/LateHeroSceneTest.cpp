// Heroes 9 to 19 (not 13) in the real battle scene: HeroManager's
// templates, the hit tests and every battle system at work, enemies made by
// the spawner. Attacks are fired by hand (the fire switch off, so the charge
// adds none) and skills cast through the energy.
#include "tests/battle/heroes/HeroSceneFixture.h"

#include "battle/flow/GameManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/Hero10.h"
#include "battle/heroes/Hero11.h"
#include "battle/heroes/Hero12.h"
#include "battle/heroes/Hero12Pos.h"
#include "battle/heroes/Hero14.h"
#include "battle/heroes/Hero15.h"
#include "battle/heroes/Hero16.h"
#include "battle/heroes/Hero17.h"
#include "battle/heroes/Hero18.h"
#include "battle/heroes/Hero19.h"
#include "battle/heroes/Hero9.h"
#include "battle/world/EnemyFxComponent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

#include <glm/glm.hpp>

#include <cmath>
#include <string>

namespace {

using battletest::HeroSceneTest;

// Helpers for tests in the full battle scene. Begin starts a hero that acts only when told to,
// Fired records the weapons an attack makes, and Lost compares an enemy's health before and after.
class LateHeroSceneTest : public HeroSceneTest {
protected:
    // The hero in the battle, its charge firing nothing, enemies harmless.
    template <class H>
    H* Begin(int id) {
        // A missing hero is passed on as null, so that the calling test can stop with its own
        // ASSERT. With FireSwitch off, the weapons counted come from the test's own calls. Tests
        // that need the hero to be hurt turn InvincibleSwitch off again themselves.
        H* hero = StartHero<H>(id);
        if (!hero) return nullptr;
        Manager().FireSwitch = false;
        Manager().InvincibleSwitch = true;
        return hero;
    }
    static eng::Vec3 HeroAt() { return Manager().POS(); }
    // A harmless enemy walking toward the hero at 1 unit a second.
    static eng::Entity Walker(float x, float y) {
        // The spawner's call is not asked for the entity, so the new one is found as the first
        // that was not in this earlier list. Without a new enemy the result is the null entity.
        const std::vector<eng::Entity> before = Enemies();
        Spawner::Instance->SpawnEnemy("M001", {x, y, 1}, {0, 2}, 4, {0, 3}, 6, 20, 100000, 0, "0|0|0|1", 0, 1, 1, 0, 1);
        for (eng::Entity e : Enemies())
            if (std::find(before.begin(), before.end(), e) == before.end()) return e;
        return eng::kNullEntity;
    }
    static eng::Vec3 PosOf(eng::Entity e) { return Entities().Get<eng::Translation>(e).value; }
    // Runs until `pred` holds, at most `seconds`.
    static bool RunUntil(const std::function<bool()>& pred, double seconds) {
        // The limit is cut to whole frames at 60 a second, so 6 s means at most 360 frames.
        return eng::Loop::RunUntil(pred, int(seconds * 60));
    }
    // What `attack` makes of `weaponId` within `seconds`, each as first seen:
    // its entity, its weapon, where it was and the frame (0: at once).
    struct Shot {
        // The component and the place are copies from the frame of first sight, so they stay valid
        // after the weapon has moved on or been destroyed.
        eng::Entity e;
        WeaponComponent w;
        eng::Vec3 at;
        int frame;
    };
    template <class Attack>
    static std::vector<Shot> Fired(int weaponId, Attack attack, double seconds) {
        // Weapons already there are noted first and left out. The check at frame 0 runs before any
        // new frame and catches what the attack makes at once; after that each frame is checked,
        // and a weapon that lives on is listed once. A weapon made and destroyed within one frame
        // is not seen. The call moves the battle on by `seconds`, so calls made one after another
        // are spaced by it. An empty attack just watches.
        const std::vector<eng::Entity> before = WeaponEntities(weaponId);
        attack();
        std::vector<Shot> out;
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one: 0.45 s gives 27 frames.
        for (int f = 0; f <= int(seconds * 60 + 0.5); ++f) {
            if (f > 0) eng::Loop::RunFrames(1);
            for (eng::Entity e : WeaponEntities(weaponId))
                if (std::find(before.begin(), before.end(), e) == before.end() &&
                    std::none_of(out.begin(), out.end(), [e](const Shot& s) { return s.e == e; }))
                    out.push_back({e, Entities().Get<WeaponComponent>(e), PosOf(e), f});
        }
        return out;
    }
    // Counts by the start of the name, so copies with a suffix are included. Objects that are
    // inactive or already marked for destruction are left out, since a marked one can stay loaded
    // for a while.
    static int Objects(const std::string& name) {
        int n = 0;
        eng::SceneObject::ForEachLoaded(
            [&](eng::SceneObject& o) { n += o.Name().rfind(name, 0) == 0 && !o.DestroyPending() && o.ActiveInHierarchy(); });
        return n;
    }
};

TEST_F(LateHeroSceneTest, Hero9SlashesThreeAFifthAttackSevenAndEveryOneInTheSkill) {
    Hero9* hero = Begin<Hero9>(9);
    ASSERT_NE(hero, nullptr);
    const auto attack = [hero] { hero->WeaponAttack(); };
    // Gives 3, 3, 3, 3, 7. Each window of 0.8 s takes in all slashes of its attack before the next
    // begins.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Fired(109, attack, 0.8).size(), n == 5 ? 7u : 3u) << n;
    Cast();
    ASSERT_TRUE(hero->isSkilling);
    // The slashes need something to hit, or neither the skill damage nor the energy check below
    // would show anything.
    Still(HeroAt().x + 1, HeroAt().y);  // along the aim
    const int energy = hero->energy;
    const int skillDmg = Manager().SkillTotalDmg;
    const std::vector<Shot> slashes = Fired(109, attack, 0.8);
    // This is the sixth attack and the last line makes the seventh. By the count of five they
    // would give 3 each, so 7 twice comes from the skill.
    EXPECT_EQ(slashes.size(), 7u);
    for (const Shot& s : slashes) EXPECT_TRUE(s.w.isSkillWeapon && !s.w.isMainWeapon);
    EXPECT_GT(Manager().SkillTotalDmg, skillDmg);  // the slashes hit as skill hits
    EXPECT_LE(hero->energy, energy);               // and give no energy
    EXPECT_EQ(Fired(109, attack, 0.8).size(), 7u);
}

TEST_F(LateHeroSceneTest, Hero10BlastsReachPoint9AndTheGuardStoresWhatItLetsThrough) {
    Hero10* hero = Begin<Hero10>(10);
    ASSERT_NE(hero, nullptr);
    const eng::Vec3 s = hero->StrikePoint();
    const eng::Entity near = Still(s.x, s.y + 0.9f);
    const eng::Entity far = Still(s.x, s.y - 1.1f);
    hero->WeaponAttack();
    RunSeconds(0.8);
    EXPECT_GT(Lost(near), 0);
    EXPECT_EQ(Lost(far), 0);

    // The guard is tested with real damage, so invincibility is lifted for the one hit and
    // restored after it; a further hit would change the stored amount.
    Manager().InvincibleSwitch = false;
    // Half health leaves room for the healing at the end, which would otherwise be cut off at the
    // maximum.
    hero->curHp = hero->MaxHp() / 2;
    Cast();
    ASSERT_TRUE(hero->IsPsrState());
    const int hp = hero->CurHp();
    Manager().BeHit(100);
    // Of the 100 damage 30 gets through and is stored. When the guard ends, the hero heals 1.5
    // times that, 45, and each of the three released weapons carries 5 times that, 150.
    EXPECT_EQ(hero->CurHp(), hp - 30);
    EXPECT_EQ(hero->SaveDmg, 30);
    Manager().InvincibleSwitch = true;
    ASSERT_TRUE(RunUntil([hero] { return !hero->IsPsrState(); }, 6));
    EXPECT_EQ(hero->CurHp(), hp - 30 + 45);
    // Nothing is fired by hand here. The watch starts as the guard ends, and weapons of this id
    // already there would not count, so the release must come after that moment.
    const std::vector<Shot> release = Fired(1010, [] {}, 1.5);
    ASSERT_EQ(release.size(), 3u);
    for (const Shot& s : release) EXPECT_EQ(s.w.dmg, 150);
}

TEST_F(LateHeroSceneTest, Hero11sBombDriftsAgainstTheAimAndExplodesOnceFromAReusedEntry) {
    Hero11* hero = Begin<Hero11>(11);
    ASSERT_NE(hero, nullptr);
    eng::Joystick* stick = Spawner::Instance->finger.Get();
    ASSERT_NE(stick, nullptr);
    // One frame of deflection is enough to set the aim to the right, as the last direction stays
    // after the release. The start point is read only after the hero has stopped walking.
    stick->Hold({1, 0});
    eng::Loop::RunFrames(1);
    stick->ReleaseHold();
    eng::Loop::RunFrames(2);
    const eng::Vec3 from = HeroAt();
    // Placed 0.6 beyond the end of the drift of 0.7, so 1.3 from the hero.
    const eng::Entity t = Still(from.x - 0.7f - 0.6f, from.y);  // in the explosion, out of the bomb
    hero->WeaponAttack();
    ASSERT_EQ(hero->AllMoveWeapons.size(), 1u);
    RunSeconds(0.7);
    const eng::Vec3 bomb = hero->AllMoveWeapons[0].obj->GetTransform().Position();
    EXPECT_NEAR(bomb.x, from.x - 0.7f, 0.05f);
    EXPECT_NEAR(bomb.y, from.y, 0.05f);
    // The readings come 1.1 s, 1.35 s and 2.35 s after the attack: none, one hit, and still that
    // one hit.
    RunSeconds(0.4);
    EXPECT_EQ(Lost(t), 0);
    RunSeconds(0.25);
    const int once = Lost(t);
    EXPECT_GT(once, 0);
    RunSeconds(1.0);
    EXPECT_EQ(Lost(t), once);
    hero->WeaponAttack();
    EXPECT_EQ(hero->AllMoveWeapons.size(), 1u);  // the freed entry came back
    EXPECT_EQ(hero->AllExFxs.size(), 1u);
}

TEST_F(LateHeroSceneTest, Hero12sRingHurtsTheTwelfthSwordLeavesAtPoint6AndTheZoneGuards) {
    Hero12* hero = Begin<Hero12>(12);
    ASSERT_NE(hero, nullptr);
    const eng::Vec3 h = HeroAt();
    const eng::Entity on = Still(h.x - 1.2f, h.y);
    RunSeconds(2);
    EXPECT_GT(Lost(on), 0);  // four swords circling, no attack

    Manager().ChangeMainWeaponLv(5);
    hero->WeaponAttack();
    // Stays 0 if the sword does not leave within 60 frames, and 0 then fails the comparison with
    // 0.6. The tolerance of 0.02 s allows one frame either way, 35 to 37.
    int twelfth = 0;
    for (int f = 1; f <= 60 && !twelfth; ++f) {
        eng::Loop::RunFrames(1);
        if (hero->allSwords[11]->IsAkting) twelfth = f;
    }
    EXPECT_NEAR(twelfth / 60.0, 0.6, 0.02);

    const eng::Transform& slot = hero->Owner().ChildByName("Ring")->ChildByName("Pos0")->GetTransform();
    const eng::Vec3 before = slot.LocalPosition();
    // The ring must turn by scaled time: with the scale at 0, twenty frames may not move the slot.
    // The scale is set back to 1 so that the skill below can run.
    eng::Time::SetScale(0);
    eng::Loop::RunFrames(20);
    EXPECT_NEAR(glm::length(slot.LocalPosition() - before), 0, 1e-5);
    eng::Time::SetScale(1);

    Manager().isSkill57 = true;
    // With invincibility on, the hit outside the zone would not cost health either and the two
    // cases would look the same.
    Manager().InvincibleSwitch = false;
    Cast();
    RunSeconds(0.2);
    // The edge of the zone lies between 2.2 and 2.4 from SkillPos. After each move 0.3 s pass
    // before the hit, so that the guard can take in the hero's new place.
    for (auto [away, guarded] : {std::pair{2.2f, true}, {2.4f, false}}) {
        Manager().SyncPos2(hero->SkillPos + eng::Vec3{away, 0, 0});
        RunSeconds(0.3);
        const int hp = hero->CurHp();
        Manager().BeHit(40);
        EXPECT_EQ(hero->CurHp() < hp, !guarded) << away;
    }
}

TEST_F(LateHeroSceneTest, Hero14VolleysAtTheNearAndBurstsInTheSkill) {
    Hero14* hero = Begin<Hero14>(14);
    ASSERT_NE(hero, nullptr);
    const eng::Vec3 h = HeroAt();
    const eng::Entity far = Still(h.x + 4, h.y);
    EXPECT_TRUE(Fired(114, [hero] { hero->WeaponAttack(); }, 0.5).empty());  // nothing within 3.5
    // The far enemy is removed so that the next volley has one candidate, about 2.55 away and
    // inside the range of 3.5. A straight line to it is not diagonal, which keeps aimed bullets
    // apart from burst bullets.
    Entities().Destroy(far);
    Still(h.x + 2.5f, h.y + 0.5f, 100000000);

    Manager().ChangeMainWeaponLv(3);
    // The window of 0.45 s ends after the third shot at 0.3 s, and a fourth at the same spacing
    // would come just at its end.
    const std::vector<Shot> volley = Fired(114, [hero] { hero->WeaponAttack(); }, 0.45);
    ASSERT_EQ(volley.size(), 3u);
    EXPECT_NEAR(volley[0].frame / 60.0, 0, 0.02);
    EXPECT_NEAR(volley[1].frame / 60.0, 0.15, 0.02);
    EXPECT_NEAR(volley[2].frame / 60.0, 0.3, 0.02);

    Cast();
    ASSERT_TRUE(hero->skillLaunch);
    std::vector<Shot> burst;
    // Whether a volley bursts is left to chance, so volleys are repeated until one does, up to 60.
    // The bullets of a burst are told from the others by their speed of 6.
    for (int n = 0; n < 60 && burst.empty(); ++n)
        for (const Shot& s : Fired(114, [hero] { hero->WeaponAttack(); }, 0.5))
            if (s.w.spd == 6) burst.push_back(s);
    ASSERT_FALSE(burst.empty()) << "no burst in 60 seeded volleys";
    // Several bullets of one volley may burst, each into four, so the count is a multiple of 4 and
    // not always 4.
    EXPECT_EQ(burst.size() % 4, 0u);
    for (const Shot& s : burst) {
        EXPECT_NEAR(std::abs(s.w.direction.x), std::abs(s.w.direction.y), 1e-4);  // diagonal
        EXPECT_FALSE(s.w.carrier);  // a burst bullet never bursts
    }
}

TEST_F(LateHeroSceneTest, Hero15ThrowsLevelThreesFourCardsAndItsRingSilencesTheWeapon) {
    Hero15* hero = Begin<Hero15>(15);
    ASSERT_NE(hero, nullptr);
    Manager().ChangeMainWeaponLv(3);
    hero->WeaponAttack();
    // Counted right after the call with no frame in between, so the four cards appear at once, not
    // one by one.
    EXPECT_EQ(Objects("FX_Character15_P1"), 4);
    RunSeconds(1.05);
    EXPECT_EQ(Objects("FX_Character15_P1"), 0);

    // Begin left the switch off, so it is turned on here; otherwise the check after the cast would
    // pass without the skill doing anything.
    Manager().FireSwitch = true;
    Cast();
    EXPECT_FALSE(Manager().FireSwitch);
    EXPECT_EQ(Objects("FX_Character15_J1"), 8);
    RunSeconds(1.1);
    const float a0 = hero->skillTrans->GetTransform().LocalEulerZ();
    // This call is both the watch for weapons and the clock: it runs the one second in which the
    // ring must turn by 100 degrees.
    const std::vector<Shot> during = Fired(115, [] {}, 1.0);
    EXPECT_NEAR(hero->skillTrans->GetTransform().LocalEulerZ() - a0, 100, 3);
    for (const Shot& s : during) EXPECT_FALSE(s.w.isMainWeapon);
}

TEST_F(LateHeroSceneTest, Hero16StrikesAlternateAndItsZonesSlowWithoutHurtingAndHeal) {
    Hero16* hero = Begin<Hero16>(16);
    ASSERT_NE(hero, nullptr);
    Manager().ChangeMainWeaponLv(4);
    const eng::Vec3 h = HeroAt();
    const std::vector<Shot> strikes = Fired(116, [hero] { hero->WeaponAttack(); }, 1.0);
    ASSERT_EQ(strikes.size(), 4u);
    // Strikes 0 and 2 fall to the right of the hero, 1 and 3 to the left.
    for (size_t i = 0; i < strikes.size(); ++i) EXPECT_EQ(strikes[i].at.x > h.x, i % 2 == 0) << i;

    // Lowered so that the healing can be seen; a hero at full health could not gain any.
    hero->curHp = hero->MaxHp() / 2;
    RunSeconds(0.3);
    Cast();
    eng::Loop::RunFrames(2);
    const std::vector<eng::Entity> zones = WeaponEntities(0);
    ASSERT_EQ(zones.size(), 3u);
    // Two walkers at 1 unit a second: one in a zone, one far from all three.
    const eng::Vec3 z = PosOf(zones[0]);
    // The second walker is the measure for the first: the slowed distance is compared with half
    // the free one, not with a fixed 0.5. Both are spawned after the zones stand, and their starts
    // are read before a frame runs.
    const eng::Entity in = Walker(z.x, z.y);
    const eng::Entity out = Walker(h.x + 12, h.y);
    const eng::Vec3 in0 = PosOf(in), out0 = PosOf(out);
    RunSeconds(1.0);
    const float slowed = glm::length(eng::Vec2(PosOf(in) - in0));
    const float free = glm::length(eng::Vec2(PosOf(out) - out0));
    EXPECT_NEAR(free, 1, 0.1f);
    EXPECT_NEAR(slowed, 0.5f * free, 0.1f);
    EXPECT_EQ(Lost(in), 0);  // slowed, not hurt
    RunSeconds(1.1);
    EXPECT_GT(hero->CurHp(), hero->MaxHp() / 2);  // 1 % a second near a zone
}

TEST_F(LateHeroSceneTest, Hero17SendsTwoChainsOfNineteenAndItsSkillHitsTheWholeScreen) {
    Hero17* hero = Begin<Hero17>(17);
    ASSERT_NE(hero, nullptr);
    // Two chains of 19 make 38. The window has to be long enough for the last link, or the count
    // comes out short.
    EXPECT_EQ(Fired(117, [hero] { hero->WeaponAttack(); }, 4.2).size(), 38u);

    const eng::Camera* cam = eng::Camera::Main();
    ASSERT_NE(cam, nullptr);
    // OrthoSize is half the height of the view, and times the aspect it is half the width. The
    // fractions below are therefore parts of a half screen, with 1 at its edge, and 0.9 in both is
    // close to a corner.
    const float w = cam->OrthoSize() * cam->Aspect(), hgt = cam->OrthoSize();
    const eng::Vec3 h = HeroAt();
    std::vector<eng::Entity> onScreen;
    for (eng::Vec2 f : {eng::Vec2{-0.9f, -0.9f}, {0.9f, 0.9f}, {0.9f, -0.5f}, {-0.3f, 0.8f}})
        onScreen.push_back(Still(h.x + f.x * w, h.y + f.y * hgt));
    // Read before the cast and used as a lower bound, so larger hits pass too. The damage has to
    // arrive between 0.9 s and 1.1 s.
    const int dmg = 2 * hero->WeaponFinalDmg();
    Cast();
    RunSeconds(0.9);
    for (eng::Entity e : onScreen) EXPECT_EQ(Lost(e), 0);
    RunSeconds(0.2);
    for (eng::Entity e : onScreen) EXPECT_GE(Lost(e), dmg);
}

// Level 1: a wave 2 up and one 2 down, each hitting what it crosses and
// splitting into five that fly on 4 more; nothing beside the hero is touched.
// The skill's orb stands as the decoy 7.3 s, then bursts over 1.5 units.
TEST_F(LateHeroSceneTest, Hero18sWavesSplitInFiveAndItsOrbDecoysThenBursts) {
    Hero18* hero = Begin<Hero18>(18);
    ASSERT_NE(hero, nullptr);
    // Without critical hits, WeaponFinalDmg is a steady measure for the damage checked below.
    Manager().Crit = 0;
    const eng::Vec3 h = HeroAt();
    const eng::Entity up = Still(h.x, h.y + 1.5f), down = Still(h.x, h.y - 1.5f);
    const eng::Entity farUp = Still(h.x, h.y + 5), aside = Still(h.x + 1.5f, h.y);
    const int dmg = hero->WeaponFinalDmg();
    const std::vector<Shot> shots = Fired(
        118, [hero] { hero->WeaponAttack(); }, 1.8);
    // Two waves and two times five follow-ups make 12. The follow-ups are the ones with weaponKind
    // 888, so the two left over are the waves.
    ASSERT_EQ(shots.size(), 12u);
    int followUps = 0;
    for (const Shot& s : shots) {
        EXPECT_TRUE(s.w.isMainWeapon);
        followUps += s.w.weaponKind == 888;
    }
    EXPECT_EQ(followUps, 10);
    // Knocked outward by the main wave, each runs into its follow-ups too.
    EXPECT_GE(Lost(up), dmg);
    EXPECT_GE(Lost(down), dmg);
    EXPECT_GT(Lost(farUp), 0);  // the straight follow-up from 2 up flies on to 6
    EXPECT_EQ(Lost(aside), 0);

    GameManager* game = GameManager::Instance.Get();
    Cast();
    // kNoDecoy in ironyPos.x marks that no decoy stands, so any other value is the moment the orb
    // is in place. The enemies are set around that spot only then.
    ASSERT_TRUE(RunUntil([game] { return game->ironyPos.x != GameManager::kNoDecoy; }, 4));
    const eng::Vec3 q = game->ironyPos;
    EXPECT_NEAR(q.y, HeroAt().y + 2, 1e-3);
    const eng::Entity near = Still(q.x + 1.2f, q.y), past = Still(q.x + 2.5f, q.y);
    // The readings at 7.0 s and 7.5 s lie on both sides of the 7.3 s. The burst reaches the enemy
    // at 1.2 and not the one at 2.5, and the decoy mark is cleared.
    RunSeconds(7.0);
    EXPECT_EQ(Lost(near), 0);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(game->ironyPos.x, GameManager::kNoDecoy);
    EXPECT_GT(Lost(near), 0);
    EXPECT_EQ(Lost(past), 0);
}

TEST_F(LateHeroSceneTest, Hero19sHoleHurtsThenPullsAndTheSkillStopsEnemiesTenSeconds) {
    Hero19* hero = Begin<Hero19>(19);
    ASSERT_NE(hero, nullptr);
    hero->WeaponAttack();
    RunSeconds(0.25);
    const std::vector<eng::Entity> holes = WeaponEntities(119);
    ASSERT_EQ(holes.size(), 1u);
    const eng::Vec3 c = PosOf(holes[0]);
    const eng::Entity e = Still(c.x + 0.8f, c.y);
    RunSeconds(0.5);
    EXPECT_GT(Lost(e), 0);
    RunSeconds(1.5);
    // Measured in the plane only, without z. The enemy started 0.8 from the centre, so any smaller
    // distance shows the pull.
    EXPECT_LT(glm::length(eng::Vec2(PosOf(e) - c)), 0.8f);  // pulled in

    Cast();
    GameManager* game = GameManager::Instance.Get();
    // The stop is checked 9.8 s and 10.2 s after the cast, so it may end 0.2 s to either side of
    // ten seconds.
    RunSeconds(9.8);
    EXPECT_TRUE(game->stopEnemyMove);
    RunSeconds(0.4);
    EXPECT_FALSE(game->stopEnemyMove);
}

}  // namespace
