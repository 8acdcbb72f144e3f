/*
 * Gives tests a hidden window to draw in and hands the drawn frame back as pixels, to C++ directly
 * and to Lua through Test.Screen. StartDrawing puts the window in a process-wide slot, Screenshot
 * captures the frame from Graphics, and Shows checks one pixel of the result.
 */
#include "drawing/Drawing.h"

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/render/picture/PictureCodec.h"
#include "engine/script/TypeRegistry.h"

namespace test {

using namespace engine;

namespace {

// Inclusive and per channel: a wanted 128 accepts 125 to 131.
constexpr int kChannelTolerance = 3;

struct LuaScreen {
    static void Describe(TypeBuilder<LuaScreen>& type) {
        type.Function<&StartDrawing>("Start(width, height)").Function<&Capture>("Capture");
    }

    static Ref<Texture2D> Capture() { return MakeAsset<Texture2D>(Screenshot()); }
};

}  // namespace

void StartDrawing(int width, int height) {
    // emplace destroys the window of an earlier call before it makes the new one.
    Immortal<std::optional<Window>>().emplace(
        WindowOptions{.width = width, .height = height, .headless = true});
}

Picture Screenshot() {
    // Counts over the whole process, so several shots in one test get different file names.
    static int s_Count = 0;
    Picture picture = Graphics::CapturePicture();
    if (const char* folder = std::getenv("XGAME_SCREENSHOTS")) {
        // GoogleTest has no current test info outside a running test, so with the variable set
        // this must be called from within one.
        const char* name = testing::UnitTest::GetInstance()->current_test_info()->name();
        WriteFile(Format("{0}/{1}-{2}.png", folder, name, ++s_Count), EncodePng(picture));
    }
    return picture;
}

testing::AssertionResult Shows(const Picture& picture, int x, int y, Color color) {
    const auto pixel = picture.At(x, y);
    const Color32 wanted(color);
    const auto isNear = [](int a, int b) { return std::abs(a - b) <= kChannelTolerance; };
    // Alpha is left out of the comparison.
    if (isNear(pixel[0], wanted.r) && isNear(pixel[1], wanted.g) && isNear(pixel[2], wanted.b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << Format("the pixel is ({0}, {1}, {2})", pixel[0], pixel[1], pixel[2]);
}

void RegisterDrawingTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    if (types.BeginModule("drawing")) types.Add<LuaScreen>("Test.Screen");
}

}  // namespace test
