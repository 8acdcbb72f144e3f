#pragma once

#include <cstdint>
#include <optional>

#include "engine/content/Bundle.h"
#include "engine/content/LoadRequest.h"

namespace engine {

class Archive;

/// The opening of a bundle: it is read and checked in the background.
class BundleRequest final : public LoadRequest {
public:
    static void Describe(TypeBuilder<BundleRequest>& type);

    /// Opens `bytes`, or without them the file at `name`.
    void Begin(std::string name, std::optional<std::string> bytes, uint32_t crc);

    /// Null until done, and after a failure.
    const Ref<Bundle>& GetBundle() const { return m_Bundle; }

private:
    bool Finish() override;

    std::string m_Name;
    /// Filled by the work in the background.
    std::shared_ptr<std::shared_ptr<const Archive>> m_Archive;
    Ref<Bundle> m_Bundle;
};

}  // namespace engine
