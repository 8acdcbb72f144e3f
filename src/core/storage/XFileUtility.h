#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/script/Describable.h"

namespace xgame {

/// Blocking reads for the start-up, and file writes. A read reports its failure in `error`, which
/// is empty after a success.
class XFileUtility {
public:
    static void Describe(engine::TypeBuilder<XFileUtility>& type);

    // Takes a path or a web address.
    static std::string ReadStreamingFile(const std::string& path, std::string& error);

    // These make missing folders, replace the file in one step and throw on failure. Any thread
    // may call them, and `FileMd5`.
    static void WriteText(const std::string& path, std::string_view text) {
        WriteBytes(path, text);
    }
    static void WriteBytes(const std::string& path, std::string_view bytes);

    static std::string FileMd5(const std::string& path);
};

}  // namespace xgame
