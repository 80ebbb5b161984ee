// <regex> for the tests. GCC 12 warns that the regex compiler's states "may be used uninitialized"
// when it inlines their moves under the sanitizers at -O1 (the sanitised test build); the states are
// initialised, the warning is the compiler's own false one, and the optimised build still checks the
// rest of every test for it.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#else
#include <regex>
#endif
