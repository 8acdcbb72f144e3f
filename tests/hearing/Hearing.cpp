/*
 * Opens a loopback sound device for each test, measures what it mixes and makes tone files to play
 * through it. Scripts reach the same two functions as `listen` and `toneFile`, so a test can write
 * a tone of known pitch, play it and compare what is heard.
 */
#include "hearing/Hearing.h"

#include <cmath>
#include <map>
#include <numbers>

#include <sndfile.h>

#include "engine/base/Files.h"
#include "engine/script/Signature.h"
#include "engine/sound/output/SoundDevice.h"
#include "support/GameTest.h"

namespace test {
namespace {

using engine::SoundDevice;

constexpr int kRate = SoundDevice::kLoopbackRate;
constexpr int kFadeFrames = 512;
constexpr double kToneLevel = 0.1;

}  // namespace

void ListenInEveryTest() {
    GameTest::BeforeEach().Add([](GameTest& test) {
        using engine::Callback;
        using Fields = std::map<std::string, float>;
        SoundDevice::Get().OpenLoopback();
        const engine::LuaTable globals = test.Lua().Globals();
        globals.Set("toneFile", Callback<std::string(std::string, float, float)>(ToneFile));
        globals.Set("listen", Callback<Fields(float)>([](float seconds) {
                        const Heard heard = Listen(seconds);
                        return Fields{
                            {"left", heard.left}, {"right", heard.right}, {"pitch", heard.pitch}};
                    }));
    });
}

Heard Listen(float seconds) {
    // These 512 frames are mixed and thrown away, so that a fade does not raise the peaks measured
    // next.
    SoundDevice::Get().Mix(kFadeFrames);
    const std::vector<float> mix = SoundDevice::Get().Mix(static_cast<int>(seconds * kRate));
    Heard heard;
    // Samples alternate left and right, so a frame is two values. Starting at the second frame
    // gives the pitch check a frame to look back at.
    for (std::size_t i = 2; i < mix.size(); i += 2) {
        heard.left = std::max(heard.left, std::abs(mix[i]));
        heard.right = std::max(heard.right, std::abs(mix[i + 1]));
        // Each rise through zero is one cycle. Over 0.1 seconds it adds 10, so 44 rises read as
        // 440 Hz, and results come in steps of 10 Hz.
        if (mix[i - 2] < 0 && mix[i] >= 0) heard.pitch += 1 / seconds;
    }
    return heard;
}

std::string ToneFile(const std::string& format, float pitch, float seconds) {
    const std::map<std::string, int> formats = {{"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                                                {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                                                {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}};
    std::vector<double> values(static_cast<std::size_t>(seconds * kRate));
    for (int i = 0; i < std::ssize(values); ++i) {
        values[i] = kToneLevel * std::sin(2 * std::numbers::pi * pitch * i / kRate);
    }
    const TempFolder folder;
    const std::string path = folder / "tone";
    // An unknown format name makes at() throw before any file is opened.
    SF_INFO info{.samplerate = kRate, .channels = 1, .format = formats.at(format)};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_write_double(file, values.data(), std::ssize(values));
    sf_close(file);
    return engine::ReadFile(path);
}

}  // namespace test
