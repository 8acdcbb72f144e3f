/*
 * Carries out the story interface's requests by passing them to the game's asset cache, Lua state,
 * active scene, main avatar and shadow systems. Most methods look up their subject first and
 * return null, an empty optional or nothing at all when it does not exist, so callers must expect
 * that. The one piece of state kept between calls is the compiled Lua helper. CallEntityFunction
 * is the longest path: it finds a player table by name, packs the arguments into a list and has
 * the helper spread them into the call.
 */
#include "fight/story/XSInterfaceImpl.h"

#include "assets/AssetUtility.h"
#include "core/XLogger.h"
#include "core/lua/LuaEnvironment.h"
#include "engine/base/Format.h"
#include "engine/render/components/Renderer.h"
#include "engine/script/LuaVm.h"
#include "engine/script/ScriptError.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarPart.h"
#include "scene/effects/BloomQuality.h"
#include "scene/loading/XScene.h"
#include "scene/materials/XAvatarPartMaterialQuality.h"
#include "scene/shadows/XProjShadow.h"

namespace xgame::fight {
namespace {

using AssetManagement::AssetCache;
using AssetManagement::AssetInternalLoader;
using AssetManagement::AssetUtility;
using engine::LuaTable;
using engine::LuaValue;
using engine::SceneNode;

constexpr const char* kLocalPlayer = "FightRoleData.localPlayer";
constexpr const char* kCallEntity = ".centity";
// The explicit bound args.n keeps nil arguments in place, where the length of a table with holes
// would be unreliable.
constexpr const char* kSpreadChunk =
    "local func, self, args = ...\nreturn func(self, table.unpack(args, 1, args.n))";

/// The table at a dotted path through the globals, or nil.
LuaTable FindTable(engine::LuaVm& lua, std::string_view path) {
    LuaValue value = lua.Globals();
    while (!path.empty()) {
        // Tested before each lookup, so a missing link part of the way gives nil instead of an
        // error. "FightRoleData.localPlayer" takes two rounds: the first reads FightRoleData from
        // the globals, the second reads localPlayer from that.
        if (value.GetType() != LuaValue::Type::Table) return {};
        const auto dot = path.find('.');
        value = value.As<LuaTable>().Get(std::string(path.substr(0, dot)));
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return value.GetType() == LuaValue::Type::Table ? value.As<LuaTable>() : LuaTable();
}

LuaTable ToLuaList(engine::LuaVm& lua, const XSInterface::EntityArguments& args) {
    const auto list = lua.Run("return {}", "entity arguments").As<LuaTable>();
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Lua lists count from 1, so three arguments land at keys 1 to 3 and n becomes 3.
        std::visit([&](auto value) { list.Set(static_cast<int>(i + 1), value); }, args[i]);
    }
    list.Set("n", static_cast<int>(args.size()));
    return list;
}

engine::Ref<SceneNode> CachedTemplate(const std::optional<std::string>& path) {
    // An unset path and an empty one are treated alike.
    if (path.value_or("").empty()) return nullptr;
    return AssetCache::GetRawObject<SceneNode>(*path);
}

engine::Ref<XProjShadow> ShadowOf(bool isUI) {
    return isUI ? XProjShadow::GetGui() : XProjShadow::GetScene();
}

}  // namespace

void XSInterfaceImpl::Describe(engine::TypeBuilder<XSInterfaceImpl>& type) {
    type.Constructor<>();
}

void XSInterfaceImpl::LoadAsset(const std::string& assetName,
                                engine::Callback<void(engine::Ref<engine::Object>)> done) {
    const auto loader = AssetUtility::LoadAsset<engine::Object>(assetName);
    // Without a loader the callback runs at once, before LoadAsset returns. Otherwise it runs when
    // loading completes, and the lambda holds its own copy of it until then.
    if (!loader) return done(nullptr);
    loader->onComplete.Add(
        [done](AssetInternalLoader& finished) { done(finished.GetRawObject<engine::Object>()); });
}

void XSInterfaceImpl::DestroyAsset(const engine::Ref<engine::Object>& obj, float delay) {
    AssetUtility::DestroyAsset(obj, delay);
}

bool XSInterfaceImpl::CacheContainsRawObject(const std::string& assetName) {
    return AssetCache::ContainsRawObject(assetName);
}

bool XSInterfaceImpl::CacheContainsRawObject(const engine::Ref<engine::Object>& obj) {
    return AssetCache::ContainsRawObject(obj);
}

engine::Ref<engine::Object> XSInterfaceImpl::CacheInstantiateRawObject(
    const std::string& assetName, engine::Transform* parent, const engine::TypeInfo& type) {
    const auto asset = AssetCache::GetCacheRawObject(assetName);
    // The type is checked on the cached asset before anything is created, so a mismatch leaves no
    // stray instance behind. A type without a matches function is refused too.
    if (!asset || !type.matches || !type.matches(*asset)) return nullptr;
    return AssetCache::InstantiateObject<engine::Object>(assetName, parent);
}

void XSInterfaceImpl::CallEntityFunction(const std::string& func,
                                         const std::optional<XSInterface::EntityArguments>& args,
                                         bool useCallEntity) {
    // The environment is asked for its Lua state only when an instance exists; without one the
    // call is silently ignored.
    engine::LuaVm* lua = LuaEnvironment::Instance() ? LuaEnvironment::LuaEnv() : nullptr;
    if (!lua) return;
    // With useCallEntity the path becomes "FightRoleData.localPlayer.centity".
    const std::string path = useCallEntity ? std::string(kLocalPlayer) + kCallEntity : kLocalPlayer;
    try {
        const LuaTable entity = FindTable(*lua, path);
        if (!entity) {
            return XLogger::WARNING(engine::Format(
                "XSInterfaceImpl::CallEntityFunction {0} null, funName={1}", path, func));
        }
        const auto function = entity.Get<LuaValue>(func);
        if (function.GetType() != LuaValue::Type::Function) {
            return XLogger::WARNING(
                engine::Format("XSInterfaceImpl::CallEntityFunction {0}:{1} is null", path, func));
        }
        // Thrown into the handler below, so absent arguments are logged along with the path and
        // function name. An empty list is different: it calls the function with no arguments
        // beyond self.
        if (!args) throw std::invalid_argument("args is null");
        // Compiled on the first call that gets this far and reused afterwards.
        if (!m_CallSpread) m_CallSpread = lua->Load(kSpreadChunk, "XSInterfaceImpl");
        // The entity goes in as self, which matches entity:func(...) in Lua. Errors derived from
        // std::exception end in the log and do not reach the caller.
        m_CallSpread.Call(function, entity, ToLuaList(*lua, *args));
    } catch (const std::exception& error) {
        XLogger::WARNING(engine::Format("XSInterfaceImpl::CallEntityFunction {0}:{1}  {2}", path,
                                        func, error.what()));
    }
}

engine::Object* XSInterfaceImpl::FindXSceneObject(const engine::TypeInfo& type,
                                                  const std::string& relative) {
    const auto& scene = XScene::s_ActiveXScene;
    return scene ? scene->FindObject(&type, relative) : nullptr;
}

// An empty result means there is no main avatar or no such part. A part that exists gives a result
// even if one or both of its templates are null.
std::optional<StoryAvatarPartInfo> XSInterfaceImpl::GetMainAvatarPart(int partType) {
    const engine::Ref<XAvatar> main = XAvatar::s_Main;
    if (!main) return std::nullopt;
    const auto part = main->GetPart(partType);
    if (!part) return std::nullopt;
    StoryAvatarPartInfo info;
    info.sklPreset = CachedTemplate(part->GetDoneSkeletonPath());
    info.meshPreset = CachedTemplate(part->GetDoneMeshPath());
    return info;
}

std::optional<AvatarColor> XSInterfaceImpl::GetMainAvatarColor() {
    const engine::Ref<XAvatar> main = XAvatar::s_Main;
    if (!main) return std::nullopt;
    return main->GetAvatarColor();
}

void XSInterfaceImpl::SetAvatarPartMatQuality(const engine::Ref<SceneNode>& go, bool isUI) {
    if (!go) return;
    auto& quality = go->AddComponent<XAvatarPartMaterialQuality>();
    quality.isUI = isUI;
    // For UI objects the component's own default is left untouched.
    if (!isUI) quality.materialAutoQuality = true;
}

void XSInterfaceImpl::SetBloomQuality(const engine::Ref<SceneNode>& go, bool isUI) {
    // An object that already has the component keeps its settings, even if isUI differs this time.
    if (!go || go->GetComponent<BloomQuality>()) return;
    auto& bloom = go->AddComponent<BloomQuality>();
    bloom.isUI = isUI;
    // Applies the level again, now for the right kind of camera.
    bloom.SetBloomActive(bloom.GetBloomActive());
}

void XSInterfaceImpl::AddCastShadow(const engine::Ref<engine::Renderer>& renderer, bool isUI) {
    if (const auto shadow = ShadowOf(isUI)) shadow->AddCast(renderer);
}

void XSInterfaceImpl::RemoveCastShadow(const engine::Ref<engine::Renderer>& renderer, bool isUI) {
    // isUI must match the value given to AddCastShadow, or the removal goes to the other shadow
    // system.
    if (const auto shadow = ShadowOf(isUI)) shadow->RemoveCast(renderer);
}

}  // namespace xgame::fight
