// Linked into every program of the sanitizer build.

/// Libraries stay loaded. Once the GL driver is gone, the leak checker takes its tables for leaks, or crashes on the
/// thread-local storage that it leaves behind.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// Fontconfig keeps offsets in place of pointers, so the leak checker cannot see that its memory is still in use.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
