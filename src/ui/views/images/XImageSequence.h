#pragma once

#include "ui/views/XImage.h"

namespace xgame::XGUI {

/// An image that plays its sprite as a sheet of cells. All sequences of one group share one
/// material, so they play in step and draw together.
class XImageSequence : public XImage {
public:
    static void Describe(engine::TypeBuilder<XImageSequence>& type);

    void SetSeqData(int xCount, int yCount, int speed);
    void InitMaterial();

    /// Read when the sequence first looks for its material; later changes take no effect.
    std::string groupName;
    /// Restarts the animation from its first cell whenever the image is enabled.
    bool isFirstFramePlay = true;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// The group's material; null while the shader is missing.
    static engine::Ref<engine::Material> GetGroupMaterial(const std::string& group);

    void CheckMaterial();
    void WriteValues();

    int m_XCount = 4;
    int m_YCount = 4;
    /// Cells a second.
    int m_Speed = 15;
    engine::Ref<engine::Material> m_SeqMaterial;
};

}  // namespace xgame::XGUI
