/*
 * Composes the save folder under the application-data folder, or a local fallback without one, and
 * makes the parent and then the folder at start-up, with an error box on failure.
 */
#include "game/core/SaveFolder.h"

#include "engine/core/Vela.h"
#include "platform/win/Folders.h"
#include "platform/win/TextCodec.h"

namespace {

constexpr const char* kFallbackFolder = "./save/";

struct SavePaths {
    std::string parent;  // ".../mokutari/"
    std::string folder;  // ".../mokutari/pokatema/"
};

SavePaths ComposeSavePaths() {
    std::string appData;
    // Without an application-data folder both paths are the same fallback, so the second
    // MakeFolder finds it already there.
    if (!plat::win::GetAppDataFolder(appData)) return {kFallbackFolder, kFallbackFolder};
    return {appData + "/mokutari/", appData + "/mokutari/pokatema/"};
}

// True when the folder is there afterwards; otherwise the error box has been shown.
bool MakeFolder(const std::string& path) {
    if (plat::win::FolderExists(path) || plat::win::CreateFolder(path)) return true;
    const std::string text =
        plat::text::Utf8ToSjis("セーブフォルダを作れませんでした。\nもくたり☆までご連絡ください。");
    Vela::MessageBox(Vela::kMbOk, plat::text::Utf8ToSjis("エラー").c_str(), "%s", text.c_str());
    return false;
}

}  // namespace

void CreateSaveFolders() {
    SavePaths paths = ComposeSavePaths();
    // A failed parent skips the child, so start-up shows at most one error box.
    if (!MakeFolder(paths.parent)) return;
    MakeFolder(paths.folder);
}

std::string GetSaveFolder() { return ComposeSavePaths().folder; }
