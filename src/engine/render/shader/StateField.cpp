/*
 * Ties the settings of a `RenderState` to the words that stand for them. Each `StateField`
 * constant pairs a table of words with a function that writes one member, and `Set` clamps a
 * number to the table's range before handing it to that function. A word's position in its table
 * is the number that gets cast to the member's type, so the order of the tables must agree with
 * the values of those types.
 */
#include "engine/render/shader/StateField.h"

#include <algorithm>
#include <type_traits>

namespace engine {
namespace {

constexpr std::string_view kFactors[] = {"zero",
                                         "one",
                                         "target-color",
                                         "source-color",
                                         "one-minus-target-color",
                                         "source-alpha",
                                         "one-minus-source-color",
                                         "target-alpha",
                                         "one-minus-target-alpha",
                                         "source-alpha-saturate",
                                         "one-minus-source-alpha"};
// The positions work as bits: 1 for less, 2 for equal, 4 for greater. "not-equal" is 1 + 4 = 5.
constexpr std::string_view kComparisons[] = {"never",   "less",      "equal",         "less-equal",
                                             "greater", "not-equal", "greater-equal", "always"};
constexpr std::string_view kActions[] = {"keep",      "zero",      "replace",
                                         "increment", "decrement", "invert"};
constexpr std::string_view kSides[] = {"off", "front", "back"};
constexpr std::string_view kSwitch[] = {"off", "on"};
// Each position is a bit mask with r = 1, g = 2, b = 4 and a = 8, so "rga" stands at 1 + 2 + 8 =
// 11.
constexpr std::string_view kChannelSets[] = {"none", "r",  "g",  "rg",  "b",  "rb",  "gb",  "rgb",
                                             "a",    "ra", "ga", "rga", "ba", "rba", "gba", "rgba"};

// Taking the member as a template argument makes each instance a plain function, which fits the
// `assign` pointer without any captured state.
template <auto Member>
void Assign(RenderState& state, int value) {
    state.*Member = static_cast<std::remove_reference_t<decltype(state.*Member)>>(value);
}

// Separate from `Assign` because a pointer to member cannot reach through `stencil` into the
// nested struct.
template <auto Member>
void AssignStencil(RenderState& state, int value) {
    auto& field = state.stencil.*Member;
    field = static_cast<std::remove_reference_t<decltype(field)>>(value);
}

}  // namespace

const StateField StateField::kSource{kFactors, Assign<&RenderState::source>};
const StateField StateField::kTarget{kFactors, Assign<&RenderState::target>};
const StateField StateField::kSourceAlpha{kFactors, Assign<&RenderState::sourceAlpha>};
const StateField StateField::kTargetAlpha{kFactors, Assign<&RenderState::targetAlpha>};
const StateField StateField::kDepthTest{kComparisons, Assign<&RenderState::depthTest>};
const StateField StateField::kDepthWrite{kSwitch, Assign<&RenderState::depthWrite>};
const StateField StateField::kCull{kSides, Assign<&RenderState::cull>};
const StateField StateField::kChannels{kChannelSets, Assign<&RenderState::channels>};
// Has no words, so `Set` treats it as a plain number.
const StateField StateField::kStencilReference{{}, AssignStencil<&StencilState::reference>};
const StateField StateField::kStencilTest{kComparisons, AssignStencil<&StencilState::test>};
const StateField StateField::kStencilAction{kActions, AssignStencil<&StencilState::action>};

// For `kCull`, with three words, the last value is 2: 7 becomes 2, "back", and -1 becomes 0,
// "off". A field without words runs from 0 to `StencilState::kSharedBits`.
void StateField::Set(RenderState& state, int value) const {
    const int last = words.empty() ? StencilState::kSharedBits : static_cast<int>(words.size()) - 1;
    assign(state, std::clamp(value, 0, last));
}

}  // namespace engine
