/*
 * Decodes an asset's file in the background and leaves the building, which changes the library, to
 * `Finish`.
 */
#include "engine/content/AssetRequest.h"

#include <stdexcept>

#include "engine/content/AssetLibrary.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void AssetRequest::Describe(TypeBuilder<AssetRequest>& type) {
    type.Property<&AssetRequest::GetAsset>("asset");
}

void AssetRequest::Begin(const std::shared_ptr<AssetLibrary>& library, std::string name,
                         const TypeInfo& type, std::string subject) {
    m_Library = library;
    m_Name = std::move(name);
    m_Type = &type;
    m_Importer = std::make_shared<std::unique_ptr<Importer>>(library->ImporterFor(m_Name, type));
    // With nothing to decode, because the file is imported already or does not exist, the request
    // still starts, and `Finish` lets `Load` settle it.
    if (!*m_Importer) return Start(std::move(subject));
    // The work holds the store itself, so it can go on reading if the library ends.
    Start(std::move(subject),
          [importer = m_Importer, store = library->GetStore(), file = AssetName(m_Name).file](
              std::atomic<float>&) { (*importer)->DecodeFrom(*store, file); });
}

bool AssetRequest::Finish() {
    const auto library = m_Library.lock();
    if (!library) throw std::runtime_error("it was unloaded while it was being read");
    m_Asset = library->Load(m_Name, *m_Type, std::move(*m_Importer));
    return true;
}

}  // namespace engine
