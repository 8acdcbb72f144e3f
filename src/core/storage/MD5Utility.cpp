/*
 * Computes MD5 digests of files and of bytes in memory through `engine::Md5`.
 */
#include "core/storage/MD5Utility.h"

#include <stdexcept>

#include "engine/base/Md5.h"

namespace xgame {

std::string MD5Utility::FileMd5(const std::string& path) {
    try {
        return engine::Md5::OfFile(path);
    } catch (const std::exception& error) {
        // Any standard exception reaches the caller as a `runtime_error` with this prefix.
        throw std::runtime_error(std::string("md5file() fail, error:") + error.what());
    }
}

std::string MD5Utility::ByteMd5(std::string_view bytes) {
    return engine::Md5::Of(bytes);
}

}  // namespace xgame
