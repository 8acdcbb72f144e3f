#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ObjectHeap.h"

namespace engine {

class Object;

/// What handles to an object point at. It outlives the object for as long as a handle does.
struct ObjectBlock {
    Object* object = nullptr;  ///< Null once destroyed.
    std::int32_t id = 0;
    std::uint32_t refs = 0;
    std::uint32_t watchers = 0;  ///< Weak handles, and one for the object's own memory.
    bool endsWhenUnreferenced = false;

    void Retain() { ++refs; }
    void Release() {
        if (--refs == 0) OnUnreferenced();
    }
    void Unwatch();

    static void* operator new(std::size_t size) { return ObjectHeap::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) { ObjectHeap::Free(memory, size); }

private:
    void OnUnreferenced();
};

/// The base of scene nodes, components and assets. Kept through `Ref`; main thread only.
///
/// Memory is freed only between frames, so `this` and other raw pointers on the stack stay valid
/// whatever a script does meanwhile. Never store one.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Never 0 and never reused.
    std::int32_t GetInstanceID() const { return m_Block->id; }
    virtual const std::string& GetName() const = 0;
    virtual void SetName(std::string name) = 0;

    /// False once destroyed; for code that holds `this` across a call into scripts.
    bool IsAlive() const { return m_Block->object != nullptr; }
    bool IsBeingDestroyed() const { return m_Ending; }

    ObjectBlock& GetBlock() const { return *m_Block; }

    static void* operator new(std::size_t size) { return ObjectHeap::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) { ObjectHeap::Free(memory, size); }

protected:
    Object();
    virtual ~Object();

    /// The destroy step. The object is still whole, and handles to it still test true.
    virtual void OnDestroy() {}

    /// Runs the destroy step; overridden by objects that take others with them.
    virtual void TearDown();
    void MarkAsEnding() { m_Ending = true; }
    /// Turns every handle false and queues the memory to be freed.
    void Bury();

private:
    friend class Reaper;

    ObjectBlock* m_Block;
    bool m_Ending = false;
};

}  // namespace engine
