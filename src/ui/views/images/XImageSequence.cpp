/*
 * Plays a sheet of cells through a shader, to which it hands the grid, the speed and the start
 * time. Materials are kept by group name and shared, so whatever one sequence writes applies to
 * its whole group. InitMaterial has to find the material first; until then the values just wait in
 * the fields.
 */
#include "ui/views/images/XImageSequence.h"

#include <map>

#include "assets/XShader.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Scene.h"
#include "engine/world/Time.h"

namespace xgame::XGUI {

namespace {

constexpr const char* kShaderName = "X_Shader/G_GUI/FrameAnimation";

// One table serves all sequences. A reference in it can have become null, which GetGroupMaterial
// checks before handing it out.
std::map<std::string, engine::Ref<engine::Material>>& Materials() {
    return engine::Immortal<std::map<std::string, engine::Ref<engine::Material>>>();
}

/// The shader's clock reads scaled seconds, so this is the moment its first cell shows.
float StartTime() {
    return static_cast<float>(engine::Time::Now());
}

}  // namespace

void XImageSequence::Describe(engine::TypeBuilder<XImageSequence>& type) {
    type.Stored<&XImageSequence::groupName>("m_GroupName")
        .Stored<&XImageSequence::m_XCount>("m_XCount")
        .Stored<&XImageSequence::m_YCount>("m_YCount")
        .Stored<&XImageSequence::m_Speed>("m_Speed")
        .Stored<&XImageSequence::isFirstFramePlay>("m_IsFirstFramePlay")
        .Field<&XImageSequence::groupName>("groupName")
        .Field<&XImageSequence::isFirstFramePlay>("isFirstFramePlay")
        .Method<&XImageSequence::SetSeqData>("SetSeqData(xcount, ycount, speed)")
        .Method<&XImageSequence::InitMaterial>("InitMaterial");
}

void XImageSequence::SetSeqData(int xCount, int yCount, int speed) {
    m_XCount = xCount;
    m_YCount = yCount;
    m_Speed = speed;
    // Before the material is found this writes nothing, but InitMaterial writes the stored values
    // later.
    WriteValues();
}

void XImageSequence::InitMaterial() {
    CheckMaterial();
    WriteValues();
}

void XImageSequence::OnEnable() {
    XImage::OnEnable();
    // With isFirstFramePlay set, enabling one sequence restarts the animation of every sequence in
    // its group, as the start time sits in the shared material.
    WriteValues();
}

void XImageSequence::OnStart() {
    XImage::OnStart();
    InitMaterial();
    // A scene load resets the start time whether or not isFirstFramePlay is set.
    engine::Scene::OnLoaded().Add(this, [this](engine::Scene&, engine::Scene::LoadMode) {
        if (m_SeqMaterial) m_SeqMaterial->SetFloat("_STime", StartTime());
    });
}

void XImageSequence::OnDestroy() {
    XImage::OnDestroy();
    // The listener captures this object, so it must not outlive it.
    engine::Scene::OnLoaded().RemoveAll(this);
}

engine::Ref<engine::Material> XImageSequence::GetGroupMaterial(const std::string& group) {
    auto& materials = Materials();
    if (const auto known = materials.find(group); known != materials.end()) {
        if (known->second) return known->second;
        // The dead entry has to be erased, because emplace below would not replace a value under
        // an existing key.
        materials.erase(known);
    }
    const auto shader = XShader::GetShader(kShaderName);
    // A missing shader leaves no entry behind, so a later InitMaterial tries again.
    if (!shader) return nullptr;
    auto material = engine::MakeAsset<engine::Material>(shader);
    material->SetName(group);
    materials.emplace(group, material);
    return material;
}

void XImageSequence::CheckMaterial() {
    if (groupName.empty()) {
        return engine::LogError("XImageSequence::CheckMaterial m_GroupName IsNullOrEmpty");
    }
    if (m_SeqMaterial) return;
    m_SeqMaterial = GetGroupMaterial(groupName);
    if (m_SeqMaterial) SetMaterial(m_SeqMaterial);
}

void XImageSequence::WriteValues() {
    if (!m_SeqMaterial) return;
    // The last writer wins for the group, so its sequences need the same grid and speed. A 4 by 4
    // sheet beside an 8 by 2 one would be cut wrongly.
    m_SeqMaterial->SetFloat("_XCount", static_cast<float>(m_XCount));
    m_SeqMaterial->SetFloat("_YCount", static_cast<float>(m_YCount));
    m_SeqMaterial->SetFloat("_Speed", static_cast<float>(m_Speed));
    if (isFirstFramePlay) m_SeqMaterial->SetFloat("_STime", StartTime());
}

}  // namespace xgame::XGUI
