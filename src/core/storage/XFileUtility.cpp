/*
 * Reads shipped files through blocking web requests, and opens, writes and digests files by path.
 * The streaming readers share `Fetch`, and the `Ex` forms first turn a file name into a path below
 * the streaming assets folder. Those readers and `ReadPersistentAssetBundle` return an empty
 * result and fill `error`, whereas `WriteBytes` and `FileMd5` throw. `RefuseLinks` runs before a
 * persistent bundle is opened and before bytes are written.
 */
#include "core/storage/XFileUtility.h"

#include <sys/stat.h>

#include "core/config/AssetDefine.h"
#include "core/storage/MD5Utility.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/content/Bundle.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/script/TypeBuilder.h"
#include "engine/web/WebRequest.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;
using engine::Bundle;
using engine::Ref;
using engine::Sprite;
using engine::WebRequest;

/// Null after a failure.
std::shared_ptr<WebRequest> Fetch(const std::string& path, std::string& error) {
    // Blocks the calling thread until the request ends. `error` is overwritten either way, so a
    // success clears a text left from an earlier call.
    const auto request = WebRequest::Get(path);
    request->Wait();
    error = request->GetError();
    return error.empty() ? request : nullptr;
}

std::string Shipped(std::string_view fileName) {
    return engine::JoinPath(AssetDefine::GetStreamingAssetsPath(), fileName);
}

}  // namespace

void XFileUtility::Describe(engine::TypeBuilder<XFileUtility>& type) {
    type.Function<&ReadStreamingFile>("ReadStreamingFile(path)")
        .Function<&ReadStreamingImg>("ReadStreamingImg(path)")
        .Function<&ReadStreamingAssetBundle>("ReadStreamingAssetBundle(path)")
        .Function<&ReadStreamingImgEx>("ReadStreamingImgEx(fileName)")
        .Function<&ReadStreamingAssetBundleEx>("ReadStreamingAssetBundleEx(fileName)")
        .Function<&ReadPersistentAssetBundle>("ReadPersistentAssetBundle(fileName)")
        .Function<&WriteText>("WriteText(path, text)")
        .Function<&WriteBytes>("WriteBytes(path, bytes)")
        .Function<&FileMd5>("FileMd5(path)");
}

std::string XFileUtility::ReadStreamingFile(const std::string& path, std::string& error) {
    const auto request = Fetch(path, error);
    // An empty file gives the same empty text as a failure; `error` tells which it was.
    return request ? request->GetText() : "";
}

Ref<Sprite> XFileUtility::ReadStreamingImg(const std::string& path, std::string& error) {
    const auto request = Fetch(path, error);
    if (!request) return nullptr;
    const auto texture =
        engine::Texture2D::Decode(request->GetData(), std::string(engine::StemOf(path)));
    if (texture) return engine::MakeAsset<Sprite>(texture, engine::Vector2{0, 0});
    // The request itself succeeded, so `Fetch` left `error` empty and the failed decoding has to
    // set it.
    error = "not a picture: " + path;
    return nullptr;
}

Ref<Bundle> XFileUtility::ReadStreamingAssetBundle(const std::string& path, std::string& error) {
    const auto request = Fetch(path, error);
    if (!request) return nullptr;
    Ref<Bundle> bundle = Bundle::OpenMemory(path, request->GetData());
    if (!bundle) error = "not a bundle: " + path;
    return bundle;
}

Ref<Sprite> XFileUtility::ReadStreamingImgEx(std::optional<std::string_view> fileName,
                                             std::string& error) {
    // Without this test an empty name would request the folder itself.
    if (fileName && !fileName->empty()) return ReadStreamingImg(Shipped(*fileName), error);
    error = "path is error";
    return nullptr;
}

Ref<Bundle> XFileUtility::ReadStreamingAssetBundleEx(std::string_view fileName,
                                                     std::string& error) {
    return ReadStreamingAssetBundle(Shipped(fileName), error);
}

Ref<Bundle> XFileUtility::ReadPersistentAssetBundle(std::string_view fileName, std::string& error) {
    const std::string path = engine::JoinPath(AssetDefine::ExternalSDCardsPath(), fileName);
    try {
        // Throws into the handler below, so a refused link comes back as `error` text, with the
        // path added.
        RefuseLinks(path);
        error = engine::FileExists(path) ? "" : "file not exist!  " + path;
        return error.empty() ? Bundle::OpenFile(path) : nullptr;
    } catch (const std::exception& failure) {
        error = failure.what() + path;
        return nullptr;
    }
}

void XFileUtility::WriteBytes(const std::string& path, std::string_view bytes) {
    RefuseLinks(path);
    engine::WriteFile(path, bytes);
}

void XFileUtility::RefuseLinks(const std::string& path) {
    std::string root = engine::NormalizePath(AssetDefine::GetPersistentDataPath() + "/");
    // The closing slash keeps siblings out: with root `/data/files/`, the path `/data/files2/a`
    // does not match. Paths outside the root are not examined.
    if (!root.ends_with('/')) root += '/';
    const std::string target = engine::NormalizePath(path);
    if (!target.starts_with(root) || target.size() == root.size()) return;
    // The storage folder itself may be a link; nothing below it may.
    for (std::size_t end = root.size(); end != std::string::npos; ++end) {
        // With root `/data/files/` and target `/data/files/a/b.txt`, `end` moves from 12 to 13 and
        // the step is `/data/files/a`. The next search finds no slash, so the step is the whole
        // path.
        end = target.find('/', end);
        const std::string step = target.substr(0, end);
        struct stat status{};
        // `lstat` reports on a link itself, where `stat` would follow it.
        if (lstat(step.c_str(), &status) != 0) return;  // Nothing further exists.
        if (S_ISLNK(status.st_mode)) {
            throw std::runtime_error("a link in private storage is refused: " + step);
        }
        // Has to leave before `++end`, which would wrap `npos` round to 0 and start the walk
        // again.
        if (end == std::string::npos) return;
    }
}

std::string XFileUtility::FileMd5(const std::string& path) {
    return MD5Utility::FileMd5(path);
}

}  // namespace xgame
