#pragma once

#include "engine/script/LuaValue.h"
#include "scene/story/XSInterface.h"

namespace xgame::fight {

/// The game's side of the story interface: its assets, its local player in Lua, its main avatar,
/// its quality and its shadows.
class XSInterfaceImpl final : public XSInterface::GameInterface {
public:
    static void Describe(engine::TypeBuilder<XSInterfaceImpl>& type);

    void LoadAsset(const std::string& assetName,
                   engine::Callback<void(engine::Ref<engine::Object>)> done) override;
    void DestroyAsset(const engine::Ref<engine::Object>& obj, float delay) override;
    bool CacheContainsRawObject(const std::string& assetName) override;
    bool CacheContainsRawObject(const engine::Ref<engine::Object>& obj) override;
    engine::Ref<engine::Object> CacheInstantiateRawObject(const std::string& assetName,
                                                          engine::Transform* parent,
                                                          const engine::TypeInfo& type) override;
    void CallEntityFunction(const std::string& func,
                            const std::optional<XSInterface::EntityArguments>& args,
                            bool useCallEntity) override;
    engine::Object* FindXSceneObject(const engine::TypeInfo& type,
                                     const std::string& relative) override;
    std::optional<StoryAvatarPartInfo> GetMainAvatarPart(int partType) override;
    std::optional<AvatarColor> GetMainAvatarColor() override;
    void SetAvatarPartMatQuality(const engine::Ref<engine::SceneNode>& go, bool isUI) override;
    void SetBloomQuality(const engine::Ref<engine::SceneNode>& go, bool isUI) override;
    void AddCastShadow(const engine::Ref<engine::Renderer>& renderer, bool isUI) override;
    void RemoveCastShadow(const engine::Ref<engine::Renderer>& renderer, bool isUI) override;

private:
    /// Calls a function with a table of arguments spread out, as the Lua side sees them.
    engine::LuaFunction m_CallSpread;
};

}  // namespace xgame::fight
