# Every library comes from a package named in packages.txt. GLM, CLI11 and nlohmann/json are headers only.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(desktop REQUIRED IMPORTED_TARGET libsecret-1 libnotify)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-uc)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib openssl)
pkg_check_modules(sql REQUIRED IMPORTED_TARGET sqlite3 libpq)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)

add_library(soci INTERFACE)
target_link_libraries(soci INTERFACE soci_core soci_sqlite3 soci_postgresql PkgConfig::sql)

# SOCI's library does not export the type information that the check of virtual calls needs.
if(ZORVEK_SANITIZERS MATCHES undefined)
  target_compile_options(soci INTERFACE -fno-sanitize=vptr)
endif()
