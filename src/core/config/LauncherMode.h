#pragma once

namespace xgame {

/// Where assets and scripts come from. Scripts see these as static fields of `Launcher`.
struct LauncherMode {
    /// Assets and scripts come from bundles. The launcher switches it on in its first frame.
    static inline bool s_AssetBundleMode = false;
    /// Assets come from bundles while scripts stay loose; counts only without `assetBundleMode`.
    static inline bool s_AssetBundleModeLocalCode = false;
    static inline bool s_AssetRecordMode = false;
};

}  // namespace xgame
