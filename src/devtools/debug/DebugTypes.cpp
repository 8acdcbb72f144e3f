#include "devtools/debug/DebugTypes.h"

#include "devtools/debug/AssetProfilerDetail.h"
#include "devtools/debug/XProfilerDebugPage.h"
#include "devtools/debug/XProfilerLongClick.h"
#include "engine/script/TypeRegistry.h"

namespace xgame {

void RegisterDebugTypes(engine::TypeRegistry& types) {
    types.Add<XProfilerLongClick, engine::Component>("XProfilerLongClick");
    types.Add<XProfilerDebugPage, engine::Component>("XProfilerDebugPage");
    types.Add<AssetProfilerDetail>("AssetProfilerDetail");
    types.Add<AssetProfilerDetail::XAssetBundleInfo>("AssetProfilerDetail.XAssetBundleInfo");
    types.Add<AssetProfilerDetail::XRawObjectInfo>("AssetProfilerDetail.XRawObjectInfo");
}

}  // namespace xgame
