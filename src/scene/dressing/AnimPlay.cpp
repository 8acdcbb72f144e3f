/*
 * Starts a list of animations, either on enabling or when a script or message calls Play. Items
 * without a delay play at once; the others each get a routine that waits on its own.
 */
#include "scene/dressing/AnimPlay.h"

#include "engine/animation/Animation.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void AnimItem::Describe(engine::TypeBuilder<AnimItem>& type) {
    type.Constructor<>().StoredField<&AnimItem::anim>("anim").StoredField<&AnimItem::playTime>(
        "playTime");
}

void AnimPlay::Describe(engine::TypeBuilder<AnimPlay>& type) {
    type.Stored<&AnimPlay::m_PlayAutomatically>("playAutomatically")
        .Stored<&AnimPlay::m_PlayAnims>("playAnims")
        .Method<&AnimPlay::Play>("Play")
        .Message<&AnimPlay::Play>("Play");
}

void AnimPlay::OnEnable() {
    if (!m_PlayAutomatically) return;
    // Drops waits left from an earlier enabling, which would otherwise play their clips a second
    // time. A direct Play does not do this.
    StopAllRoutines();
    Play();
}

void AnimPlay::Play() {
    // Loops over a copy, so a change to the list while clips start cannot upset the loop.
    for (const AnimItem& item : std::vector(m_PlayAnims)) {
        if (item.playTime > 0) {
            StartRoutine(PlayLater(item.anim, item.playTime));
        } else if (item.anim) {
            item.anim->PlayDefault();
        }
    }
}

engine::Routine AnimPlay::PlayLater(engine::Ref<engine::Animation> anim, float delay) {
    co_await engine::Seconds(delay);
    // The animation may have gone during the wait.
    if (anim) anim->PlayDefault();
}

}  // namespace xgame
