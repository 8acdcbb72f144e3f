// Reads the 3D world's content: the first byte of the input chooses the reader, which gets the
// rest. Seeds are text: "m" and a glTF model, for instance. scripts/fuzz adds the hostile models
// of the test corpus, small navigation meshes ("n"), a sound one and damaged ones, and a deeply
// nested model, each behind its reader's byte.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/content/Archive.h"
#include "engine/content/Bundle.h"
#include "engine/model/ModelTypes.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"

namespace {

using namespace engine;

/// Loads `name`, made of `bytes`, from a bundle of its own, and copies what it gives.
void LoadFile(std::string_view name, std::string_view bytes) {
    const Archive::Entry entry{std::string(name), std::string(bytes)};
    const Ref<Bundle> bundle = Bundle::OpenMemory("fuzz", Archive::Pack({&entry, 1}));
    if (!bundle) return;
    if (const auto root = bundle->Load(name).As<SceneNode>()) Destroy(root->Clone());
    bundle->Unload(true);
}

void ReadModel(std::string_view bytes) {
    LoadFile(bytes.starts_with("glTF") ? "fuzz.glb" : "fuzz.gltf", bytes);
}

/// Reads a baked navigation mesh, and searches what it gives.
void ReadNavMesh(std::string_view bytes) {
    const Ref<NavMeshData> data = NavMeshData::Read(bytes);
    NavMeshWorld::Get().Add(data);
    NavMeshPath path;
    NavMesh::CalculatePath({-4, 0, -4}, {4, 0, 4}, NavMesh::kAllAreas, path);
    NavMeshHit hit;
    NavMesh::Raycast({-4, 0, 0}, {4, 0, 0}, hit, NavMesh::kAllAreas);
    NavMeshWorld::Get().Remove(*data);
}

struct Reader {
    char key;
    void (*read)(std::string_view bytes);
};

// One line for each reader of the world's content.
constexpr Reader kReaders[] = {
    {'m', ReadModel},
    {'c', [](std::string_view bytes) { LoadFile("fuzz.controller", bytes); }},
    {'a', [](std::string_view bytes) { LoadFile("fuzz.anim", bytes); }},
    {'n', ReadNavMesh},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetLogSink([](LogLevel, std::string_view) {});
    RegisterModelTypes(TypeRegistry::Get());
    RegisterNavigationTypes(TypeRegistry::Get());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    for (const Reader& reader : kReaders) {
        if (reader.key == input.front()) Guarded([&] { reader.read(input.substr(1)); });
    }
    World::Step(0);
    return 0;
}
