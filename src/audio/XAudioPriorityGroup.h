#pragma once

#include "audio/XAudioGroup.h"

namespace xgame {

/// Plays one sound, which gives way only to the same or a smaller priority number.
class XAudioPriorityGroup : public XAudioGroup {
public:
    static void Describe(engine::TypeBuilder<XAudioPriorityGroup>& type);

    void PlayAudioPriority(const std::string& assetName, int priority, float volume, bool isLoop);
    /// `Clear`, and forgets the current sound and its priority.
    void ClearAll();

private:
    static constexpr int kDefaultPriority = 1;

    std::string m_CurPlayName;
    int m_CurPriority = kDefaultPriority;
};

}  // namespace xgame
