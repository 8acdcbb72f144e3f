/*
 * Counts trigger entries and exits on a node and keeps the collider that entered last, all three
 * readable as properties through Describe().
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/script/TypeBuilder.h"

namespace test {

/// Counts what the triggers of its node report to its components.
class TriggerCounter final : public engine::Component, public engine::TriggerReceiver {
public:
    static void Describe(engine::TypeBuilder<TriggerCounter>& type) {
        type.Property<&TriggerCounter::m_Entered>("entered")
            .Property<&TriggerCounter::m_Left>("left")
            .Property<&TriggerCounter::m_Last>("last");
    }

private:
    void OnTriggerEnter(engine::Collider& other) override {
        ++m_Entered;
        m_Last = &other;
    }
    // Leaves m_Last alone, so it still names the last collider to enter, even after that one has
    // left.
    void OnTriggerExit(engine::Collider& /*other*/) override { ++m_Left; }

    int m_Entered = 0;
    int m_Left = 0;
    engine::Ref<engine::Collider> m_Last;
};

}  // namespace test
