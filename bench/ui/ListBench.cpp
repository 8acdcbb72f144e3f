/*
 * Compares a frame of scrolling in a list of 100,000 rows with one in a list of 100. Each
 * ScrollingList builds its own canvas, moves its content directly and steps the world they share.
 * ListScrolling first warms the long list, then checks that its scrolling does not allocate, that
 * it makes no more objects and that it still shows a row, and only then times it against the short
 * one.
 */
#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"
#include "support/Allocations.h"
#include "support/Compare.h"
#include "ui/UiTypes.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/lists/XListView.h"

namespace xgame::XGUI {
namespace {

using engine::Ref;
using engine::SceneNode;
using engine::Transform;
using engine::Vector2;

constexpr Vector2 kViewSize{200, 400};
constexpr Vector2 kRowSize{200, 40};
constexpr float kScrollPerFrame = 25;
/// How far each list scrolls back and forth: the whole of the short one.
constexpr float kScrollRange = 3600;
constexpr double kRowCountLimit = 1.2;

/// A list on a canvas of its own, scrolled one step a frame from a row deep inside it.
struct ScrollingList {
    // Steps once with the content at rest, then scrolls and steps again, so a new list already
    // stands one step of 25 past its starting point.
    ScrollingList(int rows, float from) : m_From(from) {
        const Ref<SceneNode> node = SceneNode::Create("List", &canvas->GetTransform());
        node->AddComponent<engine::Image>();
        node->GetTransform().SetSizeDelta(kViewSize);
        const Ref<SceneNode> content = SceneNode::Create("Content", &node->GetTransform());
        content->GetTransform().EnsureRect();
        const Ref<SceneNode> row = SceneNode::Create("Row", &node->GetTransform());
        row->AddComponent<engine::Image>();
        row->GetTransform().SetSizeDelta(kRowSize);
        row->SetActive(false);

        auto& scroll = node->AddComponent<XScrollRect>();
        scroll.content = &content->GetTransform();
        scroll.inertia = false;
        list = &node->AddComponent<XListView>();
        list->SetTemplate(row);
        list->SetDataCount(rows);
        engine::World::Step(kFrame);
        Scroll();
        engine::World::Step(kFrame);
    }

    ~ScrollingList() { engine::Destroy(canvas->GetNode()); }

    void Scroll() {
        // 3600 / 25 gives 144 steps, numbered 0 to 143: after an offset of 3575 the content jumps
        // back to 0. The short list's 100 rows of 40, less the view of 400, leave just that 3600.
        m_Step = (m_Step + 1) % static_cast<int>(kScrollRange / kScrollPerFrame);
        const float y = m_From + static_cast<float>(m_Step) * kScrollPerFrame;
        list->GetContent()->SetAnchoredPosition({0, y});
    }

    /// Whether the row at the top of the view has an item.
    bool ShowsTopRow() const {
        const float y = list->GetContent()->GetAnchoredPosition().y;
        // Takes the rows to be 40 apart from the top, so a y of 2,000,025 falls in row 50,000.
        return list->GetItemRenderer(static_cast<int>(y / kRowSize.y)) != nullptr;
    }

    void Frame() {
        Scroll();
        engine::World::Step(kFrame);
    }

    static constexpr float kFrame = 1.0f / 30;

    // Made before the constructor's body runs, which hangs the list below it.
    Ref<engine::Canvas> canvas = SceneNode::Create("Canvas")->AddComponent<engine::Canvas>();
    Ref<XListView> list;

private:
    float m_From;
    int m_Step = 0;
};

/// Scrolling costs the rows that come into view, whatever the number of rows in all.
void ListScrolling(benchmark::State& state) {
    RegisterUiTypes(engine::TypeRegistry::Get());
    ScrollingList longList(100'000, 2'000'000);
    ScrollingList shortList(100, 0);
    // More than the 144 steps of a full round, so each position, the jump back included, has been
    // visited before anything is counted.
    for (int i = 0; i < 200; ++i) longList.Frame();

    const int objects = longList.list->GetContent()->GetChildCount();
    const int64_t allocations = bench::AllocationCount();
    // Calls the list's scroll handler directly and does not step the world, so the count covers
    // the scrolling alone and not the rest of a frame.
    for (int i = 0; i < 200; ++i) longList.list->OnScrollValueChanged({}), longList.Scroll();
    if (bench::AllocationCount() != allocations) return state.SkipWithError("a scroll allocated");
    for (int i = 0; i < 200; ++i) longList.Frame();
    if (longList.list->GetContent()->GetChildCount() != objects)
        return state.SkipWithError("a warm list made an object");
    if (!longList.ShowsTopRow()) return state.SkipWithError("the list lost its content");

    bench::Compare(state, kRowCountLimit, [&] { longList.Frame(); }, [&] { shortList.Frame(); });
    state.counters["objects"] = objects;
}
BENCHMARK(ListScrolling);

}  // namespace
}  // namespace xgame::XGUI
