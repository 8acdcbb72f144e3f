/*
 * Checks that without a sound device recording fails with an error event, while a downloaded voice
 * still completes after its playing time.
 */
#include <cstdlib>

#include "hearing/Hearing.h"
#include "support/GameTest.h"

namespace {

TEST(WithoutDevices, VoicesFailToRecordButStillPlayOutTheirTime) {
    // OpenAL Soft reads this variable when it starts, so it has to be set before the game opens
    // its sound.
    setenv("ALSOFT_DRIVERS", "none", 1);
    test::GameTest::BeforeEach().Clear();
    // The fixture is made by hand in a plain `TEST`, because `TEST_F` would construct it before
    // the variable is set.
    struct : test::GameTest {
        void TestBody() override {}
    } game;
    game.log.Expect("no sound device");
    game.Lua().Globals().Set("tone", test::ToneFile("mp3", 440, 1));
    game.RunLua(R"(
        local service, voice, events = Test.Voice(), EngineVoiceManager.instance, {}
        voice:loginSdk([[{"player_id": 7, "player_name": "Ann", "server_id": "2"}]], 8000)
        local function note(event) events[#events + 1] = event or "complete" end
        voice:SetErrHold(note)
        voice:SetPlayComplete(note)

        voice:StartRecord()
        wait(1)
        assertEqual({ voice:StopRecord(true), events }, { false, { "100" } })

        service:Reply(tone, 200)
        voice:DownVoice("1", 1)
        waitUntil(function() return countLog("sec = 2") == 1 end)
        wait(2.1)
        assertEqual({ events[2], countLog("no sound device") }, { "complete", 1 }))");
}

}  // namespace
