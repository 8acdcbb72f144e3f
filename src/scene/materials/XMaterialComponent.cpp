/*
 * Collects the renderers of an avatar part with their shared materials and copies, then changes
 * shader, keywords, light and dye on the copies, while the shared materials show the way back.
 * Initialize has to run first, because the other methods work on what it gathered. A single
 * renderer goes into m_OptimizeMaterialInfo and several go into m_MaterialInfos; EachPair hides
 * the difference. Hair materials take another path: they are loaded by name, kept in a
 * process-wide list and set as the renderer's shared material.
 */
#include "scene/materials/XMaterialComponent.h"

#include <array>
#include <exception>

#include "assets/AssetUtility.h"
#include "assets/XShader.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/materials/XAvatarPartMaterialQuality.h"

namespace xgame {
namespace {

using AssetManagement::AssetInternalLoader;
using AssetManagement::AssetUtility;
using engine::Material;
using engine::PropertyId;
using engine::Ref;
using engine::Renderer;

constexpr const char* kStandard = "X_Shader/C_Charactar/PBR/Standard";
constexpr const char* kStandardXray = "X_Shader/C_Charactar/PBR/StandardXray";
constexpr const char* kFur = "X_Shader/C_Charactar/Fur/FurUnlit";
constexpr const char* kFurSubstitute = "X_Shader/C_Charactar/MatCap/Texture";
constexpr const char* kXray = "Xray";
constexpr const char* kMaterialExtension = ".mat";
constexpr int kHairQueue = 3001;
constexpr int kXrayQueue = 1999;
// Only materials whose shared queue is at least this are moved to kXrayQueue; with a shared queue
// of 1999 or less the copy keeps that number.
constexpr int kXrayBelowQueue = 2000;
constexpr int kColorSlots = 4;

/// Resolved once for the process.
struct Ids {
    PropertyId enabledCustomLight = "_EnabledCustomLight";
    PropertyId lightColor = "_LightColor";
    PropertyId lightDir = "_LightDir";
    // The position is the dye slot: 0 is _Color, 1 _MultiColorR, 2 _MultiColorB and 3
    // _MultiColorG. B comes before G, so a change of order would dye other areas.
    std::array<PropertyId, kColorSlots> colorList = {"_Color", "_MultiColorR", "_MultiColorB",
                                                     "_MultiColorG"};
    PropertyId multiColor = "_MULTICOLOR";
    PropertyId lowColor = "_LowColor";
    PropertyId lowMatCapPower = "_LowMatCapPower";
    PropertyId lowMatCap = "_LowMatCap";
    PropertyId color = "_Color";
    PropertyId matCapPower = "_MatCapPower";
    PropertyId matCap = "_MatCap";
};

const Ids& GetIds() {
    static const Ids s_Ids;
    return s_Ids;
}

// A material without a shader gives an empty name, so callers can compare without a test of their
// own.
const std::string& ShaderName(const Material& material) {
    static const std::string s_None;
    return material.GetShader() ? material.GetShader()->GetName() : s_None;
}

bool IsStandard(const std::string& name) {
    return name == kStandard || name == kStandardXray;
}

void CopyWhenBoth(const Material& from, PropertyId source, Material& to, PropertyId target,
                  bool isTexture = false) {
    // The two materials can have different shaders, so a value moves only when one has the source
    // and the other the target.
    if (!from.HasProperty(source) || !to.HasProperty(target)) return;
    isTexture ? to.SetTexture(target, from.GetTexture(source))
              : to.SetVector(target, from.GetVector(source));
}

}  // namespace

void XMaterialComponent::MaterialInfo::Describe(engine::TypeBuilder<MaterialInfo>& type) {
    type.Field<&MaterialInfo::renderer>("renderer")
        .Field<&MaterialInfo::sharedMaterial>("sharedMaterial")
        .Field<&MaterialInfo::material>("material")
        .Field<&MaterialInfo::sharedMaterials>("sharedMaterials")
        .Field<&MaterialInfo::materials>("materials");
}

void XMaterialComponent::Describe(engine::TypeBuilder<XMaterialComponent>& type) {
    using X = XMaterialComponent;
    type.Property<&X::IsUIShow, &X::SetUIShow>("uiShow")
        .Property<&X::IsAutoQuality, &X::SetAutoQuality>("foceLowQuality")
        .Property<&X::GetHairMaterialList>("hairMaterialList")
        .Property<&X::GetSkinnedRenderers>("skinReanders")
        .Field<&X::isUpdateOrder>("isUpdateOrder")
        .Method<&X::Initialize>("Initialize")
        .Method<&X::UpdateMaterialKeyword>("UpdateMaterialKeyword")
        .Method<&X::UpdateMaterialLight>("UpdateMaterialLight(enabled, dir, color)")
        .Method<&X::UpdateMaterialShader>("UpdateMaterialShader(repShaderName, extShaderName)")
        .Method<&X::ResetShader>("ResetSahder")
        .Method<&X::UpdateMaterialColor>("UpdateMaterialColor(part, colorStr, hairPart)", 0)
        .Method<&X::ChangeHairMaterial>("ChangeHairMaterial(name)")
        .Method<&X::CheckReplaceFurShader>("CheckReplaceFurShader")
        .Method<&X::Reset>("Reset");
}

// One list for the process, so hair loaded for one avatar is at hand for the next.
// ApplyHairMaterial fills it, and ChangeHairMaterial drops entries whose material is gone.
XMaterialComponent::HairMaterials& XMaterialComponent::GetHairMaterialList() {
    return engine::Immortal<HairMaterials>();
}

void XMaterialComponent::Initialize() {
    // The flag goes up before the work, so gathering is tried once, even if it ends in an
    // exception.
    if (std::exchange(m_IsInitialize, true)) return;
    try {
        engine::SceneNode& node = GetNode();
        // Gathered ahead of the early returns, so that this list is filled whichever way the
        // renderers are sorted below.
        for (auto* skinned : node.GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
            m_SkinnedRenderers.emplace_back(skinned);
        }
        // Only a node without children sets m_Renderer; ApplyXrayQueue makes the same distinction.
        if (GetTransform().GetChildCount() == 0) {
            m_Renderer = node.GetComponent<Renderer>();
            if (m_Renderer) m_OptimizeMaterialInfo = Fill(*m_Renderer);
            return;
        }
        for (auto* renderer : node.GetComponentsInChildren<Renderer>()) {
            m_Renderers.emplace_back(renderer);
        }
        // One renderer fills the single record and leaves the list empty; two leave the record
        // empty and go to the list. Dyeing and hair changes work on the single record alone.
        if (m_Renderers.size() == 1) {
            m_OptimizeMaterialInfo = Fill(*m_Renderers.front());
            return;
        }
        m_MaterialInfos.reserve(m_Renderers.size());
        for (const auto& renderer : m_Renderers) {
            // Particle systems stay in m_Renderers but get no record here, so keyword, light and
            // shader changes pass them by.
            if (!renderer.As<engine::ParticleSystem>()) m_MaterialInfos.push_back(Fill(*renderer));
        }
    } catch (const std::exception& error) {
        engine::LogError(error.what());
    }
}

XMaterialComponent::MaterialInfo XMaterialComponent::Fill(Renderer& renderer) {
    MaterialInfo info;
    info.renderer = renderer;
    // Fills either the two lists or the two single fields, not both. EachPair and the dyeing code
    // tell the cases apart by what is empty.
    if (renderer.GetSharedMaterials().size() > 1) {
        info.sharedMaterials = renderer.GetSharedMaterials();
        info.materials = renderer.GetMaterials();
    } else {
        info.sharedMaterial = renderer.GetSharedMaterial();
        info.material = renderer.GetMaterial();
    }
    return info;
}

// Null when there is no single record or its renderer is gone. Callers that then turn to
// m_MaterialInfos find it empty in the second case and do nothing. The pointer is into a member,
// so it ends with the record.
XMaterialComponent::MaterialInfo* XMaterialComponent::GetLiveSingle() {
    return m_OptimizeMaterialInfo && m_OptimizeMaterialInfo->renderer ? &*m_OptimizeMaterialInfo
                                                                      : nullptr;
}

template <class F>
void XMaterialComponent::EachPair(F&& visit) {
    const auto walk = [&visit](const MaterialInfo& info) {
        if (!info.renderer) return;
        if (info.material || info.sharedMaterial) {
            // One of the two may be null, so a visitor has to test the one it uses.
            visit(CopyPair{info.sharedMaterial, info.material});
        } else if (info.sharedMaterials.size() == info.materials.size()) {
            for (std::size_t i = 0; i < info.materials.size(); ++i) {
                visit(CopyPair{info.sharedMaterials[i], info.materials[i]});
            }
        }
    };
    if (const MaterialInfo* single = GetLiveSingle()) {
        walk(*single);
    } else {
        for (const MaterialInfo& info : m_MaterialInfos) walk(info);
    }
}

// Collects the pairs first, so that shader changes do not run inside a walk over the records
// themselves.
std::vector<XMaterialComponent::CopyPair> XMaterialComponent::GetPairs() {
    std::vector<CopyPair> pairs;
    EachPair([&pairs](const CopyPair& pair) { pairs.push_back(pair); });
    return pairs;
}

// Every quality change comes here for every avatar part: the walks below take no list of their
// own, and the material calls in them reach no script.
void XMaterialComponent::UpdateMaterialKeyword() {
    EachPair([this](const CopyPair& pair) {
        XAvatarPartMaterialQuality::MaterialKeyword(pair.copy, m_UIShow, m_AutoQuality);
    });
}

void XMaterialComponent::UpdateMaterialLight(bool enabled, engine::Vector3 dir,
                                             engine::Color color) {
    const Ids& ids = GetIds();
    EachPair([&](const CopyPair& pair) {
        engine::Material* material = pair.copy.Get();
        // A material without the switch property is left alone, even if it has a light direction
        // or colour.
        if (!material || !material->HasProperty(ids.enabledCustomLight)) return;
        material->SetFloat(ids.enabledCustomLight, enabled ? 1.0f : 0.0f);
        if (material->HasProperty(ids.lightDir)) {
            material->SetVector(ids.lightDir, {dir.x, dir.y, dir.z, 0});
        }
        if (material->HasProperty(ids.lightColor)) material->SetColor(ids.lightColor, color);
    });
}

bool XMaterialComponent::UpdateMaterialShader(const std::string& repShaderName,
                                              const std::string& extShaderName) {
    if (repShaderName.empty() && extShaderName.empty()) return ResetShader();
    bool isFound = false;
    for (const CopyPair& pair : GetPairs()) {
        // Goes on after a success, since every pair has to be tried; one that changed is enough
        // for the result.
        if (ApplyShader(pair, repShaderName, extShaderName)) isFound = true;
    }
    return isFound;
}

bool XMaterialComponent::ApplyShader(const CopyPair& pair, const std::string& rep,
                                     const std::string& ext) {
    if (!pair.shared || !pair.copy || !pair.shared->GetShader() || !pair.copy->GetShader()) {
        return false;
    }
    // Always from the shared material, so that applying twice gives the same result.
    const std::string& own = ShaderName(*pair.shared);
    // With no replacement and the extension "Xray", a shared shader ending in "PBR/Standard" gives
    // one ending in "PBR/StandardXray". A replacement name takes the place of the shared one
    // before the extension is added.
    const std::string name = (rep.empty() ? own : rep) + ext;
    // The shared material's own name changes nothing, whatever shader the copy has now; the way
    // back is ResetShader.
    if (name == own) return false;
    const auto target = XShader::GetShader(name);
    if (!target) return false;
    pair.copy->SetShader(target);
    // Taken from the shared material, which also removes an x-ray queue of 1999 left by an earlier
    // call.
    pair.copy->SetRenderQueue(pair.shared->GetRenderQueue());
    if (ext == kXray) ApplyXrayQueue(pair);
    return true;
}

void XMaterialComponent::ApplyXrayQueue(const CopyPair& pair) {
    if (pair.shared->GetRenderQueue() < kXrayBelowQueue) return;
    if (ShaderName(*pair.copy).find(kXray) == std::string::npos) return;
    // Drawn before the opaque world, the x-ray pass sees through what stands in front.
    pair.copy->SetRenderQueue(kXrayQueue);
    if (GetTransform().GetChildCount() > 0) {
        for (const auto& renderer : m_Renderers) {
            if (renderer) renderer->sortingOrder = 0;
        }
    } else if (m_Renderer) {
        m_Renderer->sortingOrder = 0;
    }
}

bool XMaterialComponent::ResetShader() {
    bool isReset = false;
    for (const CopyPair& pair : GetPairs()) {
        // Copies that already have the shared shader are skipped, so the result tells whether
        // something was really put back.
        if (!pair.shared || !pair.copy || pair.copy->GetShader() == pair.shared->GetShader()) {
            continue;
        }
        pair.copy->SetShader(pair.shared->GetShader());
        pair.copy->SetRenderQueue(pair.shared->GetRenderQueue());
        isReset = true;
    }
    // Fur copies went back to the fur shader with the rest; the next fur check substitutes again.
    if (isReset) m_IsCheck = false;
    return isReset;
}

void XMaterialComponent::UpdateMaterialColor(int part, const std::string& colorStr, int hairPart) {
    MaterialInfo* single = GetLiveSingle();
    // A part with several renderers has no single record and is not dyed.
    if (!single) return;
    Ref<Material> material;
    if (!single->materials.empty()) {
        // Part 0 with a hair part uses the second material if there is one: part 0, hair part 2
        // dyes slot 2 of materials[1], while part 1 dyes slot 1 of materials[0].
        const bool isHairSubSlot = part == 0 && hairPart != 0 && single->materials.size() > 1;
        material = single->materials[isHairSubSlot ? 1 : 0];
    } else {
        material = single->material;
    }
    int slot = part;
    // For part 0 the text is first tried as the name of a hair material. With hair part 0 that is
    // all; otherwise the same text goes on as the dye for the slot that the hair part names.
    if (part == 0) {
        if (!colorStr.empty()) ChangeHairMaterial(colorStr);
        if (hairPart == 0) return;
        slot = hairPart;
    }
    Dye(material, colorStr, slot);
}

void XMaterialComponent::Dye(const Ref<Material>& material, const std::string& colorStr, int slot) {
    // Keeps the index into colorList within 0 to 3; another slot does nothing.
    if (!material || slot < 0 || slot >= kColorSlots) return;
    const Ids& ids = GetIds();
    // Empty text turns dyeing off through the keyword and leaves the colour properties as they
    // are.
    if (colorStr.empty()) {
        material->DisableKeyword(ids.multiColor);
        return;
    }
    // Text that is no colour dyes with all four components 0, as content has come to expect.
    const engine::Color color =
        engine::Color::Parse("#" + colorStr).value_or(engine::Color(0, 0, 0, 0));
    material->EnableKeyword(ids.multiColor);
    const PropertyId& property = ids.colorList[static_cast<std::size_t>(slot)];
    if (material->HasProperty(property)) material->SetColor(property, color);
}

void XMaterialComponent::ChangeHairMaterial(const std::string& name) {
    HairMaterials& hairs = GetHairMaterialList();
    // An entry whose material is gone is erased, so that the name is loaded again. The erased
    // iterator cannot be used further, hence the second lookup.
    if (const auto found = hairs.find(name); found != hairs.end() && !found->second) {
        hairs.erase(found);
    }
    if (const auto found = hairs.find(name); found != hairs.end()) {
        // Outdates a load still under way, which would otherwise finish later and replace this
        // newer choice.
        ++m_HairRequest;
        return ApplyHairMaterial(found->second);
    }
    // Dye texts come this way too; the asset service lists no such name.
    if (!AssetUtility::Contains(name)) return;
    const auto loader = AssetUtility::LoadAsset<Material>(name);
    if (!loader) return;
    m_Loader = loader;
    StartRoutine(LoadHairMaterial(loader, ++m_HairRequest));
}

// Takes the loader by value, so that the coroutine keeps it alive across the wait even when
// m_Loader has moved on to another.
engine::Routine XMaterialComponent::LoadHairMaterial(std::shared_ptr<AssetInternalLoader> loader,
                                                     unsigned request) {
    co_await loader;
    // If request 5 is still loading when another choice raises the number to 6, it ends here. It
    // must leave m_Loader alone, which may belong to the newer load by then.
    if (request != m_HairRequest) co_return;
    m_Loader = nullptr;
    if (!loader->GetError().empty()) co_return;
    if (const auto material = loader->GetRawObject<Material>()) ApplyHairMaterial(material);
}

void XMaterialComponent::ApplyHairMaterial(const Ref<Material>& mat) {
    if (MaterialInfo* single = GetLiveSingle()) {
        Renderer& renderer = *single->renderer;
        // Only the first slot is exchanged and the others are set again unchanged. A renderer
        // without materials gets one slot, so that front() is valid.
        Renderer::Materials shared = renderer.GetSharedMaterials();
        if (shared.empty()) shared.resize(1);
        shared.front() = mat;
        renderer.SetSharedMaterials(shared);
        if (isUpdateOrder) mat->SetRenderQueue(kHairQueue);
    }
    // The key comes from the material's own name: "hair01" is stored as "hair01.mat". A later
    // request finds it only when it asks with the extension. This also runs without a live
    // renderer, so the load is still of use.
    const std::string key = mat->GetName() + kMaterialExtension;
    HairMaterials& hairs = GetHairMaterialList();
    if (!hairs.contains(key)) hairs.emplace(key, mat);
}

void XMaterialComponent::CheckReplaceFurShader() {
    // UI avatars keep their fur shader. For the others the check runs once, until a shader reset
    // asks for it again.
    if (m_UIShow || m_IsCheck) return;
    if (MaterialInfo* single = GetLiveSingle()) {
        ReplaceFur(*single);
    } else {
        for (MaterialInfo& info : m_MaterialInfos) ReplaceFur(info);
    }
    m_IsCheck = true;
}

void XMaterialComponent::ReplaceFur(MaterialInfo& info) {
    if (!info.renderer) return;
    // Brings both forms of the record to one list, so that the loop below serves a single material
    // as well.
    Materials copies = info.materials;
    if (copies.empty() && info.material) copies.push_back(info.material);
    Ref<Material> source;
    Ref<Material> target;
    // Finds both partners in one pass, in either order; of several of a kind the last one counts.
    for (const auto& copy : copies) {
        if (!copy) continue;
        const std::string& name = ShaderName(*copy);
        if (IsStandard(name)) {
            source = copy;
        } else if (name == kFur) {
            if (const auto substitute = XShader::GetShader(kFurSubstitute)) {
                copy->SetShader(substitute);
            }
            target = copy;
        }
    }
    // Values pass only between materials of the same renderer. Fur without a standard neighbour
    // gets the substitute shader but keeps its own values.
    if (!source || !target) return;
    const Ids& ids = GetIds();
    // The standard material's low-quality values become the main values of the substitute, so that
    // the fur matches the material beside it.
    CopyWhenBoth(*source, ids.lowColor, *target, ids.color);
    CopyWhenBoth(*source, ids.lowMatCapPower, *target, ids.matCapPower);
    CopyWhenBoth(*source, ids.lowMatCap, *target, ids.matCap, true);
}

void XMaterialComponent::Reset() {
    ResetShader();
    StopAllRoutines();
    // Outdates a pending hair load, so that it cannot put its material on after the reset. The
    // gathered renderers and records stay for further use.
    ++m_HairRequest;
    m_Loader = nullptr;
}

// Gives up what this component gathered; the process-wide hair list stays for other avatars.
void XMaterialComponent::OnDestroy() {
    ++m_HairRequest;
    m_Loader = nullptr;
    m_Renderers.clear();
    m_SkinnedRenderers.clear();
    m_OptimizeMaterialInfo.reset();
    m_MaterialInfos.clear();
}

}  // namespace xgame
