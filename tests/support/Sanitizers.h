// NURIHA_ADDRESS_SANITIZER is defined when the program is built with AddressSanitizer, whichever
// compiler built it: GCC says so with __SANITIZE_ADDRESS__, clang only through __has_feature. The
// cases that leave their longest runs to the plain build ask it.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define NURIHA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NURIHA_ADDRESS_SANITIZER 1
#endif
#endif
