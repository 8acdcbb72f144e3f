#pragma once

#include "engine/content/LoadRequest.h"

namespace engine {

class AssetLibrary;
class Importer;
struct TypeInfo;

/// The loading of one asset: its file is read and decoded in the background.
class AssetRequest : public LoadRequest {
public:
    static void Describe(TypeBuilder<AssetRequest>& type);

    /// Fails if the library ends first. `subject` names the file in errors.
    void Begin(const std::shared_ptr<AssetLibrary>& library, std::string name, const TypeInfo& type,
               std::string subject);

    /// Null until done, after a failure, and when there is no such asset of that type.
    const Ref<Object>& GetAsset() const { return m_Asset; }

protected:
    bool Finish() override;

private:
    std::weak_ptr<AssetLibrary> m_Library;
    std::string m_Name;
    const TypeInfo* m_Type = nullptr;
    /// Shared with the work in the background.
    std::shared_ptr<std::unique_ptr<Importer>> m_Importer;
    Ref<Object> m_Asset;
};

}  // namespace engine
