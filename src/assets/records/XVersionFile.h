#pragma once

#include <string>

#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame {

/// The version record of a content build, "version.txt".
struct XVersionFile : engine::SharedObject {
    /// One line of work. Revisions are only ever compared for equality.
    struct VersionStruct {
        static void Describe(engine::TypeBuilder<VersionStruct>& type);

        std::string svnVer;
        std::string buildDate;
    };

    static constexpr const char* kFileName = "version.txt";

    static void Describe(engine::TypeBuilder<XVersionFile>& type);

    VersionStruct devVersion;
    VersionStruct artVersion;
    std::string filesMd5;
    std::string manifestMd5;

private:
    /// Throws on a text beyond its bound.
    void CheckBounds() const;
};

}  // namespace xgame
