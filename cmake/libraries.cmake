find_package(PkgConfig REQUIRED)

# What the engine hides from the floors above it.
pkg_check_modules(ENGINE_LIBS REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet freetype2 fribidi libcurl stb)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)

# What any floor may use in its .cpp files.
pkg_check_modules(COMMON_LIBS REQUIRED IMPORTED_TARGET fmt zlib openssl pugixml)

pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
