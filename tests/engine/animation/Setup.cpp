#include "support/Setup.h"

#include "engine/animation/AnimationTypes.h"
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

    void OnHit(const std::string& text) { heard.push_back("hit " + text); }
    void OnStep() { heard.emplace_back("step"); }

    std::vector<std::string> heard;
};

}  // namespace

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterAnimationTypes(types);
    types.Add<Listener, engine::Component>("Test.Listener");
}
