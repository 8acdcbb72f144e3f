/*
 * Tints the shared material of a renderer and undoes it, counting for each material how many
 * agents hold it. DoReflective takes a hold and writes the flash values. Release gives the hold
 * up, and the last one restores the saved values and erases the record. The records sit in one
 * process-wide map that the agents share. A hit flash ends through Update, which the owner has to
 * keep calling with the fight clock.
 */
#include "scene/looks/EtReflectiveAgent.h"

#include <optional>

#include "core/fight/FtTime.h"
#include "engine/base/Immortal.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "scene/looks/DiffuseData.h"
#include "scene/looks/LookProperties.h"

namespace xgame::XGame::Scene {
namespace {

using engine::Color;
using engine::Material;
using engine::Ref;

// A material can have a colour range but no mat-cap power; this value then tells Restore to leave
// the power alone.
constexpr float kNotSaved = -1;
constexpr float kFlashMatCapPower = 3;
constexpr float kScatterOffset = 0.1f;
constexpr float kScatterExponent = 9;

/// A material's values from before the first flash, and how many agents flash it now.
struct SavedLook {
    struct OldColor {
        Color flashColor;
        float colorRange = 0;
        float matCapPower = kNotSaved;
    };
    struct Albedo {
        Color color;
        float exponent = 0;
        float offset = 0;
        engine::Vector4 dirction;
    };

    // Empty until Flash takes the matching branch, so an empty one means that there is nothing of
    // that kind to put back.
    std::optional<OldColor> oldColor;
    std::optional<Albedo> oAlbedo;
    // Raised in DoReflective and lowered in Release. With two bodies on one material it goes to 2,
    // then to 1 when the first stops and the tint stays, then to 0, when the old values return.
    int holders = 0;
};

/// One record per material, so that a second body flashing on the same material does not take
/// the flashed values for the original ones.
using SavedLooks = engine::OrderedMap<Ref<Material>, SavedLook>;

SavedLooks& GetSavedLooks() {
    return engine::Immortal<SavedLooks>();
}

void Flash(Material& material, SavedLook& saved, Color colora, float range) {
    const LookProperties& ids = GetLookProperties();
    if (material.HasProperty(ids.colorRange)) {
        // Saved at the first flash only; a later one would take the flashed colour for the
        // original.
        if (!saved.oldColor) {
            saved.oldColor = {material.GetColor(ids.flashColor), material.GetFloat(ids.colorRange)};
        }
        material.SetColor(ids.flashColor, colora);
        material.SetFloat(ids.colorRange, range);
        if (material.HasProperty(ids.matCapPower)) {
            // The record made above leaves the power at kNotSaved, so the original is read here
            // before it is overwritten.
            if (saved.oldColor->matCapPower == kNotSaved) {
                saved.oldColor->matCapPower = material.GetFloat(ids.matCapPower);
            }
            material.SetFloat(ids.matCapPower, kFlashMatCapPower);
        }
    } else if (DiffuseData::HasDiffuse(material)) {
        if (!saved.oAlbedo) {
            saved.oAlbedo = {
                material.GetColor(ids.diffuseColor), material.GetFloat(ids.diffuseExponent),
                material.GetFloat(ids.diffuseOffset), material.GetVector(ids.diffuseDir)};
        }
        // The range plays no part in this branch: offset and exponent get fixed values, and the
        // direction is saved but not changed.
        material.SetColor(ids.diffuseColor, colora);
        material.SetFloat(ids.diffuseOffset, kScatterOffset);
        material.SetFloat(ids.diffuseExponent, kScatterExponent);
    }
}

void Restore(Material& material, const SavedLook& saved) {
    const LookProperties& ids = GetLookProperties();
    if (saved.oldColor) {
        material.SetColor(ids.flashColor, saved.oldColor->flashColor);
        material.SetFloat(ids.colorRange, saved.oldColor->colorRange);
        if (saved.oldColor->matCapPower != kNotSaved) {
            material.SetFloat(ids.matCapPower, saved.oldColor->matCapPower);
        }
    } else if (saved.oAlbedo) {
        material.SetColor(ids.diffuseColor, saved.oAlbedo->color);
        material.SetFloat(ids.diffuseExponent, saved.oAlbedo->exponent);
        material.SetFloat(ids.diffuseOffset, saved.oAlbedo->offset);
        material.SetVector(ids.diffuseDir, saved.oAlbedo->dirction);
    }
}

Color ColorOf(int colorT) {
    switch (colorT) {
        case 1: return Color::Red();
        case 2: return Color::Green();
        case 3: return Color::Yellow();
        default: return Color::White();
    }
}

}  // namespace

void EtReflectiveAgent::Describe(engine::TypeBuilder<EtReflectiveAgent>& type) {
    using A = EtReflectiveAgent;
    type.Constructor<>()
        .Property<&A::GetRenderer, &A::SetRenderer>("renderer")
        .Property<&A::IsReflective>("breflective")
        .Property<&A::GetAutoClearTime>("autoClearTime")
        .Method<&A::Update>("Update(deltaTime, time)")
        .Method<&A::PlayHitWither>("PlayHitWither(power, time)")
        .Method<&A::OnReflective>("OnReflective(colorT, range)")
        .Method<&A::DoReflective>("DoReflective(colora, range)")
        .Method<&A::CanelReflective>("CanelReflective")
        .Method<&A::Reset>("Reset")
        .Method<&A::Clean>("Clean");
}

EtReflectiveAgent::~EtReflectiveAgent() {
    // An agent that goes away while flashing has to give up its hold, or the count would not reach
    // 0 and the material would stay tinted.
    Release();
}

void EtReflectiveAgent::SetRenderer(const Ref<engine::SkinnedMeshRenderer>& renderer) {
    m_Renderer = renderer;
}

void EtReflectiveAgent::PlayHitWither(float power, float time) {
    if (m_Breflective) return;
    DoReflective(Color::White(), power);
    // At clock 12 with a time of 0.5 the end is 12.5. Another hit before then sets a new end,
    // counted from its own start.
    m_AutoClearTime = static_cast<float>(Fight::Util::FtTime::ClockNow()) + time;
}

void EtReflectiveAgent::OnReflective(int colorT, float range) {
    m_Breflective = true;
    DoReflective(ColorOf(colorT), range);
}

void EtReflectiveAgent::DoReflective(Color colora, float range) {
    if (!m_Renderer) return;
    const Ref<Material> material = m_Renderer->GetSharedMaterial();
    if (!material) return;
    // Flashing the same material again keeps the one hold, so an agent counts once however often
    // it flashes. Another material means that the former one is released first.
    if (m_Held != material) {
        Release();
        m_Held = material;
        // The lookup creates a record with 0 holders for a new material, which this raises to 1.
        ++GetSavedLooks()[material].holders;
    }
    Flash(*material, GetSavedLooks()[material], colora, range);
}

void EtReflectiveAgent::CanelReflective() {
    m_Breflective = false;
    Release();
}

void EtReflectiveAgent::Release() {
    // The field is emptied at once, so that a second Release finds nothing and cannot count down
    // twice.
    const Ref<Material> held = std::exchange(m_Held, nullptr);
    // Tests the id and not the reference itself, so that the record of a material that no longer
    // resolves is still counted down and erased; only the restore below needs a live one.
    if (held.Id() == 0) return;
    SavedLooks& looks = GetSavedLooks();
    auto found = looks.find(held);
    if (found == looks.end() || --found.value().holders > 0) return;
    if (held) Restore(*held, found->second);
    looks.erase(found);
}

void EtReflectiveAgent::Update(float, float time) {
    // An end time of 0 means that no timed flash is pending. At exactly the end time the flash
    // still shows, and the first later update clears it.
    if (!m_Renderer || m_AutoClearTime <= 0 || time <= m_AutoClearTime) return;
    CanelReflective();
    m_AutoClearTime = 0;
}

void EtReflectiveAgent::Reset() {
    CanelReflective();
    // An end time left standing would cut short a flash that starts after the reset.
    m_AutoClearTime = 0;
}

void EtReflectiveAgent::Clean() {
    Reset();
    m_Renderer = nullptr;
}

}  // namespace xgame::XGame::Scene
