/*
 * Runs ViewLoader against a small scripted game, to check when it makes its loading view through
 * the Lua factory and when it gives the view, its template and the factory back. The fixture
 * installs two presets, supplies the main script from memory and starts a LuaEnvironment. Watch
 * then starts a loader on a target that stays unfinished, and FinishTarget swaps in one that
 * completes. Tests look at the Lua side through Game, which reads the `views` table that the
 * factory fills, and at the template through its reference count.
 */
#include "assets/AssetUtility.h"
#include "core/lua/LuaEnvironment.h"
#include "engine/world/SceneNode.h"
#include "installing/ScriptedGame.h"
#include "support/GameTest.h"
#include "ui/widgets/services/ViewLoader.h"

namespace test {
namespace {

using xgame::LuaEnvironment;
using xgame::ViewLoader;

// The game's view factory, which keeps every view it makes in `views`.
constexpr const char* kMain = R"(
views = {}
function G_FUNC_CREATE_VIEW(name, node)
    local view = { name = name, node = node, refreshed = 0, disposed = 0 }
    function view.on_open_refresh(self) self.refreshed = self.refreshed + 1 end
    function view.dispose(self) self.disposed = self.disposed + 1 end
    views[#views + 1] = view
    return view
end
return { main = function() end })";

/// A game with the common loading view and a target view, whose scripts make views.
class ViewLoaderTest : public GameTest {
protected:
    ViewLoaderTest() {
        ScriptedGame::Install(
            {{"GUI_CommonLoad_View.preset", R"({"rect": {}})"}, {"target.preset", "{}"}});
        // Set before the environment component is added, so that the environment starts with the
        // script above. Module names other than game.main are answered with no source.
        LuaEnvironment::s_CreateLoader = [] {
            return engine::LuaVm::ModuleLoader([](std::string& name) -> std::optional<std::string> {
                if (name == "game.main") return kMain;
                return std::nullopt;
            });
        };
        engine::SceneNode::Create("Host")->AddComponent<LuaEnvironment>();
        Step();
    }

    /// The value of a Lua expression about the game's environment.
    template <class T>
    static T Game(const std::string& expression) {
        // The text is put after "return", so it must be a single expression. It needs a living
        // environment, as LuaEnv() is null once that is destroyed.
        return LuaEnvironment::LuaEnv()->Run("return " + expression, "check").As<T>();
    }

    /// A loader under a new node, watching a target that nothing will ever complete.
    ViewLoader& Watch(bool checkDownload) {
        // ReStart comes last because it acts on the fields set here; without a loader it would
        // only report an error.
        auto& loader = engine::SceneNode::Create("Bag")->AddComponent<ViewLoader>();
        loader.checkDownload = checkDownload;
        loader.targetViewName = "bag";
        loader.loader =
            std::make_shared<xgame::AssetManagement::AssetInternalLoader>("target.preset");
        loader.ReStart();
        return loader;
    }

    /// Completes the target by giving the loader one that finishes.
    void FinishTarget(ViewLoader& loader) {
        loader.loader =
            xgame::AssetManagement::AssetUtility::LoadAsset<engine::SceneNode>("target.preset");
        StepUntil([&] { return loader.loader->IsDone(); });
        // One more frame lets the ViewLoader notice that its target is done and take the view
        // down.
        Step();
    }
};

TEST_F(ViewLoaderTest, ShowsTheLoadingViewUntilTheTargetIsDone) {
    ViewLoader& loader = Watch(false);
    StepUntil([] { return Game<int>("#views") == 1; });
    ASSERT_TRUE(loader.instanceLoadSceneNode);
    EXPECT_EQ(loader.instanceLoadSceneNode->GetTransform().GetParent(), &loader.GetTransform());
    EXPECT_EQ(Game<std::string>("views[1].name"), "game.modules.common.views.CommonLoadView");
    EXPECT_EQ(Game<std::string>("views[1].targetViewName"), "bag");
    EXPECT_TRUE(Game<bool>("views[1].asyncLoader.assetName == 'target.preset'"));
    // The refresh comes in a frame after the view was made, so it is counted only after this step.
    Step();
    EXPECT_EQ(Game<int>("views[1].refreshed"), 1);

    FinishTarget(loader);
    EXPECT_EQ(Game<int>("views[1].disposed"), 1);
    EXPECT_FALSE(loader.instanceLoadSceneNode);
    EXPECT_FALSE(loader.IsEnabled());
    // The view is gone but the template is still held by the loader component, until its node is
    // destroyed below and the count falls to 0.
    EXPECT_EQ(ScriptedGame::CountReferences("GUI_CommonLoad_View.preset"), 1);
    engine::Destroy(engine::Ref<engine::SceneNode>(&loader.GetNode()));
    Step();
    EXPECT_EQ(ScriptedGame::CountReferences("GUI_CommonLoad_View.preset"), 0);
}

TEST_F(ViewLoaderTest, ShowsNothingForATargetThatIsNotDownloading) {
    ViewLoader& loader = Watch(true);
    // Gives a loading view several frames to appear, so that the count of 0 below means none was
    // made.
    Step(5);
    FinishTarget(loader);
    EXPECT_EQ(Game<int>("#views"), 0);
    EXPECT_FALSE(loader.IsEnabled());
}

TEST_F(ViewLoaderTest, ASecondLoaderUsesTheFactoryAlreadyBound) {
    Watch(false);
    StepUntil([] { return Game<int>("#views") == 1; });
    // With the global gone, a second view can only come from the function kept when the first
    // loader bound it.
    LuaEnvironment::LuaEnv()->Run("G_FUNC_CREATE_VIEW = nil", "change");
    ViewLoader& second = Watch(false);
    StepUntil([] { return Game<int>("#views") == 2; });
    EXPECT_TRUE(second.instanceLoadSceneNode);
}

TEST_F(ViewLoaderTest, LetsGoOfTheFactoryBeforeLuaCloses) {
    log.Expect("ViewLoader::InitLoadView G_FUNC_CREATE_VIEW is null");
    Watch(false);
    StepUntil([] { return Game<int>("#views") == 1; });
    // Closing Lua outside shutdown would keep it, with a warning, if anything still held the
    // factory.
    engine::Destroy(engine::Ref<LuaEnvironment>(LuaEnvironment::Instance()));
    Step();
    EXPECT_EQ(LuaEnvironment::LuaEnv(), nullptr);
    EXPECT_EQ(log.Count("functions are still held"), 0);
    // The earlier binding went with Lua, so this loader finds no factory and logs the error
    // expected at the top.
    Watch(false);
    Step(5);
}

TEST_F(ViewLoaderTest, CanBeDestroyedWhileItsTemplateLoadsOrItsViewRefreshes) {
    // Each wait ends the loader at a different point: at once, while the template loads, or around
    // the making and refreshing of the view. The frames after Destroy give late callbacks time to
    // arrive.
    for (int frames : {0, 1, 2, 3}) {
        ViewLoader& loader = Watch(false);
        Step(frames);
        engine::Destroy(engine::Ref<engine::SceneNode>(&loader.GetNode()));
        Step(5);
    }
    // Every view that was made has been disposed of, once.
    EXPECT_TRUE(
        Game<bool>("(function() for _, v in ipairs(views) do if v.disposed ~= 1 then "
                   "return false end end return true end)()"));
    // Loads cut short must give up the template as well, or the count would stay above 0.
    EXPECT_EQ(ScriptedGame::CountReferences("GUI_CommonLoad_View.preset"), 0);
}

TEST_F(ViewLoaderTest, ComplainsOfAMissingTargetOrDispose) {
    log.Expect("ViewLoader::Start loader is null");
    log.Expect("ViewLoader::OnDestroy dispose is null");
    // This one never gets a target, so ReStart itself reports the missing loader, before any frame
    // has run.
    auto& idle = engine::SceneNode::Create("Idle")->AddComponent<ViewLoader>();
    idle.ReStart();
    EXPECT_EQ(log.Count("ViewLoader::Start loader is null"), 1);
    ViewLoader& loader = Watch(false);
    StepUntil([] { return Game<int>("#views") == 1; });
    // Removed after the view was made, so the loader meets the missing function only when it takes
    // the view down.
    LuaEnvironment::LuaEnv()->Run("views[1].dispose = nil", "change");
    FinishTarget(loader);
    EXPECT_EQ(log.Count("dispose is null"), 1);
}

}  // namespace
}  // namespace test
