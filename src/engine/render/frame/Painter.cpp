/*
 * Draws a sorted list, a single item or a full cover onto the surface that the caller has bound.
 * Each entry point calls `BeginView` for the values of the view, then `DrawPasses` adds those of
 * the item and runs the shader's passes. Both write to `m_Prelude`, from which `DrawPass` fills
 * the program's uniforms, with the material and the shader globals as fallbacks. Light and fog are
 * remembered between items and forgotten at each new view.
 */
#include "engine/render/frame/Painter.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Kept.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlState.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

// Sprite masks clear, write and test this bit alone, which leaves the rest of the stencil to other
// shaders.
constexpr std::uint8_t kMaskBit = StencilState::kSpriteMaskBit;

// Built once and kept, so that drawing does not turn names into ids for every item. The names must
// match the uniforms that the shaders declare.
struct PreludeIds {
    PropertyId model = "uModel", tint = "uTint", clipRect = "uClipRect", cutoff = "uAlphaCutoff";
    PropertyId viewProjection = "uViewProjection", cameraPosition = "uCameraPosition";
    PropertyId screenSize = "uScreenSize", time = "uTime";
    PropertyId fogColor = "uFogColor", fogRange = "uFogRange";
    PropertyId lightDirection = "uLightDirection", lightColor = "uLightColor";
    PropertyId ambientColor = "uAmbientColor", bones = "uBones";
    PropertyId lightmap = "uLightmap", lightmapScaleOffset = "uLightmapScaleOffset";
    PropertyId projector = "uProjector";
};

const Shader& ErrorShader() {
    return *Shader::FindBuiltIn(BuiltInShaders::kError);
}

const Shader& OwnShader(const DrawItem& item) {
    const Shader* shader = item.material ? item.material->GetShader().Get() : nullptr;
    return shader ? *shader : ErrorShader();
}

/// Null when the camera's replacement leaves this item out.
const Shader* ChooseShader(const DrawItem& item, const Camera* camera) {
    const Shader& own = OwnShader(item);
    const Shader* replacement = camera ? camera->GetReplacementShader().Get() : nullptr;
    if (!replacement) return &own;
    const std::string& tag = camera->GetReplacementTag();
    // An empty tag replaces the shader of every item. Otherwise, with tag "Kind", an item whose
    // own shader says "Solid" is drawn only if the replacement has "Kind" as "Solid" too, and an
    // item without the tag is left out.
    if (tag.empty()) return replacement;
    const std::string_view value = own.GetTag(tag);
    return !value.empty() && replacement->HasTag(tag, value) ? replacement : nullptr;
}

ShaderVariant ChooseVariant(const DrawItem& item, const ShaderSource& source,
                            const ShaderPass& pass) {
    ShaderVariant variant{
        .pass = static_cast<std::size_t>(&pass - source.passes.data()),
        .discards = item.clip || item.alphaCutoff > 0,
        .skinned = !item.bones.empty(),
        .lightmapped = static_cast<bool>(Lighting::FindLightmap(item.lightmapIndex))};
    for (std::size_t i = 0; i < source.keywords.size(); ++i) {
        const bool isOn = Shader::Globals().HasKeyword(source.keywords[i]) ||
                          (item.material && item.material->IsKeywordEnabled(source.keywords[i]));
        // Bit i stands for the keyword at index i, so keywords 0 and 2 give 5. The 32 bits limit
        // how many keywords a shader can have.
        variant.keywords |= std::uint32_t{isOn} << i;
    }
    return variant;
}

// Gives left, bottom, right and top: a rect at (10, 20) of size 30 by 40 becomes (10, 20, 40, 60).
// Without a clip the edges are so far out that they cut nothing.
Vector4 ClipEdges(const std::optional<Rect>& clip) {
    constexpr float kFar = std::numeric_limits<float>::max();
    if (!clip) return {-kFar, -kFar, kFar, kFar};
    return {clip->x, clip->y, clip->XMax(), clip->YMax()};
}

// The sign is that of the determinant: a scale of (-1, 1, 1) gives -1 and is mirrored, while (-1,
// -1, 1) gives 1 and is only a turn.
bool IsMirrored(const Matrix4& matrix) {
    const auto& axes = matrix.columns;
    return Vector3::Dot(Vector3::Cross(axes[0].XYZ(), axes[1].XYZ()), axes[2].XYZ()) < 0;
}

// For orders 1 and 3, a mask over (0, 5] covers both and makes no difference, but one over (2, 5]
// covers only 3, so the stencil must be drawn anew.
bool HaveSameMasks(const DrawList& list, int order, int otherOrder) {
    return std::ranges::all_of(list.GetMasks(), [&](const DrawList::Mask& mask) {
        return mask.Covers(order) == mask.Covers(otherOrder);
    });
}

}  // namespace

Painter& Painter::Get() {
    return Immortal<Painter>();
}

void Painter::Draw(const DrawList& list, Vector2 size) {
    const Camera* camera = list.GetCamera();
    BeginView(list.GetViewProjection(), camera ? camera->GetTransform().GetPosition() : Vector3(),
              size);
    std::optional<int> maskedOrder;
    m_IsViewMirrored = list.IsViewMirrored();
    for (std::size_t i = 0; i < list.Size(); ++i) {
        DrawItem item = list[i];
        const Shader* shader = ChooseShader(item, camera);
        if (!shader) continue;
        if (item.maskInteraction != MaskInteraction::None) {
            // The mask bit stays valid over a run of items that the same masks cover. The first
            // masked item always gets here, even in a list without masks, so the bit is cleared:
            // items visible inside then vanish and those visible outside show whole.
            if (!maskedOrder || !HaveSameMasks(list, *maskedOrder, item.sortingOrder)) {
                maskedOrder = item.sortingOrder;
                DrawMasks(list, item.sortingOrder);
            }
            const bool isInside = item.maskInteraction == MaskInteraction::VisibleInside;
            // `Keep` leaves the bit as it is for the next masked item.
            item.stencil = {kMaskBit, isInside ? Comparison::Equal : Comparison::NotEqual,
                            StencilAction::Keep, kMaskBit};
        }
        DrawPasses(item, *shader);
    }
}

void Painter::Cover(const Texture* source, const Material* material, int pass, Vector2 size) {
    // The grid spans -1 to 1 on both axes, which is all of clip space, so it needs no camera to
    // fill the area.
    const auto quad = Kept([] { return Mesh::MakeGrid({-1, -1, 2, 2}, {0, 0, 1, 1}); });
    const DrawItem item{quad.Get(), quad->GetWholeRange(), material, source};
    BeginView({}, {}, size);
    m_IsViewMirrored = false;
    DrawPasses(item, material ? OwnShader(item) : *Shader::FindBuiltIn(BuiltInShaders::kCopy),
               pass);
}

void Painter::DrawAlone(const DrawItem& item, const Matrix4& view, const Matrix4& projection,
                        Vector3 cameraPosition, Vector2 size) {
    BeginView(projection * view, cameraPosition, size);
    const auto& axes = view.columns;
    // Tests for the opposite sign to `IsMirrored`, because a plain view flips z: a scale of (1, 1,
    // -1) gives -1 and counts as not mirrored.
    m_IsViewMirrored =
        Vector3::Dot(Vector3::Cross(axes[0].XYZ(), axes[1].XYZ()), axes[2].XYZ()) > 0;
    DrawPasses(item, item.material ? OwnShader(item) : ErrorShader());
}

void Painter::BeginView(const Matrix4& viewProjection, Vector3 cameraPosition, Vector2 size) {
    const auto& ids = Immortal<PreludeIds>();
    m_Prelude.Set(ids.viewProjection, viewProjection);
    m_Prelude.Set(ids.cameraPosition, Vector4(cameraPosition));
    m_Prelude.Set(ids.screenSize, Vector4(size.x, size.y, 0, 0));
    m_Prelude.Set(ids.time, Vector4(static_cast<float>(Time::Now()), 0, 0, 0));
    m_Prelude.Set(ids.fogRange, Vector4(Fog::s_StartDistance, Fog::s_EndDistance, 0, 0));
    m_Prelude.Set(ids.ambientColor, Lighting::s_AmbientColor.ToVector());
    // Lights and fog settings may have changed since the last view, so the first item has to look
    // them up again.
    m_LitLayer.reset();
    m_IsFogged.reset();
}

void Painter::SetFog(bool isFogged) {
    // An empty optional equals neither true nor false, so the first call of a view always sets the
    // colour. Its alpha carries whether fog applies, 1 or 0.
    if (std::exchange(m_IsFogged, isFogged) == isFogged) return;
    const bool isOn = isFogged && Fog::s_Enabled;
    m_Prelude.Set(Immortal<PreludeIds>().fogColor, Fog::s_Color.WithAlpha(isOn ? 1 : 0).ToVector());
}

void Painter::SetLight(int layer) {
    // Items of one layer follow one another, so the light is looked up once for each run.
    if (std::exchange(m_LitLayer, layer) == layer) return;
    const auto& ids = Immortal<PreludeIds>();
    const Light* sun = Light::FindFor(layer);
    // A layer without a light gets black and a fixed direction, or the light of the layer before
    // would linger.
    const Color light = sun ? sun->color * sun->intensity : Color::Black();
    const Vector3 direction = sun ? sun->GetTransform().GetForward() : Vector3::Forward();
    m_Prelude.Set(ids.lightDirection, Vector4(direction));
    m_Prelude.Set(ids.lightColor, light.WithAlpha(1).ToVector());
}

void Painter::DrawMasks(const DrawList& list, int sortingOrder) {
    GlState::ClearStencil(kMaskBit);
    for (const DrawList::Mask& mask : list.GetMasks()) {
        if (!mask.Covers(sortingOrder)) continue;
        DrawItem shape = mask.shape;
        shape.writesColor = false;
        // Every shape writes the same bit, so overlapping masks form a union, and their order does
        // not matter. The camera's replacement shader is not used for them.
        shape.stencil = {kMaskBit, Comparison::Always, StencilAction::Replace, kMaskBit};
        DrawPasses(shape, OwnShader(shape));
    }
}

void Painter::DrawPasses(const DrawItem& item, const Shader& shader, int onlyPass) {
    const auto& ids = Immortal<PreludeIds>();
    m_Prelude.Set(ids.model, item.matrix);
    m_Prelude.Set(ids.tint, item.tint.ToVector());
    m_Prelude.Set(ids.clipRect, ClipEdges(item.clip));
    m_Prelude.Set(ids.cutoff, Vector4(item.alphaCutoff, 0, 0, 0));
    if (item.projection) m_Prelude.Set(ids.projector, *item.projection);
    SetLight(item.layer);
    SetFog(item.isFogged);
    if (Ref<Texture> lightmap = Lighting::FindLightmap(item.lightmapIndex)) {
        m_Prelude.Set(ids.lightmap, std::move(lightmap));
        m_Prelude.Set(ids.lightmapScaleOffset, item.lightmapScaleOffset);
    }

    const auto passes = shader.GetActivePasses();
    for (int i = 0; i < std::ssize(passes); ++i) {
        // `onlyPass` counts the active passes, not those of the source. An index beyond them draws
        // nothing.
        if (onlyPass != kAllPasses && i != onlyPass) continue;
        // A pass without a program is drawn once with the error shader. If that has none either,
        // the pass is skipped.
        if (DrawPass(item, shader, passes[i])) continue;
        DrawPass(item, ErrorShader(), ErrorShader().GetSource().passes.front());
    }
}

bool Painter::DrawPass(const DrawItem& item, const Shader& shader, const ShaderPass& pass) {
    const GlProgram* program = shader.GetProgram(ChooseVariant(item, shader.GetSource(), pass));
    if (!program) return false;
    // In GL, uniforms are set on the program in use, so this comes before the loop.
    program->Use();
    for (const auto& uniform : program->Uniforms()) SetUniform(uniform, item, shader);

    // Works on a copy, since the pass is shared by all items drawn with it. Bound properties are
    // applied first and the item's own stencil and colour settings last, so that the item wins.
    RenderState state = pass.state;
    for (const auto& [field, property] : pass.bindings) {
        field->Set(state, RoundToInt(GetVector(property, item, shader).x));
    }
    if (!item.stencil.IsOff()) state.stencil = item.stencil;
    if (!item.writesColor) state.channels = 0;
    // Mirroring turns the winding of faces around. A mirrored item in a mirrored view turns it
    // twice, so the two cancel out.
    GlState::Apply(state, IsMirrored(item.matrix) != m_IsViewMirrored);

    item.mesh->Draw(item.range);
    ++counts.drawCalls;
    if (!item.mesh->IsLines()) {
        // Three indices make a triangle, so a range of 6 adds 2. The addition wraps because signed
        // overflow would be undefined.
        counts.triangles = WrappingAdd(counts.triangles, static_cast<int>(item.range.count / 3));
    }
    return true;
}

void Painter::SetUniform(const GlProgram::Uniform& uniform, const DrawItem& item,
                         const Shader& shader) {
    using Type = GlProgram::Uniform::Type;
    if (uniform.type == Type::Texture) {
        // Binding a texture acts on the selected unit, so the unit has to be chosen first.
        GlTexture::SelectUnit(uniform.textureUnit);
        BindTexture(uniform.id, item, shader);
    } else if (uniform.type == Type::MatrixArray) {
        if (uniform.id == Immortal<PreludeIds>().bones) uniform.Set(item.bones);
    } else if (uniform.type == Type::Matrix) {
        const auto* matrix = FindValue<Matrix4>(uniform.id, item);
        uniform.Set(matrix ? *matrix : Matrix4());
    } else {
        uniform.Set(GetVector(uniform.id, item, shader));
    }
}

void Painter::BindTexture(PropertyId id, const DrawItem& item, const Shader& shader) {
    // The item's texture comes first, but only for the main one. A value found as null does not
    // lead on to the next place: it ends in a plain texture of the property's initial colour, or
    // white if the shader does not declare it.
    if (item.texture && id == PropertyId::MainTexture()) return item.texture->Bind();
    const auto* texture = FindValue<Ref<Texture>>(id, item);
    if (texture && *texture) return (*texture)->Bind();
    const ShaderProperty* property = shader.GetSource().FindProperty(id);
    BindPlainTexture(property ? Color32(Color(property->initial)) : Color32::White());
}

void Painter::BindPlainTexture(Color32 color) {
    // Keeps one texture of a single pixel for each colour asked for, so a missing texture costs an
    // upload only once.
    auto plain = std::ranges::find(m_PlainTextures, color, &PlainTexture::color);
    if (plain == m_PlainTextures.end()) plain = m_PlainTextures.insert(plain, {color});
    const std::uint8_t pixel[] = {color.r, color.g, color.b, color.a};
    if (!plain->texture) plain->texture.Create(1, 1, TextureFormat::Rgba, pixel);
    plain->texture.Bind({});
}

template <class T>
const T* Painter::FindValue(PropertyId id, const DrawItem& item) const {
    // The prelude is searched first, so a material or a global cannot override the engine's own
    // uniforms. A material's value in turn hides a global one.
    const T* value = m_Prelude.Find<T>(id);
    if (!value && item.material) value = item.material->GetValues().Find<T>(id);
    return value ? value : Shader::Globals().Find<T>(id);
}

Vector4 Painter::GetVector(PropertyId id, const DrawItem& item, const Shader& shader) const {
    if (const auto* value = FindValue<Vector4>(id, item)) return *value;
    const ShaderProperty* property = shader.GetSource().FindProperty(id);
    // A property that is set nowhere takes the initial value its shader declares, and an
    // undeclared one a default vector.
    return property ? property->initial : Vector4();
}

}  // namespace engine
