#pragma once

#include <string>
#include <string_view>

#include "engine/render/picture/Picture.h"

namespace engine {

inline constexpr int kDefaultJpegQuality = 75;

/// Reads a PNG or JPEG file, told apart by content. Throws when it is damaged, or too large (which
/// is found out before memory is taken). Any thread may call these functions.
Picture DecodePicture(std::string_view file);

std::string EncodePng(const Picture& picture);

/// Drops alpha. The quality is clamped to 1..100.
std::string EncodeJpeg(const Picture& picture, int quality = kDefaultJpegQuality);

}  // namespace engine
