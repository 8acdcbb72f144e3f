#include <string>

#include "devtools/DevtoolsTypes.h"
#include "devtools/profiler/XProfiler.h"
#include "devtools/profiler/XProfilerState.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Device.h"
#include "engine/platform/Window.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/LogMessages.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"
#include "support/Compare.h"
#include "support/Limits.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/buttons/XButton.h"
#include "ui/views/lists/XListView.h"

namespace xgame {
namespace {

using engine::Ref;
using engine::SceneNode;
using engine::Vector2;

constexpr float kFrame = 1.0f / 30;
/// One second of frames: a turn of each work holds one refresh of the state bar.
constexpr int kFramesPerTurn = 30;
constexpr int kItems = 10'000;
constexpr Vector2 kSlotSize{104, 104};
constexpr float kScrollPerFrame = 12;
constexpr double kCostLimit = 1.05;
constexpr int kOpenings = 1000;
constexpr int kRefreshFrames = 300;

/// The sample's bag: a grid of ten thousand slots, each a picture and a count, scrolled a little
/// every frame.
struct Bag {
    Bag() {
        const Ref<SceneNode> view = SceneNode::Create("View", &canvas->GetTransform());
        view->AddComponent<engine::Image>();
        view->GetTransform().SetSizeDelta({812, 584});
        const Ref<SceneNode> content = SceneNode::Create("Content", &view->GetTransform());
        content->GetTransform().EnsureRect();
        const Ref<SceneNode> slot = SceneNode::Create("Slot", &view->GetTransform());
        slot->AddComponent<engine::Image>();
        slot->AddComponent<XGUI::XButton>();
        slot->GetTransform().SetSizeDelta(kSlotSize);
        const Ref<SceneNode> count = SceneNode::Create("Count", &slot->GetTransform());
        count->AddComponent<engine::Text>().SetText("99");
        slot->SetActive(false);

        auto& scroll = view->AddComponent<XGUI::XScrollRect>();
        scroll.content = &content->GetTransform();
        scroll.inertia = false;
        list = &view->AddComponent<XGUI::XListView>();
        list->SetLayout(XGUI::ListLayout::Grid);
        list->SetTemplate(slot);
        list->onUpdateRenderer.Add([](XGUI::ListItemRenderer& item) {
            if (auto* text = item.GetSceneNode()->GetComponentInChildren<engine::Text>()) {
                text->SetText(std::to_string(item.GetIndex() % 100));
            }
        });
        list->SetDataCount(kItems);
        engine::World::Step(kFrame);
    }

    void Frame() {
        m_Step = (m_Step + 1) % 600;
        list->GetContent()->SetAnchoredPosition({0, static_cast<float>(m_Step) * kScrollPerFrame});
        engine::World::Step(kFrame);
    }

    Ref<engine::Canvas> canvas = SceneNode::Create("Canvas")->AddComponent<engine::Canvas>();
    Ref<XGUI::XListView> list;

private:
    int m_Step = 0;
};

XProfiler& StartProfiler() {
    engine::Device::Get().isDebugBuild = true;
    XProfiler::ActivedProfiler(true);
    return *SceneNode::Find("XProfiler")->GetComponent<XProfiler>();
}

void Open(XProfiler& profiler, bool open) {
    if (profiler.IsShow() != open) profiler.Show();
}

/// An open profiler refreshes its figures at most once a second, costs the bag's frame little, and
/// gains no listeners however often it opens.
void ProfilerOpen(benchmark::State& state) {
    RegisterDevtoolsTypes(engine::TypeRegistry::Get());
    engine::Time::UseSteppedClock();
    // The bag's frame as a player sees it, drawn.
    engine::Window window({.width = 1280, .height = 720, .headless = true});
    Bag bag;
    XProfiler& profiler = StartProfiler();
    Open(profiler, true);
    for (int i = 0; i < kFramesPerTurn; ++i) bag.Frame();

    const auto* bar = profiler.GetOverlay()->GetComponentInChildren<XProfilerState>();
    if (!bar) return state.SkipWithError("the overlay has no state bar");
    int refreshes = 0;
    double last = bar->GetLastTime();
    for (int i = 0; i < kRefreshFrames; ++i) {
        bag.Frame();
        if (bar->GetLastTime() != last) ++refreshes, last = bar->GetLastTime();
    }
    const double seconds = kRefreshFrames * kFrame;
    bench::CheckLimit(state, "refreshes_per_s", refreshes / seconds, 1.0);

    auto* close = profiler.GetOverlay()->GetTransform().Find("Canvas/Root/ListView/closeBtn");
    auto& closeClick = close->GetNode().GetComponent<engine::Button>()->onClick;
    const auto closeHandlers = closeClick;
    const auto logHandlers = engine::LogMessages::OnMessage();
    for (int i = 0; i < kOpenings; ++i) {
        Open(profiler, false);
        engine::World::Step(kFrame);
        Open(profiler, true);
        engine::World::Step(kFrame);
    }
    const bool same = closeClick.IsSameAs(closeHandlers) &&
                      engine::LogMessages::OnMessage().IsSameAs(logHandlers);
    state.counters["openings"] = kOpenings;
    bench::CheckLimit(state, "added_listeners", same ? 0 : 1, 0);

    bench::Compare(
        state, kCostLimit,
        [&] {
            Open(profiler, true);
            for (int i = 0; i < kFramesPerTurn; ++i) bag.Frame();
        },
        [&] {
            Open(profiler, false);
            for (int i = 0; i < kFramesPerTurn; ++i) bag.Frame();
        },
        kFramesPerTurn);
}
BENCHMARK(ProfilerOpen)->Name("Profiler/Open")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace xgame
