/*
 * Builds the GLSL ES 3.00 text of both stages of a shader variant. `Header` comes first in each:
 * it turns the variant's choices into `#define` lines, then adds the shared declarations and the
 * shader's properties as uniforms. `VertexCode` and `FragmentCode` append their stage's prelude,
 * the code shared by the whole shader, the code shared by the pass, the stage's own code and
 * lastly `main`. GLSL needs a name declared before its use, so each piece can rely only on those
 * ahead of it. Nothing is compiled here; the result is plain text.
 */
#include "engine/render/shader/ShaderVariant.h"

#include "engine/render/shader/ShaderSource.h"

namespace engine {
namespace {

// Goes into both stages, so that varyings and common uniforms are declared alike on each side. The
// precision lines are needed because GLSL ES gives `sampler3D` no default in either stage, and
// `float` none in the fragment stage.
constexpr const char* kSharedPrelude = R"(
precision highp float;
precision highp int;
precision highp sampler3D;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uTint;
uniform vec3 uCameraPosition;
uniform vec2 uScreenSize;
uniform float uTime;
uniform vec3 uLightDirection;
uniform vec4 uLightColor;
uniform vec4 uAmbientColor;
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vUv2;
VARYING vec3 vLocalPosition;
VARYING vec3 vWorldPosition;
VARYING vec3 vNormal;
VARYING vec4 vTangent;
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
)";

// The locations are those that GlMesh fills.
constexpr const char* kVertexPrelude = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec3 aNormal;
layout(location = 5) in vec4 aTangent;
layout(location = 6) in uvec4 aBones;
layout(location = 7) in vec4 aWeights;
mat4 gModel;
#ifdef SKINNED
uniform mat4 uBones[MAX_BONES];
// The bones are in the world already. A vertex without weights stays where the mesh has it.
// Bones only turn, scale and move, so their bottom rows are (0, 0, 0, 1) and only the top three
// need blending: the driver fetches and weighs three quarters of each.
mat4 SkinMatrix() {
    float total = dot(aWeights, vec4(1.0));
    if (total < 1e-6) return uModel;
    uvec4 b = min(aBones, uvec4(MAX_BONES - 1));
    vec4 w = aWeights / total;
    mat4 blended = mat4(1.0);
    for (int i = 0; i < 4; ++i) {
        blended[i].xyz = uBones[b.x][i].xyz * w.x + uBones[b.y][i].xyz * w.y +
                         uBones[b.z][i].xyz * w.z + uBones[b.w][i].xyz * w.w;
    }
    return blended;
}
#endif
void Place(vec3 position) {
    vec4 world = gModel * vec4(position, 1.0);
    vLocalPosition = position;
    vWorldPosition = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// The cofactor matrix keeps normals upright under uneven scales without an inverse.
constexpr const char* kVertexMain = R"(
void main() {
#ifdef SKINNED
    gModel = SkinMatrix();
#else
    gModel = uModel;
#endif
    mat3 m = mat3(gModel);
    vNormal = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal
              * sign(determinant(m));
    vTangent = vec4(m * aTangent.xyz, aTangent.w);
    vColor = aColor * uTint;
    vUv = aUv;
    vUv2 = aUv2;
#ifdef CANVAS_PASS
    vColor *= _Color;
#endif
    Place(aPosition);
#ifdef HAS_VERTEX_CODE
    Vertex();
#endif
}
)";

// `Projected` maps clip space to 0 to 1: with x = 1 and w = 2 it yields 1 / 2 * 0.5 + 0.5 = 0.75.
// In `Fogged`, a range of 10 to 30 and a distance of 20 give an amount of 0.5, which the fog
// colour's alpha then scales. The lower bound of 1e-4 avoids a division by zero when both ends of
// the range are equal.
constexpr const char* kFragmentPrelude = R"(
uniform vec4 uClipRect;
uniform float uAlphaCutoff;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
out vec4 oColor;
uniform mat4 uProjector;
// Where a projector throws the fragment: x and y from 0 to 1 across its picture, z its depth.
vec3 Projected() {
    vec4 clip = uProjector * vec4(vWorldPosition, 1.0);
    return clip.xyz / clip.w * 0.5 + 0.5;
}
#ifdef LIGHTMAP
uniform sampler2D uLightmap;
uniform vec4 uLightmapScaleOffset;
#endif
// The scene's directional light and ambient colour, or its baked light where it has a lightmap.
vec3 Lit(vec3 albedo) {
#ifdef LIGHTMAP
    return albedo * texture(uLightmap, vUv2 * uLightmapScaleOffset.xy + uLightmapScaleOffset.zw).rgb;
#else
    float facing = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    return albedo * (uAmbientColor.rgb + uLightColor.rgb * facing);
#endif
}
vec3 Fogged(vec3 color) {
    float depth = distance(vWorldPosition, uCameraPosition) - uFogRange.x;
    float amount = clamp(depth / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    return mix(color, uFogColor.rgb, amount * uFogColor.a);
}
#ifdef CANVAS_PASS
vec4 BaseColor() { return texture(_MainTex, vUv) * vColor; }
#endif
)";

// Calls `Fragment`, which the shader's code has to define. The clip rectangle holds its minimum in
// xy and its maximum in zw, in the mesh's local space. The comparisons are strict, so a fragment
// exactly on an edge stays, as does one whose alpha equals the cut-off.
constexpr const char* kFragmentMain = R"(
void main() {
    oColor = Fragment();
#ifdef DISCARDS
    if (any(lessThan(vLocalPosition.xy, uClipRect.xy))) discard;
    if (any(greaterThan(vLocalPosition.xy, uClipRect.zw))) discard;
    if (oColor.a < uAlphaCutoff) discard;
#endif
}
)";

const char* GlslType(PropertyType type) {
    if (type == PropertyType::Texture) return "sampler2D";
    if (type == PropertyType::Texture3D) return "sampler3D";
    return type == PropertyType::Float ? "float" : "vec4";
}

// `variant.pass` must be a valid index into `source.passes`, as it is not checked. `varying` is
// the storage qualifier of the stage: "out" for vertex, "in" for fragment.
std::string Header(const ShaderVariant& variant, const ShaderSource& source, const char* varying) {
    // GLSL ES accepts the version directive only on the very first line, so nothing may be put
    // before it.
    std::string code = "#version 300 es\n";
    const auto define = [&](const std::string& text) { code += "#define " + text + "\n"; };
    const ShaderPass& pass = source.passes[variant.pass];
    define(std::string("VARYING ") + varying);
    if (variant.discards) define("DISCARDS");
    if (variant.skinned) define("SKINNED");
    if (variant.lightmapped) define("LIGHTMAP");
    // Takes the size of the `uBones` array from the C++ constant, so the two cannot drift apart.
    define("MAX_BONES " + std::to_string(ShaderVariant::kMaxBones));
    if (pass.kind == PassKind::Canvas) define("CANVAS_PASS");
    // Makes the vertex `main` call `Vertex`, so vertex code that is not empty has to come with
    // that function.
    if (!pass.vertex.empty()) define("HAS_VERTEX_CODE");
    for (std::size_t i = 0; i < source.keywords.size(); ++i) {
        // The shift binds tighter than `&`: a mask of 5 defines keywords 0 and 2. Shifting by 32
        // or more would be undefined, and `ShaderSource::kMaxKeywords` lies below that.
        if (variant.keywords >> i & 1) define(source.keywords[i].Name() + " 1");
    }
    // Has to follow the defines, since its declarations use `VARYING`.
    code += kSharedPrelude;
    // These uniforms must precede the stage preludes and `main`, whose canvas code reads
    // `_MainTex` and `_Color`.
    for (const ShaderProperty& property : source.properties) {
        code +=
            std::string("uniform ") + GlslType(property.type) + " " + property.id.Name() + ";\n";
    }
    return code;
}

}  // namespace

// The shader's `Vertex` runs at the end of `main`, after `Place`, so it can still change
// `gl_Position` and the varyings that were filled in before it.
std::string ShaderVariant::VertexCode(const ShaderSource& source) const {
    const ShaderPass& own = source.passes[pass];
    return Header(*this, source, "out") + kVertexPrelude + source.shared + own.shared + own.vertex +
           kVertexMain;
}

std::string ShaderVariant::FragmentCode(const ShaderSource& source) const {
    const ShaderPass& own = source.passes[pass];
    return Header(*this, source, "in") + kFragmentPrelude + source.shared + own.shared +
           own.fragment + kFragmentMain;
}

}  // namespace engine
