/*
 * Makes the view types known to the engine's type registry, after those of the audio, net and
 * video modules. A type that extends an engine class is added together with that base.
 */
#include "ui/views/ViewTypes.h"

#include "audio/AudioTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/video/VideoTypes.h"
#include "net/NetTypes.h"
#include "ui/views/EngineObjectStructure.h"
#include "ui/views/HotSpotNode.h"
#include "ui/views/XHotSpot.h"
#include "ui/views/XImage.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/XSlider.h"
#include "ui/views/XView.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterViewTypes(engine::TypeRegistry& types) {
    RegisterAudioTypes(types);
    RegisterNetTypes(types);
    engine::RegisterVideoTypes(types);
    // If the registry declines to begin the module, none of the types below are added.
    if (!types.BeginModule("ui/views")) return;
    types.Add<EngineObjectStructure>("EngineObjectStructure");
    types.Add<EngineObjectStructure::EngineObject>("EngineObjectStructure.EngineObject");
    types.Add<XView, Component>("XGUI.XView");
    types.Add<XSlider, engine::Slider>("XGUI.XSlider");
    types.Add<XScrollRect, engine::ScrollRect>("XGUI.XScrollRect");
    types.Add<XImage, engine::Image>("XGUI.XImage");
    types.Add<XHotSpot, Component>("XGUI.XHotSpot");
    // Registered under the name of the component, although the class stands on its own here.
    types.Add<HotSpotNode>("XGUI.XHotSpot.HotSpotNode");
}

}  // namespace xgame
