/*
 * Keeps each name whole and copies one of up to 23 characters into its head; a longer one marks
 * the head `kLong`, so that Holds compares the whole name.
 */
#include "scene/avatar/AvatarPartNames.h"

#include <algorithm>

namespace xgame {

void AvatarPartNames::Set(Which which, std::string_view name) {
    const std::string& held = m_Names[which].assign(name);
    Head& head = m_Heads[which];
    if (held.size() > kHeadSize) {
        head.size = kLong;
        return;
    }
    head.size = static_cast<std::uint8_t>(held.size());
    std::ranges::copy(held, head.chars.begin());
}

}  // namespace xgame
