/*
 * Exposes the loader base to scripts, turning the stored failure message into an Error property
 * that has no value while that message is empty.
 */
#include "assets/AssetLoader.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::AssetManagement {

void AssetLoader::Describe(engine::TypeBuilder<AssetLoader>& type) {
    type.Method<&AssetLoader::Update>("Update")
        .Method<&AssetLoader::IsDone>("IsDone")
        .Method<&AssetLoader::GetProgress>("GetProgress")
        .Method<&AssetLoader::Dispose>("Dispose")
        .Property<[](AssetLoader& self) {
            return self.m_Error.empty() ? std::nullopt : std::optional(self.m_Error);
        }>("Error");
}

}  // namespace xgame::AssetManagement
