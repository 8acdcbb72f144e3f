/*
 * Wraps C++ instances in Lua userdata and gets them back with a type check. A Box points to an
 * engine object's block, to a shared object, or to a value stored right behind the box itself.
 * Objects and shared objects go through PushUnique and keep one Lua value per identity, while
 * PushValue makes a new one each time. The tag is set as the last step of making a box and cleared
 * first when it is collected, so an unfinished or finished-off box is not taken for an instance.
 * OpenInstances must have run before PushUnique is used.
 */
#include <memory>

#include "engine/script/bridge/Bridge.h"

namespace engine::lua {
namespace {

using Kind = TypeInfo::Kind;
using Share = std::shared_ptr<const SharedObject>;

/// Its address is the registry key of the weak table that gives each object its one Lua value.
const char kIdentities = 0;

// Right only for a box whose type is of kind Object; for other kinds the target is no block.
ObjectBlock& BlockOf(const Box& box) {
    return *static_cast<ObjectBlock*>(box.target);
}

Box& GetBox(lua_State* lua, int index, const TypeInfo& type) {
    Box* box = ToTagged<Box>(lua, index);
    if (!box || (box->type != &type && !box->type->IsA(type))) ThrowExpected(lua, index, type.name);
    return *box;
}

/// Pushes a box that is not valid until it is given its tag.
Box& PushBox(lua_State* lua, const TypeInfo& type, std::size_t extraSize) {
    // `extraSize` bytes follow the box in the same allocation, for a Share or a value. With the
    // tag still 0, CollectBox does nothing if a later step fails.
    auto* box = new (lua_newuserdatauv(lua, sizeof(Box) + extraSize, 0)) Box{0, &type, nullptr};
    PushMetatable(lua, type);
    lua_setmetatable(lua, -2);
    return *box;
}

/// Pushes the Lua value that stands for `identity`; `pushNew` makes it if there is none.
template <class PushNew>
void PushUnique(lua_State* lua, const void* identity, PushNew pushNew) {
    Reserve(lua, LUA_MINSTACK);
    lua_rawgetp(lua, LUA_REGISTRYINDEX, &kIdentities);
    // Finding the earlier value makes two pushes of one object equal in Lua and usable as the same
    // table key.
    if (lua_rawgetp(lua, -1, identity) == LUA_TNIL) {
        lua_pop(lua, 1);
        pushNew();
        lua_pushvalue(lua, -1);
        lua_rawsetp(lua, -3, identity);
    }
    // The value takes the place of the identities table, so the stack grows by one.
    lua_replace(lua, -2);
}

template <class T>
const TypeInfo& MostDerived(const T& object, const TypeInfo& declared) {
    // Looks at the dynamic type, so an object returned through a base class shows its own members.
    // If that type is not registered, the declared one is used.
    const TypeInfo* type = FindType(typeid(object));
    return type ? *type : declared;
}

}  // namespace

void OpenInstances(lua_State* lua) {
    lua_newtable(lua);
    lua_newtable(lua);
    // Weak values do not keep boxes alive. Lua removes them before it runs their finalisers, so an
    // entry is gone before its box gives up the block or share.
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &kIdentities);
}

std::string DescribeValue(lua_State* lua, int index) {
    if (const TypeInfo* type = ToType(lua, index)) return "the class " + type->name;
    const Box* box = ToTagged<Box>(lua, index);
    if (!box) return luaL_typename(lua, index);
    const bool isDestroyed = box->type->kind == Kind::Object && !BlockOf(*box).object;
    return (isDestroyed ? "destroyed " : "") + box->type->name;
}

// A destroyed object still matches by type; GetInstance is what reports it as destroyed.
Fit MatchInstance(lua_State* lua, int index, const TypeInfo& type) {
    const Box* box = ToTagged<Box>(lua, index);
    if (!box || !box->type->IsA(type)) return Fit::None;
    return box->type == &type ? Fit::Exact : Fit::Loose;
}

void* GetInstance(lua_State* lua, int index, const TypeInfo& type) {
    const Box& box = GetBox(lua, index, type);
    if (type.kind != Kind::Object) return box.target;
    Object* object = BlockOf(box).object;
    if (!object) throw BadValue(index, "the " + box.type->name + " has been destroyed");
    return object;
}

// Unlike GetInstance this accepts nil, as null, and also gives the block of a destroyed object.
ObjectBlock* GetObjectBlock(lua_State* lua, int index, const TypeInfo& type) {
    return IsNil(lua, index) ? nullptr : &BlockOf(GetBox(lua, index, type));
}

void PushObject(lua_State* lua, ObjectBlock* block, const TypeInfo& declared) {
    if (!block || !block->object) return lua_pushnil(lua);
    PushUnique(lua, block, [&] {
        Box& box = PushBox(lua, MostDerived(*block->object, declared), 0);
        // The block outlives its object while a box holds it, which is how a destroyed object can
        // be noticed. CollectBox makes the matching Release.
        block->Retain();
        box.target = block;
        box.tag = Box::kTag;
    });
}

void PushShared(lua_State* lua, const SharedObject* object, const TypeInfo& declared) {
    PushUnique(lua, object, [&] {
        // Taken before the box exists: if no shared_ptr owns the object, this throws and leaves no
        // box behind. The object must not be null.
        Share share = object->shared_from_this();
        Box& box = PushBox(lua, MostDerived(*object, declared), sizeof(Share));
        new (&box + 1) Share(std::move(share));
        box.target = const_cast<SharedObject*>(object);
        box.tag = Box::kTag;
    });
}

void PushValue(lua_State* lua, const TypeInfo& type, std::size_t size,
               FunctionRef<void(void*)> construct) {
    Box& box = PushBox(lua, type, size);
    box.target = &box + 1;
    // If this throws, the tag is still 0 and `destroyValue` is not run on a value that was never
    // finished.
    construct(box.target);
    box.tag = Box::kTag;
}

int CollectBox(lua_State* lua) {
    Box* box = ToTagged<Box>(lua, 1);
    // Also true of a box collected before, so a second call releases nothing twice.
    if (!box) return 0;
    // Another finaliser may still get at this value.
    box->tag = 0;
    if (box->type->kind == Kind::Object) BlockOf(*box).Release();
    if (box->type->kind == Kind::Shared) std::destroy_at(reinterpret_cast<Share*>(box + 1));
    if (box->type->destroyValue) box->type->destroyValue(box->target);
    return 0;
}

}  // namespace engine::lua
