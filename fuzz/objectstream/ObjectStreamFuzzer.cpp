// Reads the input as an object stream. What reads must write out as a stream that reads again and
// writes the same bytes once more.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/ObjectStream.h"

namespace {

using engine::ObjectGraph;

const auto kAcceptAll = [](std::string_view, std::string_view) { return true; };

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string written;
    if (!engine::Guarded([&] {
            const ObjectGraph graph = ObjectGraph::Read(bytes, kAcceptAll);
            written = graph.Write(*graph.GetRoot());
        })) {
        return 0;
    }
    std::string again;
    const bool isReadAgain = engine::Guarded([&] {
        const ObjectGraph graph = ObjectGraph::Read(written, kAcceptAll);
        again = graph.Write(*graph.GetRoot());
    });
    if (!isReadAgain || again != written) std::abort();
    return 0;
}
