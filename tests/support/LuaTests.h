#pragma once

namespace test {

/// Makes a test of each `test("name", ...)` that begins a line of a *.test.lua file in this
/// program's folder or below.
void RegisterLuaTests();

}  // namespace test
