#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Where engine objects and their handles' blocks live. Objects of one size share runs of slots
/// cut from large pages, which the system may back with huge ones, so that the nodes, transforms
/// and components of a crowd lie together and take few entries of the address translation
/// caches. A freed slot waits for the next object of its size, and a run whose slots are all
/// freed serves any size, unless its own still takes from it; the pages are never given back.
/// Main thread only, as objects are. The sanitizers' builds use the ordinary heap, so that they
/// still watch every object's memory.
class ObjectHeap {
public:
    /// Slots are aligned for any fundamental type; larger objects go to the ordinary heap.
    static void* Allocate(std::size_t size);
    static void Free(void* memory, std::size_t size) noexcept;

    /// Slots handed out so far, and those held now; the ordinary heap counts the rest.
    static std::int64_t GetTakenCount();
    static std::int64_t GetHeldCount();
};

/// Keeps a container's items in the object heap, beside the objects that own it: for the small
/// lists that a frame walks from object to object, such as a node's children and components. Main
/// thread only, as the heap is: never for a container that another thread may grow or free.
template <class T>
struct ObjectAllocator {
    using value_type = T;

    ObjectAllocator() = default;
    template <class U>
    ObjectAllocator(const ObjectAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(ObjectHeap::Allocate(count * sizeof(T)));
    }
    void deallocate(T* items, std::size_t count) noexcept {
        ObjectHeap::Free(items, count * sizeof(T));
    }

    template <class U>
    bool operator==(const ObjectAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
