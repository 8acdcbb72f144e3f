/*
 * Describes the game interface and the avatar part data to scripts. Lambdas stand in for three of
 * the interface's methods: they fill in a default type, convert Lua values or wrap the result, and
 * pass the call on to the virtual method. The work itself is done by whatever object
 * s_GameInterface holds.
 */
#include "scene/story/XSInterface.h"

#include "engine/animation/AnimatorController.h"
#include "engine/render/components/Renderer.h"
#include "engine/script/LuaValue.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void StoryAvatarPartInfo::Describe(engine::TypeBuilder<StoryAvatarPartInfo>& type) {
    using I = StoryAvatarPartInfo;
    // Scripts can also build an entry themselves, as the constructor is bound along with the
    // fields.
    type.Constructor<>()
        .StoredField<&I::ptype>("ptype")
        .StoredField<&I::attType>("attType")
        .StoredField<&I::attBoneName>("attBoneName")
        .StoredField<&I::sklPreset>("sklPreset")
        .StoredField<&I::meshPreset>("meshPreset")
        .StoredField<&I::boneEffect>("boneEffect")
        .StoredField<&I::controller>("controller")
        .StoredField<&I::isCopyMain>("isCopyMain");
}

namespace {

/// Whole Lua numbers stay integers; anything but a number is refused.
XSInterface::EntityArguments ToEntityArguments(const std::vector<engine::LuaValue>& values) {
    XSInterface::EntityArguments arguments;
    for (const engine::LuaValue& value : values) {
        // The kind of number is kept: 3 goes on as std::int64_t and 2.5 as double.
        switch (value.GetType()) {
            case engine::LuaValue::Type::Integer:
                arguments.emplace_back(value.As<std::int64_t>());
                break;
            case engine::LuaValue::Type::Number: arguments.emplace_back(value.As<double>()); break;
            // A nil, a string or a boolean ends up here. One such value refuses the whole call,
            // since the conversion finishes before the game is called.
            default: throw std::invalid_argument("an entity function takes numbers only");
        }
    }
    return arguments;
}

}  // namespace

void XSInterface::GameInterface::Describe(engine::TypeBuilder<GameInterface>& type) {
    using G = GameInterface;
    using engine::Ref;
    // CacheContainsRawObject has two overloads, so a cast names the one to bind; they are
    // registered under one name with different parameters.
    type.Method<&G::LoadAsset>("LoadAsset(assetName, done)")
        .Method<&G::DestroyAsset>("DestroyAsset(obj, delay)")
        .Method<static_cast<bool (G::*)(const std::string&)>(&G::CacheContainsRawObject)>(
            "CacheContainsRawObject(assetName)")
        .Method<static_cast<bool (G::*)(const engine::Ref<engine::Object>&)>(
            &G::CacheContainsRawObject)>("CacheContainsRawObject(obj)")
        .Method<[](G& self, const std::string& assetName, engine::Transform* parent,
                   const engine::TypeInfo* of) {
            // A null type stands for SceneNode.
            return self.CacheInstantiateRawObject(assetName, parent,
                                                  of ? *of : engine::TypeOf<engine::SceneNode>());
        }>("CacheInstantiateRawObject(assetName, parent, type)")
        .Method<[](G& self, const std::string& func,
                   const std::optional<std::vector<engine::LuaValue>>& args, bool useCallEntity) {
            // A missing list stays std::nullopt, which the game can tell from an empty list.
            std::optional<EntityArguments> arguments;
            if (args) arguments = ToEntityArguments(*args);
            self.CallEntityFunction(func, arguments, useCallEntity);
        }>("CallEntityFunction(func, args, useCallEntity)")
        .Method<[](G& self, const engine::TypeInfo* of, const std::string& relative) {
            // The raw pointer is wrapped in a Ref before it goes to the script; a null type again
            // means SceneNode.
            return Ref<engine::Object>(
                self.FindXSceneObject(of ? *of : engine::TypeOf<engine::SceneNode>(), relative));
        }>("FindXSceneObject(type, relative)")
        .Method<&G::GetMainAvatarPart>("GetMainAvatarPart(partType)")
        .Method<&G::GetMainAvatarColor>("GetMainAvatarColor")
        .Method<&G::SetAvatarPartMatQuality>("SetAvatarPartMatQuality(go, isUI)")
        .Method<&G::SetBloomQuality>("SetBloomQuality(go, isUI)")
        .Method<&G::AddCastShadow>("AddCastShadow(renderer, isUI)")
        .Method<&G::RemoveCastShadow>("RemoveCastShadow(renderer, isUI)");
}

void XSInterface::Describe(engine::TypeBuilder<XSInterface>& type) {
    // Binds the static member itself, so a script reads the same pointer that the cut-scene
    // components test before they call the game.
    type.Field<&XSInterface::s_GameInterface>("gameInterface");
}

}  // namespace xgame
