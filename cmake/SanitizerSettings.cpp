// Linked into every program of the sanitizer build.

/// Libraries stay loaded. Once the GL driver is gone, the leak checker takes its tables for leaks, or crashes on the
/// thread-local storage that it leaves behind.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// Fontconfig keeps offsets in place of pointers, so the leak checker cannot see that its memory is still in use.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

/// The sanitizer guesses the extent of a loaded library's thread-local storage from the bytes in front of it. Now and
/// then it guesses wrong, and the leak checker crashes at exit. Untracked, that storage still counts as reachable.
extern "C" const char* __lsan_default_options() { return "intercept_tls_get_addr=0:print_suppressions=0"; }
