#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/world/Component.h"

namespace engine {
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace xgame {

namespace AssetManagement {
class AssetInternalLoader;
}

/// The material work of one avatar part or story avatar mesh: quality keywords, a custom light,
/// dye colours, hair materials, grey and x-ray shader variants and the fur substitute. It works on
/// the renderers' own copies of their materials, except for hair, which replaces the shared one.
class XMaterialComponent : public engine::Component {
public:
    using Materials = std::vector<engine::Ref<engine::Material>>;
    using HairMaterials = engine::OrderedMap<std::string, engine::Ref<engine::Material>>;

    /// One renderer's shared materials and its own copies of them, in the same order. A renderer
    /// with one material fills the single pair, one with several the two lists.
    struct MaterialInfo {
        static void Describe(engine::TypeBuilder<MaterialInfo>& type);

        engine::Ref<engine::Renderer> renderer;
        engine::Ref<engine::Material> sharedMaterial;
        engine::Ref<engine::Material> material;
        Materials sharedMaterials;
        Materials materials;
    };

    static void Describe(engine::TypeBuilder<XMaterialComponent>& type);

    /// Hair materials by material name followed by ".mat", for every avatar of the process.
    static HairMaterials& GetHairMaterialList();

    /// Takes the renderers and copies of their materials; only the first call does anything.
    void Initialize();
    void UpdateMaterialKeyword();
    /// Only materials with "_EnabledCustomLight" take it.
    void UpdateMaterialLight(bool enabled, engine::Vector3 dir, engine::Color color);
    /// Gives each copy the shader named `repShaderName` (or its shared material's own shader
    /// name, when empty) followed by `extShaderName`, when that shader is registered. Both empty
    /// put every material's own shader back. True when a target shader was found for any.
    bool UpdateMaterialShader(const std::string& repShaderName, const std::string& extShaderName);
    /// True when any copy had another shader than its shared material. The fur substitute goes
    /// too, until the next fur check.
    bool ResetShader();
    /// Dyes colour slot `part` (0 hair, 1 clothes, 2 baldric, 3 metal) with a hexadecimal colour
    /// without "#"; with part 0 the text is first taken as a hair material name, and `hairPart`
    /// picks the slot on the head's second material. An empty text switches the dye off. The last
    /// call on a material decides whether it is dyed at all, as scripts expect.
    void UpdateMaterialColor(int part, const std::string& colorStr, int hairPart = 0);
    /// Puts the named hair material on the renderer, from the cache or loaded. A later request
    /// wins over a load still under way.
    void ChangeHairMaterial(const std::string& name);
    /// Outside the UI: fur copies take the matcap shader and the standard copy's low values. Once,
    /// until the own shaders are put back.
    void CheckReplaceFurShader();
    /// Puts the own shaders back and stops a pending hair load.
    void Reset();

    bool IsUIShow() const { return m_UIShow; }
    void SetUIShow(bool show) { m_UIShow = show; }
    bool IsAutoQuality() const { return m_AutoQuality; }
    void SetAutoQuality(bool isLow) { m_AutoQuality = isLow; }
    /// The active skinned renderers under the object, the object included, as taken at
    /// initialisation.
    const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& GetSkinnedRenderers() const {
        return m_SkinnedRenderers;
    }

    /// Puts render queue 3001 on a newly applied hair material.
    bool isUpdateOrder = false;

protected:
    void OnDestroy() override;

private:
    struct CopyPair {
        engine::Ref<engine::Material> shared;
        engine::Ref<engine::Material> copy;
    };

    /// The single record while its renderer lives.
    MaterialInfo* GetLiveSingle();
    /// The pairs of the single live record, else of every record, without a list of their own.
    template <class F>
    void EachPair(F&& visit);
    std::vector<CopyPair> GetPairs();
    bool ApplyShader(const CopyPair& pair, const std::string& rep, const std::string& ext);
    void ApplyXrayQueue(const CopyPair& pair);
    void Dye(const engine::Ref<engine::Material>& material, const std::string& colorStr, int slot);
    void ApplyHairMaterial(const engine::Ref<engine::Material>& mat);
    engine::Routine LoadHairMaterial(std::shared_ptr<AssetManagement::AssetInternalLoader> loader,
                                     unsigned request);
    static MaterialInfo Fill(engine::Renderer& renderer);
    static void ReplaceFur(MaterialInfo& info);

    bool m_UIShow = false;
    bool m_AutoQuality = false;
    std::optional<MaterialInfo> m_OptimizeMaterialInfo;
    std::vector<MaterialInfo> m_MaterialInfos;
    bool m_IsInitialize = false;
    std::vector<engine::Ref<engine::Renderer>> m_Renderers;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_SkinnedRenderers;
    engine::Ref<engine::Renderer> m_Renderer;
    bool m_IsCheck = false;
    std::shared_ptr<AssetManagement::AssetInternalLoader> m_Loader;
    /// Counts hair requests, so that a load finishing after a newer request is dropped.
    unsigned m_HairRequest = 0;
};

}  // namespace xgame
