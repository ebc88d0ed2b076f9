/*
 * Checks how a service gets its single instance, what becomes of a second copy, and how the object
 * helper, pooled messages and background sound behave. CountedService records its own construction
 * and framework steps, so the tests can tell a reused instance from a new one. Scenes, templates
 * and the message pool are static state shared between tests, so the fixture clears the first two
 * around a test and the pool test measures against the counts it finds. Surplus copies are
 * destroyed at the end of a frame, which is why tests run a frame before they expect one to be
 * gone.
 */
#include "core/services/ZarnCommon.h"
#include "core/services/ZarnMessage.h"
#include "core/services/ZarnSingleton.h"
#include "core/services/ZarnSound.h"
#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

// A service that counts its instances and its framework steps.
class CountedService : public ZarnSingleton<CountedService> {
public:
    // Static, so it adds up over all instances and outlives them; SetUp must zero it or an earlier
    // test's count would carry over.
    static inline int constructed = 0;
    int getComps = 0;
    int listeners = 0;
    bool transformCached = false;
    CountedService() { ++constructed; }

protected:
    void GetComp() override {
        ++getComps;
        // Holds true only if the base class had filled mTrans before it called this step, which
        // lets overrides use mTrans here.
        transformCached = mTrans == &GetTransform();
    }
    void AddListener() override { ++listeners; }
};

class ZarnTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Templates::Clear();
        CountedService::constructed = 0;
    }
    void TearDown() override {
        // Also runs when a failed ASSERT leaves the sound test early, so recording can't stay on
        // for the next test.
        eng::SoundSource::SetRecording(false);
        eng::SoundSource::ClearPlayed();
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Templates::Clear();
    }
};

TEST_F(ZarnTest, FirstUseMakesOneHiddenInstance) {
    // Asked before Instance(), because that call creates the object; IsBuild() itself must not
    // create one.
    EXPECT_FALSE(CountedService::IsBuild());
    CountedService* first = CountedService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Owner().Hidden());
    EXPECT_EQ(first->Owner().Components().size(), 1u);
    EXPECT_TRUE(first->transformCached);
    EXPECT_EQ(CountedService::Instance(), first);
    EXPECT_EQ(CountedService::constructed, 1);
    EXPECT_TRUE(CountedService::IsBuild());
    // Gives a deferred destruction the chance to run, which would show if the hidden object were
    // wrongly treated as a surplus copy.
    eng::Loop::RunFrames(3);
    EXPECT_EQ(CountedService::Instance(), first);
    EXPECT_EQ(eng::SceneObject::FindFirst<CountedService>(), nullptr);  // hidden: never found
}

TEST_F(ZarnTest, LaterCopyRunsItsStepsThenGoesAtEndOfFrame) {
    auto* recorded = eng::SceneObject::Create("Services")->AddComp<CountedService>();
    EXPECT_EQ(CountedService::Instance(), recorded);
    auto* copyObject = eng::SceneObject::Create("Copy");
    // The Ref turns false when its object is destroyed, so it can be tested after the frame, where
    // the raw pointer would dangle.
    eng::Ref<eng::SceneObject> copyRef(copyObject);
    auto* copy = copyObject->AddComp<CountedService>();
    // The surplus copy still runs both steps once, so overrides must cope with an instance that is
    // about to go.
    EXPECT_EQ(copy->getComps, 1);
    EXPECT_EQ(copy->listeners, 1);
    EXPECT_TRUE(copyRef);  // deferred, not at once
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(CountedService::Instance(), recorded);
}

TEST_F(ZarnTest, InstanceReadBeforeTheCreationStepKeepsThatObject) {
    CountedService* seenInBuilder = nullptr;
    eng::Templates::Register("Services/Counted", [&](eng::SceneObject& root) {
        root.AddComp<CountedService>();  // its creation step waits for the whole clone
        // Instance() finds the component before its own creation step has run. That later step
        // must recognise itself as the recorded instance, or the clone would be removed as a copy.
        seenInBuilder = CountedService::Instance();
    });
    eng::SceneObject* clone = eng::Templates::Instantiate("Services/Counted");
    ASSERT_NE(clone, nullptr);
    eng::Ref<eng::SceneObject> ref(clone);
    EXPECT_EQ(seenInBuilder, clone->GetComp<CountedService>());
    // Both the early read and the creation step reached this object, yet GetComp ran once.
    EXPECT_EQ(seenInBuilder->getComps, 1);
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(CountedService::Instance(), seenInBuilder);
    EXPECT_EQ(CountedService::constructed, 1);
}

TEST_F(ZarnTest, AfterItsSceneUnloadsAHiddenInstanceWinsOverTheNextScenesCopy) {
    eng::Scenes::Register("Game", 3,
                          [](eng::Scene&) { eng::SceneObject::Create("Arrows")->AddComp<CountedService>(); });
    eng::Scenes::Register("Lobby", 1, [](eng::Scene&) {});
    eng::Scenes::LoadNow("Game");
    CountedService* battle = CountedService::Instance();
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->Owner().Hidden());

    eng::Scenes::LoadNow("Lobby");
    EXPECT_FALSE(CountedService::IsBuild());  // destroyed with its scene
    // Nothing in Lobby holds the service, so this call makes a hidden one, which then survives the
    // next scene load.
    CountedService* hidden = CountedService::Instance();
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->Owner().Hidden());

    eng::Scenes::LoadNow("Game");
    eng::Loop::RunFrames(1);
    EXPECT_EQ(eng::SceneObject::Find("Arrows"), nullptr);  // the scene's own copy removed itself
    EXPECT_EQ(CountedService::Instance(), hidden);
}

TEST_F(ZarnTest, CommonCreatesObjectsSoleOrNot) {
    auto* a = ZarnCommon::CreateSceneObject("Pool");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "Pool");
    // The name "Pool" is taken by the object above, so the sole variant creates nothing and
    // callers must expect null.
    EXPECT_EQ(ZarnCommon::CreateSceneObjectSole("Pool"), nullptr);
    EXPECT_NE(ZarnCommon::CreateSceneObjectSole("Other"), nullptr);
}

TEST_F(ZarnTest, MessagesComeFromAndGoBackToThePool) {
    // Measured rather than assumed to be 40, since the pool is static and other tests may have
    // used it.
    const int free = ZarnMessage::sPool.FreeCount();
    ZarnMessage* m = ZarnMessage::Allocate();
    EXPECT_FALSE(m->IsSent());
    EXPECT_FALSE(m->IsHandled());
    auto* holder = eng::SceneObject::Create("Target");
    m->tarTrans = &holder->GetTransform();
    eng::Message* asBase = m;
    // Released through the base type on purpose: the message must still be recognised as a pooled
    // one and go back.
    ZarnMessage::Release(asBase);
    // Release drops the target pointer, so a pooled message doesn't keep pointing at a scene
    // object that may be destroyed.
    EXPECT_EQ(m->tarTrans, nullptr);
    EXPECT_TRUE(m->IsSent());
    EXPECT_TRUE(m->IsHandled());
    EXPECT_EQ(ZarnMessage::sPool.FreeCount(), free);

    eng::LogCapture log;
    ZarnMessage::Release(m);  // already back: refused, not pooled twice
    EXPECT_EQ(ZarnMessage::sPool.FreeCount(), free);
    ZarnMessage::Release(static_cast<ZarnMessage*>(nullptr));

    eng::Message other;
    ZarnMessage::Release(&other);  // not ours: cleared and flagged, never pooled
    EXPECT_TRUE(other.IsSent());
    EXPECT_EQ(ZarnMessage::sPool.FreeCount(), free);

    // The pool grows by 10 once its 40 are out.
    std::vector<ZarnMessage*> taken;
    const int size = ZarnMessage::sPool.Size();
    // Takes one more than is free. With 40 of 40 free, the 41st request finds the pool empty and
    // the size goes from 40 to 50.
    for (int i = 0; i < free + 1; ++i) taken.push_back(ZarnMessage::Allocate());
    EXPECT_EQ(ZarnMessage::sPool.Size(), size + 10);
    for (auto* t : taken) ZarnMessage::Release(t);
}

TEST_F(ZarnTest, SoundLoopsItsSourcesClipAndIsSilentWithoutOne) {
    eng::SoundSource::SetRecording(true);
    eng::SoundSource::ClearPlayed();
    auto* o = eng::SceneObject::Create("Sound");
    auto* source = o->AddComp<eng::SoundSource>();
    // Source and clip are in place before ZarnSound is added, since its creation step runs inside
    // AddComp and picks up the source there.
    source->SetClip("Sounds/lobby_theme.ogg");
    auto* sound = o->AddComp<ZarnSound>();
    EXPECT_EQ(sound->audioSource.Get(), source);
    EXPECT_TRUE(source->Loop());
    sound->PlaySoundBGM(1);
    sound->PlaySoundFX(3, 0.5f);  // effects are not this service's
    // The one entry is the clip set on the source; the number passed to PlaySoundBGM doesn't
    // replace it.
    EXPECT_EQ(eng::SoundSource::Played(), (std::vector<std::string>{"Sounds/lobby_theme.ogg"}));

    // Destroys the service made above, so that Instance() has to build a hidden one, whose object
    // has no sound source.
    eng::Scenes::ResetAll();
    eng::SoundSource::ClearPlayed();
    eng::LogCapture log;
    ZarnSound* hidden = ZarnSound::Instance();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->audioSource);
    EXPECT_TRUE(log.Contains("ZarnSound: no audio source"));
    hidden->PlaySoundBGM(1);
    hidden->PlaySoundFX(3, 0.5f);
    EXPECT_TRUE(eng::SoundSource::Played().empty());
}

}  // namespace
