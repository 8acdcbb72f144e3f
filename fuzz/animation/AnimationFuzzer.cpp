// Opens a bundle of clips and controllers, and plays every controller in it on a small skeleton.
//
// So that seeds can be text, the input lists the bundle's files: each is a "~", its name, a line
// break and its bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/Archive.h"
#include "engine/content/Bundle.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"

namespace {

using namespace engine;

std::string MakeBundle(std::string_view input) {
    std::vector<Archive::Entry> entries;
    for (const std::string& file : Split(input, '~')) {
        const size_t lineEnd = file.find('\n');
        if (lineEnd != std::string::npos) {
            entries.push_back({file.substr(0, lineEnd), file.substr(lineEnd + 1)});
        }
    }
    return Archive::Pack(entries);
}

/// Runs the controller through its states and parameters for a few frames.
void Play(const Ref<RuntimeAnimatorController>& controller) {
    const auto root = SceneNode::Create("Skeleton");
    SceneNode::Create("Bone", &SceneNode::Create("Body", &root->GetTransform())->GetTransform());
    auto& animator = root->AddComponent<Animator>();
    animator.SetController(controller);
    const AnimatorController* machine = controller->GetStateMachine();
    for (int frame = 0; frame < 8; ++frame) {
        if (machine) {
            for (const AnimatorParameter& parameter : machine->GetParameters()) {
                animator.SetTrigger(parameter.name);
                animator.SetBool(parameter.name, frame % 2 == 0);
                animator.SetInteger(parameter.name, frame);
                animator.SetFloat(parameter.name, static_cast<float>(frame) / 4);
            }
            if (frame == 5 && !machine->GetStates().empty()) {
                animator.CrossFade(machine->GetStates().back().name, 0.1f);
            }
        }
        World::Step(frame == 3 ? 5.0f : 1.0f / 30);
    }
    Destroy(root);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetLogSink([](LogLevel, std::string_view) {});
    RegisterAnimationTypes(TypeRegistry::Get());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!Guarded([&] { bytes = MakeBundle(input); })) return 0;
    if (const Ref<Bundle> bundle = Bundle::OpenMemory("fuzz", std::move(bytes))) {
        for (const std::string& name : bundle->GetAssetNames()) {
            if (const auto controller = bundle->Load(name).As<RuntimeAnimatorController>()) {
                Play(controller);
            }
        }
        bundle->Unload(true);
    }
    World::Step(0);
    return 0;
}
