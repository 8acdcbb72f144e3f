/*
 * Checks how asset records are read: which damage is refused, which is tolerated, and what is
 * written back. Most tests pass literal text to the decoders; the last packs a copy of the game
 * several times and compares the revisions in version.txt.
 */
#include <filesystem>

#include "assets/records/ConvertStruct.h"
#include "assets/records/XAssetManifest.h"
#include "assets/records/XAssetsFiles.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/script/Stored.h"
#include "support/GameTest.h"
#include "support/Setup.h"
#include "support/Throws.h"
#include "tools/pack/Pack.h"

namespace xgame {
namespace {

using Records = test::GameTest;

TEST_F(Records, AFileListRefusesUnsafeAndRepeatedPaths) {
    // The last path holds a JSON escape, which decodes to a zero byte between a and b.
    for (const std::string path : {"", "/etc/passwd", "a/../../b", "./a", "a\\u0000b"}) {
        EXPECT_THROWS(XAssetsFiles::Decode(R"({"p_AllFiles": [{"path": ")" + path + "\"}]}"),
                      "unsafe path");
    }
    // A null entry has no path and is refused in the same way.
    EXPECT_THROWS(XAssetsFiles::Decode(R"({"p_AllFiles": [null]})"), "unsafe path");
    EXPECT_THROWS(XAssetsFiles::Decode(R"({"p_AllFiles": [{"path": "a"}, {"path": "a"}]})"),
                  "repeated path");
    // The stored count of 9 gives way to the number of entries, 1. Absent fields are written with
    // defaults, such as size 0 and tag -1, and `options` keeps its 17.
    EXPECT_EQ(
        XAssetsFiles::Decode(R"({"p_FileCount": 9, "p_AllFiles": [{"path": "a", "options": 17}]})")
            ->Encode(),
        R"({"p_FileCount":1,"p_AllFiles":[{"path":"a","md5":"","size":0,"tag":-1,"priority":-1,"options":17}]})");
}

TEST_F(Records, AManifestToleratesBadIndicesButNotUnsafeNames) {
    const auto manifest = engine::MakeAsset<XAssetManifest>();
    const auto read = [&](const char* json) {
        engine::Store<XAssetManifest>::Read(*manifest, engine::Json::Parse(json), {});
    };
    // Asset x has index 1, which is bundle b. The 5 of y lies beyond the two bundles and z has no
    // index, so neither is known. Bundle a depends on 1, which is b, and on 7, which yields an
    // empty name.
    read(
        R"({"m_AssetBundleNames": ["a", "b"], "m_AssetBundleInfos": [{"m_AssetBundleDependencies": [1, 7]}],
             "m_AssetRomKeySer": ["x", "y", "z"], "m_AssetRomIndexSer": [1, 5]})");
    EXPECT_EQ(manifest->GetAssetBundleNameAtAssetName("x"), "b");
    EXPECT_FALSE(manifest->ContainsAsset("y") || manifest->ContainsAsset("z"));
    EXPECT_EQ(manifest->GetAllDependencies("a"), XAssetManifest::Names({"b", ""}));
    EXPECT_EQ(manifest->GetAssetBundleCrc("b"), 0u);
    EXPECT_THROWS(read(R"({"m_AssetBundleNames": ["../a"]})"), "unsafe bundle name");
    EXPECT_THROWS(read(R"({"m_AssetBundleNames": ["a", "b", "a"]})"),
                  "the manifest names the bundle a twice");
    EXPECT_THROWS(read(R"({"m_AssetBundleNames": ["a"], "m_AssetRomKeySer": ["x", "x"],
                           "m_AssetRomIndexSer": [0, 0]})"),
                  "the manifest names the asset x twice");
}

TEST_F(Records, TheConversionTableSkipsShortRowsAndKeepsTheFirstOfARepeat) {
    log.Expect("convert.txt repeats a");
    // The fourth column is ignored, and the empty row and the row of two columns are skipped. The
    // second a is logged and dropped, so `cPath` stays b.
    const auto table = ConvertStruct::ParseTable("a|b|c|more\n\nshort|row\na|x|y\n");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at("a").cPath, "b");
}

TEST_F(Records, EachRevisionChangesWithItsOwnContent) {
    const test::TempFolder game;
    // Works on a copy, because the test edits the game's files below.
    std::filesystem::copy(std::string(test::Folder()) + "/game", game.Path(),
                          std::filesystem::copy_options::recursive);
    const auto pack = [&] {
        pack::Pack(game.Path(), storage.Path());
        return engine::FromJson<XVersionFile>(engine::ReadFile(storage / "content/version.txt"));
    };
    const XVersionFile first = pack();
    EXPECT_EQ(first.filesMd5, engine::Md5::OfFile(storage / "content/files"));
    EXPECT_EQ(first.manifestMd5, engine::Md5::OfFile(storage / "content/xassetmanifest"));
    // Packing unchanged files again must give the same record, so nothing like the time may enter
    // it.
    EXPECT_EQ(engine::ToJson(pack()), engine::ToJson(first));

    // A changed script moves the revision in `devVersion` alone; a changed asset moves the one in
    // `artVersion`.
    game.Write("lua/game/main.lua", "return {}");
    const XVersionFile second = pack();
    EXPECT_NE(second.devVersion.svnVer, first.devVersion.svnVer);
    EXPECT_EQ(second.artVersion.svnVer, first.artVersion.svnVer);
    game.Write("assets/music/song.txt", "Another song");
    EXPECT_NE(pack().artVersion.svnVer, first.artVersion.svnVer);
}

}  // namespace
}  // namespace xgame
