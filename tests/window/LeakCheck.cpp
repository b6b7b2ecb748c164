// The GL driver (Mesa) and fontconfig keep small allocations until exit and unload their
// modules first, so the leak checker cannot even name them. The game's own leaks are checked
// by fr_tests; these window tests still run under the address and undefined-behaviour checks.
extern "C" int __lsan_is_turned_off() { return 1; }
