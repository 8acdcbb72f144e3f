/*
 * Turns bytes into Base64 text and back by moving bits through a 32-bit buffer, eight in and six
 * out or the reverse. Both ways use one alphabet, in which a digit's position is its value.
 */
#include "engine/base/Base64.h"

#include <cstdint>
#include <stdexcept>

#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6;) text += kAlphabet[bits >> (bitCount -= 6) & 63];
    }
    // Fills the last digit with zero bits: the single byte 77 gives 19 (T), then its two low bits
    // become 16 (Q), and padding makes it "TQ==".
    if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string padded(text);
    std::erase_if(padded, [](char c) { return Contains(kBlanks, {&c, 1}); });
    const std::string_view digits = TrimEnd(padded, "=");
    // These tests also rule out one lone digit in the last group, too few bits for a byte.
    if (padded.size() % 4 != 0 || padded.size() - digits.size() > 2 ||
        digits.find_first_not_of(kAlphabet) != std::string_view::npos) {
        throw std::runtime_error("the text is not valid Base64");
    }
    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        bits = bits << 6 | static_cast<uint32_t>(kAlphabet.find(digit));
        if ((bitCount += 6) >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    return bytes;
}

}  // namespace engine
