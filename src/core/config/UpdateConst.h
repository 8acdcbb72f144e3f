#pragma once

#include <map>
#include <string>

#include "engine/script/Describable.h"

namespace xgame {

/// The texts that are shown before the scripts run, by id.
class UpdateConst {
public:
    using Table = std::map<int, std::string>;

    static void Describe(engine::TypeBuilder<UpdateConst>& type);

    /// From the table in force; the id's digits when that table lacks it.
    static std::string GetLanguage(int id);

    static Table& GetUpdateLanguage();
    /// For the store-review presentation.
    static Table& GetIOSLanguage();
};

}  // namespace xgame
