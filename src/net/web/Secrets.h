#pragma once

#include <string>
#include <string_view>

namespace xgame {

/// Gives an address or a query as it may be logged: the values of signatures ("sign", and the voice
/// service's "99") and of login tokens ("t", "ck", "token") become "***", whatever their encoding,
/// in queries and in the path style, also in an address that is itself percent-encoded or quoted
/// in a reply, and in the reply's fields of those names.
std::string HideSecrets(std::string_view address);

}  // namespace xgame
