# The libraries that scripts/setup installs, grouped by who uses them.

find_package(PkgConfig REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 libwebp zlib freetype2 harfbuzz libunibreak libthai pugixml libcurl)
# The window's own watch on the X server, beside SDL's.
pkg_check_modules(WINDOW_LIBRARIES REQUIRED IMPORTED_TARGET x11)
# The driver's and the tests' judge of line breaks.
pkg_check_modules(PLAYER_LIBRARIES REQUIRED IMPORTED_TARGET icu-uc)
# The packer and the layout check find what a reader holds together on a line of Chinese or Japanese with ICU, jieba's
# words, read in simplified letters by OpenCC for the traditional, and budoux's phrases.
pkg_check_modules(WORD_LIBRARIES REQUIRED IMPORTED_TARGET icu-uc opencc)
# The packer finds the phrases of the Japanese texts with ICU too, and adds our Thai words to libthai's dictionary.
pkg_check_modules(PACK_LIBRARIES REQUIRED IMPORTED_TARGET
    librsvg-2.0 cairo harfbuzz sndfile libwebp zlib icu-uc datrie-0.2)

# SDL's feature macros would make the precompiled header unusable, and nothing here needs them.
set_property(TARGET PkgConfig::ENGINE_LIBRARIES PROPERTY INTERFACE_COMPILE_OPTIONS "")
