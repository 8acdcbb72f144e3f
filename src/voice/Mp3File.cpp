#include "voice/Mp3File.h"

#include <memory>
#include <stdexcept>

#include <lame/lame.h>

namespace xgame {
namespace {

/// What LAME may write beyond 1.25 bytes a frame, in one call.
constexpr size_t kSlack = 7200;

int Checked(int result) {
    if (result < 0) throw std::runtime_error("MP3 encoding failed: " + std::to_string(result));
    return result;
}

}  // namespace

std::string Mp3File::Write(const engine::Samples& sound, int preset) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    if (!lame) throw std::bad_alloc();
    lame_set_in_samplerate(lame, sound.rate);
    lame_set_num_channels(lame, sound.channels);
    lame_set_preset(lame, preset);
    Checked(lame_init_params(lame));

    const int frames = sound.FrameCount();
    std::vector<int16_t> left(frames), right(frames);
    for (size_t frame = 0; frame < left.size(); ++frame) {
        left[frame] = sound.values[frame * sound.channels];
        right[frame] = sound.values[(frame + 1) * sound.channels - 1];
    }

    std::vector<unsigned char> file(left.size() * 2 + 2 * kSlack);
    const int room = static_cast<int>(file.size());
    int size =
        Checked(lame_encode_buffer(lame, left.data(), right.data(), frames, file.data(), room));
    size += Checked(lame_encode_flush(lame, file.data() + size, room - size));
    // The first frame was left blank for this tag, by which decoders trim the encoder's padding.
    lame_get_lametag_frame(lame, file.data(), size);
    return {file.begin(), file.begin() + size};
}

}  // namespace xgame
