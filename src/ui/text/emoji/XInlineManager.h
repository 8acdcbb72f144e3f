#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/world/Component.h"
#include "ui/text/emoji/InlineMarkup.h"
#include "ui/text/emoji/MeshInfo.h"
#include "ui/text/emoji/SpriteAsset.h"

namespace xgame::XGUI::EmojiText {

class SpriteGraphic;
class XInlineText;

/// The room that the emoji of an atlas take before it has loaded.
struct XInlineData {
    static void Describe(engine::TypeBuilder<XInlineData>& type);

    float size = 0;
    float width = 0;
};

/// The emoji atlases of the texts below its node, each drawn by one layer: texts report where
/// their emoji are, and once a frame each layer draws those of all texts in one mesh.
class XInlineManager : public engine::Component {
public:
    using Groups = std::map<std::string, SpriteInforGroup>;

    static void Describe(engine::TypeBuilder<XInlineManager>& type);

    /// The emoji of `text` from atlas `id`, or none to forget them.
    void UpdateTextInfo(XInlineText& text, int id,
                        const std::optional<std::vector<SpriteTagInfo>>& tags);
    void ClearAll();

    const std::map<int, Groups>& GetIndexSpriteInfo() const { return m_IndexSpriteInfo; }
    std::map<int, std::vector<engine::Ref<XInlineText>>>& GetNoRenderText() {
        return m_NoRenderText;
    }
    /// What a text's tag with this atlas and name stands for.
    AtlasAnswer FindAtlas(int id, const std::string& name) const;
    /// The text is rebuilt, once, when the atlas arrives.
    void AwaitAtlas(int id, XInlineText& text);

    /// Scripts may declare more atlases.
    std::map<int, XInlineData> inlineDataDic;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    using TextMeshes = std::vector<std::pair<engine::Ref<XInlineText>, MeshInfo>>;

    SpriteGraphic* FindLayer(int id) const;
    void OnAtlasArrived(const engine::Ref<SpriteAsset>& asset);
    void Queue(int id);

    std::map<int, Groups> m_IndexSpriteInfo;
    std::vector<engine::Ref<SpriteGraphic>> m_SpriteGraphics;
    /// Texts keep the order in which they first reported.
    std::map<int, TextMeshes> m_GraphicMeshInfo;
    std::vector<int> m_RenderIndices;
    std::map<int, std::vector<engine::Ref<XInlineText>>> m_NoRenderText;
};

}  // namespace xgame::XGUI::EmojiText
