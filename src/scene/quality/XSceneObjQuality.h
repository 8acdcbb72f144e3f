#pragma once

#include "engine/world/Component.h"

namespace xgame {

/// Shows and hides the objects of its scene that a `ScenneQualityActive` marks, by the quality
/// level and the device's memory, and again whenever the level changes. Every scene root carries
/// one.
class XSceneObjQuality : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XSceneObjQuality>& type);

    /// Each marked object, inactive ones included, is put out and then shown again if its mark
    /// says so.
    void Apply();

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace xgame
