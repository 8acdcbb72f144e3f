# g++ 12 destroys aggregate temporaries of a co_await expression twice, and routines are everywhere.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "xgame needs clang 19 or newer. Configure with: cmake --preset release")
endif()

set(XGAME_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(XGAME_FUZZ "Build the fuzz targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# No fused multiply-add: the same script must compute the same floats on every processor.
add_compile_options(-ffp-contract=off -Werror -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough
                    -Wfloat-conversion -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold)

if(XGAME_SANITIZE)
    add_compile_options(-fsanitize=${XGAME_SANITIZE} -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${XGAME_SANITIZE})
endif()
if(XGAME_FUZZ)
    add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
endif()

# Relative paths let every checkout on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()
