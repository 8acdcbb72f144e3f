/*
 * Checks how shader text is split into passes and how mistakes in it are reported. One test parses
 * a complete source and looks at the result; the other feeds short faulty texts and compares the
 * error.
 */
#include <gtest/gtest.h>

#include "engine/render/shader/ShaderSource.h"
#include "support/Throws.h"

namespace engine {
namespace {

TEST(ShaderSource, ReadsItsDirectives) {
    // The first line ends in a carriage return and carries a comment; neither may end up in the
    // name.
    const auto source = ShaderSource::Parse(
        "@shader Scene/Wet Stone  // names may have blanks\r\n"
        "@queue cutout\n"
        "@detail 200\n@pass transparent\n@blend one one\n@stencil 3 equal keep\n@fragment\nhigh\n"
        "@detail 100\n@pass opaque\n@fragment\nlow");
    EXPECT_EQ(source.name, "Scene/Wet Stone");
    EXPECT_EQ(source.queue, RenderQueue::kCutout);
    ASSERT_EQ(source.passes.size(), 2u);
    EXPECT_EQ(source.passes[0].fragment, "#line 8\nhigh\n");
    // Only two factors are given, and they set the alpha factors as well.
    EXPECT_EQ(source.passes[0].state.targetAlpha, BlendFactor::One);
    EXPECT_EQ(source.passes[0].state.stencil, (StencilState{3, Comparison::Equal}));
}

TEST(ShaderSource, NamesEachMistakeAndItsLine) {
    // Several texts lack @shader and still expect another message, so a faulty directive must be
    // reported before the checks for completeness. The first text has a pass and a fragment, which
    // leaves the missing name as its only mistake.
    const std::pair<const char*, const char*> cases[] = {
        {"@pass canvas\n@fragment\nx", "@shader line is missing"},
        {"@shader A", "no @pass"},
        {"@shader A\n@pass canvas", "no @fragment"},
        {"@shader A\n@blend off", "line 2: this belongs after a @pass"},
        {"@shader A\n\n@propety float _A", "line 3: unknown directive @propety"},
        {"@property int _A", "'int' is not one of: float, vector, color, texture"},
        {"@property float _A one", "'one' is not a number"},
        {"@property float 2x", "cannot be a name"},
        {"@property float _A\n@property color _A", "line 2: _A is declared twice"},
        {"@pass opaque\n@cull $_Side", "no float property _Side"},
        {"@pass opaque\n@detail 5", "from the highest down"},
        {"@pass opaque\n@blend one", "two or four factors"},
    };
    for (const auto& [text, mistake] : cases) {
        EXPECT_THROWS(ShaderSource::Parse(text), mistake);
    }
}

}  // namespace
}  // namespace engine
