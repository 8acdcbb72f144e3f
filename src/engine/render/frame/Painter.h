#pragma once

#include <optional>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/frame/DrawList.h"

namespace engine {

/// Turns draw items into draw calls on the bound surface. Needs the GL context.
class Painter {
public:
    static constexpr int kAllPasses = -1;

    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
    };

    static Painter& Get();

    /// `size` is that of the bound area.
    void Draw(const DrawList& list, Vector2 size);
    /// One item on top of what is on the bound area, seen with this view.
    void DrawAlone(const DrawItem& item, const Matrix4& view, const Matrix4& projection,
                   Vector3 cameraPosition, Vector2 size);
    /// Covers the bound area.
    void Cover(const Texture* source, const Material* material, int pass, Vector2 size);

    Counts counts;

private:
    struct PlainTexture {
        Color32 color;
        GlTexture texture;
    };

    void BeginView(const Matrix4& viewProjection, Vector3 cameraPosition, Vector2 size);
    void SetLight(int layer);
    void SetFog(bool isFogged);
    void DrawMasks(const DrawList& list, int sortingOrder);
    void DrawPasses(const DrawItem& item, const Shader& shader, int onlyPass = kAllPasses);
    bool DrawPass(const DrawItem& item, const Shader& shader, const ShaderPass& pass);
    void SetUniform(const GlProgram::Uniform& uniform, const DrawItem& item, const Shader& shader);
    void BindTexture(PropertyId id, const DrawItem& item, const Shader& shader);
    void BindPlainTexture(Color32 color);

    template <class T>
    const T* FindValue(PropertyId id, const DrawItem& item) const;
    Vector4 GetVector(PropertyId id, const DrawItem& item, const Shader& shader) const;

    /// The uniforms of the shaders' prelude.
    PropertyBlock m_Prelude;
    bool m_IsViewMirrored = false;
    /// The layer whose light the prelude holds; none at the start of a view.
    std::optional<int> m_LitLayer;
    /// Whether the prelude's fog is that of a fogged item; none at the start of a view.
    std::optional<bool> m_IsFogged;
    std::vector<PlainTexture> m_PlainTextures;
};

}  // namespace engine
