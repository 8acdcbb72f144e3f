/*
 * Loads glTF models through in-memory bundles and checks the nodes, meshes, clips and log lines
 * that come out, and in places the drawn picture. Models come from an installed sample folder or
 * from TwoBoneQuad and SlidingNode, which pack raw arrays into a base64 buffer whose layout must
 * match the JSON beside it. A part of a model is asked for as "file#part", the whole as a
 * SceneNode that is cloned before it is posed or drawn. Failures are checked through the fixture's
 * log, where an expected message is set up before the load that causes it.
 */
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "drawing/Drawing.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Base64.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/world/Transform.h"
#include "support/Content.h"
#include "support/GameTest.h"

namespace engine {
namespace {

// Holds a folder for each model. TexturedBox reads from it too, so both tests need these samples
// installed; iterating over a folder that does not exist throws.
constexpr const char* kHostileModels = "/usr/share/assimp/models/glTF2";

/// A model of one quad in two halves: the left on bone 0, the right on bone 1, each bone a node.
/// `nodes` and `skins` replace those of the file, to break it, and `rightWeight` weighs the right.
std::string TwoBoneQuad(std::string_view nodes = {}, std::string_view skins = {},
                        float rightWeight = 1) {
    // The left half spans x 0 to 1 and the right 2 to 3. The gap between them lets a picture tell
    // which half has moved.
    const float positions[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0,
                               2, 0, 0, 3, 0, 0, 3, 1, 0, 2, 1, 0};
    // Four joint numbers to a vertex, of which the first counts: vertices 0 to 3 name joint 0,
    // vertices 4 to 7 joint 1. The other three slots get no weight below.
    const std::uint8_t joints[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    // Four weights to a vertex, all but the first left at zero. A rightWeight of 0 therefore
    // leaves vertices 4 to 7 without any weight, which one of the broken models needs.
    float weights[32] = {};
    for (int i = 0; i < 8; ++i) weights[4 * i] = i < 4 ? 1 : rightWeight;
    // Two triangles to a half, counter-clockwise when seen from +z, which makes +z the front in
    // glTF. No triangle joins the halves.
    const std::uint16_t indices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    std::string blob;
    const auto append = [&](const void* data, std::size_t size) {
        blob.append(static_cast<const char*>(data), size);
    };
    // The order and sizes of these four must agree with the byteOffset and byteLength of the
    // buffer views below. Eight vertices take 8 * 12 = 96 bytes of positions, 32 of joints and 128
    // of weights, and twelve indices take 24, so the blob has 280 bytes.
    append(positions, sizeof positions);  // 0, 96 bytes
    append(joints, sizeof joints);        // 96, 32
    append(weights, sizeof weights);      // 128, 128
    append(indices, sizeof indices);      // 256, 24
    // The scene lists nodes 0 and 2; node 1 is reached as the child of node 0, which gives it the
    // path "Bone0/Bone1". Nodes passed in instead must keep the mesh at index 2, as the scene and
    // the expected messages count on it.
    const std::string defaultNodes = R"([{"name": "Bone0", "children": [1]}, {"name": "Bone1"},
        {"name": "Quad", "mesh": 0, "skin": 0}])";
    // Without inverseBindMatrices glTF takes the identity for each joint. Both default bones stand
    // at the origin, so the unposed quad shows its vertices where the file puts them.
    const std::string defaultSkins = R"([{"joints": [0, 1]}])";
    // Doubled braces come out as single ones, while {0} to {3} take the arguments. The primitive
    // has no NORMAL attribute, which the test of flat faces relies on, and each componentType must
    // fit the array it describes.
    return Format(R"({{"asset": {{"version": "2.0"}}, "scene": 0,
        "scenes": [{{"nodes": [0, 2]}}],
        "nodes": {0}, "skins": {1},
        "meshes": [{{"name": "Quad", "primitives": [{{"attributes":
            {{"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}, "indices": 3}}]}}],
        "accessors": [
            {{"bufferView": 0, "componentType": 5126, "count": 8, "type": "VEC3"}},
            {{"bufferView": 1, "componentType": 5121, "count": 8, "type": "VEC4"}},
            {{"bufferView": 2, "componentType": 5126, "count": 8, "type": "VEC4"}},
            {{"bufferView": 3, "componentType": 5123, "count": 12, "type": "SCALAR"}}],
        "bufferViews": [
            {{"buffer": 0, "byteOffset": 0, "byteLength": 96}},
            {{"buffer": 0, "byteOffset": 96, "byteLength": 32}},
            {{"buffer": 0, "byteOffset": 128, "byteLength": 128}},
            {{"buffer": 0, "byteOffset": 256, "byteLength": 24}}],
        "buffers": [{{"byteLength": {2},
            "uri": "data:application/octet-stream;base64,{3}"}}]}})",
                  nodes.empty() ? defaultNodes : std::string(nodes),
                  skins.empty() ? defaultSkins : std::string(skins), blob.size(), ToBase64(blob));
}

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

using ModelImport = test::GameTest;

// A model passes if it loads or if its name turns up in a new log line; a load that gives nothing
// and says nothing is what fails.
TEST_F(ModelImport, EveryHostileFileGivesNothingButAnErrorNamingIt) {
    // Each folder's files go into one bundle, so that the buffers beside a model are found.
    int models = 0;
    for (const auto& folder : std::filesystem::directory_iterator(kHostileModels)) {
        if (!folder.is_directory()) continue;
        test::Files files;
        // Subfolders are searched too and their files keep just the bare name. Files of 8 MiB or
        // more are left out, so a model that needs one has to report that like any other broken
        // model.
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
            if (file.is_regular_file() && file.file_size() < (8 << 20)) {
                files.emplace(file.path().filename().string(), ReadFile(file.path().string()));
            }
        }
        const auto bundle = test::OpenFiles(files);
        for (const auto& [name, bytes] : files) {
            const std::string_view extension = ExtensionOf(name);
            if (extension != ".gltf" && extension != ".glb") continue;
            ++models;
            // Those that are sound load; the others must say which file is wrong, and no more.
            log.Allow(name + ": ");
            // Counted before the load and compared after it, since lines that an earlier folder's
            // model of the same name has logged would otherwise pass for an error of this one.
            const int before = log.Count(name + ": ");
            const auto root = bundle->Load<SceneNode>(name);
            EXPECT_TRUE(root || log.Count(name + ": ") > before) << name;
        }
        bundle->Unload(true);
    }
    // Keeps the test from passing on an empty or nearly empty folder, where the loop would check
    // next to nothing.
    EXPECT_GT(models, 20);
}

TEST_F(ModelImport, BrokenTransformsAndSkinsAreNamedWhereTheyAre) {
    // Each mistake is the text after "bad.gltf: ". The first is empty, which leaves just the
    // file's name to expect: NaN is no JSON value at all. The 1e39 of the second is valid JSON but
    // beyond a float's largest value, about 3.4e38. The skin of 59 + 1 = 60 joints exceeds the 48
    // allowed, and accessor 0, given as bind matrices, holds three values to an element instead of
    // 16.
    const struct {
        std::string model;
        std::string mistake;
    } cases[] = {
        {TwoBoneQuad(R"([{"name": "B", "translation": [0, NaN, 0]}, {"name": "C"},
            {"mesh": 0, "skin": 0}])"),
         ""},
        {TwoBoneQuad(R"([{"name": "B", "scale": [1, 1e39, 1], "children": [1]}, {"name": "C"},
            {"mesh": 0, "skin": 0}])"),
         "nodes[0]: scale: expected 3 finite numbers"},
        {TwoBoneQuad(R"([{"name": "B", "matrix": [1, 0, 0], "children": [1]}, {"name": "C"},
            {"mesh": 0, "skin": 0}])"),
         "nodes[0]: matrix: expected 16 finite numbers"},
        {TwoBoneQuad({}, R"([{"joints": [0, 7]}])"),
         "nodes[2]: skins[0]: joints: node 7 is not in the scene"},
        {TwoBoneQuad({}, R"([{"joints": [)" + Repeat("0, ", 59) + "0]}]"),
         "nodes[2]: skins[0]: joints: a skin has at most 48 bones"},
        {TwoBoneQuad({}, R"([{"joints": [0, 1], "inverseBindMatrices": 0}])"),
         "nodes[2]: skins[0]: accessors[0]: expected 16 values to an element"},
        {TwoBoneQuad({}, R"([{"joints": [0]}])"),
         "nodes[2]: meshes[0]: primitives[0]: JOINTS_0: vertex 4 names joint 1 of a skin of 1"},
        {TwoBoneQuad({}, {}, 0),
         "nodes[2]: meshes[0]: primitives[0]: WEIGHTS_0: vertex 4 weighs nothing on any joint"},
    };
    for (const auto& [model, mistake] : cases) {
        const auto bundle = test::OpenFiles({{"bad.gltf", model}});
        // Must come before the load, which logs the message while it runs.
        log.Expect("bad.gltf: " + mistake);
        EXPECT_FALSE(bundle->Load<SceneNode>("bad.gltf")) << mistake;
        bundle->Unload(true);
    }
}

TEST_F(ModelImport, JsonNestedTooDeeplyIsRefusedBeforeTheModelIsRead) {
    // Deep enough to end the stack of a reader that recursed, as text and inside a binary file.
    const std::string deep = Repeat("[", 20'000) + Repeat("]", 20'000);
    // The outer object adds a level to the 20,000 arrays. The extras member may hold any JSON, so
    // the depth is all that is wrong with this model.
    const std::string text = R"({"asset": {"version": "2.0"}, "extras": )" + deep + "}";
    std::string binary = "glTF";
    // Writes the four bytes as they lie in memory, which on a little-endian machine is the order
    // that the binary format asks for.
    const auto appendWord = [&](std::uint32_t word) {
        binary.append(reinterpret_cast<const char*>(&word), sizeof word);
    };
    // The header is the magic "glTF", the version and the length of the whole file: 12 bytes of
    // header and 8 of chunk header make the 20 added to the text. Then come the chunk's own length
    // and its type, "JSON".
    appendWord(2);
    appendWord(static_cast<std::uint32_t>(20 + text.size()));
    appendWord(static_cast<std::uint32_t>(text.size()));
    binary += "JSON" + text;
    // Brackets inside texts are no nesting.
    const std::string quoted =
        R"({"asset": {"version": "2.0"}, "extras": ")" + Repeat("[\\\"", 1000) + R"("})";
    // The quoted text repeats a bracket and an escaped quote 1000 times. A depth counter that took
    // an escaped quote for the end of the text would be outside it at every second bracket and
    // count about 500 levels, well past the limit of 200.
    const auto bundle =
        test::OpenFiles({{"deep.gltf", text}, {"deep.glb", binary}, {"quoted.gltf", quoted}});
    for (const char* name : {"deep.gltf", "deep.glb"}) {
        log.Expect(Format("{0}: its JSON is nested more than 200 levels deep", name));
        EXPECT_FALSE(bundle->Load<SceneNode>(name));
    }
    EXPECT_TRUE(bundle->Load<SceneNode>("quoted.gltf"));
    bundle->Unload(true);
}

TEST_F(ModelImport, AModelIsATemplateOfItsNodesWithSkinsBoundByNode) {
    const auto bundle = test::OpenFiles({{"quad.gltf", TwoBoneQuad(R"([
        {"name": "Bone0", "children": [1]}, {"name": "Bone1", "translation": [2, 0, 0]},
        {"name": "Quad", "mesh": 0, "skin": 0}])")}});
    const auto root = bundle->Load<SceneNode>("quad.gltf");
    ASSERT_TRUE(root);
    // The root is an added node named after the file without its extension; the scene's own nodes
    // hang below it.
    EXPECT_EQ(root->GetName(), "quad");
    EXPECT_TRUE(root->IsTemplate());
    // The lookups below go through the copy, to show that cloning binds the skin to the copy's own
    // nodes and not to the template's.
    const auto copy = root->Clone();
    Transform* bone = copy->GetTransform().Find("Bone0/Bone1");
    ASSERT_NE(bone, nullptr);
    // The file is right-handed and the engine left-handed: x is mirrored.
    EXPECT_EQ(bone->GetLocalPosition(), Vector3(-2, 0, 0));
    auto* renderer = copy->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->GetBones().size(), 2u);
    // Bones keep the order of the skin's joints, so index 1 is the node that joint 1 names.
    EXPECT_EQ(renderer->GetBones()[1].Get(), bone);
    EXPECT_EQ(renderer->GetRootBone().Get(), &copy->GetTransform().GetChild(0));
    EXPECT_EQ(renderer->GetSharedMesh()->GetBonesUsed(), 2);
    // The renderer shares the mesh that the bundle hands out under its part name, and holds no
    // copy of its own.
    EXPECT_EQ(renderer->GetSharedMesh(), bundle->Load<Mesh>("quad.gltf#Quad 0"));
}

// The file shares 8 vertices among 4 triangles. With flat faces each triangle gets its own
// corners, 4 * 3 = 12 vertices, and the joints must follow the split, so the mesh still uses two
// bones.
TEST_F(ModelImport, AMeshWithoutNormalsHasFlatFaces) {
    const auto bundle = test::OpenFiles({{"quad.gltf", TwoBoneQuad()}});
    const auto mesh = bundle->Load<Mesh>("quad.gltf#Quad 0");
    ASSERT_TRUE(mesh);
    // Each corner a vertex of its own, facing as the file's front faces do: +z, which x's mirror
    // leaves alone.
    EXPECT_EQ(mesh->GetVertexCount(), 12);
    ASSERT_EQ(mesh->GetNormals().size(), 12u);
    for (const Vector3 normal : mesh->GetNormals()) EXPECT_EQ(normal, Vector3(0, 0, 1));
    EXPECT_EQ(mesh->GetBonesUsed(), 2);
}

/// The textured box, whose texture mirrors along u and clamps along v, with `settings` beside its
/// picture when they are given.
test::Files TexturedBox(std::string_view settings = {}) {
    const std::string folder = Format("{0}/BoxTextured-glTF/", kHostileModels);
    test::Files files;
    for (const char* name : {"BoxTextured.gltf", "BoxTextured0.bin", "CesiumLogoFlat.png"}) {
        files.emplace(name, ReadFile(folder + name));
    }
    files.emplace("Texture.mat", R"({"shader": "Engine/Lit",
        "properties": {"_MainTex": "CesiumLogoFlat.png"}})");
    // Without settings there is no import file at all, rather than an empty one, and the wrap and
    // filter are left to the model's sampler.
    if (!settings.empty()) files.emplace("CesiumLogoFlat.png.import", std::string(settings));
    return files;
}

// The same box is drawn twice, first with the sampler of the model and then with import settings
// that contradict it. The getters show which one won, and the pictures show that the difference
// reaches the screen.
TEST_F(ModelImport, ATextureTakesItsSamplerUnlessThePictureSettlesIt) {
    test::StartDrawing(128, 128);
    auto& camera = SceneNode::Create("Camera")->AddComponent<Camera>();
    camera.GetTransform().SetPosition({1.3f, 1.1f, -1.6f});
    camera.GetTransform().LookAt({0, 0, 0});
    SceneNode::Create("Sun")->AddComponent<Light>().GetTransform().SetRotation(
        Quaternion::Euler({40, -30, 0}));
    // The box's faces run from u 0 to 6, so its picture is mirrored along them or stretched.
    const auto draw = [](const test::Files& files, TextureWrap wrap, TextureFilter filter) {
        const auto bundle = test::OpenFiles(files);
        const auto box = bundle->Load<SceneNode>("BoxTextured.gltf");
        EXPECT_TRUE(box);
        // Asked for by its own name after the model has loaded, so the checks see the wrap and
        // filter that the picture ended up with.
        const auto texture = bundle->Load<Texture>("CesiumLogoFlat.png");
        EXPECT_EQ(texture->GetWrap(), wrap);
        EXPECT_EQ(texture->GetFilter(), filter);
        const auto copy = box->Clone();
        Picture picture = test::Screenshot();
        // The first box has to be gone before the next call draws, or the second picture would
        // show both.
        DestroyNow(copy);
        bundle->Unload(true);
        return picture;
    };
    const Picture mirrored = draw(TexturedBox(), TextureWrap::Mirror, TextureFilter::Linear);
    const Picture clamped = draw(TexturedBox(R"({"wrap": "Clamp", "filter": "Nearest"})"),
                                 TextureWrap::Clamp, TextureFilter::Nearest);
    int differing = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // Compares the green channel and ignores differences of up to 40 in 255, so slight
            // changes in shading do not count.
            differing += std::abs(mirrored.At(x, y)[1] - clamped.At(x, y)[1]) > 40;
        }
    }
    // 500 of the 128 * 128 = 16,384 pixels are about 3 percent of the picture.
    EXPECT_GT(differing, 500);
}

/// One node, "Mover", and the clip `name`: a cubic move along x and a stepped growth.
std::string SlidingNode(std::string_view name = "slide") {
    // Both samplers use these two keys, which makes the clip one second long.
    const float times[] = {0, 1};
    // In-tangent, value and out-tangent of each key.
    const float moves[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0};
    // One value for each key: scale 1 at the start, 3 at the end. The cubic moves need three
    // vectors a key instead, hence a count of 6 in their accessor and 2 in this one's.
    const float scales[] = {1, 1, 1, 3, 3, 3};
    std::string blob;
    // The order fixes the byte offsets of the buffer views: 8 bytes of times, 72 of moves from 8
    // on, 24 of scales from 80 on. The first entry spells out the pair's type and the other two
    // are converted to it.
    for (const auto& [data, size] : {std::pair<const void*, std::size_t>{times, sizeof times},
                                     {moves, sizeof moves},
                                     {scales, sizeof scales}}) {
        blob.append(static_cast<const char*>(data), size);
    }
    return Format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}],
        "nodes": [{{"name": "Mover"}}],
        "animations": [{{"name": "{2}", "channels": [
            {{"sampler": 0, "target": {{"node": 0, "path": "translation"}}}},
            {{"sampler": 1, "target": {{"node": 0, "path": "scale"}}}}],
          "samplers": [{{"input": 0, "output": 1, "interpolation": "CUBICSPLINE"}},
                       {{"input": 0, "output": 2, "interpolation": "STEP"}}]}}],
        "accessors": [
            {{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"}},
            {{"bufferView": 1, "componentType": 5126, "count": 6, "type": "VEC3"}},
            {{"bufferView": 2, "componentType": 5126, "count": 2, "type": "VEC3"}}],
        "bufferViews": [
            {{"buffer": 0, "byteOffset": 0, "byteLength": 8}},
            {{"buffer": 0, "byteOffset": 8, "byteLength": 72}},
            {{"buffer": 0, "byteOffset": 80, "byteLength": 24}}],
        "buffers": [{{"byteLength": {0}, "uri": "data:application/octet-stream;base64,{1}"}}]}})",
                  blob.size(), ToBase64(blob), name);
}

TEST_F(ModelImport, AnimationsBecomeClipsThatKeepTheirInterpolation) {
    const auto bundle = test::OpenFiles({{"mover.gltf", SlidingNode()}});
    const auto clip = bundle->Load<AnimationClip>("mover.gltf#slide");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetLength(), 1);
    ASSERT_EQ(clip->GetCurves().size(), 2u);
    // Curves come in the order of the channels, translation before scale. Their path starts below
    // the model's root.
    const NodeCurve& move = clip->GetCurves()[0];
    const NodeCurve& growth = clip->GetCurves()[1];
    EXPECT_EQ(move.path, "Mover");
    // With flat tangents the eased share at time t is 3t² - 2t³. At 0.25 that is 0.156, so x is 2
    // * 0.156 = 0.31, mirrored to -0.31, which tells it from the -0.5 of linear keys.
    EXPECT_EQ(move.interpolation, KeyInterpolation::Cubic);
    // Flat tangents ease in and out, halfway at half time; x is mirrored.
    EXPECT_EQ(move.EvaluateVector(0.5f), Vector3(-1, 0, 0));
    // Linear keys would be at -0.5 here.
    EXPECT_GT(move.EvaluateVector(0.25f).x, -0.4f);
    // A stepped curve holds a key's value until the next key is reached: still 1 at 0.9, and 3
    // exactly at 1. Scale is not mirrored.
    EXPECT_EQ(growth.interpolation, KeyInterpolation::Step);
    EXPECT_EQ(growth.EvaluateVector(0.9f), Vector3::One());
    EXPECT_EQ(growth.EvaluateVector(1), Vector3(3, 3, 3));
}

TEST_F(ModelImport, AMissingPartIsNamedWithThoseThatTheFileHas) {
    // The clip gets an empty name and so falls back to "Animation 0", while the controller asks
    // for "animation".
    const auto bundle = test::OpenFiles({
        {"mover.gltf", SlidingNode("")},
        {"strip.controller", R"({"states": {"sway": {"clip": "mover.gltf#animation"}}})"},
    });
    // Unnamed items are named after their kind and index.
    EXPECT_TRUE(bundle->Load<AnimationClip>("mover.gltf#Animation 0"));
    log.Expect(R"(strip.controller: states: sway: clip: "mover.gltf#animation" gives no )"
               R"(AnimationClip; it has "Animation 0")");
    // One state whose clip is missing is enough to refuse the whole controller.
    EXPECT_FALSE(bundle->Load<Object>("strip.controller"));
    bundle->Unload(true);
}

/// Draws the quad from the front, in white, and says which of its halves show at their places.
class SkinnedQuad : public test::GameTest {
protected:
    void SetUp() override {
        test::StartDrawing(64, 32);
        auto& camera = SceneNode::Create("Camera")->AddComponent<Camera>();
        // The view is 2 units high and, at 64 by 32 pixels, 4 wide, so a unit takes 16 pixels.
        // Centred on x = -2 and looking from +z at the quad's front, it covers x from 0 to -4.
        camera.orthographic = true;
        camera.orthographicSize = 1;
        camera.GetTransform().SetPosition({-2, 0.5f, 5});
        camera.GetTransform().LookAt({-2, 0.5f, 0});
        bundle = test::OpenFiles({{"quad.gltf", TwoBoneQuad()}});
        quad = bundle->Load<SceneNode>("quad.gltf")->Clone();
        renderer = quad->GetComponentInChildren<SkinnedMeshRenderer>();
    }

    /// Whether anything is drawn at x, which runs from 0 on the left of the screen to -4.
    static bool ShowsAt(const Picture& picture, float x) {
        // x = -0.5 falls on column 8, -1.5 on 24 and -2.5 on 40. The clamp keeps x = -4, which
        // would give 64, inside the picture. Row 16 runs through the middle of the quad.
        const int column = std::clamp(static_cast<int>(-x / 4 * 64), 0, 63);
        return picture.At(column, 16)[0] > 20;
    }

    Ref<Bundle> bundle;
    Ref<SceneNode> quad;
    // Owned by the quad's node, so it is valid while the quad lives.
    SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedQuad, ABoneListShorterThanTheMeshNeedsLeavesTheRestAtTheNode) {
    Transform& moving = *quad->GetTransform().Find("Bone0/Bone1");
    // The right half lies at x -2 to -3 after mirroring, and moving its bone by 1 brings it to -1
    // to -2.
    moving.SetLocalPosition({1, 0, 0});
    Picture picture = test::Screenshot();
    EXPECT_TRUE(ShowsAt(picture, -0.5f));
    EXPECT_TRUE(ShowsAt(picture, -1.5f));
    EXPECT_FALSE(ShowsAt(picture, -2.5f));

    // Bone 1 keeps its offset but is no longer in the list. Its vertices follow the renderer's
    // node instead and return to -2 to -3.
    renderer->SetBones({renderer->GetBones()[0]});
    picture = test::Screenshot();
    EXPECT_TRUE(ShowsAt(picture, -2.5f));
    EXPECT_FALSE(ShowsAt(picture, -1.5f));

    // A destroyed bone counts as missing, and a longer list than needed is harmless.
    const auto extra = SceneNode::Create("Extra");
    renderer->SetBones({renderer->GetBones()[0], &moving, &extra->GetTransform()});
    // The list is not set again after this, so the renderer itself has to notice that its second
    // bone is gone. The reference to the bone must not be used from here on.
    DestroyNow(moving.GetNode());
    picture = test::Screenshot();
    EXPECT_TRUE(ShowsAt(picture, -2.5f));
    EXPECT_TRUE(ShowsAt(picture, -0.5f));
}

}  // namespace
}  // namespace engine
