#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace xgame {

/// The names that an avatar part was last given: the bone it hangs from and the templates of its
/// skeleton and mesh. A copy of each short name, with its size, sits in a head before the names
/// themselves, the three heads together in the part's first bytes: a part given again the names
/// it has, as a re-dressed character's parts mostly are, tells so from the heads alone, without
/// reading the names' own characters elsewhere on the heap.
class AvatarPartNames {
public:
    enum Which : std::uint8_t { kAttachBone, kSkeleton, kMesh };

    explicit AvatarPartNames(std::string_view attachBone) { Set(kAttachBone, attachBone); }

    const std::string& Get(Which which) const { return m_Names[which]; }
    void Set(Which which, std::string_view name);
    /// The same, null counting as empty.
    void Set(Which which, const std::optional<std::string>& name) {
        Set(which, name ? std::string_view(*name) : std::string_view());
    }

    /// Whether `name` is the one held.
    bool Holds(Which which, std::string_view name) const {
        const Head& head = m_Heads[which];
        if (head.size > kHeadSize) return name == m_Names[which];
        return name == std::string_view(head.chars.data(), head.size);
    }
    /// The same, null counting as empty.
    bool Holds(Which which, const std::optional<std::string>& name) const {
        return Holds(which, name ? std::string_view(*name) : std::string_view());
    }

private:
    /// Names as long as template names usually are fit a head; a name that does not is compared
    /// whole.
    static constexpr std::size_t kHeadSize = 23;
    struct Head {
        /// The name's size when it fits, else `kLong`.
        std::uint8_t size = 0;
        std::array<char, kHeadSize> chars{};
    };
    static constexpr std::uint8_t kLong = kHeadSize + 1;

    std::array<Head, 3> m_Heads{};
    std::array<std::string, 3> m_Names;
};

}  // namespace xgame
