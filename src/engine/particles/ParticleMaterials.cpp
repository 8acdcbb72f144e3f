/*
 * Holds the source of the particle and ribbon shaders and makes the default material for each on
 * first use. Both shaders widen their geometry in the vertex stage: a particle's corner moves out
 * from the shared centre along the camera's right and up, and a ribbon's edge moves across both
 * its own direction and the view. For a particle of size 2, the corner with UV (1, 0) lands 1 to
 * the right and 1 down before it is turned. The meshes must therefore fill the second UVs, and the
 * ribbon's normals, in just this way.
 */
#include "engine/particles/ParticleMaterials.h"

#include "engine/base/Immortal.h"
#include "engine/content/Resources.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// Each quad's four corners share its centre. The first UVs say which corner a vertex is, the
// second the quad's size and turn.
constexpr std::string_view kParticle = R"(@shader Engine/Particle
@property texture _MainTex white
@property color _Color 1 1 1 1
@queue transparent
@pass transparent
@cull off
// The camera's right and up, as the first two rows of the view-projection give them for any camera
// without a shifted lens: quads face the screen squarely in perspective and orthographic views.
vec3 ViewRight() { return vec3(uViewProjection[0][0], uViewProjection[1][0], uViewProjection[2][0]); }
vec3 ViewUp() { return vec3(uViewProjection[0][1], uViewProjection[1][1], uViewProjection[2][1]); }
@vertex
void Vertex() {
    vec3 right = normalize(ViewRight());
    vec3 up = normalize(ViewUp());
    vec2 corner = (aUv - 0.5) * aUv2.x;
    float c = cos(aUv2.y);
    float s = sin(aUv2.y);
    corner = vec2(c * corner.x - s * corner.y, s * corner.x + c * corner.y);
    Place(aPosition + right * corner.x + up * corner.y);
}
@fragment
vec4 Fragment() {
    float fade = 1.0 - smoothstep(0.6, 1.0, length(vUv - 0.5) * 2.0);
    vec4 color = texture(_MainTex, vUv) * vColor * _Color;
    return vec4(Fogged(color.rgb), color.a * fade);
}
)";

// A ribbon's two edges share their points; the normal holds the way along the ribbon and the
// second UVs how far out to each side.
constexpr std::string_view kLine = R"(@shader Engine/Line
@property texture _MainTex white
@property color _Color 1 1 1 1
@queue transparent
@pass transparent
@cull off
// The camera's right and up, as the first two rows of the view-projection give them for any camera
// without a shifted lens: quads face the screen squarely in perspective and orthographic views.
vec3 ViewRight() { return vec3(uViewProjection[0][0], uViewProjection[1][0], uViewProjection[2][0]); }
vec3 ViewUp() { return vec3(uViewProjection[0][1], uViewProjection[1][1], uViewProjection[2][1]); }
@vertex
void Vertex() {
    vec3 across = cross(aNormal, cross(ViewRight(), ViewUp()));
    if (dot(across, across) < 1e-12) across = ViewUp();
    Place(aPosition + normalize(across) * aUv2.x);
}
@fragment
vec4 Fragment() {
    vec4 color = texture(_MainTex, vUv) * vColor * _Color;
    return vec4(Fogged(color.rgb), color.a);
}
)";

// A type of its own for each material, since Immortal is asked for its object by type; a shared
// one would give particles and lines the same slot.
struct ParticleMaterial {
    Ref<Material> material;
};

struct LineMaterial {
    Ref<Material> material;
};

// Makes a new shader and material on each call, so the callers keep the result.
Ref<Material> MakeMaterial(std::string_view shader) {
    return MakeAsset<Material>(MakeAsset<Shader>(shader));
}

}  // namespace

// Only content that names these paths depends on this call. The default materials below are made
// from the same text directly, without looking in the resources.
void ParticleMaterials::AddShaders() {
    Resources::AddFile(std::string(kParticleShader), std::string(kParticle));
    Resources::AddFile(std::string(kLineShader), std::string(kLine));
}

Ref<Material> ParticleMaterials::Particle() {
    // Must be a reference: the assignment below fills the lasting slot, and later calls return the
    // same material. A change made to it thus shows in each renderer that uses the default.
    Ref<Material>& material = Immortal<ParticleMaterial>().material;
    if (!material) material = MakeMaterial(kParticle);
    return material;
}

Ref<Material> ParticleMaterials::Line() {
    Ref<Material>& material = Immortal<LineMaterial>().material;
    if (!material) material = MakeMaterial(kLine);
    return material;
}

}  // namespace engine
