// Linked into every program of the tests' build. Fontconfig keeps its configuration behind offsets, which the
// leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
