/*
 * Describes how the version record is stored and checks it after reading. The AfterRead hook runs
 * CheckBounds over both revision lines and both MD5 texts, each held to the same short limit.
 */
#include "assets/records/XVersionFile.h"

#include "assets/records/RecordLimits.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void XVersionFile::VersionStruct::Describe(engine::TypeBuilder<VersionStruct>& type) {
    type.StoredField<&VersionStruct::svnVer>("svnVer").StoredField<&VersionStruct::buildDate>(
        "buildDate");
}

void XVersionFile::Describe(engine::TypeBuilder<XVersionFile>& type) {
    type.StoredField<&XVersionFile::devVersion>("p_DevVersion")
        .StoredField<&XVersionFile::artVersion>("p_ArtVersion")
        .StoredField<&XVersionFile::filesMd5>("p_files_md5")
        .StoredField<&XVersionFile::manifestMd5>("p_manifest_md5")
        .AfterRead<&XVersionFile::CheckBounds>();
}

void XVersionFile::CheckBounds() const {
    using RecordLimits::Check;
    using RecordLimits::kShortText;
    // Pointers let both lines share one loop without being copied, and the stored name completes
    // the field name in an error, as in "p_ArtVersion.buildDate".
    for (const auto& [name, line] :
         {std::pair{"p_DevVersion", &devVersion}, std::pair{"p_ArtVersion", &artVersion}}) {
        Check(kFileName, std::string(name) + ".svnVer", line->svnVer, kShortText);
        Check(kFileName, std::string(name) + ".buildDate", line->buildDate, kShortText);
    }
    Check(kFileName, "p_files_md5", filesMd5, kShortText);
    Check(kFileName, "p_manifest_md5", manifestMd5, kShortText);
}

}  // namespace xgame
