#pragma once

#include <string>
#include <vector>

#include "engine/sound/AudioClip.h"

namespace engine {

/// Records mono sound into a clip: from the WAV file that the device's profile names, or else from
/// the system's microphone. There is one recording at a time. What it hears is truncated toward
/// zero to 16 bits, as voice files have always been written.
class Microphone {
public:
    static void Describe(TypeBuilder<Microphone>& type);

    static std::vector<std::string> GetDevices();

    /// Ends any recording and begins one of at most that many seconds. An empty name means the
    /// default device. Without a microphone it gives null, and warns the first time.
    static Ref<AudioClip> Start(const std::string& device, int seconds, int frequency);
    static void End();

    /// False too once the clip is full.
    static bool IsRecording();
    /// How many samples the clip has taken. It stays at the end of a full clip; 0 after `End`.
    static int GetPosition();
};

}  // namespace engine
