#ifdef __SANITIZE_ADDRESS__

/// Closing a window unloads the graphics driver, which would make all that its statics hold look leaked.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
