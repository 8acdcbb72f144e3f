/*
 * Turns the packed bundles into the records that go out with them. AddBuildRecords makes one pass
 * over the bundles for the file list, the two digests and the conversion table, and EncodeManifest
 * then makes its own. The list and the manifest are wrapped as archives of one entry before the
 * version record takes their digests, so that record must be built after both, from their final
 * bytes. Three of the records go to the app and to the content, the table to the app alone.
 */
#include "tools/pack/BuildRecords.h"

#include <limits>

#include "assets/records/ConvertStruct.h"
#include "assets/records/XAssetManifest.h"
#include "assets/records/XAssetsFiles.h"
#include "core/config/AssetDefine.h"
#include "engine/base/Md5.h"
#include "engine/base/Paths.h"
#include "engine/content/Archive.h"
#include "engine/script/Stored.h"

namespace xgame::pack {
namespace {

using engine::Md5;

constexpr std::size_t kRevisionLength = 8;

std::shared_ptr<XAssetsFiles::FileStruct> ListEntryOf(const PackedBundle& bundle) {
    // The list's size field is a signed 32-bit number, so 2147483647 bytes is the largest bundle
    // it can state.
    if (bundle.bytes.size() > std::numeric_limits<std::int32_t>::max()) {
        throw std::runtime_error(bundle.options.file + " is too large for the file list");
    }
    int options = bundle.options.shipped ? XAssetsFiles::BUILDING : XAssetsFiles::NONE;
    if (bundle.holdsScripts) options |= XAssetsFiles::LUA;
    // Scripts get this flag even when atLaunch is false: a shipped script bundle has BUILDING, LUA
    // and LAUNCHDOWNLOAD.
    if (bundle.holdsScripts || bundle.options.atLaunch) options |= XAssetsFiles::LAUNCHDOWNLOAD;

    auto file = std::make_shared<XAssetsFiles::FileStruct>();
    file->path = bundle.options.file;
    file->md5 = Md5::Of(bundle.bytes);
    file->size = static_cast<std::int32_t>(bundle.bytes.size());
    file->tag = bundle.options.tag;
    file->priority = bundle.options.priority;
    file->options = static_cast<XAssetsFiles::FileOptions>(options);
    return file;
}

/// The script bundle and the standalone ones are opened by file name, so they are left out.
std::string EncodeManifest(std::span<const PackedBundle> bundles) {
    const auto isListed = [](const PackedBundle& each) {
        return !each.holdsScripts && !each.options.standalone;
    };
    // The manifest numbers only the bundles it lists, while dependencies hold positions among all
    // of them. For scripts, hero, a standalone one and map this gives -1, 0, -1, 1, so a
    // dependency on bundle 3 is written as 1. It must be complete before the loop below, since a
    // bundle may need a later one.
    std::vector<int> indices;
    for (int next = 0; const PackedBundle& bundle : bundles)
        indices.push_back(isListed(bundle) ? next++ : -1);

    const auto manifest = engine::MakeAsset<XAssetManifest>();
    for (const PackedBundle& bundle : bundles) {
        if (!isListed(bundle)) continue;
        XAssetManifest::AssetBundleInfo info{bundle.crc};
        for (const int needed : bundle.dependencies)
            info.assetBundleDependencies.push_back(indices[needed]);
        manifest->AddBundle(bundle.options.file, std::move(info), bundle.assetNames);
    }
    return manifest->Encode();
}

std::string AsBundle(std::string assetName, std::string text) {
    const engine::Archive::Entry entries[] = {{std::move(assetName), std::move(text)}};
    return engine::Archive::Pack(entries);
}

void Ship(Output& output, std::string_view name, const std::string& bytes) {
    output.AddToApp(engine::JoinPath(Output::kBundleFolder, name), bytes);
}

void ShipAndPublish(Output& output, std::string_view name, const std::string& bytes) {
    Ship(output, name, bytes);
    output.AddToContent(name, bytes);
}

}  // namespace

void AddBuildRecords(Output& output, std::span<const PackedBundle> bundles) {
    XAssetsFiles list;
    std::string conversions;
    Md5 dev;
    Md5 art;
    for (const PackedBundle& bundle : bundles) {
        if (bundle.options.standalone) continue;
        const auto& file = *list.allFiles.emplace_back(ListEntryOf(bundle));
        (bundle.holdsScripts ? dev : art).Add(engine::ToJson(file));
        if (bundle.options.shipped)
            conversions += ConvertStruct{file.path, file.path, file.md5}.ToRow();
    }
    const std::string files = AsBundle("files.json", list.Encode());
    const std::string manifest = AsBundle("manifest.asset", EncodeManifest(bundles));

    XVersionFile version;
    version.devVersion.svnVer = dev.Finish().substr(0, kRevisionLength);
    version.artVersion.svnVer = art.Finish().substr(0, kRevisionLength);
    version.filesMd5 = Md5::Of(files);
    version.manifestMd5 = Md5::Of(manifest);

    ShipAndPublish(output, XVersionFile::kFileName, engine::ToJson(version, 4));
    ShipAndPublish(output, XAssetsFiles::kFileName, files);
    ShipAndPublish(output, AssetManagement::AssetDefine::AssetManifestName, manifest);
    Ship(output, ConvertStruct::kFileName, conversions);
}

}  // namespace xgame::pack
