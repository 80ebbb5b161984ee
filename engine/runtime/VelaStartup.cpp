// The start-up and shutdown order of every engine module.
#include <ctime>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaAnimation.h"
#include "engine/core/VelaCDDA.h"
#include "engine/core/VelaCamera.h"
#include "engine/core/VelaFep.h"
#include "engine/core/VelaFiber.h"
#include "engine/core/VelaInput.h"
#include "engine/core/VelaLight.h"
#include "engine/core/VelaMedia.h"
#include "engine/core/VelaMicroThread.h"
#include "engine/core/VelaMusic.h"
#include "engine/core/VelaNetwork.h"
#include "engine/core/VelaRand.h"
#include "engine/core/VelaSound.h"
#include "engine/graphics/Vela3DBinding.h"
#include "engine/graphics/VelaFont.h"
#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaFontSprite3D.h"
#include "engine/graphics/VelaLine.h"
#include "engine/graphics/VelaLine3D.h"
#include "engine/graphics/VelaPoint.h"
#include "engine/graphics/VelaPoint3D.h"
#include "engine/graphics/VelaPrimitive.h"
#include "engine/graphics/VelaPrimitive3D.h"
#include "engine/graphics/VelaShaderFx.h"
#include "engine/graphics/VelaSheet.h"
#include "engine/graphics/VelaSimple.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaSprite3D.h"
#include "engine/graphics/VelaSurface.h"
#include "engine/graphics/VelaTexture.h"
#include "engine/models/VelaGridModel.h"
#include "engine/models/VelaHierarchyModel.h"
#include "engine/models/VelaModelEx.h"
#include "engine/runtime/VelaRun.h"
#include "platform/win/Clock.h"
#include "platform/win/TextCodec.h"

namespace Vela {

bool Initialize() {
    if (!OpenWindowAndClock()) return false;
    if (!VelaFep::Initialize()) return false;
    if (!VelaAnimation::Initialize()) return false;
    if (!VelaNetwork::Initialize()) return false;
    if (!VelaMicroThread::Initialize()) return false;
    // Option 32 (fibers) is never set by this game.
    if ((GetUseOption() & kOptionFiber) && !VelaFiber::Initialize()) {
        MessageBox(kMbIconError, "ERROR", "%s", plat::text::Utf8ToSjis("ファイバーの初期化に失敗").c_str());
        return false;
    }
    if (!VelaCamera::Initialize()) return false;
    if (!VelaLight::Initialize()) return false;
    if (!VelaHierarchyModel::Initialize()) return false;
    if (!VelaGridModel::Initialize()) return false;
    return true;
}

bool Start() {
    if (!StartDevice()) return false;
    // The graphics managers join here, in their fixed order, as they exist.
    if (!VelaSurface::Initialize()) return false;
    if (!VelaTexture::Initialize()) return false;
    if (!VelaSheet::Initialize()) return false;
    if (!VelaSimple::Initialize()) return false;
    if (!VelaFont::Initialize()) return false;
    if (!VelaPoint::Initialize()) return false;
    if (!VelaPoint3D::Initialize()) return false;
    if (!VelaLine::Initialize()) return false;
    if (!VelaLine3D::Initialize()) return false;
    if (!VelaPrimitive::Initialize()) return false;
    if (!VelaPrimitive3D::Initialize()) return false;
    if (!VelaSprite::Initialize()) return false;
    if (!VelaSprite3D::Initialize()) return false;
    if (!VelaFontSprite::Initialize()) return false;
    if (!VelaFontSprite3D::Initialize()) return false;
    if (!VelaModelEx::Initialize()) return false;
    // The option modules; this game sets only input and sound.
    const uint32_t options = GetUseOption();
    if ((options & kOptionMedia) && !VelaMedia::Initialize()) return false;
    if (options & kOptionSound) VelaSound::Initialize();  // the game runs on without sound effects
    if ((options & kOptionMusic) && !VelaMusic::Initialize()) return false;
    if ((options & kOptionInput) && !VelaInput::Initialize()) return false;
    int32_t width = 0, height = 0;
    GetScreenInfo(&width, &height, nullptr);
    Vela3D::SetZoom(false, width * 0.5f, height * 0.5f, 1.0f);
    Vela3D::SetPerspective(false, width * 0.5f, height * 0.5f, 100.0f);
    VelaLog::PrintTitle("%s", plat::text::Utf8ToSjis("アプリケーション開始").c_str());
    VelaLog::NewLine();
    VelaMicroThread::StartMain();
    VelaRand::Seed(static_cast<uint32_t>(std::time(nullptr)) * plat::win::TimeGetTime());
    ResetFramePacing();
    return true;
}

void End() {
    const uint32_t options = GetUseOption();
    if (LeaveStarted()) {
        VelaMicroThread::ExitAll();
        VelaMicroThread::Uninitialize();
        if (options & kOptionFiber) VelaFiber::Uninitialize();
        if (options & kOptionCdda) VelaCDDA::Uninitialize();
        if (options & kOptionInput) VelaInput::Uninitialize();
        if (options & kOptionMusic) VelaMusic::Uninitialize();
        if (options & kOptionSound) VelaSound::Uninitialize();
        if (options & kOptionMedia) VelaMedia::Uninitialize();
        VelaSimple::Uninitialize();
        VelaGridModel::Uninitialize();
        VelaModelEx::Uninitialize();
        VelaHierarchyModel::Uninitialize();
        VelaCamera::Uninitialize();
        // The graphics managers stop here, in their fixed order, as they exist. World-space font
        // sprites stop before the world-space sprites: a font sprite still held would otherwise give
        // back sprites that the sprite manager's end has already destroyed.
        VelaFontSprite3D::Uninitialize();
        VelaSprite3D::Uninitialize();
        VelaPoint::Uninitialize();
        VelaPoint3D::Uninitialize();
        VelaLine::Uninitialize();
        VelaLine3D::Uninitialize();
        VelaPrimitive3D::Uninitialize();
        VelaShaderFx::Uninitialize();
        VelaFontSprite::Uninitialize();
        VelaFont::Uninitialize();
        VelaSprite::Uninitialize();
        VelaPrimitive::Uninitialize();
        VelaSheet::Uninitialize();
        VelaTexture::Uninitialize();
        VelaSurface::Uninitialize();
    }
    // The modules Initialize started are released even when Start never ran (an early failure),
    // so nothing outlives the run; each of these does nothing the second time.
    VelaMicroThread::Uninitialize();
    VelaFiber::Uninitialize();
    VelaGridModel::Uninitialize();
    VelaHierarchyModel::Uninitialize();
    VelaCamera::Uninitialize();
    VelaNetwork::Uninitialize();
    VelaFep::Uninitialize();
    VelaAnimation::Uninitialize();
    plat::win::TimeEndPeriod(1);
}

}  // namespace Vela
