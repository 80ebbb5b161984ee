#include "tools/gamehost/ProgramHost.h"

#include <cstdlib>

#include "engine/core/Vela.h"
#include "engine/runtime/VelaRun.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaCamera.h"
#include "engine/core/VelaFile.h"
#include "game/core/GameInput.h"
#include "game/core/GameRandom.h"
#include "game/app/GameMain.h"
#include "game/core/GameResources.h"
#include "game/core/cBossBase.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cObjectManager.h"
#include "game/core/cStageList.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/PadSource.h"
#include "platform/win/Window.h"

namespace gamehost {

namespace fs = std::filesystem;

namespace {
bool Fail(std::string* error, const char* what) {
    if (error) *error = what;
    return false;
}
}  // namespace

bool ProgramHost::Start(const fs::path& folder, const std::string& inputScript, std::string* error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // One render thread: with band workers the heap's layout (which thread frees a drawn frame's
    // buffers, so where the next object lands) varies from run to run. The players in the test tools
    // follow objects and fights by serial, not address, but one thread keeps every run of the same
    // keys and players the same run whatever else may look at an address; the runs draw little
    // (frames nobody sees are not drawn). NURIHA_RENDER_THREADS set outside wins.
    setenv("NURIHA_RENDER_THREADS", "1", 0);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "home").c_str(), 1);
    setenv("NURIHA_INPUT", inputScript.c_str(), 1);
    saved_ = fs::current_path();
    fs::current_path(folder);
    entered_ = true;

    plat::input::SetSystemPadsEnabled(false);
    plat::win::SetClock(&clock_);
    plat::win::ResetMessageQueue();
    Vela::ResetDefaults();
    // The generator as a program starts it: a run in a process that has run others is the same run.
    GameRandom::Seed(GameRandom::kStartSeed);
    if (!VelaFile::Initialize()) return Fail(error, "VelaFile::Initialize");
    if (!GameBoot()) return Fail(error, "GameBoot");
    VelaFile::SetPackFile(0, (folder / "data2").c_str(), (folder / "data2.bin").c_str());
    VelaFile::SetPackFile(1, (folder / "data").c_str(), (folder / "data.bin").c_str());
    if (!Vela3D::Initialize()) return Fail(error, "Vela3D::Initialize");
    if (!Vela::Initialize()) return Fail(error, "Vela::Initialize");
    started_ = true;
    if (!Vela::Start()) return Fail(error, "Vela::Start");
    Vela3D::SetAlphaTestEnable(true);
    Vela3D::SetFilterEnable(true);
    Vela3D::SetBlendingType(1);
    Vela3D::SetZBufferEnable(true);
    velaCamera = VelaCamera::Create();
    VelaCamera::CreateProjection(velaCamera, 1.0471976f, 1.0f, 1000.0f, 1.3333334f);
    if (!LoadGameResources()) return Fail(error, "LoadGameResources");
    LoadKeyMap();
    return true;
}

bool ProgramHost::Step() {
    if (!Vela::MessageLoop(false)) return false;
    GameFrame();
    return true;
}

void ProgramHost::SkipUnseenFrames() { Vela3D::SetUnseenFramesSkipped(true); }

void ProgramHost::Stop() {
    if (!entered_) return;
    ClearStageObjects();
    objectManager.DeleteAll();
    // The boss is the stage's too: the next program started in this process must not find the last
    // one's boss still held.
    delete currentBoss;
    currentBoss = nullptr;
    if (!spriteTable.empty()) {
        for (int32_t slot = 0; slot < kSpriteCount; ++slot) releaseSprite(slot);
    }
    ReleaseFontSprites();
    if (velaCamera != kNoCamera) VelaCamera::Release(velaCamera);
    velaCamera = kNoCamera;
    if (started_) {
        Vela::End();
        plat::win::UnregisterClass(Vela::GetApplicationName());
        started_ = false;
    }
    Vela3D::Uninitialize();
    VelaFile::Uninitialize();
    if (stageList) stageList->Clear();
    sceneId = 0;
    plat::win::SetClock(nullptr);
    plat::input::ClearScript();
    unsetenv("NURIHA_INPUT");
    if (!saved_.empty()) fs::current_path(saved_);
    entered_ = false;
}

}  // namespace gamehost
