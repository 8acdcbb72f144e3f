// Decodes the input as a web service's reply, both as a compressed body and as a plain one.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Utf16.h"
#include "net/web/WebReply.h"

namespace {

using xgame::WebReply;

void Read(std::string_view body) {
    std::string text;
    if (!engine::Guarded([&] { text = WebReply::Decode(body); })) return;
    const bool isValidUtf8 = engine::ToUtf8(engine::ToUtf16(text)) == text;
    if (!isValidUtf8) std::abort();
    WebReply::CodeOf(WebReply::Parse(text));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    Read(body);
    // A body that does not inflate is refused with an error, which the request hands on.
    std::string inflated;
    if (engine::Guarded([&] { inflated = WebReply::Decompress(body); })) Read(inflated);
    return 0;
}
