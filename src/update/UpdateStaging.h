#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xgame {

/// Keeps a new build's records and launch files apart from the build in force until every one of
/// them has arrived, and then puts them in force together. The staged version record, written
/// last, marks a build that is complete: a launch that finds one finishes putting it in force,
/// and discards a staged build without one. A failure never leaves records of two builds in force.
class UpdateStaging {
public:
    /// Both folders end with a slash.
    UpdateStaging(std::string folder, std::string bundleFolder);

    /// Where the new build's files go.
    const std::string& GetFolder() const { return m_Folder; }

    /// Deals with what an earlier launch left, and returns a line for the log; empty when nothing
    /// was staged.
    std::string Recover();
    /// Forgets whatever is staged.
    void Discard();
    /// Stages the list and the version record, and puts the build in force. Throws when a file
    /// cannot take its place, leaving the build in force as it was when nothing had moved yet.
    void Commit(std::string_view fileList, std::string_view versionRecord);

private:
    /// The staged files, the records last and the version record at the very end.
    std::vector<std::string> StagedFiles() const;
    /// Throws when a file cannot take its place, before any has moved.
    void CheckPlaces(const std::vector<std::string>& files) const;
    void PutInForce(const std::vector<std::string>& files);

    std::string m_Folder;
    std::string m_BundleFolder;
};

}  // namespace xgame
