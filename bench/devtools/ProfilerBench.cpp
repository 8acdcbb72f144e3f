#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "assets/AssetManager.h"
#include "assets/options/GameLoaderOptions.h"
#include "assets/records/XAssetsFiles.h"
#include "core/config/AssetDefine.h"
#include "core/config/LauncherMode.h"
#include "core/config/XConfig.h"
#include "core/lua/LuaEnvironment.h"
#include "devtools/profiler/XProfiler.h"
#include "devtools/profiler/XProfilerState.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/canvas/controls/Button.h"
#include "engine/content/Bundle.h"
#include "engine/content/GameInfo.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/device/AppFolders.h"
#include "engine/device/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/frame/FrameRenderer.h"
#include "engine/render/gl/GlContext.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/LogMessages.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"
#include "launcher/AllTypes.h"
#include "launcher/GameInitialisation.h"
#include "launcher/ServiceHooks.h"
#include "support/Allocations.h"
#include "support/Compare.h"
#include "support/Limits.h"
#include "support/WorldCensus.h"
#include "tools/pack/Pack.h"
#include "tools/serve/ContentServer.h"
#include "tools/serve/HttpServer.h"

namespace xgame {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 30;
/// One second of frames: a turn of each work holds one refresh of the state bar.
constexpr int kFramesPerTurn = 30;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr double kCostLimit = 1.05;
constexpr int kOpenings = 1000;
constexpr int kRefreshFrames = 300;
/// Pictures load on other threads, in real time.
constexpr auto kPatience = std::chrono::seconds(60);
constexpr auto kPause = std::chrono::milliseconds(2);

/// The sample's bag page, with its ten thousand stacks, as the sample ships and opens it, on a
/// drawn screen.
class SampleBag {
public:
    explicit SampleBag(const fs::path& scratch) : m_Scratch(scratch) {
        Install();
        m_Window.emplace(engine::WindowOptions{
            .width = kScreenWidth, .height = kScreenHeight, .headless = true});
        if (!engine::GlContext::Ensure()) throw std::runtime_error("no GL context");
        Screen() = engine::MakeAsset<engine::RenderTexture>(kScreenWidth, kScreenHeight,
                                                            engine::RenderTexture::kDepthBits);
        ServiceHooks::Connect();
        // What the launcher does once the content is current: the sound, the shaders, then Lua.
        const engine::Ref<engine::SceneNode> launcher = engine::SceneNode::Create("Launcher");
        launcher->GetTransform().StartRoutine(GameInitialisation::Run(launcher));
        StepUntil("return require('game.ui.shell').current() ~= nil");
        Lua("require('game.ui.shell').open('bag')");
        StepUntil("local page = require('game.ui.shell').current() return page.name == 'bag'");
        // Every picture in view has arrived, and the page has settled.
        StepUntil(R"(
            for _, image in ipairs(require('game.ui.shell').current().node:GetComponentsInChildren(XGUI.XImage)) do
                if image.spriteAssetName ~= '' and not image.sprite then return false end
            end
            return true)");
        for (int i = 0; i < kFramesPerTurn * 5; ++i) Frame();
    }

    ~SampleBag() { fs::remove_all(m_Scratch); }

    /// The bag's frame as the client steps and draws it: the headless window shows no frames, so
    /// each goes to a picture of the screen's size, and is waited for.
    static void Frame() {
        engine::World::Step(kFrame);
        Draw();
    }
    static void Draw() {
        if (!Screen()) return;
        engine::FrameRenderer::Get().Capture(*Screen());
        engine::GlContext::Finish();
    }

    bool IsOpen() {
        return Lua(
            "return require('game.ui.shell').current().name == 'bag' and "
            "#require('game.ui.shell').current().grid.listItems > 0");
    }

private:
    static engine::Ref<engine::RenderTexture>& Screen() {
        static engine::Ref<engine::RenderTexture> s_Screen;
        return s_Screen;
    }

    /// The sample packed, and installed as the launcher leaves it once the content is current.
    void Install() {
        const std::string app = m_Scratch / "app";
        const std::string packed = m_Scratch / "packed";
        pack::Pack(XGAME_SAMPLE, packed);
        fs::copy(packed + "/app", app, fs::copy_options::recursive);
        engine::AppFolders::Set(app, m_Scratch / "storage");
        engine::Resources::SetAppFolder(app);
        engine::GameInfo::ReadFromApp(app).NameLayers();
        using namespace AssetManagement;
        LauncherMode::s_AssetBundleMode = true;
        const auto list = engine::Bundle::OpenFile(AssetDefine::BuildinAssetPath() + "files");
        const auto text = list->Load<engine::TextAsset>(list->GetAssetNames().front());
        list->Unload(false);
        XAssetsFiles::s_CurrentAssets = XAssetsFiles::s_BuildinAssets =
            XAssetsFiles::Decode(text->GetText());
        const auto options = std::make_shared<GameLoaderOptions>();
        AssetManager::Instance().Initialize(options);
        // The bag's pictures come with the home screen's bundle, which the server publishes.
        serve::ServeContent(m_Http, packed + "/content");
        const std::string config = app + "/default.xcfg";
        engine::Json settings = engine::Json::Parse(engine::ReadFile(config));
        settings.Set("m_CenterUrl", m_Http.Url());
        settings.Set("m_TestDownloadUrls", engine::Json::Array{m_Http.Url(), m_Http.Url()});
        engine::WriteFile(config, settings.Dump());
        if (!XConfig::ReadConfigAtFile()) throw std::runtime_error("unreadable configuration");
        const XConfig::Texts& urls = XConfig::Require().GetTestDownloadUrls();
        AssetDefine::RemoteSpareUrls().assign(urls.begin() + 1, urls.end());
    }

    static bool Lua(const std::string& chunk) {
        engine::LuaVm* lua = LuaEnvironment::LuaEnv();
        return lua && lua->Run(chunk, "bench").As<bool>();
    }

    static void StepUntil(const std::string& condition) {
        const auto deadline = Clock::now() + kPatience;
        while (!Lua(condition)) {
            if (Clock::now() > deadline) throw std::runtime_error("waited in vain: " + condition);
            Frame();
            std::this_thread::sleep_for(kPause);
        }
    }

    fs::path m_Scratch;
    serve::HttpServer m_Http;
    std::optional<engine::Window> m_Window;
    /// Made before the game starts, and gone first: the game's interface, touch input, launcher
    /// and profiler go while there is a window; the asset and sound services stay for the
    /// benchmarks after this one.
    bench::NewRoots m_Game{{"AssetManager", "AudioManager"}};
};

XProfiler& StartProfiler() {
    engine::Device::Get().isDebugBuild = true;
    XProfiler::ActivedProfiler(true);
    return *engine::SceneNode::Find("XProfiler")->GetComponent<XProfiler>();
}

void Open(XProfiler& profiler, bool open) {
    if (profiler.IsShow() != open) profiler.Show();
}

/// Allocations in the frames between two refreshes of the state bar, over a turn of frames stepped
/// but not drawn.
int64_t SteadyAllocations(const XProfilerState& bar) {
    int64_t allocations = 0;
    for (int i = 0; i < kFramesPerTurn; ++i) {
        const double last = bar.GetLastTime();
        const int64_t before = bench::AllocationCount();
        engine::World::Step(kFrame);
        if (bar.GetLastTime() == last) allocations += bench::AllocationCount() - before;
    }
    return allocations;
}

double ThreadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

double Median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// Nanoseconds of the main thread per frame, medians over the iterations.
struct OverlayCost {
    /// The bag's frame, stepped and drawn, with the profiler closed.
    double frame = 0;
    /// What an open overlay adds to the step: its components, lists, layout and meshes.
    double step = 0;
    /// What it adds to the drawing: its draw calls, mostly the GL driver's work on its vertices.
    double draw = 0;
};

/// Turns of frames with the overlay open and closed, each frame drawn. The main thread's own time
/// is measured: the pixels are the GPU's, which here is a software one on other threads.
OverlayCost MeasureOverlay(benchmark::State& state, XProfiler& profiler) {
    struct Turn {
        double step = 0;
        double draw = 0;
    };
    const auto turn = [&](bool open) {
        Open(profiler, open);
        Turn times;
        for (int i = 0; i < kFramesPerTurn; ++i) {
            const double start = ThreadNanoseconds();
            engine::World::Step(kFrame);
            const double stepped = ThreadNanoseconds();
            SampleBag::Draw();
            times.step += stepped - start;
            times.draw += ThreadNanoseconds() - stepped;
        }
        return times;
    };
    turn(true), turn(false);
    std::vector<double> frames, steps, draws;
    for (auto _ : state) {
        const Turn open = turn(true);
        const Turn shut = turn(false);
        frames.push_back((shut.step + shut.draw) / kFramesPerTurn);
        steps.push_back((open.step - shut.step) / kFramesPerTurn);
        draws.push_back((open.draw - shut.draw) / kFramesPerTurn);
    }
    return {.frame = Median(frames), .step = Median(steps), .draw = Median(draws)};
}

/// An open profiler refreshes its figures at most once a second, adds to the bag page's frame at
/// most a twentieth of it in work of its own, allocates nothing between its refreshes, and gains no
/// listeners however often it opens.
void ProfilerOpen(benchmark::State& state) {
    RegisterAllTypes(engine::TypeRegistry::Get());
    engine::Time::UseSteppedClock();
    SampleBag bag(fs::temp_directory_path() / ("xgame-bench-profiler-" + std::to_string(getpid())));
    if (!bag.IsOpen()) return state.SkipWithError("the bag page did not open");
    SampleBag::Frame();
    state.counters["baseline_draw_calls"] = engine::Graphics::GetDrawCalls();
    if (const char* folder = std::getenv("XGAME_SCREENSHOTS")) {
        engine::Graphics::SaveScreenshot(std::string(folder) + "/ProfilerOpen-bag.png");
    }
    XProfiler& profiler = StartProfiler();
    Open(profiler, true);
    for (int i = 0; i < kFramesPerTurn; ++i) SampleBag::Frame();

    state.counters["draw_calls"] = engine::Graphics::GetDrawCalls();
    if (const char* folder = std::getenv("XGAME_SCREENSHOTS")) {
        engine::Graphics::SaveScreenshot(std::string(folder) + "/ProfilerOpen-open.png");
    }
    const auto* bar = profiler.GetOverlay()->GetComponentInChildren<XProfilerState>();
    if (!bar) return state.SkipWithError("the overlay has no state bar");
    int refreshes = 0;
    double last = bar->GetLastTime();
    for (int i = 0; i < kRefreshFrames; ++i) {
        SampleBag::Frame();
        if (bar->GetLastTime() != last) ++refreshes, last = bar->GetLastTime();
    }
    const double seconds = kRefreshFrames * kFrame;
    bench::CheckLimit(state, "refreshes_per_s", refreshes / seconds, 1.0);

    auto* close = profiler.GetOverlay()->GetTransform().Find("Canvas/Root/ListView/closeBtn");
    auto& closeClick = close->GetNode().GetComponent<engine::Button>()->onClick;
    const auto closeHandlers = closeClick;
    const auto logHandlers = engine::LogMessages::OnMessage();
    // Drawing has no say in what the overlay listens to: these frames are only stepped.
    for (int i = 0; i < kOpenings; ++i) {
        Open(profiler, false);
        engine::World::Step(kFrame);
        Open(profiler, true);
        engine::World::Step(kFrame);
    }
    const bool same = closeClick.IsSameAs(closeHandlers) &&
                      engine::LogMessages::OnMessage().IsSameAs(logHandlers);
    state.counters["openings"] = kOpenings;
    bench::CheckCount(state, "added_listeners", same ? 0 : 1, 0);

    // Allocations of the framework's own: a drawn frame adds the GL driver's, one or more a draw.
    for (int i = 0; i < kFramesPerTurn; ++i) SampleBag::Frame();
    const int64_t open = SteadyAllocations(*bar);
    Open(profiler, false);
    for (int i = 0; i < kFramesPerTurn; ++i) SampleBag::Frame();
    const int64_t shut = SteadyAllocations(*bar);
    bench::CheckCount(state, "steady_frame_allocations",
                      static_cast<double>(open - shut) / kFramesPerTurn, 0);

    const OverlayCost cost = MeasureOverlay(state, profiler);
    bench::CheckLimit(state, "ratio", 1 + cost.step / cost.frame, kCostLimit);
    state.counters["bag_frame_us"] = cost.frame / 1000;
    state.counters["overlay_step_us"] = cost.step / 1000;
    state.counters["overlay_draw_us"] = cost.draw / 1000;
}

BENCHMARK(ProfilerOpen)->Name("Profiler/Open")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace xgame
