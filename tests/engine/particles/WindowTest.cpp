/*
 * Shows one still, green particle in a real window on a virtual display, and reads the display's
 * pixels to see that it appears in its place and nowhere near the edges checked.
 */
#include <gtest/gtest.h>

#include "drawing/VirtualDisplay.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/world/SceneNode.h"
#include "support/GameTest.h"

namespace engine {
namespace {

class ParticlesInAWindow : public test::GameTest {
protected:
    // Declared before the window, so that the display is there when the window opens and outlives
    // it.
    test::VirtualDisplay display{320, 200};
    Window window{{.title = "Particles", .width = 320, .height = 200}};
};

TEST_F(ParticlesInAWindow, ShowInARealWindow) {
    // A unit is a pixel, and the origin the bottom left corner.
    Camera& camera = SceneNode::Create("Camera")->AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 100;
    camera.backgroundColor = Color::Black();
    camera.GetTransform().SetPosition({160, 100, -10});

    const auto node = SceneNode::Create("Glow");
    // Inactive until its settings are complete, so that the system doesn't start with the
    // defaults.
    node->SetActive(false);
    auto& glow = node->AddComponent<ParticleSystem>();
    glow.emissionRate = 0;
    glow.startSpeed = {0, 0};
    glow.startSize = {60, 60};
    glow.startLifetime = {100, 100};
    glow.startColor = {Color::Green(), Color::Green()};
    glow.bursts = {{0, 1}};
    node->GetTransform().SetPosition({80, 100, 0});
    node->SetActive(true);

    // The particle is 60 wide around (80, 100), so it covers x 50 to 110 and y 70 to 130. Both
    // points below lie outside.
    StepUntil([&] { return display.GetPixel(80, 100) == Color32(Color::Green()); });
    EXPECT_EQ(display.GetPixel(240, 100), Color32(Color::Black()));
    EXPECT_EQ(display.GetPixel(80, 20), Color32(Color::Black()));
}

}  // namespace
}  // namespace engine
