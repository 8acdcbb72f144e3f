#pragma once

#include "engine/math/Color.h"
#include "engine/world/Component.h"

namespace engine {
class Camera;
class Image;
class Sprite;
}  // namespace engine

namespace xgame {

/// The splash pictures of SDK mode, shown one after another, each crossing over the last. Its node
/// lives until the launcher goes on.
class LauncherJugglery : public engine::Component {
public:
    static constexpr float kShowSeconds = 2;
    static constexpr float kFadeOutSeconds = 0.1f;
    static constexpr float kFadeInSeconds = 0.5f;

    static void Describe(engine::TypeBuilder<LauncherJugglery>& type);

    /// Makes the splash node and shows the configured pictures, then runs `ContinueFun`.
    static void Open();
    /// Destroys the splash node if there is one, and forgets `ContinueFun`.
    static void Destroy();
    /// Null while there is no splash node.
    static LauncherJugglery* Instance();

    /// Once the first picture is there, the host's own splash can go.
    void HideSplash();
    /// Shows the configured pictures on this component.
    void StartJugglery();

    static inline engine::Callback<void()> s_ContinueFun;

    bool bhideSplash = false;

private:
    static constexpr engine::Color kHidden{1, 1, 1, 0};
    static constexpr engine::Color kShown{1, 1, 1, 1};

    void OnDestroy() override;

    engine::Routine Show();
    void SetUp();
    engine::Ref<engine::Image> MakeImage(const char* name);
    void FadeTo(const engine::Ref<engine::Image>& image, float alpha, float seconds);

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Image> m_PreviousImage;
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::Camera> m_Camera;
};

}  // namespace xgame
