/*
 * Fills a clip bit by bit from an `Input`, which is either a file played at its own pace or an
 * OpenAL capture device. One shared `Recording` holds the input, the clip and the write position.
 * `CatchUp` moves what has been heard into the clip, at the start of a frame and also before the
 * state is queried or the recording ended, so callers see it up to date. A full clip closes the
 * input but keeps clip and position until `End`.
 */
#include "engine/sound/Microphone.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/device/Device.h"
#include "engine/script/TypeBuilder.h"
#include "engine/sound/output/OpenAl.h"
#include "engine/sound/output/SoundDevice.h"
#include "engine/world/World.h"

namespace engine {
namespace {

/// Where a recording's samples come from.
class Input {
public:
    virtual ~Input() = default;
    /// What has been heard since the last call, up to `most` samples.
    virtual std::vector<std::int16_t> Take(int most) = 0;
};

/// A file, heard at its own pace, and silence after it.
class FileInput final : public Input {
public:
    FileInput(const std::string& path, int rate)
        : m_Sound(Samples::Decode(ReadFile(path), Samples::FromFloatTowardZero)), m_Rate(rate) {}

    std::vector<std::int16_t> Take(int most) override {
        // Counts what is due by the clock, less what was given out. At a rate of 16000, half a
        // second in, 8000 are due; if 7200 were taken, this call gives 800.
        const int heard = SaturateCast<int>((SoundDevice::Get().Now() - m_Start) * m_Rate);
        std::vector<std::int16_t> values(std::clamp(heard - m_Taken, 0, most));
        // Resamples by picking the frame at or before the wanted time: for a file at 48000 and a
        // recording at 16000, sample 100 is frame 300. The product is taken in 64 bits because it
        // can outgrow an int.
        for (auto& value : values) value = At(std::int64_t{m_Taken++} * m_Sound.rate / m_Rate);
        return values;
    }

private:
    std::int16_t At(std::int64_t frame) const {
        if (frame >= m_Sound.FrameCount()) return 0;
        // Takes the first channel of the frame, so a stereo file is not mixed down.
        return m_Sound.values[frame * m_Sound.channels];
    }

    Samples m_Sound;
    int m_Rate;
    int m_Taken = 0;
    // Declared after `m_Sound`, so the clock starts once the file is decoded and the decoding time
    // does not count as heard.
    double m_Start = SoundDevice::Get().Now();
};

// Owns the opened device: capture starts with the object, and the device is closed with it.
class SystemInput final : public Input {
public:
    explicit SystemInput(ALCdevice* device) : m_Device(device) { alcCaptureStart(m_Device); }
    ~SystemInput() override { alcCaptureCloseDevice(m_Device); }

    std::vector<std::int16_t> Take(int most) override {
        ALCint heard = 0;
        alcGetIntegerv(m_Device, ALC_CAPTURE_SAMPLES, 1, &heard);
        // OpenAL refuses a request for more samples than it has, so the count is asked first. What
        // exceeds `most` stays in the device.
        std::vector<float> values(std::clamp(heard, 0, most));
        alcCaptureSamples(m_Device, values.data(), static_cast<ALCsizei>(values.size()));
        std::vector<std::int16_t> samples(values.size());
        std::ranges::transform(values, samples.begin(), Samples::FromFloatTowardZero);
        return samples;
    }

private:
    ALCdevice* m_Device;
};

std::unique_ptr<Input> OpenInput(const std::string& name, int rate) {
    const std::string& file = Device::Get().microphone;
    if (!file.empty()) return std::make_unique<FileInput>(file, rate);
    // Counted in samples, so the device can hold one second between two calls of `Take`.
    const int bufferLength = rate;
    ALCdevice* device = alcCaptureOpenDevice(name.empty() ? nullptr : name.c_str(), rate,
                                             AL_FORMAT_MONO_FLOAT32, bufferLength);
    return device ? std::make_unique<SystemInput>(device) : nullptr;
}

struct Recording {
    // The handler keeps `this`, so the object has to outlive the world's events; it is reached
    // through `Immortal`. Ending at shutdown closes the device.
    Recording() {
        World::On(World::Phase::FrameStart).Add([this] { CatchUp(); });
        World::On(World::Phase::Shutdown).Add(Microphone::End);
    }

    void CatchUp() {
        // Without a clip there is nowhere to write, so the input is closed.
        if (!clip) input = nullptr;
        if (!input) return;
        const std::vector<std::int16_t> values = input->Take(clip->GetSampleCount() - position);
        clip->SetSamples(values, position);
        position += static_cast<int>(values.size());
        // `Take` was asked for no more than the room left, so the position meets the end exactly.
        if (position == clip->GetSampleCount()) input = nullptr;
    }

    std::unique_ptr<Input> input;
    Ref<AudioClip> clip;
    int position = 0;
    bool hasWarned = false;
};

Recording& CaughtUpRecording() {
    Recording& recording = Immortal<Recording>();
    recording.CatchUp();
    return recording;
}

}  // namespace

void Microphone::Describe(TypeBuilder<Microphone>& type) {
    type.Property<&Microphone::GetDevices>("devices")
        .Property<&Microphone::IsRecording>("isRecording")
        .Property<&Microphone::GetPosition>("position")
        .Function<&Microphone::Start>("Start(device, seconds, frequency)")
        .Function<&Microphone::End>("End");
}

std::vector<std::string> Microphone::GetDevices() {
    if (!Device::Get().microphone.empty()) return {Device::Get().microphone};
    std::vector<std::string> names;
    const char* name = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER);
    // The names lie one after another, each closed by a zero, and an empty name ends the list.
    for (; name && *name; name += std::strlen(name) + 1) names.emplace_back(name);
    return names;
}

Ref<AudioClip> Microphone::Start(const std::string& device, int seconds, int frequency) {
    // Multiplied as doubles, since 100000 seconds at 48000 would overflow an int; the result is
    // held to the int range.
    const int samples = SaturateCast<int>(static_cast<double>(seconds) * frequency);
    // Made before `End`, so that if this throws, a running recording goes on.
    const Ref<AudioClip> clip = AudioClip::Create("Microphone", samples, 1, frequency);
    End();
    Recording& recording = Immortal<Recording>();
    recording.input = OpenInput(device, frequency);
    if (recording.input) {
        recording.clip = clip;
    } else if (!std::exchange(recording.hasWarned, true)) {
        LogWarning("There is no microphone, so nothing will be recorded.");
    }
    // `End` has cleared the clip, so this is null when no input was opened.
    return recording.clip;
}

void Microphone::End() {
    // Catching up first puts the last samples heard into the clip before it is let go.
    Recording& recording = CaughtUpRecording();
    recording.input = nullptr;
    recording.clip = nullptr;
    recording.position = 0;
}

bool Microphone::IsRecording() {
    return CaughtUpRecording().input != nullptr;
}

int Microphone::GetPosition() {
    return CaughtUpRecording().position;
}

}  // namespace engine
