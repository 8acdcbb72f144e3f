#pragma once

#include <array>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/script/Describable.h"
#include "engine/world/Routine.h"

namespace engine {

class SceneNode;
class Transform;

/// A piece of behaviour on a scene node. It is made by `SceneNode::AddComponent`, a template or a
/// clone, and has no node yet in its constructor. An error leaving a step ends only that step.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    SceneNode& GetNode() const { return *m_Node; }
    Transform& GetTransform() const { return *m_Transform; }
    /// The node's name.
    const std::string& GetName() const final;
    void SetName(std::string name) final;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True from the beginning of the enable step to the beginning of the disable step.
    bool IsActiveAndEnabled() const { return m_IsRunning; }

    /// Runs `routine` to its first wait. On an inactive node it ends at once, with a warning.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_RoutineEpoch; }

    /// Calls on the scaled clock, also while disabled or inactive, but never after destruction: so
    /// `call` may capture `this`. A positive `interval` repeats it. Returns an id for `CancelCall`.
    int CallAfter(float delay, Callback<void()> call, float interval = 0);
    void CancelCall(int id);
    void CancelCalls();

protected:
    /// On being put on a node, even an inactive one or a template, before stored fields are filled.
    /// It must not add components, which a clone would then have twice.
    virtual void OnAttach() {}
    /// Once, when the node is first active.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // `OnDestroy` follows `OnDisable`. It also runs if the node never woke, but not in a template.

    // Notices from the transform, while active and enabled. They only mark things; they must not
    // call scripts or change the hierarchy.

    /// The node, or an ancestor, has a new parent.
    virtual void OnParentChanged() {}
    /// The node, or an ancestor, has a new place among its siblings.
    virtual void OnOrderChanged() {}
    /// A child came, went, changed its place, or was activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The node's rectangle has a new size or pivot.
    virtual void OnRectChanged() {}
    virtual void OnChildRectChanged() {}
    /// The node, or an ancestor, has been moved, turned or scaled. The version here turns these
    /// notices off for good, so that moves walk only the subtrees where a component takes them.
    virtual void OnMoved() { ForgoMoves(); }

    void TearDown() override;

private:
    friend class RoutineState;
    friend class SceneNode;
    friend class Scheduler;
    friend class Transform;

    enum Step { kFixedStep, kFrameStep, kLateStep, kGuiStep, kStepCount };
    enum class Phase : char { Asleep, Waking, Awake, Started };
    static constexpr int kUnsubscribed = -1;
    static constexpr int kNotOverridden = -2;

    // Override these; they are private because the versions here unsubscribe for good, which is
    // how a component without such a step comes to cost nothing.
    virtual void OnFixedStep() { Forgo(kFixedStep); }
    virtual void OnFrame() { Forgo(kFrameStep); }
    virtual void OnLateFrame() { Forgo(kLateStep); }
    /// The immediate-mode GUI pass, after the late steps: `engine::ImmediateGui` draws from here.
    virtual void OnGui() { Forgo(kGuiStep); }
    void Forgo(Step step);
    void ForgoMoves();

    /// Runs the wake, enable or disable steps that a change of state has made due.
    void Reconcile();
    void RunStart();
    void RunDestroyStep();

    SceneNode* m_Node = nullptr;
    /// The node's, kept here too: steps that read it then touch no memory of the node's.
    Transform* m_Transform = nullptr;
    std::array<int, kStepCount> m_StepSlots = {kUnsubscribed, kUnsubscribed, kUnsubscribed,
                                               kUnsubscribed};
    /// Routines that began under another number have ended.
    unsigned m_RoutineEpoch = 0;
    Phase m_Phase = Phase::Asleep;
    bool m_Enabled = true;
    bool m_IsRunning = false;
    /// Until the first move notice reaches the version of `OnMoved` here.
    bool m_TakesMoves = true;
};

}  // namespace engine
