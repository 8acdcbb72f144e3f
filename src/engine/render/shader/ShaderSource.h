#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/shader/PropertyId.h"
#include "engine/render/shader/StateField.h"

namespace engine {

enum class PropertyType { Float, Vector, Color, Texture, Texture3D };

/// A value that a shader declares and its materials fill in.
struct ShaderProperty {
    PropertyId id;
    PropertyType type = PropertyType::Float;
    Vector4 initial;  ///< For a texture, the colour read while none is set.
};

/// Decides the state that a pass starts from and the helpers that its code gets.
enum class PassKind { Opaque, Transparent, Canvas, Screen };

/// One draw call's worth of a shader.
struct ShaderPass {
    struct Binding {
        const StateField* field;
        PropertyId property;
    };

    PassKind kind = PassKind::Opaque;
    RenderState state;
    std::vector<Binding> bindings;  ///< The parts of `state` that materials decide.
    int detail = 0;
    std::string shared;
    std::string vertex;
    std::string fragment;
};

/// A shader file, read. docs/content.md gives the format.
struct ShaderSource {
    static constexpr std::size_t kMaxKeywords = 24;

    struct Tag {
        std::string name;
        std::string value;
    };

    /// Throws with the line of the first mistake. The GLSL is checked only when it is first drawn.
    static ShaderSource Parse(std::string_view text);

    const ShaderProperty* FindProperty(PropertyId id) const;

    std::string name;
    int queue = RenderQueue::kOpaque;
    std::vector<Tag> tags;
    std::vector<ShaderProperty> properties;
    std::vector<PropertyId> keywords;
    std::string shared;
    std::vector<ShaderPass> passes;  ///< Highest level of detail first.
};

}  // namespace engine
