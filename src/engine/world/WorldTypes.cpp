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

// The methods take a `Ref`, so that scripts can still call them on a destroyed object.
void DescribeObject(TypeBuilder<Object>& type) {
    type.Property<&Object::GetName, &Object::SetName>("name")
        .Method<[](const Ref<Object>& self) { return self.Id(); }>("GetInstanceID")
        .Method<[](const Ref<Object>& self) { return !self; }>("IsDestroyed")
        .Method<DestroyAfter>("Destroy(delay)", 0);
}

void DescribeWaitable(TypeBuilder<Waitable>& type) {
    type.Property<&Waitable::IsPending>("isPending");
}

}  // namespace

void RegisterWorldTypes(TypeRegistry& types) {
    RegisterMathTypes(types);
    if (!types.BeginModule("world")) return;
    types.Add<Object>("Engine.Object", DescribeObject);
    types.Add<Asset, Object>("Engine.Asset");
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
    types.Add<Seconds>("Engine.Seconds",
                       [](auto& type) { type.template Constructor<float>("length"); });
    types.Add<EndOfFrame>("Engine.EndOfFrame", [](auto& type) { type.template Constructor<>(); });
    types.Add<Time>("Engine.Time");
    types.Add<Layers>("Engine.Layers");
    types.Add<Application>("Engine.Application");
}

}  // namespace engine
