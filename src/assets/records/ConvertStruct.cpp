/*
 * Splits the text into rows and each row at "|", and keys the result by the first field.
 */
#include "assets/records/ConvertStruct.h"

#include "core/XLogger.h"
#include "engine/base/Text.h"

namespace xgame {

ConvertStruct::Table ConvertStruct::ParseTable(std::string_view text) {
    Table table;
    for (const std::string& row : engine::Split(text, '\n')) {
        const std::vector<std::string> fields = engine::Split(row, '|');
        // Fields after the third are ignored: "a|b|c|d" reads as "a|b|c".
        if (fields.size() < 3) continue;
        if (!table.emplace(fields[0], ConvertStruct{fields[0], fields[1], fields[2]}).second) {
            XLogger::WarningFormat("{0} repeats {1}", kFileName, fields[0]);
        }
    }
    return table;
}

}  // namespace xgame
