// The engine's picture side started once for a fuzz target, as the engine starts it without a window:
// the device, the surface, texture, sprite and font-sprite modules, and the file system with pack slot
// 0 on the fuzz folder (loose files only), where the target writes the files it has the engine load.
#pragma once

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaFile.h"
#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaSurface.h"
#include "engine/graphics/VelaTexture.h"
#include "tests/support/FuzzSupport.h"

namespace fuzzengine {

// False when the engine cannot start (the target then does nothing).
inline bool Started() {
    static const bool started = [] {
        Vela::ResetDefaults();
        Vela::SetScreenInfo(800, 600, true);
        if (!Vela3D::Initialize() || !Vela3D::Start(nullptr, true)) return false;
        if (!VelaSurface::Initialize() || !VelaTexture::Initialize() || !VelaSprite::Initialize() ||
            !VelaFontSprite::Initialize() || !VelaFile::Initialize()) {
            return false;
        }
        VelaFile::SetPackFile(0, testsupport::FuzzFolder().c_str(), "");
        return true;
    }();
    return started;
}

}  // namespace fuzzengine
