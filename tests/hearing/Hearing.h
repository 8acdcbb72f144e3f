#pragma once

#include <string>

// Lets a test hear the mix, through the loopback device.
namespace test {

/// What was heard. The levels are peaks.
struct Heard {
    float left = 0;
    float right = 0;
    /// Of the left channel, in hertz.
    float pitch = 0;
};

/// Opens the loopback device before each test, and gives Lua `listen(seconds)`, which returns
/// `left`, `right` and `pitch`, and `toneFile(format, pitch, seconds)`.
void ListenInEveryTest();

/// Mixes that much more sound, without moving any clock. The fade from earlier sound is skipped.
Heard Listen(float seconds = 0.1f);

/// A mono sine of level 0.1, as the bytes of a "wav", "ogg" or "mp3" file.
std::string ToneFile(const std::string& format, float pitch, float seconds);

}  // namespace test
