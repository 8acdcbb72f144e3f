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

    // These make missing folders, replace the file in one step and throw on failure. Any thread
    // may call them, and `FileMd5`.
    static void WriteText(const std::string& path, std::string_view text) {
        WriteBytes(path, text);
    }
    static void WriteBytes(const std::string& path, std::string_view bytes);

    static std::string FileMd5(const std::string& path);
};

}  // namespace xgame
