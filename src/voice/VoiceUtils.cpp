/*
 * Builds the signed queries of the voice service and converts between sound formats. A query
 * passes through a fixed chain: values are stripped, then percent-encoded, pairs are sorted and
 * joined, and the signature is taken over the joined text. Any change in escaping or order
 * therefore changes the signature. The sound half is separate, shares no state with it, and leaves
 * MP3 encoding to Mp3File.
 */
#include "voice/VoiceUtils.h"

#include <algorithm>
#include <stdexcept>

#include "core/config/ServiceSettings.h"
#include "core/storage/MD5Utility.h"
#include "engine/base/Compression.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/base/Utf16.h"
#include "voice/Mp3File.h"

namespace xgame {
namespace {

/// As in a dictionary: "_" comes first, and case only breaks ties, with lower case first.
bool IsBefore(const std::string& a, const std::string& b) {
    const auto fold = [](const std::string& key) {
        // A space sorts before digits and letters, whereas "_" comes after the digits in ASCII:
        // this way "a_b" precedes "a1".
        return engine::Replace(engine::ToLower(key), "_", " ");
    };
    // In ASCII lower case has the greater codes, so `>` puts "id" before "ID". Without this
    // tie-break the map would take the two for one key and drop one.
    return fold(a) != fold(b) ? fold(a) < fold(b) : a > b;
}

void CheckRoom(bool isEnough, size_t input, size_t output) {
    if (!isEnough) throw std::invalid_argument(engine::Format("in: {0}, out: {1}", input, output));
}

}  // namespace

std::string VoiceUtils::Sign(const std::string& text) {
    return MD5Utility::StringMd5(text + ServiceSettings::Get().imageSalt);
}

// For b="2", a="x y" and c="" the result is "a=xy&b=2&99=" and the signature of "a=xy&b=2".
std::string VoiceUtils::GenServiceMessageVoice(const VoiceParameters& parameters) {
    const std::map<std::string, std::string, decltype(&IsBefore)> sorted(
        parameters.begin(), parameters.end(), IsBefore);
    std::vector<std::string> pairs;
    for (const auto& [key, value] : sorted) {
        const std::string escaped = EscapeURLExt(value);
        // Tested after escaping, so a value made up only of stripped characters, such as "< >",
        // loses its pair as well. Keys are written as they are.
        if (!escaped.empty()) pairs.push_back(key + "=" + escaped);
    }
    const std::string joined = engine::Join(pairs, "&");
    return joined + "&99=" + Sign(joined);
}

std::string VoiceUtils::EscapeURLExt(std::string_view text) {
    return UrlEncode(ReplaceSpecialCharExt(text));
}

// Removes the listed pieces one after another. A plain ":" or "/" stays and is encoded later; only
// the forms already escaped are dropped, and only in upper case.
std::string VoiceUtils::ReplaceSpecialCharExt(std::string_view text) {
    std::string rest(text);
    for (const char* special : {"<", ">", " ", "=", "*", "%3D", "%3A", "%2F", "\n"}) {
        rest = engine::Replace(rest, special, "");
    }
    return rest;
}

std::string VoiceUtils::UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char16_t unit : engine::ToUtf16(text)) {
        const std::string bytes = engine::ToUtf8({&unit, 1});
        const bool isKept = IsNumberChar(unit) || PHPSpecialChar(bytes);
        // Shortens bytes below 16, as a tab becomes "%9" and not "%09". Bytes of non-ASCII
        // characters start at 128 and are unaffected.
        encoded += isKept ? bytes : engine::Replace(engine::PercentEncode(bytes, ""), "%0", "%");
    }
    return encoded;
}

bool VoiceUtils::IsNumberChar(char16_t unit) {
    return (unit >= '0' && unit <= '9') || (unit >= 'A' && unit <= 'Z') ||
           (unit >= 'a' && unit <= 'z');
}

void VoiceUtils::WaveToMP3(const std::string& wavPath, const std::string& mp3Path, int preset) {
    WaveBytesToMP3(engine::ReadFile(wavPath), mp3Path, preset);
}

void VoiceUtils::WaveBytesToMP3(std::string_view wav, const std::string& mp3Path, int preset) {
    // Decoding and encoding finish before the file is written, so if either throws, an existing
    // MP3 stays as it was.
    engine::WriteFile(mp3Path, Mp3File::Write(engine::Samples::Decode(wav), preset));
}

void VoiceUtils::ToShortArray(std::span<const float> input, std::span<int16_t> output) {
    // The output may be longer than the input; the rest of it is left untouched.
    CheckRoom(output.size() >= input.size(), input.size(), output.size());
    std::ranges::transform(input, output.begin(), [](float value) {
        // Saturates, so that too loud a value such as 2.0 ends at 32767 and does not wrap round to
        // a negative one.
        return engine::SaturateCast<int16_t>(value * engine::Samples::kFullScale);
    });
}

void VoiceUtils::ToFloatArray(std::span<const int16_t> input, std::span<float> output,
                              size_t length) {
    // `length` must fit both spans, but the exception reports their sizes, not the length asked
    // for.
    CheckRoom(length <= std::min(input.size(), output.size()), input.size(), output.size());
    for (size_t i = 0; i < length; ++i) output[i] = input[i] / engine::Samples::kFullScale;
}

std::string VoiceUtils::CompressByteToByte(std::string_view bytes) {
    return engine::Bzip2Compress(bytes);
}

std::string VoiceUtils::DecompressByteToByte(std::string_view packed) {
    return engine::Bzip2Decompress(packed);
}

}  // namespace xgame
