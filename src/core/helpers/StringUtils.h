#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/Describable.h"

namespace xgame::XGame::Utils {

/// Cleaning of what players type, short numbers, and two bracket parsers.
class StringUtils {
public:
    using Rows = std::vector<std::vector<std::string>>;

    static void Describe(engine::TypeBuilder<StringUtils>& type);

    /// Whether the text spells a 32-bit integer. No text at all counts as 0.
    static bool VldInt(std::optional<std::string_view> text);
    /// Only the last character decides: whether it is outside ASCII.
    static bool IsChina(std::string_view text);

    /// Trims, folds blanks, removes tags and doubles apostrophes.
    static std::string VldString(std::string_view text);
    /// The same after a cut to `maxLength` characters.
    static std::string InputText(std::string_view text, int maxLength);
    static std::string GetHtmlEditReplace(std::string_view text);

    /// Cuts after the character that passes `width`; "?" and all outside ASCII count twice. The
    /// dots are added whenever the text has more than `width` bytes, even if nothing was cut.
    static std::string GetSubString(std::string_view text, int width, bool addDots);
    /// To full-width characters, and back.
    static std::string GetQuanJiao(std::string_view text);
    static std::string GetBanJiao(std::string_view text);

    /// From 100,000 on in units of 万, from 100,000,000 on in units of 亿.
    static std::string FormattingNumber(int64_t number);
    /// With one decimal, unless it is whole.
    static std::string FormattingFloat(float number);

    /// "[1,2][3]" gives {{"1", "2"}, {"3"}}.
    static Rows AnalysisToArray(std::optional<std::string_view> text);
    /// "a{b}[c]" gives {{"normal", "a"}, {"item", "b"}, {"param", "c"}}.
    static Rows AnalysisRtf(std::optional<std::string_view> text);
};

}  // namespace xgame::XGame::Utils
