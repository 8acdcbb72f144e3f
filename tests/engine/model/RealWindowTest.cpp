/*
 * Runs the sample's hero in a window on a virtual X display and reads the pixels back from that
 * display, so the whole way from the scene to the screen is covered. The fixture opens display and
 * window, then loads the files and sets up camera and sun; the test steps the engine until the
 * hero's tunic shows, then checks that his legs move.
 */
#include <gtest/gtest.h>

#include "drawing/VirtualDisplay.h"
#include "engine/animation/Animation.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/world/Transform.h"
#include "support/Content.h"
#include "support/GameTest.h"

namespace engine {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

/// The sample's hero running in a window of a real X display.
class HeroInAWindow : public test::GameTest {
protected:
    HeroInAWindow() {
        test::Files files;
        for (const char* folder : {XGAME_CHARACTERS, XGAME_SAMPLE_WORLD}) {
            for (const std::string& path : ListTree(folder)) {
                // Files are stored under their bare names, which is how the test asks for
                // "hero.preset".
                files.emplace(FileNameOf(path), ReadFile(JoinPath(folder, path)));
            }
        }
        bundle = test::OpenFiles(files);
        camera = &SceneNode::Create("Camera")->AddComponent<Camera>();
        camera->backgroundColor = Color(0.5f, 0.62f, 0.8f, 1);
        camera->GetTransform().SetPosition({0, 1.3f, 3.4f});
        camera->GetTransform().LookAt({0, 1, 0});
        SceneNode::Create("Sun")->AddComponent<Light>().GetTransform().SetRotation(
            Quaternion::Euler({50, 160, 0}));
    }

    /// What the display shows where the point is, counted from the top left.
    Color32 Shown(Vector3 world) const {
        // Screen points count y from the bottom and the display from the top, so y = 0 reads row
        // 239.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return display.GetPixel(static_cast<int>(screen.x),
                                kHeight - 1 - static_cast<int>(screen.y));
    }

    // Declared before the window, so it exists when the window opens and outlives it at the end.
    test::VirtualDisplay display{kWidth, kHeight};
    Window window{{.title = "Hero", .width = kWidth, .height = kHeight}};
    Ref<Bundle> bundle;
    Camera* camera = nullptr;
};

TEST_F(HeroInAWindow, RunsInFramesThatReachTheScreen) {
    const auto hero = bundle->Load<SceneNode>("hero.preset")->Clone();
    hero->GetComponent<Animation>()->CrossFade("run", 0.2f);
    Transform& chest = *hero->GetTransform().Find("Hips/Spine/Chest");
    const auto isTunic = [](Color32 c) { return c.r > 90 && c.r > 2 * c.g && c.r > 2 * c.b; };
    // Polls, since a frame need not be on the display right after the step that drew it.
    StepUntil([&] { return isTunic(Shown(chest.TransformPoint({0.1f, 0, 0.12f}))); });
    // The legs swing: the left foot does not keep its place from one moment to the next.
    Transform& foot = *hero->GetTransform().Find("Hips/UpperLeg.L/LowerLeg.L/Foot.L");
    const Vector3 before = foot.GetPosition();
    StepFor(0.15f);
    EXPECT_GT(Vector3::Distance(before, foot.GetPosition()), 0.1f);
}

}  // namespace
}  // namespace engine
