#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace xgame {

using VoiceParameters = std::map<std::string, std::string>;

/// Signs queries for the voice service, and converts sound.
struct VoiceUtils {
    /// The MD5 of the text and the service's salt.
    static std::string Sign(const std::string& text);
    /// The escaped, sorted pairs that have a value, then "&99=" and their signature.
    static std::string GenServiceMessageVoice(const VoiceParameters& parameters);

    static std::string EscapeURLExt(std::string_view text);
    static std::string ReplaceSpecialCharExt(std::string_view text);
    /// The service signs this very form: by UTF-16 unit, and without a leading zero.
    static std::string UrlEncode(std::string_view text);
    static bool PHPSpecialChar(std::string_view text) {
        return text == "." || text == "-" || text == "_";
    }
    /// An ASCII letter or digit.
    static bool IsNumberChar(char16_t unit);

    /// These throw on failure.
    static void WaveToMP3(const std::string& wavPath, const std::string& mp3Path, int preset);
    static void WaveBytesToMP3(std::string_view wav, const std::string& mp3Path, int preset);

    static void ToShortArray(std::span<const float> input, std::span<int16_t> output);
    static void ToFloatArray(std::span<const int16_t> input, std::span<float> output,
                             size_t length);
    static std::string CompressByteToByte(std::string_view bytes);
    static std::string DecompressByteToByte(std::string_view packed);
};

}  // namespace xgame
