#pragma once

namespace engine {

inline constexpr char32_t kNoBreakSpace = 0xA0;

/// A blank at which a line may break. It hangs past the edge and never wraps itself.
bool IsBreakingBlank(char32_t character);

/// Whether a line may end between two characters: after blanks and hyphens, and around ideographs,
/// unless that would strand a bracket or a stop.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
