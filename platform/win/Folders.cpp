/*
 * Finds the per-user data folder from the environment and makes folders with mkdir.
 * GetAppDataFolder chooses the path, trims trailing slashes and builds it with CreateFolderTree;
 * modes are 0777 before the process umask.
 */
#include "platform/win/Folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace plat::win {

namespace {

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset.
    return (v && *v) ? v : nullptr;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

bool FolderExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateFolder(const std::string& path) {
    if (path.empty()) return false;
    return ::mkdir(path.c_str(), 0777) == 0;
}

bool CreateFolderTree(const std::string& path) {
    if (path.empty()) return false;
    if (FolderExists(path)) return true;
    // Make each parent from the top down; a parent that exists already is fine.
    for (size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        std::string part = path.substr(0, pos);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) return false;
    // EEXIST also covers a file of that name, so the final check confirms that a folder is there.
    return FolderExists(path);
}

bool GetAppDataFolder(std::string& out) {
    std::string folder;
    // The base-directory convention ignores a relative XDG_DATA_HOME.
    if (const char* xdg = Env("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        folder = xdg;
    } else if (const char* home = Env("HOME")) {
        folder = std::string(home) + "/.local/share";
    } else {
        return false;
    }
    folder = WithoutTrailingSlashes(folder);
    if (!CreateFolderTree(folder)) return false;
    out = folder;
    return true;
}

}  // namespace plat::win
