/*
 * Stores property values beside a shader and settles what a reader gets when a value is missing.
 * Lookups try the material's own values first and, for vectors, fall back to what the shader
 * declares. Floats and colours go through the vector path, so they follow the same fallback. The
 * shader may be null throughout.
 */
#include "engine/render/Material.h"

#include "engine/render/Kept.h"
#include "engine/render/shader/PropertyMarshal.h"

namespace engine {

void Material::Describe(TypeBuilder<Material>& type) {
    type.Constructor<const Ref<Shader>&>("(shader)")
        .Property<&Material::DefaultCanvas>("defaultCanvas")
        .Property<&Material::DefaultSprite>("defaultSprite")
        .Property<&Material::GetShader, &Material::SetShader>("shader")
        .Property<&Material::GetRenderQueue, &Material::SetRenderQueue>("renderQueue")
        .Property<&Material::GetMainColor, &Material::SetMainColor>("mainColor")
        .Property<&Material::GetMainTexture, &Material::SetMainTexture>("mainTexture")
        .Method<&Material::Copy>("Copy")
        .Method<&Material::HasProperty>("HasProperty(name)")
        .Method<&Material::GetFloat>("GetFloat(name)")
        .Method<&Material::GetColor>("GetColor(name)")
        .Method<&Material::GetVector>("GetVector(name)")
        .Method<&Material::GetTexture>("GetTexture(name)")
        .Method<&Material::SetFloat>("SetFloat(name, value)")
        .Method<&Material::SetColor>("SetColor(name, value)")
        .Method<&Material::SetVector>("SetVector(name, value)")
        .Method<&Material::SetMatrix>("SetMatrix(name, value)")
        .Method<&Material::SetTexture>("SetTexture(name, value)")
        .Method<&Material::EnableKeyword>("EnableKeyword(keyword)")
        .Method<&Material::DisableKeyword>("DisableKeyword(keyword)")
        .Method<&Material::IsKeywordEnabled>("IsKeywordEnabled(keyword)");
}

// Each of the two defaults passes a lambda of its own to `Kept`, and so has a slot of its own.
Ref<Material> Material::DefaultCanvas() {
    return Kept([] { return MakeAsset<Material>(Shader::FindBuiltIn(BuiltInShaders::kCanvas)); });
}

Ref<Material> Material::DefaultSprite() {
    return Kept([] { return MakeAsset<Material>(Shader::FindBuiltIn(BuiltInShaders::kSprite)); });
}

Material::Material(const Ref<Shader>& shader) : m_Shader(shader) {
    if (shader) SetName(shader->GetName());
}

// The constructor names the copy after the shader, so the material's own name is set afterwards.
// The values bring the keywords along. Textures are held by reference, so both materials share
// them.
Ref<Material> Material::Copy() const {
    const auto copy = MakeAsset<Material>(m_Shader);
    copy->SetName(GetName());
    copy->m_Values = m_Values;
    copy->m_Queue = m_Queue;
    return copy;
}

int Material::GetRenderQueue() const {
    // Setting the queue back to `kQueueOfShader` makes the material follow its shader again,
    // including one that is set later.
    if (m_Queue != kQueueOfShader) return m_Queue;
    return m_Shader ? m_Shader->GetRenderQueue() : RenderQueue::kOpaque;
}

bool Material::HasProperty(PropertyId id) const {
    // A value that was set but that the shader does not declare does not count here, though the
    // getters still return it.
    return m_Shader && m_Shader->GetSource().FindProperty(id);
}

Vector4 Material::GetVector(PropertyId id) const {
    // A stored value wins even when it is zero; the initial value is read only when nothing was
    // set.
    if (const auto* value = m_Values.Find<Vector4>(id)) return *value;
    const ShaderProperty* property = m_Shader ? m_Shader->GetSource().FindProperty(id) : nullptr;
    return property ? property->initial : Vector4();
}

Ref<Texture> Material::GetTexture(PropertyId id) const {
    // Unlike a vector, an unset texture does not fall back to the shader: it reads as null.
    const auto* texture = m_Values.Find<Ref<Texture>>(id);
    return texture ? *texture : nullptr;
}

}  // namespace engine
