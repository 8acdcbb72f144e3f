/*
 * Enters the profiler's views, pages and helper types in the script type registry, each under a
 * fixed name and all but one with a base type. Where that base is itself a profiler type, it is
 * added ahead of the types that build on it.
 */
#include "devtools/profiler/ProfilerTypes.h"

#include "devtools/profiler/ProfilerTable.h"
#include "devtools/profiler/XProfiler.h"
#include "devtools/profiler/XProfilerAssetPages.h"
#include "devtools/profiler/XProfilerDevice.h"
#include "devtools/profiler/XProfilerDownloadDetails.h"
#include "devtools/profiler/XProfilerDragButton.h"
#include "devtools/profiler/XProfilerLoggerPage.h"
#include "devtools/profiler/XProfilerLuaMemoryPage.h"
#include "devtools/profiler/XProfilerModuleAllView.h"
#include "devtools/profiler/XProfilerNetworkPage.h"
#include "devtools/profiler/XProfilerPoolPages.h"
#include "devtools/profiler/XProfilerState.h"
#include "devtools/profiler/XProfilerTabPage.h"
#include "engine/canvas/controls/Button.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Component.h"

namespace xgame {

void RegisterProfilerTypes(engine::TypeRegistry& types) {
    // A false answer ends the call before the first Add, so the types go in together or not at
    // all.
    if (!types.BeginModule("devtools/profiler")) return;
    using engine::Component;
    types.Add<XProfiler, Component>("XProfiler");
    // The next four entries name this type as their base, so it goes in before them.
    types.Add<XProfilerTabPage, Component>("XProfilerTabPage");
    types.Add<XProfilerMainView, XProfilerTabPage>("XProfilerMainView");
    types.Add<XProfilerAssetPage, XProfilerTabPage>("XProfilerAssetPage");
    types.Add<XProfilerObjectPoolPage, XProfilerTabPage>("XProfilerObjectPoolPage");
    types.Add<XProfilerLuaPage, XProfilerTabPage>("XProfilerLuaPage");
    types.Add<XProfilerState, Component>("XProfilerState");
    types.Add<XProfilerDevice, Component>("XProfilerDevice");
    types.Add<XProfilerDownloadDetails, Component>("XProfilerDownloadDetails");
    // Its base is engine::Button, which this function does not add itself.
    types.Add<XProfilerDragButton, engine::Button>("XProfilerDragButton");
    types.Add<XProfilerModuleAllView, Component>("XProfilerModuleAllView");
    types.Add<XProfilerLoggerPage, Component>("XProfilerLoggerPage");
    // A nested type, entered without a base and under a dotted name that shows its owner.
    types.Add<XProfilerLoggerPage::LoggerInfo>("XProfilerLoggerPage.LoggerInfo");
    // Refresh is pure virtual, so this type cannot be created by itself; it is entered as the base
    // of the five pages that follow.
    types.Add<XProfilerTimedPage, Component>("XProfilerTimedPage");
    types.Add<XProfilerAssetBundlePage, XProfilerTimedPage>("XProfilerAssetBundlePage");
    types.Add<XProfilerAssetCachePage, XProfilerTimedPage>("XProfilerAssetCachePage");
    types.Add<XProfilerNetworkPage, XProfilerTimedPage>("XProfilerNetworkPage");
    types.Add<XProfilerObjectPoolQuixPage, XProfilerTimedPage>("XProfilerObjectPoolQuixPage");
    types.Add<XProfilerObjectPoolGOPPage, XProfilerTimedPage>("XProfilerObjectPoolGOPPage");
    // Entered with Component as its base, unlike the timed pages just above.
    types.Add<XProfilerLuaMemoryPage, Component>("XProfilerLuaMemoryPage");
}

}  // namespace xgame
