/*
 * Registers the engine's world types for scripts, each under its script name and with its base
 * where it has one. RegisterWorldTypes brings in the math types first and then fills the "world"
 * module. Object, Asset and Waitable are described by the local functions here, and the two plain
 * waits by lambdas in place.
 */
#include "engine/world/WorldTypes.h"

#include "engine/script/MathTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Application.h"
#include "engine/world/Layers.h"
#include "engine/world/Scene.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"
#include "engine/world/WorldMarshal.h"

namespace engine {
namespace {

/// These methods take a `Ref` so as to work on a destroyed object, but nil is still a mistake.
const Ref<Object>& Require(const Ref<Object>& self) {
    // A destroyed object's Ref tests as false but still has its block, while nil has none. Testing
    // the Ref itself would turn destroyed objects away too.
    if (!self.GetBlock()) throw std::invalid_argument("bad self: expected an object, got nil");
    return self;
}

void DescribeObject(TypeBuilder<Object>& type) {
    using Self = const Ref<Object>&;
    // A script that leaves out the delay gets 0, which DestroyAfter hands straight to Destroy
    // without a timed call.
    type.Property<&Object::GetName, &Object::SetName>("name")
        .Method<[](Self self) { return Require(self).Id(); }>("GetInstanceID")
        .Method<[](Self self) { return !Require(self); }>("IsDestroyed")
        .Method<[](Self self, float delay) { DestroyAfter(Require(self), delay); }>(
            "Destroy(delay)", 0);
}

void DescribeAsset(TypeBuilder<Asset>& type) {
    type.Method<[](Asset& self) { DestroyNow(self); }>("DestroyNow");
}

void DescribeWaitable(TypeBuilder<Waitable>& type) {
    // Only a getter is bound, so scripts can read this but not set it.
    type.Property<&Waitable::IsPending>("isPending");
}

}  // namespace

void RegisterWorldTypes(TypeRegistry& types) {
    RegisterMathTypes(types);
    // The math types are registered even when this returns false; nothing below is.
    if (!types.BeginModule("world")) return;
    types.Add<Object>("Engine.Object", DescribeObject);
    types.Add<Asset, Object>("Engine.Asset", DescribeAsset);
    types.Add<SceneNode, Object>("Engine.SceneNode");
    types.Add<Component, Object>("Engine.Component");
    types.Add<RectPlacement>("Engine.RectPlacement");
    types.Add<Transform, Component>("Engine.Transform");
    types.Add<Scene>("Engine.Scene");
    types.AddEnum<Scene::LoadMode>(
        "Engine.Scene.LoadMode",
        {{"Single", Scene::LoadMode::Single}, {"Additive", Scene::LoadMode::Additive}});
    types.Add<Waitable>("Engine.Waitable", DescribeWaitable);
    types.Add<RoutineState, Waitable>("Engine.Routine");
    // The constructors let scripts make the waits that Marshal<Wait> tells apart from a Waitable.
    types.Add<Seconds>("Engine.Seconds",
                       [](auto& type) { type.template Constructor<float>("length"); });
    types.Add<EndOfFrame>("Engine.EndOfFrame", [](auto& type) { type.template Constructor<>(); });
    types.Add<Time>("Engine.Time");
    types.Add<Layers>("Engine.Layers");
    types.Add<Application>("Engine.Application");
}

}  // namespace engine
