#include "ui/text/emoji/XInlineManager.h"

#include <algorithm>

#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"
#include "ui/text/emoji/SpriteGraphic.h"
#include "ui/text/emoji/Utility.h"
#include "ui/text/emoji/XInlineText.h"

namespace xgame::XGUI::EmojiText {

void XInlineData::Describe(engine::TypeBuilder<XInlineData>& type) {
    type.Constructor<>().Field<&XInlineData::Size>("Size").Field<&XInlineData::Width>("Width");
}

void XInlineManager::Describe(engine::TypeBuilder<XInlineManager>& type) {
    type.Stored<&XInlineManager::_spriteGraphics>("_spriteGraphics")
        .Field<&XInlineManager::inlineDataDic>("inlineDataDic")
        .Property<&XInlineManager::GetIndexSpriteInfo>("IndexSpriteInfo")
        .Property<&XInlineManager::GetNoRenderText>("NoRenderText")
        .Method<&XInlineManager::UpdateTextInfo>("UpdateTextInfo(text, id, tags)")
        .Method<&XInlineManager::ClearAll>("ClearAll")
        .Method<&XInlineManager::OnDestroy>("OnDestroy");
}

void XInlineManager::OnWake() {
    for (const auto& layer : _spriteGraphics) {
        if (!layer) continue;
        layer->assetLoadDone = {this, &XInlineManager::OnAtlasArrived};
        inlineDataDic.try_emplace(layer->GetId(), XInlineData{layer->GetSize(), layer->GetWidth()});
    }
}

AtlasAnswer XInlineManager::FindAtlas(int id, const std::string& name) const {
    if (const auto atlas = IndexSpriteInfo.find(id); atlas != IndexSpriteInfo.end()) {
        if (const auto group = atlas->second.find(name); group != atlas->second.end()) {
            return {
                .group = &group->second, .size = group->second.Size, .width = group->second.Width};
        }
    }
    const auto declared = inlineDataDic.find(id);
    if (declared == inlineDataDic.end()) return {};
    return {.isDeclared = true, .size = declared->second.Size, .width = declared->second.Width};
}

void XInlineManager::AwaitAtlas(int id, XInlineText& text) {
    auto& waiting = m_NoRenderText[id];
    if (std::find(waiting.begin(), waiting.end(), &text) == waiting.end())
        waiting.emplace_back(&text);
}

void XInlineManager::OnAtlasArrived(const engine::Ref<SpriteAsset>& asset) {
    if (!asset || IndexSpriteInfo.contains(asset->Id)) return;
    Groups& groups = IndexSpriteInfo[asset->Id];
    for (const SpriteInforGroup& group : asset->ListSpriteGroup) {
        if (!group.ListSpriteInfor.empty()) groups.try_emplace(group.Tag, group);
    }
    const auto waiting = m_NoRenderText.extract(asset->Id);
    if (waiting.empty()) return;
    for (const auto& text : waiting.mapped()) {
        if (text) text->RebuidText();
    }
}

SpriteGraphic* XInlineManager::FindLayer(int id) const {
    for (const auto& layer : _spriteGraphics) {
        if (layer && layer->GetSpriteAsset() && layer->GetSpriteAsset()->Id == id) return &*layer;
    }
    return nullptr;
}

void XInlineManager::UpdateTextInfo(XInlineText& text, int id,
                                    const std::optional<std::vector<SpriteTagInfo>>& tags) {
    auto& meshes = _graphicMeshInfo[id];
    const auto entry = std::find_if(meshes.begin(), meshes.end(),
                                    [&](const auto& mesh) { return mesh.first == &text; });
    if (!tags) {
        if (entry != meshes.end()) meshes.erase(entry);
    } else if (const SpriteGraphic* layer = FindLayer(id)) {
        MeshInfo& mesh =
            entry != meshes.end() ? entry->second : meshes.emplace_back(&text, MeshInfo()).second;
        mesh.Clear();
        for (const SpriteTagInfo& tag : *tags) {
            for (int k = 0; k < 4; ++k) {
                mesh.Vertices.push_back(
                    Utility::TransformWorld2Point(layer->GetTransform(), tag.Pos[k]));
                mesh.UVs.push_back(tag.UVs[k]);
            }
        }
    }
    Queue(id);
}

void XInlineManager::Queue(int id) {
    if (std::find(_renderIndexs.begin(), _renderIndexs.end(), id) == _renderIndexs.end())
        _renderIndexs.push_back(id);
}

void XInlineManager::OnFrame() {
    for (const int id : std::exchange(_renderIndexs, {})) {
        SpriteGraphic* layer = FindLayer(id);
        if (!layer) continue;
        const auto texts = _graphicMeshInfo.find(id);
        if (texts == _graphicMeshInfo.end() || texts->second.empty()) {
            if (layer->GetMeshInfo()) layer->SetMeshInfo(MeshInfo());
            continue;
        }
        MeshInfo merged;
        for (const auto& [text, mesh] : texts->second) {
            merged.Vertices.insert(merged.Vertices.end(), mesh.Vertices.begin(),
                                   mesh.Vertices.end());
            merged.UVs.insert(merged.UVs.end(), mesh.UVs.begin(), mesh.UVs.end());
        }
        if (!layer->GetMeshInfo() || !merged.Equals(*layer->GetMeshInfo())) {
            layer->SetMeshInfo(std::move(merged));
        }
    }
}

void XInlineManager::ClearAll() {
    _renderIndexs.clear();
    for (const auto& layer : _spriteGraphics) {
        if (layer && layer->GetMeshInfo()) layer->SetMeshInfo(MeshInfo());
    }
    _graphicMeshInfo.clear();
}

void XInlineManager::OnDestroy() {
    ClearAll();
    for (const auto& layer : _spriteGraphics) {
        if (layer) layer->assetLoadDone.Clear();
    }
    _spriteGraphics.clear();
    m_NoRenderText.clear();
}

}  // namespace xgame::XGUI::EmojiText
