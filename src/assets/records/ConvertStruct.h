#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace xgame {

/// A row of "convert.txt": the bundle listed as `t_path` is shipped as `c_path`.
struct ConvertStruct {
    using Table = std::unordered_map<std::string, ConvertStruct>;

    static constexpr const char* kFileName = "convert.txt";

    /// By `t_path`. Short rows are skipped; a repeated one is logged, and the first holds.
    static Table ParseTable(std::string_view text);
    std::string ToRow() const { return tPath + "|" + cPath + "|" + md5 + "\n"; }

    std::string tPath;
    std::string cPath;
    std::string md5;
};

}  // namespace xgame
