#pragma once

#include <optional>
#include <vector>

namespace engine {

/// Where the mix goes, and the clock that sounds play by. The system's device is opened when the
/// first sound plays; without one there is one warning, and sounds run their course unheard.
class SoundDevice {
public:
    static constexpr int kLoopbackRate = 44'100;

    static SoundDevice& Get();

    SoundDevice();

    /// Mixes into memory instead, for `Mix` to fetch. Only before the first sound.
    void OpenLoopback();
    /// The next stereo frames of the loopback device, interleaved.
    std::vector<float> Mix(int frames);

    /// Opens the device if that has not been tried. Returns whether there is one.
    bool Open();
    bool IsOpen() const { return m_Device != nullptr; }

    /// Real seconds, without those that the app has spent suspended.
    double Now() const;

private:
    void Adopt(void* device, const int* attributes);
    void Suspend(bool isSuspended);
    void Close();

    void* m_Device = nullptr;  ///< An `ALCdevice`, whose tag differs between versions.
    bool m_WasTried = false;
    bool m_IsLoopback = false;
    std::optional<double> m_SuspendedAt;
    double m_TimeSuspended = 0;
};

}  // namespace engine
