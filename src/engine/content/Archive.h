#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/content/FileStore.h"

struct zip;

namespace engine {

/// A zip file held in memory. The sizes that it states are not trusted.
class Archive final : public FileStore {
public:
    struct Entry {
        std::string name;
        std::string bytes;
    };

    static constexpr size_t kMaxEntrySize = size_t{128} << 20;

    /// The same entries always give the same bytes.
    static std::string Pack(std::span<const Entry> entries);

    /// Throws when `bytes` are no zip file, name one entry twice, or their CRC-32 is not `crc`. A
    /// `crc` of 0 is not checked.
    explicit Archive(std::string bytes, uint32_t crc = 0);

    /// In the order of packing.
    const std::vector<std::string>& Names() const { return m_Names; }

    bool Contains(std::string_view name) const override { return m_Indices.contains(name); }
    std::string Read(std::string_view name) const override;

private:
    const std::string m_Bytes;
    std::vector<std::string> m_Names;
    std::map<std::string, int64_t, std::less<>> m_Indices;
    mutable std::mutex m_Mutex;
    std::unique_ptr<zip, void (*)(zip*)> m_Zip;
};

}  // namespace engine
