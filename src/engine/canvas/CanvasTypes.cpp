/*
 * Enters the canvas classes and enums into a script type registry under fixed "Engine." names.
 * RegisterCanvasTypes is the way in: it has the content and render types registered, asks the
 * registry to begin the "canvas" module, and only if that succeeds runs the helpers below, one per
 * area, with the controls last. A class with a base names it as the second template argument, and
 * where that base is added here too, an earlier line or helper has done so. Keep to that order
 * when adding a class.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/containers/CanvasScaler.h"
#include "engine/canvas/containers/Mask.h"
#include "engine/canvas/containers/RectMask.h"
#include "engine/canvas/controls/ControlTypes.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/canvas/font/Font.h"
#include "engine/canvas/font/FontImporter.h"
#include "engine/canvas/geometry/PolygonCollider2D.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/content/ContentTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/script/TypeRegistry.h"

namespace engine {
namespace {

// All five components here name Component as their base, so this helper relies on no other entry
// of the module and can run first.
void RegisterContainers(TypeRegistry& types) {
    // The strings are the names in the registry, paired by hand with the enumerators. Renaming an
    // enumerator therefore leaves the registered name alone, and a new enumerator has no name
    // until it gets a pair here.
    types.AddEnum<CanvasMode>("Engine.CanvasMode",
                              {{"Overlay", CanvasMode::Overlay}, {"Camera", CanvasMode::Camera}});
    types.AddEnum<ScaleMode>("Engine.ScaleMode",
                             {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                              {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    types.Add<Canvas, Component>("Engine.Canvas");
    types.Add<CanvasScaler, Component>("Engine.CanvasScaler");
    types.Add<CanvasGroup, Component>("Engine.CanvasGroup");
    types.Add<Mask, Component>("Engine.Mask");
    types.Add<RectMask, Component>("Engine.RectMask");
    // Has no base, unlike the components above, because it holds only static functions.
    types.Add<ScreenSpace>("Engine.ScreenSpace");
}

// Adds Graphic, which RegisterText later names as the base of Text, so the two helpers keep this
// order.
void RegisterGraphics(TypeRegistry& types) {
    types.AddEnum<ImageType>("Engine.ImageType", {{"Simple", ImageType::Simple},
                                                  {"Sliced", ImageType::Sliced},
                                                  {"Tiled", ImageType::Tiled},
                                                  {"Filled", ImageType::Filled}});
    types.AddEnum<FillMethod>("Engine.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                    {"Vertical", FillMethod::Vertical},
                                                    {"Radial90", FillMethod::Radial90},
                                                    {"Radial180", FillMethod::Radial180},
                                                    {"Radial360", FillMethod::Radial360}});
    types.Add<Graphic, Component>("Engine.Graphic");
    types.Add<Image, Graphic>("Engine.Image");
    types.Add<RawImage, Graphic>("Engine.RawImage");
    // A chain of three: Outline is registered under Shadow and Shadow under MeshEffect, each after
    // the base it names.
    types.Add<MeshEffect, Component>("Engine.MeshEffect");
    types.Add<Shadow, MeshEffect>("Engine.Shadow");
    types.Add<Outline, Shadow>("Engine.Outline");
    types.Add<PolygonCollider2D, Component>("Engine.PolygonCollider2D");
}

// Text rests on Graphic from RegisterGraphics, and Font is an Asset rather than a component. The
// other three classes have no base.
void RegisterText(TypeRegistry& types) {
    types.AddEnum<Alignment>("Engine.Alignment", {{"UpperLeft", Alignment::UpperLeft},
                                                  {"UpperCenter", Alignment::UpperCenter},
                                                  {"UpperRight", Alignment::UpperRight},
                                                  {"MiddleLeft", Alignment::MiddleLeft},
                                                  {"MiddleCenter", Alignment::MiddleCenter},
                                                  {"MiddleRight", Alignment::MiddleRight},
                                                  {"LowerLeft", Alignment::LowerLeft},
                                                  {"LowerCenter", Alignment::LowerCenter},
                                                  {"LowerRight", Alignment::LowerRight}});
    // Both overflow enums have a value spelled Overflow; each list belongs to its own enum type,
    // so the two stay apart.
    types.AddEnum<HorizontalOverflow>(
        "Engine.HorizontalOverflow",
        {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}});
    types.AddEnum<VerticalOverflow>(
        "Engine.VerticalOverflow",
        {{"Truncate", VerticalOverflow::Truncate}, {"Overflow", VerticalOverflow::Overflow}});
    types.Add<Font, Asset>("Engine.Font");
    types.Add<TextSettings>("Engine.TextSettings");
    types.Add<TextGenerator>("Engine.TextGenerator");
    types.Add<Text, Graphic>("Engine.Text");
    types.Add<ImmediateGui>("Engine.ImmediateGui");
    // Is passed no registry, unlike the lines above. Standing here, it runs only when the module
    // has begun.
    FontImporter::Register();
}

// LayoutGroup is the base of the linear group here and of the grid in RegisterGrid, which
// therefore comes afterwards.
void RegisterLayout(TypeRegistry& types) {
    types.AddEnum<FitMode>("Engine.FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                              {"MinSize", FitMode::MinSize},
                                              {"PreferredSize", FitMode::PreferredSize}});
    types.Add<Padding>("Engine.Padding");
    types.Add<Layout>("Engine.Layout");
    types.Add<LayoutElement, Component>("Engine.LayoutElement");
    types.Add<ContentSizeFitter, Component>("Engine.ContentSizeFitter");
    types.Add<LayoutGroup, Component>("Engine.LayoutGroup");
    // Registered in its own right, so that the horizontal and vertical groups hang from it and not
    // from LayoutGroup directly.
    types.Add<LinearLayoutGroup, LayoutGroup>("Engine.LinearLayoutGroup");
    types.Add<HorizontalLayoutGroup, LinearLayoutGroup>("Engine.HorizontalLayoutGroup");
    types.Add<VerticalLayoutGroup, LinearLayoutGroup>("Engine.VerticalLayoutGroup");
}

// The enums are nested in the class, and their names repeat that with a dot: Grid::Corner becomes
// Engine.GridLayoutGroup.Corner. The alias shortens the C++ side and shows in no registered name.
void RegisterGrid(TypeRegistry& types) {
    using Grid = GridLayoutGroup;
    types.Add<GridLayoutGroup, LayoutGroup>("Engine.GridLayoutGroup");
    types.AddEnum<Grid::Corner>("Engine.GridLayoutGroup.Corner",
                                {{"UpperLeft", Grid::Corner::UpperLeft},
                                 {"UpperRight", Grid::Corner::UpperRight},
                                 {"LowerLeft", Grid::Corner::LowerLeft},
                                 {"LowerRight", Grid::Corner::LowerRight}});
    types.AddEnum<Grid::Axis>(
        "Engine.GridLayoutGroup.Axis",
        {{"Horizontal", Grid::Axis::Horizontal}, {"Vertical", Grid::Axis::Vertical}});
    types.AddEnum<Grid::Constraint>("Engine.GridLayoutGroup.Constraint",
                                    {{"Flexible", Grid::Constraint::Flexible},
                                     {"FixedColumnCount", Grid::Constraint::FixedColumnCount},
                                     {"FixedRowCount", Grid::Constraint::FixedRowCount}});
}

}  // namespace

// The content and render types are asked for on every call, before the module check, so they do
// not depend on its outcome.
void RegisterCanvasTypes(TypeRegistry& types) {
    RegisterContentTypes(types);
    RegisterRenderTypes(types);
    // On false nothing of this module is added, so a refused call never leaves half of the set
    // behind.
    if (!types.BeginModule("canvas")) return;
    RegisterContainers(types);
    RegisterGraphics(types);
    RegisterText(types);
    RegisterLayout(types);
    RegisterGrid(types);
    // Comes when the graphics, text and layout types are already in.
    AddControlTypes(types);
}

}  // namespace engine
