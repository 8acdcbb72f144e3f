/*
 * Lets scripts read a video's size, its length and whether it has sound, without a way to set
 * them.
 */
#include "engine/video/VideoClip.h"

#include "engine/script/TypeBuilder.h"

namespace engine {

void VideoClip::Describe(TypeBuilder<VideoClip>& type) {
    type.Property<&VideoClip::GetWidth>("width")
        .Property<&VideoClip::GetHeight>("height")
        .Property<&VideoClip::GetLength>("length")
        .Property<&VideoClip::HasSound>("hasSound");
}

}  // namespace engine
