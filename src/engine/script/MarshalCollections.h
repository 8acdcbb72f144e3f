/*
 * Carries lists and maps across the Lua stack and supplies the functions through which views work
 * on a collection in place. `Get` builds a fresh collection from a Lua table and `Push` a fresh
 * table from a collection, while `GetElement` and `SetElement` act on one known only by a `void*`.
 * In those two, `key` and `value` are stack positions, not the key and value themselves. Elements
 * convert through their own `Marshal`, so collections may nest.
 */
#pragma once

#include <array>
#include <stdexcept>
#include <vector>

#include "engine/script/Marshal.h"

// A list or map that is passed or returned crosses as a plain table; a field is a live view.
namespace engine {

// Told by its members: `std::set` has `find` and `key_type` but no `mapped_type`, so it is not a
// map.
template <class T>
concept MapLike = requires(T& map, const T::key_type& key) {
    typename T::mapped_type;
    map.find(key) == map.end();
};

/// Pushes a copy: making a Lua value can run a finaliser, whose script may change the collection.
template <class T>
void PushDetached(lua_State* lua, T element) {
    Marshal<T>::Push(lua, element);
}

template <class Collection>
void PushCopyOf(lua_State* lua, const void* collection) {
    Marshal<Collection>::Push(lua, *static_cast<const Collection*>(collection));
}

/// What lists of fixed and of changing length share.
template <class List>
struct MarshalList {
    using Element = Marshal<typename List::value_type>;

    static std::string Name() { return lua::ListName(Element::Name); }
    static constexpr auto Match = lua::MatchCollection;

    static List Get(lua_State* lua, int index) {
        // Checked only when `Get` is used, so a list of such elements can still be pushed.
        static_assert(kCanStore, "scripts cannot make such an element");
        List list{};
        lua::GetList(lua, index, &list, kOps);
        return list;
    }
    static void Push(lua_State* lua, const List& list) { lua::PushList(lua, &list, kOps); }

    static std::size_t Size(const void* list) { return static_cast<const List*>(list)->size(); }
    static void GetElement(lua_State* lua, const void* list, int key) {
        lua::PushListElement(lua, list, key, kOps);
    }
    static void SetElement(lua_State* lua, void* list, int key, int value) {
        static_assert(kCanStore, "scripts cannot make such an element");
        lua::SetListElement(lua, list, key, value, kOps);
    }

    static constexpr lua::ViewOps ReadOnlyView() {
        return {.size = Size, .get = GetElement, .pushCopy = PushCopyOf<List>};
    }

private:
    static constexpr bool kCanGrow = requires(List list) { list.pop_back(); };
    /// False for a list that scripts only read, such as one of C strings.
    static constexpr bool kCanStore =
        requires(lua_State* lua) { typename List::value_type(Element::Get(lua, 0)); };

    static void PopBack([[maybe_unused]] void* list) {
        // `kOps` names this function even for a fixed array, so the body has to compile without
        // `pop_back`.
        if constexpr (kCanGrow) static_cast<List*>(list)->pop_back();
    }

    static void PushAt(lua_State* lua, const void* list, std::size_t index) {
        PushDetached<typename List::value_type>(lua, (*static_cast<const List*>(list))[index]);
    }

    static void Store([[maybe_unused]] lua_State* lua, [[maybe_unused]] void* target,
                      [[maybe_unused]] std::size_t index, [[maybe_unused]] int value) {
        if constexpr (kCanStore) {
            List& list = *static_cast<List*>(target);
            // Converts before touching the list, so a failed conversion changes nothing and the
            // bounds below are tested against the size after it.
            typename List::value_type element = Element::Get(lua, value);
            if constexpr (kCanGrow) {
                // Counting from 0 with three elements, index 3 appends and 4 throws; a fixed array
                // of three throws at 3 already.
                if (index == list.size()) return list.push_back(std::move(element));
            }
            if (index >= list.size()) lua::ThrowOutsideList();
            list[index] = std::move(element);
        }
    }

    static constexpr lua::ListOps kOps = {
        .size = Size,
        .store = kCanStore ? Store : nullptr,
        .popBack = kCanGrow ? PopBack : nullptr,
        .push = PushAt,
    };
};

template <class T>
struct Marshal<std::vector<T>> : MarshalList<std::vector<T>> {};

template <class T, std::size_t N>
struct Marshal<std::array<T, N>> : MarshalList<std::array<T, N>> {};

template <class Map>
    requires MapLike<Map> && (!HasIdentity<Map>)
struct Marshal<Map> {
    using Key = Marshal<typename Map::key_type>;
    using Value = Marshal<typename Map::mapped_type>;

    static std::string Name() { return lua::MapName(Key::Name, Value::Name); }
    static constexpr auto Match = lua::MatchCollection;

    static Map Get(lua_State* lua, int index) {
        Map map;
        // If two Lua keys convert to the same C++ key, the one visited later wins.
        lua::ForEachPair(lua, index,
                         [&](int key, int value) { SetElement(lua, &map, key, value); });
        return map;
    }

    static void Push(lua_State* lua, const Map& map) {
        lua::PushTable(lua, 0);
        // Loops over a copy for the reason given at `PushDetached`: a finaliser run by a push
        // could change the original and invalidate the iterators.
        for (const auto& [key, value] : Map(map)) {
            Key::Push(lua, key);
            Value::Push(lua, value);
            lua::StorePair(lua);
        }
    }

    static std::size_t Size(const void* map) { return static_cast<const Map*>(map)->size(); }

    static void GetElement(lua_State* lua, const void* target, int key) {
        // A key of the wrong kind is simply absent, as in a Lua table, and not an error.
        if (Key::Match(lua, key) == Fit::None) return lua::PushNil(lua);
        const Map& map = *static_cast<const Map*>(target);
        const auto found = map.find(Key::Get(lua, key));
        found != map.end() ? PushDetached(lua, found->second) : lua::PushNil(lua);
    }

    static void SetElement(lua_State* lua, void* target, int key, int value) {
        Map& map = *static_cast<Map*>(target);
        // Nil erases, as in a Lua table, even when the mapped type could hold it, such as a `Ref`
        // or an optional.
        if (lua::IsNil(lua, value)) {
            map.erase(Key::Get(lua, key));
        } else {
            map.insert_or_assign(Key::Get(lua, key), Value::Get(lua, value));
        }
    }

    static void PushKeys(lua_State* lua, const void* map) {
        std::vector<typename Map::key_type> keys;
        // Gathers the keys before pushing anything, so no script can run while the map is being
        // walked.
        for (const auto& entry : *static_cast<const Map*>(map)) keys.push_back(entry.first);
        Marshal<decltype(keys)>::Push(lua, keys);
    }

    static constexpr lua::ViewOps ReadOnlyView() {
        return {lua::ViewOps::Kind::Map, Size, GetElement, nullptr, PushCopyOf<Map>, PushKeys};
    }
};

}  // namespace engine
