# Every dependency as a target. scripts/packages.txt lists the Debian packages that provide them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(BZip2 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

function(xgame_package name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${ARGN})
endfunction()

xgame_package(crypto libcrypto)
xgame_package(curl libcurl)
xgame_package(ffmpeg libavcodec libavformat libavutil libswresample libswscale)
xgame_package(freetype freetype2)
xgame_package(gles glesv2)
xgame_package(httplib cpp-httplib)
xgame_package(jpeg libturbojpeg)
xgame_package(lame lame)
xgame_package(lua lua5.4-c++)  # The C build jumps over destructors.
xgame_package(openal openal)
xgame_package(pcre libpcre2-8)
xgame_package(png libpng)
xgame_package(sdl sdl2)
xgame_package(sndfile sndfile)
xgame_package(tinygltf tinygltf)
xgame_package(zip libzip)
xgame_package(zlib zlib)

# Bullet's collision library alone: the engine has no dynamics.
xgame_package(bullet bullet)
add_library(bullet_collision INTERFACE IMPORTED)
target_include_directories(bullet_collision INTERFACE ${bullet_INCLUDE_DIRS})
target_link_libraries(bullet_collision INTERFACE BulletCollision LinearMath)

# Recast builds navigation meshes, and Detour searches them. Debian ships them without pkg-config.
find_path(recast_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(part Recast Detour)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    add_library(${part} INTERFACE IMPORTED)
    target_include_directories(${part} INTERFACE ${recast_INCLUDE_DIR})
    target_link_libraries(${part} INTERFACE ${${part}_LIBRARY})
endforeach()
