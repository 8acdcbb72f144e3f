#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xgame {

/// Keeps a new build's records and launch files apart from the build in force until every one of
/// them has arrived, and then puts them in force together. The staged version record, written
/// last, marks a build that is complete: a launch that finds one finishes putting it in force,
/// and discards a staged build without one. A failure never leaves records of two builds in force,
/// and nothing of the build in force is removed before the new one takes effect.
class UpdateStaging {
public:
    /// Both folders end with a slash.
    UpdateStaging(std::string folder, std::string bundleFolder);

    /// Where the new build's files go, under the paths that they take in the bundle folder.
    const std::string& GetBuildFolder() const { return m_BuildFolder; }

    /// Deals with what an earlier launch left, and returns a line for the log; empty when nothing
    /// was staged.
    std::string Recover();
    /// Forgets whatever is staged.
    void Discard();
    /// These files of the bundle folder go when the new build takes effect.
    void RemoveInForce(const std::vector<std::string>& paths);
    /// Stages the list and the version record, and puts the build in force. Throws when a file
    /// cannot take its place, leaving the build in force as it was when nothing had moved yet.
    void Commit(std::string_view fileList, std::string_view versionRecord);

private:
    /// The staged files, the records last and the version record at the very end.
    std::vector<std::string> StagedFiles() const;
    std::vector<std::string> StalePaths() const;
    /// Throws when a file cannot take its place, before any has moved.
    void CheckPlaces(const std::vector<std::string>& files) const;
    void PutInForce(const std::vector<std::string>& files);

    std::string m_Folder;
    std::string m_BuildFolder;
    std::string m_BundleFolder;
};

}  // namespace xgame
