/*
 * Keeps one shared list of components, each with its step function, and on the animation phase
 * calls the step of those whose reference still resolves.
 */
#include "engine/animation/AnimationClock.h"

#include "engine/base/Immortal.h"
#include "engine/base/WalkList.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"

namespace engine {
namespace {

struct Entry {
    Ref<Component> component;
    AnimationClock::Step step = nullptr;

    // Only the component counts; the step plays no part in a match.
    bool operator==(const Entry& other) const { return component == other.component; }
};

/// Joins the frame when the first animation plays.
struct Playing : WalkList<Entry> {
    Playing() {
        World::On(World::Phase::Animate).Add([] {
            const float delta = Time::Delta();
            // Copied, so a step that joins or leaves components cannot alter the entry in use.
            for (const Entry entry : Immortal<Playing>()) {
                if (Component* component = entry.component.Get()) entry.step(*component, delta);
            }
        });
    }
};

}  // namespace

void AnimationClock::Join(Component& component, Step step) {
    Immortal<Playing>().Add({&component, step});
}

void AnimationClock::Leave(Component& component) {
    Immortal<Playing>().RemoveIf([&](const Entry& entry) { return entry.component == &component; });
}

}  // namespace engine
