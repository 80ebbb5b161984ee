// The engine's back buffer read back for a test, as a picture to compare. Its user links the engine.
#pragma once

#include "platform/png/ArgbImage.h"

namespace testsupport {

// The back buffer's colours, alpha dropped (0x00RRGGBB), rows top to bottom.
plat::png::ArgbImage BackBufferColours();

}  // namespace testsupport
