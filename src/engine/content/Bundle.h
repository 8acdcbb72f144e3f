#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/content/AssetRequest.h"
#include "engine/script/TypeInfo.h"
#include "engine/world/Scene.h"

namespace engine {

class Archive;
class BundleRequest;

/// An open zip file of assets. It stays open, held or not, until it is unloaded; then every `Ref`
/// to it tests false. While it is open, other bundles' assets can refer to its own.
///
/// A bundle or an asset that is damaged gives null, and an error in the log that names the file.
class Bundle : public Asset {
public:
    static void Describe(TypeBuilder<Bundle>& type);

    /// `crc` is the CRC-32 of the whole file; 0 skips the check.
    static Ref<Bundle> OpenFile(const std::string& path, uint32_t crc = 0);
    static std::shared_ptr<BundleRequest> OpenFileAsync(std::string path, uint32_t crc = 0);

    /// `name` stands for the file in errors.
    static Ref<Bundle> OpenMemory(std::string name, std::string bytes, uint32_t crc = 0);
    static std::shared_ptr<BundleRequest> OpenMemoryAsync(std::string name, std::string bytes,
                                                          uint32_t crc = 0);

    /// The assets of the latest opened bundle that has this one, or null.
    static AssetLibrary* FindLibraryOf(std::string_view assetName);

    Bundle(std::string name, std::shared_ptr<const Archive> archive);

    /// Whole names, such as "hero.preset" and "game.main", in the order of packing.
    const std::vector<std::string>& GetAssetNames() const { return m_AssetNames; }
    const std::vector<std::string>& GetSceneNames() const { return m_SceneNames; }
    bool IsSceneBundle() const { return !m_SceneNames.empty(); }
    bool Contains(std::string_view name) const;

    /// Null when there is no such asset of that type. Loading it again gives the same object.
    Ref<Object> Load(std::string_view name, const TypeInfo& type = TypeOf<Object>());
    std::shared_ptr<AssetRequest> LoadAsync(std::string name,
                                            const TypeInfo& type = TypeOf<Object>());
    /// Of each file, the first object of that type.
    std::vector<Ref<Object>> LoadAll(const TypeInfo& type = TypeOf<Object>());

    template <class T>
    Ref<T> Load(std::string_view name) {
        return Load(name, TypeOf<T>()).template As<T>();
    }

    std::shared_ptr<LoadRequest> LoadSceneAsync(std::string name, Scene::LoadMode mode);

    /// Closes the bundle. Unless destroyed, what it has given lives on for as long as it is used.
    void Unload(bool destroyObjects);

private:
    void OnDestroy() override;
    std::shared_ptr<AssetLibrary> GetLibrary() const;
    std::string PlaceOf(std::string_view asset) const;

    std::shared_ptr<AssetLibrary> m_Library;
    std::vector<std::string> m_AssetNames;
    std::vector<std::string> m_SceneNames;
};

}  // namespace engine
