/*
 * Gathers the emoji quads of many texts into one mesh for each atlas layer. Texts ask FindAtlas
 * for sizes and wait through AwaitAtlas until an atlas arrives, which rebuilds them.
 * UpdateTextInfo keeps each text's quads by atlas id and queues the id, and OnFrame merges the
 * queued ones and hands them to their layers. The kept meshes are in layer space, while the texts
 * supply world positions.
 */
#include "ui/text/emoji/XInlineManager.h"

#include <algorithm>

#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"
#include "ui/text/emoji/SpriteGraphic.h"
#include "ui/text/emoji/Utility.h"
#include "ui/text/emoji/XInlineText.h"

namespace xgame::XGUI::EmojiText {

void XInlineData::Describe(engine::TypeBuilder<XInlineData>& type) {
    type.Constructor<>().Field<&XInlineData::size>("Size").Field<&XInlineData::width>("Width");
}

void XInlineManager::Describe(engine::TypeBuilder<XInlineManager>& type) {
    type.Stored<&XInlineManager::m_SpriteGraphics>("_spriteGraphics")
        .Field<&XInlineManager::inlineDataDic>("inlineDataDic")
        .Property<&XInlineManager::GetIndexSpriteInfo>("IndexSpriteInfo")
        .Property<&XInlineManager::GetNoRenderText>("NoRenderText")
        .Method<&XInlineManager::UpdateTextInfo>("UpdateTextInfo(text, id, tags)")
        .Method<&XInlineManager::ClearAll>("ClearAll")
        .Method<&XInlineManager::OnDestroy>("OnDestroy");
}

void XInlineManager::OnWake() {
    for (const auto& layer : m_SpriteGraphics) {
        if (!layer) continue;
        layer->assetLoadDone = {this, &XInlineManager::OnAtlasArrived};
        // Existing entries are kept, so of two layers with the same id the first one sets the
        // size.
        inlineDataDic.try_emplace(layer->GetId(), XInlineData{layer->GetSize(), layer->GetWidth()});
    }
}

// Answers with a loaded group, else with the declared size, else with nothing. The group pointer
// leads into the registry's own map and is not a copy.
AtlasAnswer XInlineManager::FindAtlas(int id, const std::string& name) const {
    if (const auto atlas = m_IndexSpriteInfo.find(id); atlas != m_IndexSpriteInfo.end()) {
        if (const auto group = atlas->second.find(name); group != atlas->second.end()) {
            return {
                .group = &group->second, .size = group->second.size, .width = group->second.width};
        }
    }
    const auto declared = inlineDataDic.find(id);
    if (declared == inlineDataDic.end()) return {};
    return {.isDeclared = true, .size = declared->second.size, .width = declared->second.width};
}

void XInlineManager::AwaitAtlas(int id, XInlineText& text) {
    auto& waiting = m_NoRenderText[id];
    // A text is listed once for each atlas, so it is rebuilt once when that atlas arrives.
    if (std::find(waiting.begin(), waiting.end(), &text) == waiting.end())
        waiting.emplace_back(&text);
}

void XInlineManager::OnAtlasArrived(const engine::Ref<SpriteAsset>& asset) {
    // The first atlas to arrive under an id is kept, and later ones change nothing.
    if (!asset || m_IndexSpriteInfo.contains(asset->id)) return;
    Groups& groups = m_IndexSpriteInfo[asset->id];
    for (const SpriteInforGroup& group : asset->listSpriteGroup) {
        // Groups without a frame are left out because AppendSprite reads the first one. For a
        // repeated tag the first group stays.
        if (!group.listSpriteInfor.empty()) groups.try_emplace(group.tag, group);
    }
    // The list is taken out of the map before the loop, so a rebuild that awaits an atlas again
    // cannot change the list being walked.
    const auto waiting = m_NoRenderText.extract(asset->id);
    if (waiting.empty()) return;
    for (const auto& text : waiting.mapped()) {
        if (text) text->RebuidText();
    }
}

// Matches the id of the atlas itself, not the one set on the layer, so a layer without an atlas is
// not found.
SpriteGraphic* XInlineManager::FindLayer(int id) const {
    for (const auto& layer : m_SpriteGraphics) {
        if (layer && layer->GetSpriteAsset() && layer->GetSpriteAsset()->id == id) return &*layer;
    }
    return nullptr;
}

// No value removes the text's quads from the atlas, while a list replaces them. If no layer is
// found, the list is dropped and earlier quads stay.
void XInlineManager::UpdateTextInfo(XInlineText& text, int id,
                                    const std::optional<std::vector<SpriteTagInfo>>& tags) {
    auto& meshes = m_GraphicMeshInfo[id];
    const auto entry = std::find_if(meshes.begin(), meshes.end(),
                                    [&](const auto& mesh) { return mesh.first == &text; });
    if (!tags) {
        if (entry != meshes.end()) meshes.erase(entry);
    } else if (const SpriteGraphic* layer = FindLayer(id)) {
        MeshInfo& mesh =
            entry != meshes.end() ? entry->second : meshes.emplace_back(&text, MeshInfo()).second;
        mesh.Clear();
        for (const SpriteTagInfo& tag : *tags) {
            // Each tag must bring at least four positions and four uvs.
            for (int k = 0; k < 4; ++k) {
                mesh.vertices.push_back(
                    Utility::TransformWorld2Point(layer->GetTransform(), tag.pos[k]));
                mesh.uvs.push_back(tag.uvs[k]);
            }
        }
    }
    Queue(id);
}

void XInlineManager::Queue(int id) {
    if (std::find(m_RenderIndices.begin(), m_RenderIndices.end(), id) == m_RenderIndices.end())
        m_RenderIndices.push_back(id);
}

void XInlineManager::OnFrame() {
    // Takes the queue away first, so ids queued while layers are updated wait for the next frame.
    for (const int id : std::exchange(m_RenderIndices, {})) {
        SpriteGraphic* layer = FindLayer(id);
        if (!layer) continue;
        const auto texts = m_GraphicMeshInfo.find(id);
        if (texts == m_GraphicMeshInfo.end() || texts->second.empty()) {
            // A layer that never had a mesh is left untouched.
            if (layer->GetMeshInfo()) layer->SetMeshInfo(MeshInfo());
            continue;
        }
        // Texts are merged in the order in which they were first added, so an unchanged set gives
        // an equal mesh and no rebuild.
        MeshInfo merged;
        for (const auto& [text, mesh] : texts->second) {
            merged.vertices.insert(merged.vertices.end(), mesh.vertices.begin(),
                                   mesh.vertices.end());
            merged.uvs.insert(merged.uvs.end(), mesh.uvs.begin(), mesh.uvs.end());
        }
        if (!layer->GetMeshInfo() || !merged.Equals(*layer->GetMeshInfo())) {
            layer->SetMeshInfo(std::move(merged));
        }
    }
}

// Empties the layers and forgets all quads, but keeps the loaded groups and the waiting texts.
void XInlineManager::ClearAll() {
    m_RenderIndices.clear();
    for (const auto& layer : m_SpriteGraphics) {
        if (layer && layer->GetMeshInfo()) layer->SetMeshInfo(MeshInfo());
    }
    m_GraphicMeshInfo.clear();
}

void XInlineManager::OnDestroy() {
    // Has to come before the layer list is cleared, since it empties their meshes through that
    // list.
    ClearAll();
    for (const auto& layer : m_SpriteGraphics) {
        // The callback holds a pointer to this registry, and a layer may finish loading after it
        // is gone.
        if (layer) layer->assetLoadDone.Clear();
    }
    m_SpriteGraphics.clear();
    m_NoRenderText.clear();
}

}  // namespace xgame::XGUI::EmojiText
