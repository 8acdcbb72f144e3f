/*
 * Checks which comments are picked up from a C++ header and under which names they are found. The
 * header is a string that is scanned once, then asked about by type name or by the address-of form
 * of a member.
 */
#include <gtest/gtest.h>

#include "engine/script/HeaderComments.h"

namespace engine {
namespace {

// The forward declarations, other::Blinker and detail::Blinker share the class's name, so a lookup
// that ignored namespaces would find the wrong one.
constexpr std::string_view kHeader = R"(
namespace engine {
class Component;
}
namespace other { class Blinker; }

namespace game {
class Blinker;
namespace detail {
/// Not this one.
struct Blinker {};
}  // namespace detail

/// Hides and shows a target at a steady rate.
///
///     node:AddComponent(Blinker):Play(3)
class Blinker : public engine::Component {
public:
    /// Blinks `times` times.
    /// Then it fires `onFinish`.
    void Play(int times) { StartRoutine(Blink(times)); }

    engine::Callback<void(int, std::string)> onFinish;  ///< With the count.
    // A section.
    float speed = 1;

private:
    struct Step {
        /// Inner.
        int Blink;
    };

    engine::Routine Blink(int times);
};
}  // namespace game
)";

TEST(HeaderComments, TakeTheFirstParagraphOfWhatIsDeclaredDirectlyInTheClass) {
    HeaderComments comments;
    comments.Scan(kHeader);
    // An empty comment means that nothing was found. The plain "// A section." does not count for
    // speed, and the "Inner." of Step::Blink must not pass to the undocumented method Blink one
    // level up. The last name contains a documented one inside a template argument and must still
    // find nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"game::Blinker", "Hides and shows a target at a steady rate."},
        {"&game::Blinker::Play", "Blinks `times` times. Then it fires `onFinish`."},
        {"&game::Blinker::onFinish", "With the count."},
        {"&game::Blinker::speed", ""},
        {"&game::Blinker::Blink", ""},
        {"&game::Blinker::Step::Blink", "Inner."},
        {"&other::Blinker::Play", ""},
        {"&game::(anonymous namespace)::Play", ""},
        {"&game::Wrap<&game::Blinker::Play>", ""},
    };
    for (const auto& [source, comment] : cases) EXPECT_EQ(comments.Find(source), comment) << source;
}

}  // namespace
}  // namespace engine
