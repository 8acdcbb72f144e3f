#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/AssetRequest.h"
#include "engine/script/TypeInfo.h"

namespace engine {

/// The built-in resources: assets that need no bundle. They are the files in the app's "resources"
/// folder, and those compiled into the program. A path may leave out the extension.
class Resources {
public:
    static void Describe(TypeBuilder<Resources>& type);

    static constexpr std::string_view kFolderName = "resources";

    /// Names the folder of the app's shipped files, and forgets the resources loaded so far.
    static void SetAppFolder(std::string_view folder);

    /// Adds a compiled-in file, where a folder registers its types. The app's own file at the same
    /// path takes its place.
    static void AddFile(std::string path, std::string bytes);

    static bool Contains(std::string_view path);

    /// Null when there is no such asset of that type. A bad file is logged and gives null.
    static Ref<Object> Load(std::string_view path, const TypeInfo& type = TypeOf<Object>());
    static std::shared_ptr<AssetRequest> LoadAsync(std::string_view path,
                                                   const TypeInfo& type = TypeOf<Object>());
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, TypeOf<T>()).template As<T>();
    }

    /// As `Load`, but a bad file throws.
    static Ref<Object> Import(std::string_view path, const TypeInfo& type);

    /// Ends, over the next frames, every loaded asset and template that nothing refers to.
    static std::shared_ptr<LoadRequest> UnloadUnusedAssets();
};

}  // namespace engine
