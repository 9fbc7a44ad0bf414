#ifdef __SANITIZE_ADDRESS__

/// The leak check guesses the extent of a loaded library's thread-local storage from its address. For one address in
/// 256 it guesses wrong, and crashes as the program ends.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
