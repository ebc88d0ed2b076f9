// Linked into every executable of the sanitizer build only. Shared libraries
// stay loaded until the process ends, so the leak check at exit can still name
// the library a block came from: the GL driver is unloaded with the display,
// long before that check, and its blocks would show as "unknown module".
int dlclose(void* handle);

int dlclose(void* handle) {
    (void)handle;
    return 0;
}
