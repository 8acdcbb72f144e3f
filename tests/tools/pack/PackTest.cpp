/*
 * Packs a small sample game and checks the result from several sides: the bundles a client can
 * open, the dependencies between them, repeatable bytes, and the refusal to write over mistakes or
 * foreign files. The fixture writes the sample first, and a test may then overwrite or add files
 * before it packs. Most checks go through Pack and the output folder, while the dependency test
 * calls PackBundles directly and writes nothing.
 */
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/content/TextAsset.h"
#include "support/Content.h"
#include "support/GameTest.h"
#include "support/Throws.h"
#include "tools/pack/Bundler.h"
#include "tools/pack/Pack.h"

namespace xgame::pack {
namespace {

using namespace engine;
using testing::ElementsAre;

// The references form a chain across bundles: town.engine uses hero.preset in heroes, which uses
// sword.preset in props. The settings make props a bundle that is not shipped and splash one that
// stands alone.
const test::Files kGame = {
    {"default.xcfg", "{}"},
    {"game.json", R"({"name": "Sample", "layers": {"Player": 8},
                      "bundles": {"props": {"shipped": false}, "splash": {"standalone": true}}})"},
    {"lua/game/main.lua", "return 1"},
    {"assets/heroes/hero.preset", R"({"layer": "Player", "children": [{"from": "sword.preset"}]})"},
    {"assets/heroes/.hidden", ""},
    {"assets/props/arms/sword.preset", "{}"},
    {"assets/splash/a.txt", ""},
    {"assets/splash/splash.preset", "{}"},
    {"assets/town.engine", R"({"nodes": [{"from": "hero.preset"}]})"},
    {"app/resources/tips.txt", "Duck"},
};

class PackTest : public test::GameTest {
protected:
    PackTest() { Write(kGame); }

    void Write(const test::Files& files) const {
        for (const auto& [path, bytes] : files) game.Write(path, bytes);
    }

    // Maps relative paths to contents, so that two packs can be compared as values.
    static test::Files ReadTree(const std::string& folder) {
        test::Files files;
        for (const auto& path : ListTree(folder)) files[path] = ReadFile(JoinPath(folder, path));
        return files;
    }

    test::TempFolder game;
    test::TempFolder out;
};

TEST_F(PackTest, WritesBundlesThatTheClientOpens) {
    // The five assets are the two files in splash, the two named presets and the town; .hidden and
    // tips.txt are not counted. The five bundles are heroes, props, splash, town.engine and the
    // scripts, and props is the one not shipped. game.json gives no version, so 1.0.0 is the
    // default.
    EXPECT_EQ(
        Pack(game.Path(), out.Path()),
        "Packed Sample 1.0.0: 1 script and 5 assets in 5 bundles of 0.0 MB, 4 shipped with the "
        "app");
    EXPECT_TRUE(FileExists(out / "app/resources/tips.txt"));
    EXPECT_FALSE(FileExists(out / "app/A_AssetBundles/props.asset"));
    EXPECT_EQ(GameInfo::ReadFromApp(out / "app").name, "Sample");
    // A standalone bundle lies directly in app/, without the .asset ending. ElementsAre checks the
    // order too, and it is not alphabetical.
    EXPECT_THAT(Bundle::OpenFile(out / "app/splash")->GetAssetNames(),
                ElementsAre("splash.preset", "a.txt"));

    const auto scripts =
        Bundle::OpenFile(out / "content/00/00000000000000000000000000000000.asset");
    EXPECT_EQ(scripts->Load<TextAsset>("game.main")->GetText(), "return 1");
    // hero.preset takes its child from props, so that bundle is opened before the preset is
    // loaded, though its return value is not kept.
    Bundle::OpenFile(out / "content/props.asset");
    const auto heroes = Bundle::OpenFile(out / "app/A_AssetBundles/heroes.asset");
    // The child has neither a name nor a layer of its own: it is called sword after its file, and
    // gets layer 8, "Player", from its parent.
    EXPECT_EQ(heroes->Load<Transform>("hero.preset")->Find("sword")->GetNode().GetLayer(), 8);
}

TEST_F(PackTest, FindsDependenciesThroughOtherBundles) {
    Mistakes mistakes;
    const auto bundles = PackBundles(GameFolder::Read(game.Path(), mistakes), mistakes);
    ASSERT_EQ(bundles.back().options.file, "town.engine.asset");
    std::vector<std::string> needed;
    // Dependencies are indices into the same list. props is among them although the town reaches
    // it only through heroes.
    for (const int index : bundles.back().dependencies)
        needed.push_back(bundles[index].options.file);
    EXPECT_THAT(needed, ElementsAre("heroes.asset", "props.asset"));
}

TEST_F(PackTest, TheSameSourcesGiveTheSameBytes) {
    Pack(game.Path(), out.Path());
    const test::Files first = ReadTree(out.Path());
    const test::TempFolder other;
    // Writing the files in reverse, and into another folder, shows that neither creation order nor
    // the source path leaks into the output.
    for (auto file = kGame.rbegin(); file != kGame.rend(); ++file)
        other.Write(file->first, file->second);
    // The second pack reuses the output folder, so the trees match only if this leftover has been
    // removed.
    out.Write("content/stale.asset", "");
    Pack(other.Path(), out.Path());
    EXPECT_EQ(ReadTree(out.Path()), first);
}

TEST_F(PackTest, NamesEveryMistakeAndWritesNothing) {
    // These files go on top of the sample, so hero.preset now exists in two folders and clashes by
    // name. splash.preset asks for a sword.preset that does exist in props, but splash is
    // standalone and cannot reach it.
    Write({
        {"default.xcfg", "{"},
        {"game.json", R"({"nmae": "", "layers": {"Sky": 32}, "bundles": {"gone": {},
                          "props": {"file": "../x", "tag": 300}, "splash": {"standalone": true}}})"},
        {"assets/props/hero.preset", "{}"},
        {"assets/props/notes.doc", ""},
        {"assets/splash/splash.preset", R"({"from": "sword.preset"})"},
        {"app/resources/bad.preset", R"({"size": 1})"},
        {"lua/game/broken.lua", "local x = = 1"},
        {"assets/heroes/shapes.preset", R"({"children": [
            {"name": "Icon", "rect": {"sizeDelta": [1, 2, 3]},
             "components": [{"type": "Image", "color": [1, 0]}]},
            {"name": "Tint", "components": [{"type": "RawImage",
                                             "color": [1, 0, 0], "uvRect": [0, 0, "1", 1]}]},
            {"name": "Bar", "rect": {"anchorMin": 0.5}, "children": [
                {"name": "Fill", "components": [{"type": "Image", "color": [1]}]}]}]})"},
    });
    // Line numbers count from the start of each raw string, and list positions from zero:
    // uvRect[2] is the "1" in quotes.
    for (const char* line : {
             "default.xcfg: ",
             "game.json:1: nmae: a game has no such setting",
             "game.json:1: layers: Sky: expected 0 to 31",
             "game.json:1: bundles: gone: assets/ has no folder",
             "game.json:2: bundles: props: tag: 300 is out of range",
             "game.json:2: bundles: props: file: expected a plain relative path",
             "assets/props/hero.preset: assets/heroes/hero.preset has the same name",
             "assets/props/notes.doc: no kind of asset has this extension",
             "assets/splash/splash.preset:1: from: there is no asset \"sword.preset\"",
             "app/resources/bad.preset:1: size: a node has no such key",
             "lua/game/broken.lua:1: unexpected symbol near '='",
             "assets/heroes/shapes.preset:2: Icon: rect: sizeDelta: expected 2 values, got 3",
             "assets/heroes/shapes.preset:3: Icon: Image: color: expected 4 values, got 2",
             "assets/heroes/shapes.preset:5: Tint: RawImage: uvRect[2]: expected a number",
             "assets/heroes/shapes.preset:6: Bar: rect: anchorMin: expected a list of 2 numbers, "
             "got 0.5",
             "assets/heroes/shapes.preset:7: Bar/Fill: Image: color: expected 4 values, got 1",
         }) {
        EXPECT_THROWS(Pack(game.Path(), out.Path()), line);
    }
    // Not one of the failed packs above may have left a file behind.
    EXPECT_THAT(ListTree(out.Path()), testing::IsEmpty());
}

TEST_F(PackTest, LeavesOtherPeoplesFilesAlone) {
    out.Write("content/thesis.txt", "");
    EXPECT_THROWS(Pack(game.Path(), out.Path()), "holds files that xgame-pack did not write");
    // The refusal has to come before any output is written, so the foreign file is still alone.
    EXPECT_THAT(ListTree(out.Path()), ElementsAre("content/thesis.txt"));
}

}  // namespace
}  // namespace xgame::pack
