#include "assets/records/XVersionFile.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void XVersionFile::VersionStruct::Describe(engine::TypeBuilder<VersionStruct>& type) {
    type.StoredField<&VersionStruct::svnVer>("svnVer").StoredField<&VersionStruct::buildDate>(
        "buildDate");
}

void XVersionFile::Describe(engine::TypeBuilder<XVersionFile>& type) {
    type.StoredField<&XVersionFile::p_DevVersion>("p_DevVersion")
        .StoredField<&XVersionFile::p_ArtVersion>("p_ArtVersion")
        .StoredField<&XVersionFile::p_files_md5>("p_files_md5")
        .StoredField<&XVersionFile::p_manifest_md5>("p_manifest_md5");
}

}  // namespace xgame
