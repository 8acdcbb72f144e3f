#pragma once

#include "engine/script/Describable.h"

namespace test {

/// Registers the types that a folder's tests use, and adds to `GameTest::BeforeEach`. A test folder
/// defines it in its Setup.cpp; one that does not gets the world's types.
void SetUpFolder(engine::TypeRegistry& types);

/// The source folder of this test program. Defined by the build.
const char* Folder();

}  // namespace test
