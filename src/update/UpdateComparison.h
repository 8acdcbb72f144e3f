#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/records/XAssetsFiles.h"

namespace xgame {

/// Finds the files of the newest list that private storage lacks, and sorts them into those that
/// the game needs before it starts and those that can wait. The work runs on a pool thread; the
/// main thread polls it, and reads the lists only once it is done.
class UpdateComparison {
public:
    using File = XAssetsFiles::FileStruct;
    using Files = XAssetsFiles::Files;

    struct Lists {
        /// The newest list, and the one that describes the private files: the private list, else
        /// the shipped one. Either may be null.
        std::shared_ptr<const XAssetsFiles> newest;
        std::shared_ptr<const XAssetsFiles> reference;
        std::shared_ptr<const XAssetsFiles> shipped;
        /// Files of this tag are needed at launch; -1 for none.
        int launchTag = -1;
        /// The new build is staged: no copy of the build in force is removed now, and those that
        /// must go when the new build takes effect are listed in the result.
        bool isStaged = false;
    };

    struct Result {
        Files launch;
        Files background;
        /// A file of the launch list carries the code library.
        bool hasDll = false;
        /// For a staged build, the paths of the private copies that are then in the way.
        std::vector<std::string> stale;
    };

    /// Begins at once. `folder` holds the private files and ends with a slash.
    UpdateComparison(Lists lists, std::string folder);
    /// Waits for the work to end.
    ~UpdateComparison();
    UpdateComparison(const UpdateComparison&) = delete;
    UpdateComparison& operator=(const UpdateComparison&) = delete;

    bool IsDone() const;
    /// From 0 to 1.
    float GetProgress() const;
    /// Only once it is done.
    const Result& GetResult() const;

    /// Stops after the file at hand, and waits.
    void Cancel();

private:
    struct Job;

    std::shared_ptr<Job> m_Job;
};

}  // namespace xgame
