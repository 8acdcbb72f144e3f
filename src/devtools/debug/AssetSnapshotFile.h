#pragma once

#include <memory>
#include <string>

#include "devtools/debug/AssetProfilerDetail.h"

namespace xgame {

/// Writes the snapshot as one object stream, over the file's start.
void WriteAssetSnapshot(const AssetProfilerDetail& detail, const std::string& path);
/// Null when the stream's root is of another class.
std::shared_ptr<AssetProfilerDetail> ReadAssetSnapshot(const std::string& path);

}  // namespace xgame
