#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"
#include "engine/script/TypeInfo.h"
#include "scene/avatar/AvatarColor.h"
#include "scene/story/StoryAvatarPartInfo.h"

namespace engine {
class Object;
class Renderer;
class SceneNode;
class Transform;

}  // namespace engine

namespace xgame {

/// The one door through which cut-scene and dressing components reach the game. They stay
/// passive, or fall back on what the scene itself holds, while no game interface is installed.
class XSInterface {
public:
    /// A whole number goes to Lua as an integer, any other as a float.
    using EntityArgument = std::variant<std::int64_t, double>;
    using EntityArguments = std::vector<EntityArgument>;

    /// What the game offers its cut-scenes. The launcher installs the game's own.
    class GameInterface : public engine::SharedObject {
    public:
        static void Describe(engine::TypeBuilder<GameInterface>& type);

        /// `done` gets the loaded asset, holding one reference, or null; it may come at once.
        virtual void LoadAsset(const std::string& assetName,
                               engine::Callback<void(engine::Ref<engine::Object>)> done) = 0;
        /// Gives one reference back.
        virtual void DestroyAsset(const engine::Ref<engine::Object>& obj, float delay) = 0;
        virtual bool CacheContainsRawObject(const std::string& assetName) = 0;
        virtual bool CacheContainsRawObject(const engine::Ref<engine::Object>& obj) = 0;
        /// A clone of a cached template under `parent`, or null when none is cached.
        virtual engine::Ref<engine::Object> CacheInstantiateRawObject(
            const std::string& assetName, engine::Transform* parent,
            const engine::TypeInfo& type) = 0;
        /// Calls `func` on the local player's table, or on its `centity` table.
        virtual void CallEntityFunction(const std::string& func,
                                        const std::optional<EntityArguments>& args,
                                        bool useCallEntity) = 0;
        /// The object of `type` at `relative` below the active scene's root, or null.
        virtual engine::Object* FindXSceneObject(const engine::TypeInfo& type,
                                                 const std::string& relative) = 0;
        /// The templates of one part of the main avatar; the receiver gives back the references.
        virtual std::optional<StoryAvatarPartInfo> GetMainAvatarPart(int partType) = 0;
        /// The main avatar's dye colours, so that its copies in cut-scenes wear them too; null
        /// without a main avatar.
        virtual std::optional<AvatarColor> GetMainAvatarColor() = 0;
        virtual void SetAvatarPartMatQuality(const engine::Ref<engine::SceneNode>& go,
                                             bool isUI) = 0;
        virtual void SetBloomQuality(const engine::Ref<engine::SceneNode>& go, bool isUI) = 0;
        virtual void AddCastShadow(const engine::Ref<engine::Renderer>& renderer, bool isUI) = 0;
        virtual void RemoveCastShadow(const engine::Ref<engine::Renderer>& renderer, bool isUI) = 0;

        template <class T>
        engine::Ref<T> CacheInstantiateRawObject(const std::string& assetName,
                                                 engine::Transform* parent) {
            return CacheInstantiateRawObject(assetName, parent, engine::TypeOf<T>())
                .template As<T>();
        }
        template <class T>
        T* FindXSceneObject(const std::string& relative) {
            return dynamic_cast<T*>(FindXSceneObject(engine::TypeOf<T>(), relative));
        }
    };

    static void Describe(engine::TypeBuilder<XSInterface>& type);

    /// Null until the launcher installs the game's; it goes when the launcher does.
    static inline std::shared_ptr<GameInterface> s_GameInterface;
};

}  // namespace xgame
