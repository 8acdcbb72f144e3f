#include "core/storage/XFileUtility.h"

#include "core/config/AssetDefine.h"
#include "core/storage/MD5Utility.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/script/TypeBuilder.h"
#include "engine/web/WebRequest.h"

namespace xgame {
namespace {

using engine::WebRequest;

/// Null after a failure.
std::shared_ptr<WebRequest> Fetch(const std::string& path, std::string& error) {
    const auto request = WebRequest::Get(path);
    request->Wait();
    error = request->GetError();
    return error.empty() ? request : nullptr;
}

}  // namespace

void XFileUtility::Describe(engine::TypeBuilder<XFileUtility>& type) {
    type.Function<&ReadStreamingFile>("ReadStreamingFile(path)")
        .Function<&WriteText>("WriteText(path, text)")
        .Function<&WriteBytes>("WriteBytes(path, bytes)")
        .Function<&FileMd5>("FileMd5(path)");
}

std::string XFileUtility::ReadStreamingFile(const std::string& path, std::string& error) {
    const auto request = Fetch(path, error);
    return request ? request->GetText() : "";
}

void XFileUtility::WriteBytes(const std::string& path, std::string_view bytes) {
    engine::WriteFile(path, bytes);
}

std::string XFileUtility::FileMd5(const std::string& path) {
    return MD5Utility::FileMd5(path);
}

}  // namespace xgame
