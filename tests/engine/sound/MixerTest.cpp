/*
 * Checks mixer groups, app suspension and playing without a sound device. The fixture opens a
 * bundle with a tone and two mixers, and tests measure what is heard through test::Listen().
 * Frames are stepped by hand between a change and its measurement.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/sound/AudioMixer.h"
#include "engine/sound/AudioSource.h"
#include "engine/world/Application.h"
#include "hearing/Hearing.h"
#include "support/Content.h"
#include "support/GameTest.h"

namespace engine {
namespace {

class Mixing : public test::GameTest {
protected:
    // The source starts by itself when instantiated, without a call to Play. Its clip and group
    // are found by name, so the bundle must be open.
    static Ref<AudioSource> PlayStep() {
        return test::Instantiate(R"({"components": [{"type": "AudioSource", "clip": "step.ogg",
            "outputAudioMixerGroup": "game.mixer#Steps"}]})")
            ->GetComponent<AudioSource>();
    }

    // In game.mixer, Steps lies under Effects, and Effects and Music lie under the unnamed root,
    // which is found as "Master". That makes four groups.
    Ref<Bundle> m_Bundle = test::OpenFiles({
        {"step.ogg", test::ToneFile("ogg", 440, 2)},
        {"game.mixer", R"({"parameter": "All", "groups": [{"name": "Music", "volume": -3},
            {"name": "Effects", "parameter": "Fx", "groups": [{"name": "Steps"}]}]})"},
        {"bad.mixer",
         R"({"parameter": "A", "groups": [{"name": "B", "parameter": "A", "vol": 1}]})"},
    });
};

TEST_F(Mixing, VolumesAddUpInDecibelsOnTheWayToTheMaster) {
    const auto mixer = m_Bundle->Load<AudioMixer>("game.mixer");
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 4u);
    EXPECT_EQ(mixer->FindMatchingGroups("Master/Effects").back()->GetName(), "Steps");
    // Music has a volume but declares no parameter, so it cannot be set or read by name.
    EXPECT_FALSE(mixer->SetFloat("Music", 0));
    EXPECT_EQ(mixer->GetFloat("Music"), std::nullopt);

    PlayStep();
    const float full = test::Listen().left;
    mixer->SetFloat("Fx", -12);
    mixer->SetFloat("All", -8);
    Step();
    // Steps passes through Effects and the master: -12 and -8 add up to -20 dB, a tenth of the
    // first level.
    EXPECT_NEAR(20 * std::log10(test::Listen().left / full), -20, 0.5);
    mixer->SetFloat("Fx", -80);
    Step();
    EXPECT_NEAR(test::Listen().left, 0, 1e-5);
}

TEST_F(Mixing, MistakesAreNamed) {
    // Both mistakes come from one load, so reading goes on after the first.
    log.Expect("B: parameter: another group has this parameter");
    log.Expect("B: vol: a mixer group has no such field");
    EXPECT_FALSE(m_Bundle->Load("bad.mixer"));
}

TEST_F(Mixing, ASoundWaitsWhileTheAppIsSuspended) {
    const auto source = PlayStep();
    Application::s_OnPause(true);
    StepFor(3);
    EXPECT_TRUE(source->IsPlaying());
    Application::s_OnPause(false);
    StepFor(1);
    // The three suspended seconds do not count: the position is 1, not 4.
    EXPECT_NEAR(source->GetTime(), 1, 0.01);
}

TEST(Unheard, SoundsRunTheirCourseAfterOneWarning) {
    // Must be set before OpenAL opens a device. For the same reason this is a plain TEST that
    // builds its fixture by hand below, after the shared hooks are cleared.
    setenv("ALSOFT_DRIVERS", "none", 1);
    test::GameTest::BeforeEach().Clear();
    struct : test::GameTest {
        // GoogleTest declares TestBody pure virtual, so the fixture needs one before it can be
        // created.
        void TestBody() override {}
    } game;
    game.log.Expect("no sound device");
    // The clip has 8000 samples at 8000 a second, so it lasts one second and is over after 0.5 +
    // 0.6. Two sounds are started, yet the warning may appear only once.
    game.RunLua(R"(
        local source = Engine.SceneNode("Speaker"):AddComponent(Engine.AudioSource)
        source.clip = Engine.AudioClip.Create("rest", 8000, 1, 8000)
        source:Play()
        source:PlayOneShot(source.clip)
        wait(0.5)
        assertNear(source.time, 0.5, 0.01)
        wait(0.6)
        assertEqual({ source.isPlaying, countLog("no sound device") }, { false, 1 }))");
}

}  // namespace
}  // namespace engine
