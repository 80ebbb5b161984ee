// The process's whole life: settings, the single-instance guard, the window, the game, and the
// shutdown in order. Kept apart from the rest of the core because it is the one piece that calls the
// game's hooks.
#include <cstdio>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaFile.h"
#include "engine/runtime/VelaRun.h"
#include "platform/win/Process.h"
#include "platform/win/SingleInstance.h"
#include "platform/win/TextCodec.h"
#include "platform/win/Window.h"

namespace Vela {

namespace {
void ErrorBox(const char* utf8Text) {
    MessageBox(kMbIconError, "ERROR", "%s", plat::text::Utf8ToSjis(utf8Text).c_str());
}
}  // namespace

int Run(int argc, char** argv, const GameHooks& game) {
    ResetDefaults();
    plat::win::ResetMessageQueue();
    plat::win::PinThreadToFirstProcessor();
    SetExecutableFolderIfEmpty();
    VelaFile::Initialize();
    if (!game.boot()) {
        ErrorBox("ユーザー初期化に失敗");
        return 0;
    }
    if (GetLogFile()[0] && !VelaLog::Open(GetLogFile(), GetApplicationName(), IsConsoleEnabled()))
        std::fprintf(stderr, "cannot write the log %s\n", GetLogFile());
    plat::win::SingleInstance instance;
    int exitCode = 0;
    bool classRegistered = false;
    if (!Vela3D::Initialize()) {
        ErrorBox("３Ｄシステムの初期化に失敗");
    } else if (!instance.Create(GetApplicationName()) || !instance.TryAcquire()) {
        ErrorBox("２重起動は許可されてません");
    } else {
        classRegistered = true;
        if (!Initialize()) {
            ErrorBox("DirectXの初期化に失敗");
        } else {
            game.main(argc, argv);
        }
    }
    if (classRegistered) {
        End();
        VelaLog::NewLine();
        plat::win::UnregisterClass(GetApplicationName());
    }
    // The exit code is the quit message's parameter, 0 in this program.
    exitCode = 0;
    Vela3D::Uninitialize();
    VelaFile::Uninitialize();
    VelaLog::Close();
    instance.Close();
    return exitCode;
}

}  // namespace Vela
