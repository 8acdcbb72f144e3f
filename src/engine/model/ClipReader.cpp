/*
 * Turns a glTF animation into a clip with one curve for each channel that moves, turns or scales a
 * node. For each of them ReadChannel resolves the target to a path of names, reads the key times
 * and values through the shared accessor reader, and mirrors the values into the engine's space.
 * Any error ends the whole read, with the channel's index put in front of its message.
 */
#include "engine/model/ClipReader.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

constexpr std::string_view kMorphWeights = "weights";

AnimatedProperty ReadProperty(const std::string& path) {
    if (path == "translation") return AnimatedProperty::Translation;
    if (path == "rotation") return AnimatedProperty::Rotation;
    if (path == "scale") return AnimatedProperty::Scale;
    throw std::runtime_error(Format("target: \"{0}\" is not a property of nodes", path));
}

KeyInterpolation ReadInterpolation(const std::string& name) {
    // An absent name means LINEAR, which is the default in glTF.
    if (name.empty() || name == "LINEAR") return KeyInterpolation::Linear;
    if (name == "STEP") return KeyInterpolation::Step;
    if (name == "CUBICSPLINE") return KeyInterpolation::Cubic;
    throw std::runtime_error(
        Format("interpolation: \"{0}\" is not one of LINEAR, STEP, CUBICSPLINE", name));
}

/// From the file's right-handed space to ours, as ModelSpace does for whole values; tangents are
/// differences of values, so they change the same way.
void MirrorValues(AnimatedProperty property, std::vector<float>& values) {
    // Scale has no handedness, so its values stay as they are.
    if (property == AnimatedProperty::Scale) return;
    const std::size_t width = property == AnimatedProperty::Rotation ? 4 : 3;
    // Stepping by the width covers cubic curves too, whose tangents have the same width as the
    // values. An incomplete group at the end is left alone.
    for (std::size_t i = 0; i + width <= values.size(); i += width) {
        if (property == AnimatedProperty::Translation) {
            // The mirror is across x: (1, 2, 3) becomes (-1, 2, 3).
            values[i] = -values[i];
        } else {
            // glTF stores quaternions as x, y, z, w. Mirroring x reverses turns about y and z but
            // keeps those about x, so x and w stay.
            values[i + 1] = -values[i + 1];
            values[i + 2] = -values[i + 2];
        }
    }
}

}  // namespace

Ref<AnimationClip> ClipReader::Read(const tinygltf::Animation& animation) {
    const auto clip = MakeAsset<AnimationClip>();
    for (std::size_t i = 0; i < animation.channels.size(); ++i) {
        const tinygltf::AnimationChannel& channel = animation.channels[i];
        // Morph channels are skipped before anything of theirs is read; otherwise ReadProperty
        // would reject their path and fail the clip.
        if (channel.target_path == kMorphWeights) continue;
        try {
            // Within the try as a whole, so an error from AddCurve gets the channel's index as
            // well.
            clip->AddCurve(ReadChannel(animation, channel));
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("channels[{0}]: {1}", i, error.what()));
        }
    }
    return clip;
}

NodeCurve ClipReader::ReadChannel(const tinygltf::Animation& animation,
                                  const tinygltf::AnimationChannel& channel) {
    if (channel.sampler < 0 || channel.sampler >= std::ssize(animation.samplers)) {
        throw std::runtime_error("sampler: there is no such sampler");
    }
    const tinygltf::AnimationSampler& sampler =
        animation.samplers[static_cast<std::size_t>(channel.sampler)];
    // The initialisers run in order, so a bad target or name throws before any accessor is read
    // and charged to the budget.
    NodeCurve curve{.path = PathOf(channel.target_node),
                    .property = ReadProperty(channel.target_path),
                    .interpolation = ReadInterpolation(sampler.interpolation)};
    curve.times = m_Accessors.ReadFloats(sampler.input, 1);
    // The width depends on the property, which must therefore be set by now.
    curve.values = m_Accessors.ReadFloats(sampler.output, curve.GetWidth());
    MirrorValues(curve.property, curve.values);
    return curve;
}

std::string ClipReader::PathOf(int node) const {
    // An entry may be empty even when its index is in range, so both are checked before use.
    if (node < 0 || node >= std::ssize(m_Nodes) || !m_Nodes[static_cast<std::size_t>(node)]) {
        throw std::runtime_error(Format("target: node {0} is not in the scene", node));
    }
    std::string path;
    // Climbs from the node to the root, whose own name is left out: a Hand under an Arm under the
    // root gives "Arm/Hand", and the root itself an empty path.
    for (const Transform* at = &m_Nodes[static_cast<std::size_t>(node)]->GetTransform();
         at && at != &m_Root; at = at->GetParent()) {
        path = path.empty() ? at->GetName() : at->GetName() + "/" + path;
    }
    return path;
}

}  // namespace engine
