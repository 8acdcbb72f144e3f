#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/script/Describable.h"

namespace engine {
class Bundle;
class Sprite;
}  // namespace engine

namespace xgame {

/// Blocking reads for the start-up, and file writes. A read reports its failure in `error`, which
/// is empty after a success.
class XFileUtility {
public:
    static void Describe(engine::TypeBuilder<XFileUtility>& type);

    // These take a path or a web address.
    static std::string ReadStreamingFile(const std::string& path, std::string& error);
    /// The whole picture, with its pivot at the lower left.
    static engine::Ref<engine::Sprite> ReadStreamingImg(const std::string& path,
                                                        std::string& error);
    static engine::Ref<engine::Bundle> ReadStreamingAssetBundle(const std::string& path,
                                                                std::string& error);

    // These take the name of a shipped file.
    static engine::Ref<engine::Sprite> ReadStreamingImgEx(std::optional<std::string_view> fileName,
                                                          std::string& error);
    static engine::Ref<engine::Bundle> ReadStreamingAssetBundleEx(std::string_view fileName,
                                                                  std::string& error);

    /// From the folder of downloaded bundles. A file that is no bundle gives null without `error`.
    static engine::Ref<engine::Bundle> ReadPersistentAssetBundle(std::string_view fileName,
                                                                 std::string& error);

    // These make missing folders, replace the file in one step and throw on failure, also for a
    // link in private storage. Any thread may call them, `FileMd5` and `RefuseLinks`.
    static void WriteText(const std::string& path, std::string_view text) {
        WriteBytes(path, text);
    }
    static void WriteBytes(const std::string& path, std::string_view bytes);

    static std::string FileMd5(const std::string& path);

    /// Throws when a folder or file on the way from private storage down to `path` is a symbolic
    /// link, so that no file work there lands outside it. Paths elsewhere are not checked.
    static void RefuseLinks(const std::string& path);
};

}  // namespace xgame
