#include "game/app/GameMain.h"

#include <cstdio>
#include <string>

#include "engine/core/Vela.h"
#include "engine/runtime/VelaRun.h"
#include "engine/core/Vela3D.h"
#include "engine/graphics/Vela3DBinding.h"
#include "engine/core/VelaCamera.h"
#include "engine/core/VelaFile.h"
#include "engine/core/VelaSound.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaSurface.h"
#include "engine/graphics/VelaTexture.h"
#include "game/app/InstallGame.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/PlayRecord.h"
#include "game/core/SaveFolder.h"
#include "game/core/cObjectManager.h"
#include "game/core/cStageList.h"
#include "game/core/cStagePlay.h"
#include "game/frontend/KeyConfig.h"
#include "game/frontend/Options.h"
#include "game/core/cGameData.h"
#include "game/frontend/cTitle.h"
#include "game/core/cWorldMap.h"
#include "platform/win/Headless.h"

CameraHandle velaCamera = kNoCamera;

namespace {
// The depth buffer of the whole run, bound once and bound again by every device reset.
CSurface* depthStencil = nullptr;
}  // namespace

bool GameBoot() {
    InstallGame();
    Vela::SetApplicationName(kApplicationName);
    Vela::SetScreenInfo(800, 600, true);
    Vela::SetFrameRate(60);
    Vela::EnableMouseCursor();
    VelaFile::SetPackFile(0, "data2", "data2.bin");
    VelaFile::SetPackFile(1, "data", "data.bin");
    Vela::SetUseOption(Vela::kOptionInput | Vela::kOptionSound);
    VelaSound::SetDecoderPath(".");
    CreateSaveFolders();
    CreateResourceTables();
    velaCamera = kNoCamera;
    VelaSound::SetMax(240);
    return true;
}

void GameFrame() {
    Vela3D::Clear(3, kClearColor, 1.0f, 0);
    PollInput();
    gameData.TickPlayTime();
    VelaCamera::Reset(velaCamera);
    VelaCamera::LookAt(velaCamera, CVector3(0.0f, 0.0f, -50.0f), CVector3(0.0f, 0.0f, 0.0f), nullptr);
    VelaCamera::Update(velaCamera);
    Vela3D::SetCamera(static_cast<int32_t>(velaCamera));
    // The id is read once: a scene that changes it finishes its frame, the new one runs next frame.
    switch (sceneId) {
        case 0:
            titleScreen.Update();
            break;
        case 1:
            UpdateOptions();
            break;
        case 2:
            UpdateKeyConfig();
            break;
        case 3:
            worldMap.Update();
            break;
        case 5:
            stagePlay.Update();
            break;
        default:
            break;
    }
    Vela3D::Refresh(0);
}

void GameMain(int, char**) {
    if (!Vela::Start()) return;
    // No window shown and no picture to save: nobody sees a frame, so one is drawn only when the game
    // itself reads its pixels.
    if (plat::win::FramesUnseen()) Vela3D::SetUnseenFramesSkipped(true);
    Vela3D::SetAlphaTestEnable(true);
    Vela3D::SetFilterEnable(true);
    Vela3D::SetBlendingType(1);
    Vela3D::SetZBufferEnable(true);
    depthStencil = VelaSurface::CreateDepthStencil(800, 600, 1);
    Vela3D::SetDepthStencilSurface(depthStencil);
    velaCamera = VelaCamera::Create();
    VelaCamera::CreateProjection(velaCamera, 1.0471976f, 1.0f, 1000.0f, 1.3333334f);
    Vela3D::SetRenderState(plat::gpu::kRsZEnable, 1);
    Vela3D::SetRenderState(plat::gpu::kRsZWriteEnable, 1);
    Vela3D::SetRenderState(plat::gpu::kRsCullMode, plat::gpu::kCullCcw);
    // The music library takes over a reference to the sound module's device and reads the same two
    // pack slots; without the library (or any of its functions) no music function is ever called.
    if (LoadBgmLibrary()) {
        plat::sound::ISoundDevice* device = nullptr;
        VelaSound::GetDirectSound(&device);
        StartBgmLibrary(device);
    }
    // Stage list, settings, sprites, fonts and sounds; the title scene.
    LoadGameResources();
    LoadKeyMap();
    ResetKeyConfigLayout();
    while (Vela::MessageLoop(false)) GameFrame();
    // Every orderly exit keeps the settings and totals, before anything is released.
    gameData.SaveGlobal();
    // What the run constructed, talked and opened, and where it ended, for the play-throughs that ask
    // for it.
    PlayRecord::NoteEnd(sceneId, worldMap.currentWorld);
    if (const std::string record = plat::win::EnvKindCountsPath(); !record.empty() && !PlayRecord::Write(record))
        std::fprintf(stderr, "cannot write the play record %s\n", record.c_str());
    stageList->Clear();
    // The stage's objects and the shot and effect rings built at start-up.
    objectManager.DeleteAll();
    // The device keeps no pointer to a surface that is gone.
    Vela3D::SetDepthStencilSurface(nullptr);
    VelaSurface::Release(depthStencil);
    depthStencil = nullptr;
    // The heroine's sheet, then slots 0-13 (the title's, the shared ones and the first stage sheets);
    // the other slots are released by their scenes or go with the engine's own shutdown.
    releaseSprite(24);
    for (int32_t slot = 0; slot <= 13; ++slot) releaseSprite(slot);
    // A sheet that several slots load (the effects sheet, the magic icons) holds one reference per
    // slot, more than the engine's shutdown drops; whatever the table still holds goes here, quietly.
    for (SpriteSlot& s : spriteTable) {
        VelaSprite::Release(s.sprite);
        VelaTexture::Release(s.texture);
        s = SpriteSlot{};
    }
    // The current player goes before the library that frees it; then the device reference and the
    // library itself.
    ReleaseBgmLibrary();
    ReleaseFontSprites();
    VelaCamera::Release(velaCamera);
    velaCamera = kNoCamera;
}
