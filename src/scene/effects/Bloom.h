#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/render/ImageEffect.h"
#include "engine/script/Describable.h"

namespace xgame::XImageEffects {

/// A quick glow of what is brighter than `threshold`, at half or quarter size: the bloom of
/// devices with the oldest graphics interface. Its shader's passes: 0 and 6 lay "_Bloom" on the
/// picture (6 tone-mapped by "_GainKneeCompress"), 1 shrinks and keeps the bright, 2 and 3 blur
/// along y and x, 4 and 5 the same for the `Sgx` set.
class Bloom : public engine::ImageEffect {
public:
    enum class Resolution { Low = 0, High = 1 };
    static constexpr engine::Enumerator<Resolution> kResolutionNames[] = {
        {"Low", Resolution::Low}, {"High", Resolution::High}};
    enum class BlurType { Standard = 0, Sgx = 1 };
    static constexpr engine::Enumerator<BlurType> kBlurTypeNames[] = {
        {"Standard", BlurType::Standard}, {"Sgx", BlurType::Sgx}};

    static void Describe(engine::TypeBuilder<Bloom>& type);

    /// The blur rounds that a draw makes: one at low resolution.
    int GetIterations() const;

    void Apply(const engine::Ref<engine::RenderTexture>& source,
               const engine::Ref<engine::RenderTexture>& target) override;

    float threshold = 0.1f;
    float intensity = 0.9f;
    float blurSize = 3;
    Resolution resolution = Resolution::High;
    int blurIterations = 1;
    BlurType blurType = BlurType::Standard;
    bool tonemappingEnabled = false;
    engine::Vector3 tonemapping{2, -0.1f, 0.35f};
    engine::Ref<engine::Shader> fastBloomShader;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Material> m_FastBloomMaterial;
};

}  // namespace xgame::XImageEffects
