/*
 * Checks the unlock rules of Login as direct calls, with no fixture, scene or frame loop. One test
 * feeds table rows and player facts to the row check and compares verdicts and log lines; the
 * other covers tutorial keys and when an activity becomes due.
 */
#include "server/startup/Login.h"

#include <gtest/gtest.h>

namespace {

// The description is fixed, so it shows up only where the log line falls back to it.
Template::static_system_unlock Row(int systemId, int chapter, int level) {
    Template::static_system_unlock row;
    row.SystemId = systemId;
    row.Chapter = chapter;
    row.Level = level;
    row.SystemDESC = "Talents";
    return row;
}

TEST(UnlockRules, SystemRowsByChapterLevelAndSpecialIds) {
    using V = Login::RowVerdict;
    struct Case {
        int systemId, chapter, level;
        Login::UnlockFacts facts;  // lockLevelCount, playerLevel, equipment, heroes
        V verdict;
    };
    // The chapter test is strict: for chapter 3 a lockLevelCount of 4 unlocks and 3 does not. The
    // level test includes its bound, so 10 meets level 10 and 9 fails. A zero chapter or level
    // switches that condition off, which is why a count of 9 cannot help a row with chapter 0.
    const Case cases[] = {
        {3, 3, 10, {4, 1, 0, 0}, V::Unlock},   // chapter 3 passed
        {3, 3, 10, {3, 10, 0, 0}, V::Unlock},  // or player level 10
        {3, 3, 10, {3, 9, 0, 0}, V::Next},
        {3, 3, 0, {4, 1, 0, 0}, V::Unlock},
        {3, 3, 0, {3, 99, 0, 0}, V::Next},  // level 0: only the chapter counts
        {3, 0, 5, {1, 5, 0, 0}, V::Unlock},
        {3, 0, 5, {9, 4, 0, 0}, V::Next},
        {1, 0, 0, {2, 1, 0, 0}, V::Unlock},  // the shop once level 1 is cleared
        {1, 0, 0, {1, 50, 0, 0}, V::Next},
        {9, 0, 0, {1, 1, 1, 0}, V::Unlock},  // weapons with one piece of equipment
        {9, 0, 0, {1, 1, 0, 5}, V::Next},
        {10, 0, 0, {1, 1, 0, 1}, V::Next},  // heroes need two
        {10, 0, 0, {1, 1, 0, 2}, V::Unlock},
        {11, 0, 0, {99, 99, 9, 9}, V::Next},  // never by this walk
        {12, 0, 0, {99, 99, 9, 9}, V::NoRule},
    };
    // A mismatch does not stop the loop. The message leaves out the facts, so the first three
    // cases all print "3 ch3 lv10".
    for (const Case& c : cases)
        EXPECT_EQ(Login::CheckSystemRow(Row(c.systemId, c.chapter, c.level), c.facts), c.verdict)
            << c.systemId << " ch" << c.chapter << " lv" << c.level;

    EXPECT_EQ(Login::UnlockLogLine(Row(1, 0, 0)), "解锁商店");
    EXPECT_EQ(Login::UnlockLogLine(Row(9, 0, 0)), "解锁武器");
    EXPECT_EQ(Login::UnlockLogLine(Row(10, 0, 0)), "解锁角色");
    // A system without its own wording is logged with the row's description.
    EXPECT_EQ(Login::UnlockLogLine(Row(3, 3, 0)), "解锁Talents");
}

TEST(UnlockRules, TutorialsOfUnlockedSystemsAndActivities) {
    const std::pair<int, const char*> keys[] = {{1, "guide_shop"},
                                                {3, "guide_talent"},
                                                {4, "guide_patrol"},
                                                {7, "guide_goldchallenge"},
                                                {9, "guide_equipment"},
                                                {10, "guide_character"},
                                                {13, "guide_artifact"},
                                                {14, "guide_elite"},
                                                {2, ""},
                                                {11, ""}};
    // Ids 2 and 11 expect an empty key, meaning no tutorial.
    for (const auto& [id, key] : keys) EXPECT_EQ(Login::GuideKeyOfSystem(id, 3), key) << id;
    EXPECT_EQ(Login::GuideKeyOfSystem(14, 0), "");  // the elite tutorial waits for a gene

    EXPECT_TRUE(Login::ActivityDue(1, 2, 3, 0));
    EXPECT_FALSE(Login::ActivityDue(1, 2, 2, 0));  // chapter not passed
    EXPECT_FALSE(Login::ActivityDue(2, 2, 3, 1));  // already open
    // Chapter 0 follows the same strict comparison: a count of 1 already exceeds it.
    EXPECT_TRUE(Login::ActivityDue(2, 0, 1, 0));
    EXPECT_FALSE(Login::ActivityDue(5, 0, 9, 0));  // no rule
}

}  // namespace
