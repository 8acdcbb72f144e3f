#pragma once

namespace test {

/// Makes a test for each registered class. It uses every member with arguments that no sane script
/// would pass; that may raise an error naming the member, but must not crash or hang.
void RegisterMemberWalks();

}  // namespace test
