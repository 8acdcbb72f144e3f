/*
 * Owns the output device and its context, and keeps a clock that stands still while the app is
 * suspended. Opening is tried once, either by the first sound or by choosing the loopback, and
 * both ways end in `Adopt`, which leaves the device null on failure. The pause handler stops the
 * clock even without a device, and shutdown closes the device for good.
 */
#include "engine/sound/output/SoundDevice.h"

#include <stdexcept>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/sound/output/OpenAl.h"
#include "engine/world/Application.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"

namespace engine {
namespace {

ALCdevice* AsDevice(void* device) {
    return static_cast<ALCdevice*>(device);
}

}  // namespace

SoundDevice& SoundDevice::Get() {
    return Immortal<SoundDevice>();
}

SoundDevice::SoundDevice() {
    Application::s_OnPause.Add([this](bool isPaused) { Suspend(isPaused); });
    World::On(World::Phase::Shutdown).Add([this] { Close(); });
}

void SoundDevice::OpenLoopback() {
    if (std::exchange(m_WasTried, true)) throw std::logic_error("a sound device is already chosen");
    // clang-format off
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                              ALC_FREQUENCY, kLoopbackRate,
                              ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    // clang-format on
    m_IsLoopback = true;
    Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<float> SoundDevice::Mix(int frames) {
    if (!m_IsLoopback || !IsOpen()) throw std::logic_error("the loopback device is not open");
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    // While suspended, the device is not advanced and the frames stay silent, so the mix later
    // goes on where it stopped.
    if (!m_SuspendedAt) alcRenderSamplesSOFT(AsDevice(m_Device), mix.data(), frames);
    return mix;
}

bool SoundDevice::Open() {
    if (!std::exchange(m_WasTried, true)) Adopt(alcOpenDevice(nullptr), nullptr);
    return IsOpen();
}

double SoundDevice::Now() const {
    // Suspended at 10 and resumed at 14, the clock reads 10 throughout the pause and 11 at real
    // time 15.
    return m_SuspendedAt.value_or(Time::RealNow()) - m_TimeSuspended;
}

void SoundDevice::Adopt(void* device, const int* attributes) {
    ALCcontext* context = device ? alcCreateContext(AsDevice(device), attributes) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(AsDevice(device));
        return LogWarning("There is no sound device, so nothing will be heard.");
    }
    m_Device = device;
    alcMakeContextCurrent(context);
    // Sources work out their own loss over distance, so that they can blend it.
    alDistanceModel(AL_NONE);
    // The app may have been suspended before the device was opened, when `Suspend` had nothing to
    // pause.
    if (m_SuspendedAt && !m_IsLoopback) alcDevicePauseSOFT(AsDevice(m_Device));
}

void SoundDevice::Suspend(bool isSuspended) {
    // A repeated pause must not move the moment of suspension, or the time before it would count
    // as played.
    if (isSuspended == m_SuspendedAt.has_value()) return;
    if (isSuspended) {
        m_SuspendedAt = Time::RealNow();
    } else {
        m_TimeSuspended += Time::RealNow() - *std::exchange(m_SuspendedAt, std::nullopt);
    }
    if (!IsOpen() || m_IsLoopback) return;
    (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(AsDevice(m_Device));
}

void SoundDevice::Close() {
    // Keeps a sound that starts after shutdown from opening the device again.
    m_WasTried = true;
    if (!IsOpen()) return;
    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(AsDevice(std::exchange(m_Device, nullptr)));
}

}  // namespace engine
