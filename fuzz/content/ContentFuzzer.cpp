// Opens a bundle, and loads and copies all that is in it.
//
// So that seeds can be text, the input lists the bundle's files: each is a "~", its name, a line
// break and its bytes. The bytes of a file named "damage" say where to damage the packed bundle.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/Archive.h"
#include "engine/content/Bundle.h"
#include "engine/content/ContentTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"

namespace {

using namespace engine;

/// A component with several kinds of stored field.
struct Sample : Component {
    static void Describe(TypeBuilder<Sample>& type) {
        type.Stored<&Sample::mode>("mode")
            .Stored<&Sample::points>("points")
            .Stored<&Sample::objects>("objects")
            .Stored<&Sample::other>("other");
    }

    Scene::LoadMode mode = Scene::LoadMode::Single;
    std::vector<Vector3> points;
    std::vector<Ref<Object>> objects;
    Ref<Sample> other;
};

/// Each three bytes of `damage` are a position and the bits to flip there.
void Damage(std::string& bytes, std::string_view damage) {
    for (; damage.size() >= 3 && !bytes.empty(); damage.remove_prefix(3)) {
        const size_t position =
            static_cast<uint8_t>(damage[0]) << 8 | static_cast<uint8_t>(damage[1]);
        bytes[position % bytes.size()] ^= damage[2];
    }
}

std::string MakeBundle(std::string_view input) {
    std::vector<Archive::Entry> entries;
    std::string damage;
    for (const std::string& file : Split(input, '~')) {
        const size_t lineEnd = file.find('\n');
        if (lineEnd == std::string::npos) continue;
        entries.push_back({file.substr(0, lineEnd), file.substr(lineEnd + 1)});
        if (entries.back().name == "damage") damage = entries.back().bytes;
    }
    std::string bytes = Archive::Pack(entries);
    Damage(bytes, damage);
    return bytes;
}

void LoadEverything(Bundle& bundle) {
    for (const auto* names : {&bundle.GetAssetNames(), &bundle.GetSceneNames()}) {
        for (const std::string& name : *names) {
            if (const auto root = bundle.Load(name).As<SceneNode>()) Destroy(root->Clone());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetLogSink([](LogLevel, std::string_view) {});
    RegisterContentTypes(TypeRegistry::Get());
    TypeRegistry::Get().Add<Sample, Component>("Sample");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!Guarded([&] { bytes = MakeBundle(input); })) return 0;
    if (const Ref<Bundle> bundle = Bundle::OpenMemory("fuzz", std::move(bytes))) {
        LoadEverything(*bundle);
        bundle->Unload(true);
    }
    World::Step(0);
    return 0;
}
