#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace engine {
class Camera;
class Font;
}  // namespace engine

namespace xgame::AssetManagement {
class AssetInternalLoader;
}

namespace xgame::fight {

class FtHudText;

/// The scripts' way to the floating fight texts: it finds an entity's head anchor and hands the
/// text to the channel of that name among the channels below it, and loads the texts' shared font.
/// The fight driver steps the manager that started last, after its delayed calls.
class FtHudTextManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FtHudTextManager>& type);

    /// Dropped without a word when the entity has no anchor or the channel does not exist.
    void Create(const std::string& name, const std::string& text, const std::string& combineId,
                float fontRatio, float cross, const std::string& belongKey);
    bool AutoDirection(const std::string& name);
    void SetCamera(engine::Camera* camera);
    void Show();
    /// Clears every channel's live texts and hides it.
    void Hide();
    /// Pools are trimmed on every fifth fight frame.
    void UpdateEx(float deltaTime, float time);

    const std::vector<engine::Ref<FtHudText>>& GetTotalHUDTexts();

    static inline engine::Ref<FtHudTextManager> s_Instance;
    /// The loaded shared font, which text objects take when they wake; null until then.
    static inline engine::Ref<engine::Font> s_TextFont;

    bool isEnable = true;
    int frameNum = 0;
    std::string fontName = "fightNums.fontsettings";

private:
    void OnStart() override;
    void OnDestroy() override;

    FtHudText* Find(const std::string& name) const;

    std::vector<engine::Ref<FtHudText>> m_TotalHUDTexts;
    bool m_Collected = false;
    engine::OrderedMap<std::string, engine::Ref<FtHudText>> m_TotalHudDic;
    std::shared_ptr<AssetManagement::AssetInternalLoader> m_FontLoad;
};

}  // namespace xgame::fight
