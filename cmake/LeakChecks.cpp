// Part of every program in the asan preset, so that the leak check reports our leaks only.

/// The software rasteriser drops a few empty blocks, and the desktop bus keeps a buffer.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\nleak:libdbus-1";
}

/// Closing a window unloads the graphics driver, and all that the driver's globals hold would then look leaked.
extern "C" int dlclose(void*) {
    return 0;
}

// The sanitizer's guess at the thread-local storage of a loaded library, such as the graphics driver, is now and then
// wrong, and the leak check then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
