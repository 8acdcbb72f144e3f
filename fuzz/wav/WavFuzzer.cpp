// Reads the input as a WAV file. Whatever is accepted must survive being written and read again.

#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "voice/WavFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using xgame::WavFile;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    engine::Samples sound;
    if (!engine::Guarded([&] { sound = WavFile::Read(file); })) return 0;
    if (WavFile::Read(WavFile::Write(sound)).values != sound.values) std::abort();
    return 0;
}
