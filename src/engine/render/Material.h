#pragma once

#include "engine/render/Shader.h"

namespace engine {

/// A shader with values for its properties. It keeps every value that it is given, also those that
/// its current shader does not declare.
class Material : public Asset {
public:
    static constexpr int kQueueOfShader = -1;

    static void Describe(TypeBuilder<Material>& type);

    /// The shared materials of graphics and of sprite renderers that have none of their own.
    static Ref<Material> DefaultCanvas();
    static Ref<Material> DefaultSprite();

    /// Without a shader it draws magenta.
    explicit Material(const Ref<Shader>& shader);

    Ref<Material> Copy() const;

    const Ref<Shader>& GetShader() const { return m_Shader; }
    void SetShader(const Ref<Shader>& shader) { m_Shader = shader; }
    /// The shader's, unless another is set.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { m_Queue = queue; }

    /// Whether the current shader declares it.
    bool HasProperty(PropertyId id) const;
    /// What is not set reads as the shader's initial value, or else as zero.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const { return Color(GetVector(id)); }
    Vector4 GetVector(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    void SetVector(PropertyId id, Vector4 value) { m_Values.Set(id, value); }
    void SetMatrix(PropertyId id, const Matrix4& value) { m_Values.Set(id, value); }
    void SetTexture(PropertyId id, const Ref<Texture>& value) { m_Values.Set(id, value); }

    /// "_Color" and "_MainTex".
    Color GetMainColor() const { return GetColor(PropertyId::MainColor()); }
    void SetMainColor(Color color) { SetColor(PropertyId::MainColor(), color); }
    Ref<Texture> GetMainTexture() const { return GetTexture(PropertyId::MainTexture()); }
    void SetMainTexture(const Ref<Texture>& texture) {
        SetTexture(PropertyId::MainTexture(), texture);
    }

    void EnableKeyword(PropertyId keyword) { m_Values.SetKeyword(keyword, true); }
    void DisableKeyword(PropertyId keyword) { m_Values.SetKeyword(keyword, false); }
    bool IsKeywordEnabled(PropertyId keyword) const { return m_Values.HasKeyword(keyword); }

    const PropertyBlock& GetValues() const { return m_Values; }

private:
    Ref<Shader> m_Shader;
    PropertyBlock m_Values;
    int m_Queue = kQueueOfShader;
};

}  // namespace engine
