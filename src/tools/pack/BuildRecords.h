#pragma once

#include <span>

#include "tools/pack/Bundler.h"
#include "tools/pack/Output.h"

namespace xgame::pack {

/// Adds the version record, the file list, the bundle manifest and the conversion table. The
/// revisions are digests: "Dev" of the scripts, and "Art" of everything else.
void AddBuildRecords(Output& output, std::span<const PackedBundle> bundles);

}  // namespace xgame::pack
