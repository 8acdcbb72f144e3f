#pragma once

#include <string>

namespace test {

/// Writes a video of two seconds, 32 by 16, of the kind that the path's extension names. Its lower
/// half is black; its upper half is red for a second and then blue. Its sound is a 440 Hz tone.
void WriteTinyVideo(const std::string& path, bool hasSound = true);

/// The same, silent, and wider than any picture may be.
void WriteOversizedVideo(const std::string& path);

}  // namespace test
