// Replies of the activities: sign-in, missions, tutorials, mail, the novice
// sign-in and seven-day tasks, and the hero codex.
#pragma once

#include "core/records/ReplyCommon.h"

// One cumulative sign-in box.
struct CumulativeReward {
    // Each group gives a member's type and name. The name is also the key in the reply unless a
    // third entry supplies another, so renaming a member changes which key is read.
    ENG_RECORD(CumulativeReward, (int32_t, day), (int32_t, status))
};

// The sign-in state shared by the three sign-in replies below; a field changed here changes all of
// them. The list and its entries are both pointers, so either can be null.
struct SignIn {
    ENG_RECORD(SignIn, (int32_t, cumulativeNum), (eng::List<eng::Shared<CumulativeReward>>, cumulativeReward),
               (int32_t, signInNum))
};

// "getSignInData".
struct GetSignInBody {
    ENG_RECORD(GetSignInBody, (eng::Shared<SignIn>, signIn), (bool, signInToday))
};
QM_REPLY_RECORD(SignInData, GetSignInBody);

// "signIn".
struct SignInBody {
    ENG_RECORD(SignInBody, (eng::Shared<Reward>, reward), (eng::Shared<SignIn>, signIn), (bool, signInToday))
};
// The names cross over: ReceiveSignInData goes with SignInBody, while SignInData goes with
// GetSignInBody.
QM_REPLY_RECORD(ReceiveSignInData, SignInBody);

// "receiveCumulativeReward".
struct CumulativeSignInBody {
    // Has no signInToday, unlike the other two sign-in bodies, so this reply cannot refresh that
    // flag.
    ENG_RECORD(CumulativeSignInBody, (eng::Shared<Reward>, reward), (eng::Shared<SignIn>, signIn))
};
QM_REPLY_RECORD(ReceiveCumulativeSignInData, CumulativeSignInBody);

// Missions (0 not done, 1 done, 2 reward taken).
struct Achievement {
    // The same five fields return in WeeklyTask and DailyTask, but the three are unrelated types:
    // code written for one does not accept another unless it is a template, and a new field must
    // be added three times.
    ENG_RECORD(Achievement, (int32_t, taskId), (int32_t, targetType), (int32_t, target), (int32_t, progress),
               (int32_t, status))
};
struct WeeklyTask {
    ENG_RECORD(WeeklyTask, (int32_t, taskId), (int32_t, targetType), (int32_t, target), (int32_t, progress),
               (int32_t, status))
};
struct DailyTask {
    ENG_RECORD(DailyTask, (int32_t, taskId), (int32_t, targetType), (int32_t, target), (int32_t, progress),
               (int32_t, status))
};

struct WeeklyTaskData {
    // Differs from DailyTaskData only in the entry type of task.
    ENG_RECORD(WeeklyTaskData, (int32_t, active), (eng::List<int32_t>, activeReward),
               (eng::List<eng::Shared<WeeklyTask>>, task))
};
struct DailyTaskData {
    ENG_RECORD(DailyTaskData, (int32_t, active), (eng::List<int32_t>, activeReward),
               (eng::List<eng::Shared<DailyTask>>, task))
};

// "getTaskData".
struct TaskBody {
    // Achievements arrive as a bare list, while the weekly and daily groups are wrapped with their
    // own active value and activeReward list.
    ENG_RECORD(TaskBody, (eng::List<eng::Shared<Achievement>>, achievement), (eng::Shared<WeeklyTaskData>, weeklyTask),
               (eng::Shared<DailyTaskData>, dailyTask))
};
QM_REPLY_RECORD(TaskData, TaskBody);

// "receiveTaskAward".
struct GetTaskAwardBody {
    // Repeats the three groups of TaskBody beside the reward, so a claim can also refresh the
    // stored missions.
    ENG_RECORD(GetTaskAwardBody, (eng::Shared<Reward>, reward), (eng::List<eng::Shared<Achievement>>, achievement),
               (eng::Shared<WeeklyTaskData>, weeklyTask), (eng::Shared<DailyTaskData>, dailyTask))
};
QM_REPLY_RECORD(GetTaskAwardData, GetTaskAwardBody);

// "receiveActiveAward".
struct GetActiveAwardBody {
    // Brings the reward alone; active and activeReward are not part of this reply, unlike that of
    // "receiveTaskAward".
    ENG_RECORD(GetActiveAwardBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(GetActiveAwardData, GetActiveAwardBody);

// "noviceGuide".
struct NoviceGuideBody {
    ENG_RECORD(NoviceGuideBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(NoviceGuideData, NoviceGuideBody);

// "guideReward".
struct NoviceGuideRewardBody {
    ENG_RECORD(NoviceGuideRewardBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(NoviceGuideRewardData, NoviceGuideRewardBody);

// One mail (status 0 unread, 1 read, 2 reward taken).
struct Mail {
    // sendTime is text while expireTime is a 32-bit number, so the two cannot be compared without
    // a conversion. Test reward for null before reading it.
    ENG_RECORD(Mail, (int32_t, id), (int32_t, activityId), (std::string, sendTime), (int32_t, expireTime),
               (eng::Shared<Reward>, reward), (int32_t, status))
};

// "getMailData".
struct MailBody {
    ENG_RECORD(MailBody, (eng::List<eng::Shared<Mail>>, mail))
};
QM_REPLY_RECORD(MailData, MailBody);

// The novice sign-in: one state per day, and its start.
struct NoviceSignIn {
    // The position in signInStatus selects the day; the entries carry no day number of their own.
    ENG_RECORD(NoviceSignIn, (eng::List<int32_t>, signInStatus), (int64_t, startTime))
};

// "getNoviceSignInData".
struct GetNoviceSignInDataBody {
    ENG_RECORD(GetNoviceSignInDataBody, (eng::Shared<NoviceSignIn>, noviceSignIn))
};
QM_REPLY_RECORD(NoviceSignInData, GetNoviceSignInDataBody);

// "noviceSignIn".
struct NoviceSignInBody {
    ENG_RECORD(NoviceSignInBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(NoviceSignInRewardData, NoviceSignInBody);

// Progress per target kind of the seven-day tasks.
struct Task {
    ENG_RECORD(Task, (int32_t, targetType), (int32_t, progress))
};

struct Novice7Task {
    // Progress and status are kept apart: task holds one progress per targetType, and taskStatus
    // holds the states as a list of lists. Both levels of taskStatus are pointers, so an inner
    // list can be null even when the outer one is present.
    ENG_RECORD(Novice7Task, (int32_t, active), (eng::List<int32_t>, activeReward),
               (eng::List<eng::List<int32_t>>, taskStatus), (eng::List<eng::Shared<Task>>, task), (int64_t, startTime))
};

// "getNovice7TaskData".
struct Novice7TaskBody {
    ENG_RECORD(Novice7TaskBody, (eng::Shared<Novice7Task>, novice7Task))
};
QM_REPLY_RECORD(Novice7TaskData, Novice7TaskBody);

// "receiveNovice7TaskAward".
struct Novice7TaskRewardBody {
    ENG_RECORD(Novice7TaskRewardBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(Novice7TaskRewardData, Novice7TaskRewardBody);

// One hero of the codex (0 locked, 1 reward claimable).
struct CharacterMap {
    // itemId is text here, whereas PlayerData::GetBackpackItem takes an int, so it needs
    // converting before such a lookup.
    ENG_RECORD(CharacterMap, (std::string, itemId), (int32_t, status))
};

// "getCharacterMapData".
struct CharacterMapBody {
    ENG_RECORD(CharacterMapBody, (eng::List<eng::Shared<CharacterMap>>, characterMap))
};
QM_REPLY_RECORD(CharacterMapData, CharacterMapBody);

// "receiveCharacterMapAward".
struct CharacterMapAwardBody {
    // Carries no codex entries, so the hero's new status cannot be read from this reply.
    ENG_RECORD(CharacterMapAwardBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(CharacterMapAwardData, CharacterMapAwardBody);
