#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "devtools/debug/AssetProfilerDetail.h"

namespace xgame {

/// The snapshot as one object stream.
std::string EncodeAssetSnapshot(const AssetProfilerDetail& detail);
/// Null when the stream's root is of another class. Throws on a damaged stream, on one that names
/// any class but the snapshot's own, and on one whose records would take far more memory than
/// its size.
std::shared_ptr<AssetProfilerDetail> DecodeAssetSnapshot(std::string_view bytes);

/// Writes the snapshot as one object stream, over the file's start.
void WriteAssetSnapshot(const AssetProfilerDetail& detail, const std::string& path);
/// Null when the stream's root is of another class.
std::shared_ptr<AssetProfilerDetail> ReadAssetSnapshot(const std::string& path);

}  // namespace xgame
