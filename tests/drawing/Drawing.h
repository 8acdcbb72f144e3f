#pragma once

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/render/picture/Picture.h"
#include "engine/script/Describable.h"

namespace test {

/// Gives this test a headless screen. From then on Lua's `Engine.Graphics.CaptureScreen` works too.
void StartDrawing(int width, int height);

/// Draws the current frame. With XGAME_SCREENSHOTS set to a folder, it is also saved there as a PNG
/// named after the test.
engine::Picture Screenshot();

/// Whether the pixel, counted from the bottom left, has this colour but for rounding.
testing::AssertionResult Shows(const engine::Picture& picture, int x, int y, engine::Color color);

/// Registers the render types, and what Lua tests need to `require "drawing.screen"`.
void RegisterDrawingTypes(engine::TypeRegistry& types);

}  // namespace test
