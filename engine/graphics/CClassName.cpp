/*
 * Copies the name into the zeroed record, cut to 31 characters.
 */
#include "engine/graphics/CClassName.h"

#include <cstring>

CClassName::CClassName(const char* name) {
    if (name) std::strncpy(name_, name, kSize - 1);
}
