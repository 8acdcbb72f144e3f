/*
 * Registers two script types that let animation tests see which calls the engine makes and in what
 * order. A Listener keeps the messages sent to it, while all StateProbes write into one shared
 * list that Heard hands over and empties.
 */
#include "support/Setup.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/script/TypeBuilder.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Component.h"

namespace {

/// Hears the calls that clips make by name.
struct Listener : engine::Component {
    static void Describe(engine::TypeBuilder<Listener>& type) {
        type.Field<&Listener::heard>("heard")
            .Message<&Listener::OnHit>("OnHit")
            .Message<&Listener::OnStep>("OnStep");
    }

    // The prefix keeps a hit whose text is "step" distinct from OnStep's entry.
    void OnHit(const std::string& text) { heard.push_back("hit " + text); }
    void OnStep() { heard.emplace_back("step"); }

    std::vector<std::string> heard;
};

/// Notes the states it hears entered and left, and may play another state or raise a bool on
/// entering.
struct StateProbe : engine::StateMachineBehaviour {
    static void Describe(engine::TypeBuilder<StateProbe>& type) {
        type.Stored<&StateProbe::label>("label")
            .Stored<&StateProbe::play>("play")
            .Stored<&StateProbe::raise>("raise")
            .Function<&StateProbe::Heard>("Heard");
    }

    /// What every probe has heard since the last call.
    static std::vector<std::string> Heard() { return std::exchange(s_Heard, {}); }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override {
        // Noted before the actions below, so if one of them causes another state change at once,
        // this entry still stands first.
        s_Heard.push_back(label + " enter " + state.name);
        // An empty raise or play means no action.
        if (!raise.empty()) animator.SetBool(raise, true);
        if (!play.empty()) animator.Play(play, 0);
    }

    void OnStateExit(engine::Animator&, const engine::AnimatorState& state) override {
        s_Heard.push_back(label + " exit " + state.name);
    }

    std::string label;
    std::string play;
    std::string raise;
    // One list for all probes keeps the order of calls between them, and label tells who wrote an
    // entry. It outlives a test, so entries that nobody fetched with Heard turn up at the next
    // call.
    static inline std::vector<std::string> s_Heard;
};

}  // namespace

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterAnimationTypes(types);
    types.Add<Listener, engine::Component>("Test.Listener");
    types.Add<StateProbe, engine::StateMachineBehaviour>("Test.StateProbe");
}
