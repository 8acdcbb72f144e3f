/*
 * Plays generated videos through the Lua interface and checks picture, sound, time and callbacks.
 * The fixture writes the files into the storage folder and defines Lua helpers that the tests
 * share. Files come from a bundle, from disk or from a local web server. Since decoding takes its
 * own time, scripts wait for a state rather than for a fixed number of frames.
 */
#include <gmock/gmock.h>

#include "TinyVideo.h"
#include "engine/base/Files.h"
#include "support/Content.h"
#include "support/GameTest.h"
#include "tools/serve/ContentServer.h"

namespace engine {
namespace {

class Video : public test::GameTest {
protected:
    Video() {
        test::WriteTinyVideo(storage / "intro.mp4");
        test::WriteTinyVideo(storage / "no sound.mkv", false);
        // The helpers are globals, so they remain for later RunLua calls. Rows count from the
        // bottom, so 0.9 falls into the coloured upper half: row 14 of 16. Anything neither
        // strongly red nor strongly blue is reported as black.
        RunLua(R"(
            function makePlayer(url)
                local player = Engine.SceneNode("Screen"):AddComponent(Engine.VideoPlayer)
                player.url = url
                return player
            end

            function colorOf(player, height)
                local pixels = player.texture:ReadPixels()
                local color = pixels:GetPixel(1, math.floor(pixels.height * (height or 0.9)))
                return color.r > 0.8 and "red" or color.b > 0.8 and "blue" or "black"
            end)");
    }

    std::string Bytes() const { return ReadFile(storage / "intro.mp4"); }
};

TEST_F(Video, AClipInATemplatePlaysIntoItsTargetWithItsSound) {
    test::OpenFiles({{"intro.mp4", Bytes()}});
    // The target "." is the node itself, so the player uses the AudioSource beside it. Without
    // playOnAwake nothing starts before the script asks.
    Lua().Globals().Set("node", test::Instantiate(R"({"components": [{"type": "AudioSource"},
        {"type": "VideoPlayer", "clip": "intro.mp4", "targetAudioSource": ".",
         "playOnAwake": false}]})"));
    // Preparing shows the first picture but neither moves time nor makes sound, even after a
    // second. Once played to its end, the video keeps its last blue picture, and Play starts it
    // again from red. Both callbacks must have come once by then, although Play was called twice.
    RunLua(R"(
        local player, prepared, ended = node:GetComponent(Engine.VideoPlayer), 0, 0
        assertEqual({ player.clip.width, player.clip.height, player.clip.hasSound }, { 32, 16, true })
        player.targetTexture = Engine.RenderTexture(51, 33)
        player.onPrepared = function() prepared = prepared + 1 end
        player.onEnded = function() ended = ended + 1 end
        player:Prepare()
        waitUntil(function() return player.isPrepared end)
        wait(1)
        assertEqual({ colorOf(player), colorOf(player, 0.1), player.time }, { "red", "black", 0 })
        assertNear(listen(0.1).left, 0, 1e-4)

        player:Play()
        waitUntil(function() return player.time > 0.5 end)
        local heard = listen(0.1)
        assertNear(heard.pitch, 440, 15)
        player.targetAudioSource.volume = 0.5
        step()
        assertNear(listen(0.1).left / heard.left, 0.5, 0.1)
        player:Pause()
        assertNear(listen(0.1).left, 0, 1e-4)

        player:Play()
        waitUntil(function() return ended > 0 end)
        wait(1)
        assertEqual({ prepared, ended, player.isPlaying, colorOf(player) }, { 1, 1, false, "blue" })
        assertNear(player.time, 2, 0.1)
        player:Play()
        waitUntil(function() return colorOf(player) == "red" end))");
}

TEST_F(Video, SeeksLoopsAndFollowsANewTarget) {
    // A time set before the video is prepared must be kept: 1.55 falls into the blue second and
    // reads back unrounded. The new target is given while the player is paused, so the current
    // picture has to be drawn into it again. With looping, onEnded comes once per round. Waiting
    // for red puts the time in the first second, so a jump of a whole second would not wrap at the
    // end and slip through the last check.
    RunLua(R"(
        local player, ended = makePlayer(storageFolder .. "/no sound.mkv"), 0
        player:Pause()
        player.time = 1.55
        waitUntil(function() return player.isPrepared end)
        assertEqual({ colorOf(player), player.time, player.texture.width }, { "blue", 1.55, 32 })
        player.targetTexture = Engine.RenderTexture(8, 8)
        waitUntil(function() return colorOf(player) == "blue" end)

        player.isLooping = true
        player.onEnded = function() ended = ended + 1 end
        player:Play()
        waitUntil(function() return ended == 2 end)
        waitUntil(function() return colorOf(player) == "red" end)
        player.skipOnDrop = false
        local before = player.time
        step(1, 1)
        assert(player.time - before < 0.5))");
}

TEST_F(Video, PlaysFromAWebServer) {
    // The server must live until the script below has finished. It serves the storage folder, so
    // the file lies directly under its root.
    xgame::serve::HttpServer server;
    xgame::serve::ServeContent(server, storage.Path());
    Lua().Globals().Set("url", server.Url("/intro.mp4"));
    // The player starts by itself. Its callback notes the last colour before it calls Stop, which
    // leaves the player unprepared; stopping from inside onEnded has to work. For the missing
    // file, the log names the address without its query.
    RunLua(R"(
        local player, ended = makePlayer(url), false
        player.onEnded = function()
            ended = colorOf(player)
            player:Stop()
        end
        waitUntil(function() return ended end)
        assertEqual({ ended, player.isPrepared }, { "blue", false })

        expectLog(url .. ".gone: cannot open the video")
        player.url = url .. ".gone?token=secret"
        player:Play()
        waitUntil(function() return countLog(".gone") == 1 end)
        assertEqual(countLog("secret"), 0))");
}

TEST_F(Video, BadOnesAreLoggedByNameAndReported) {
    test::WriteOversizedVideo(storage / "wide.mkv");
    // An MP4 written this way has its index at the end, so the first half lacks it.
    storage.Write("cut.mp4", Bytes().substr(0, Bytes().size() / 2));
    // A list that names another file, under a video's extension; it must be reported and not
    // followed.
    storage.Write("list.mp4", "ffconcat version 1.0\nfile intro.mp4\n");
    const std::string whole = ReadFile(storage / "no sound.mkv");
    const std::string kCluster = "\x1F\x43\xB6\x75";
    // Ends before the first Matroska cluster, so the headers are whole but there is no picture.
    storage.Write("empty.mkv", whole.substr(0, whole.find(kCluster)));
    // Each address must appear in the log and reach onError. Using Lua's error as onPrepared makes
    // the test fail if a bad video ever counts as prepared.
    RunLua(R"(
        local folder = storageFolder .. "/"
        for _, url in ipairs({ folder .. "cut.mp4", folder .. "list.mp4", folder .. "empty.mkv",
                               folder .. "wide.mkv", "concat:" .. folder .. "intro.mp4",
                               "ftp://127.0.0.1/intro.mp4" }) do
            expectLog(url .. ": ")
            local player, reported = makePlayer(url), nil
            player.onPrepared = error
            player.onError = function(text) reported = text end
            waitUntil(function() return reported end)
            assertEqual(player.isPlaying, false)
        end)");

    // A clip in a bundle is checked when it is loaded, so the failure shows without a player.
    log.Expect("broken.mp4: cannot open the video");
    EXPECT_FALSE(test::OpenFiles({{"broken.mp4", "not a video"}})->Load("broken.mp4"));
}

TEST_F(Video, DamageAnywhereLeadsToAnErrorOrToTheEnd) {
    constexpr std::size_t kCopies = 40;
    const std::string whole = Bytes();
    for (std::size_t copy = 0; copy < kCopies; ++copy) {
        std::string bytes = whole;
        // Overwrites 8 bytes and keeps the length, so all other offsets stay valid. The places are
        // spread evenly over the file: copy 10 is hit at one quarter.
        bytes.replace(whole.size() * copy / kCopies, 8, 8, '\xFF');
        storage.Write("damaged/" + std::to_string(copy) + ".mp4", bytes);
    }
    // Some copies may still play to the end, so messages are allowed but not required.
    log.Allow("damaged/");
    Lua().Globals().Set("copies", static_cast<int>(kCopies));
    // Either callback is a good result; what fails is a player that never reports back.
    RunLua(R"(
        for copy = 0, copies - 1 do
            local player, isOver = makePlayer(storageFolder .. "/damaged/" .. copy .. ".mp4"), false
            player.onEnded = function() isOver = true end
            player.onError = function() isOver = true end
            waitUntil(function() return isOver end, 1000)
        end)");
}

}  // namespace
}  // namespace engine
