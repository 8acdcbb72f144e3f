// Reads the files of the developer tools: the first byte of the input chooses the reader, which
// gets the rest. "s" and an asset snapshot, whose snapshot must write out as one that reads again
// and writes the same bytes once more; "l" and a bundle list of the duplicate checker.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "devtools/checker/AssetsFileOrm.h"
#include "devtools/debug/AssetSnapshotFile.h"
#include "engine/base/Log.h"

namespace {

using namespace xgame;

void ReadSnapshot(std::string_view bytes) {
    std::string written;
    if (!engine::Guarded([&] {
            if (const auto detail = DecodeAssetSnapshot(bytes))
                written = EncodeAssetSnapshot(*detail);
        }) ||
        written.empty()) {
        return;
    }
    std::string again;
    const bool isReadAgain =
        engine::Guarded([&] { again = EncodeAssetSnapshot(*DecodeAssetSnapshot(written)); });
    if (!isReadAgain || again != written) std::abort();
}

void ReadBundleList(std::string_view bytes) {
    engine::Guarded([&] { AssetsFileOrm::FileOrm::Load("fileorm.txt", std::string(bytes)); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.starts_with('s')) ReadSnapshot(input.substr(1));
    if (input.starts_with('l')) ReadBundleList(input.substr(1));
    return 0;
}
