/*
 * Reads and checks an archive in the background, then makes the bundle from it in `Finish`. The
 * two steps share the archive through `m_Archive`, which the work fills.
 */
#include "engine/content/BundleRequest.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/content/Archive.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

std::string ReadWithProgress(const std::string& path, std::atomic<float>& progress) {
    const size_t size = FileSize(path).value_or(0);
    std::string bytes;
    bytes.reserve(size);
    ReadFileInPieces(path, [&](std::string_view piece) {
        bytes += piece;
        // Dividing by the larger count keeps progress at 1 or below: 25 of 100 bytes give 0.25,
        // and a file that has grown to 120 gives 120/120.
        progress =
            static_cast<float>(bytes.size()) / static_cast<float>(std::max(size, bytes.size()));
    });
    return bytes;
}

}  // namespace

void BundleRequest::Describe(TypeBuilder<BundleRequest>& type) {
    type.Property<&BundleRequest::GetBundle>("bundle");
}

void BundleRequest::Begin(std::string name, std::optional<std::string> bytes, uint32_t crc) {
    m_Name = name;
    m_Archive = std::make_shared<std::shared_ptr<const Archive>>();
    Start(m_Name, [archive = m_Archive, name = std::move(name), bytes = std::move(bytes),
                   crc](std::atomic<float>& progress) mutable {
        *archive = std::make_shared<Archive>(
            bytes ? std::move(*bytes) : ReadWithProgress(name, progress), crc);
    });
}

bool BundleRequest::Finish() {
    // The bundle is made here and not in the work, because its constructor changes the shared list
    // of open bundles.
    m_Bundle = MakeAsset<Bundle>(m_Name, std::move(*m_Archive));
    return true;
}

}  // namespace engine
