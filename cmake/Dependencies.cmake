find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(fmt REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer libpng glesv2)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi fontconfig libthai icu-uc)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET libcrypto zlib)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

# The mixer passes on feature macros of its own dependencies, which would defeat the precompiled header.
set_property(TARGET PkgConfig::Media PROPERTY INTERFACE_COMPILE_OPTIONS "")
