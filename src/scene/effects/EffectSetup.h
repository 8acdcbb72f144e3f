#pragma once

namespace engine {
class BloomPlus;
class SceneNode;
}  // namespace engine

namespace xgame {

namespace XImageEffects {
class Bloom;
class ColorCorrectionRamp;
}  // namespace XImageEffects

/// The camera effects that code adds on the spot, each with its registered shaders. A shader the
/// registry lacks stays empty, and the effect then switches itself off.
struct EffectSetup {
    static XImageEffects::Bloom& CreateBloom(engine::SceneNode& node);
    static engine::BloomPlus& CreateBloomPlus(engine::SceneNode& node);
    static XImageEffects::ColorCorrectionRamp& CreateCorrectionRamp(engine::SceneNode& node);
};

}  // namespace xgame
