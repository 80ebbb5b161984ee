// Folders of the user and the creation of folders: the per-user application-data folder and the
// folder calls the game makes for its save folder.
#pragma once

#include <string>

namespace plat::win {

// The per-user application-data folder, without a trailing separator: $XDG_DATA_HOME when it is an
// absolute path, else $HOME/.local/share. It is created (with its parents) when missing. False when
// neither variable gives a usable path or the folder cannot be made.
bool GetAppDataFolder(std::string& out);

// True when `path` names an existing folder (a file of that name is not a folder).
bool FolderExists(const std::string& path);

// Makes one folder; its parent must exist. False when it cannot be made or something already has
// that name.
bool CreateFolder(const std::string& path);

// Makes a folder and every missing parent; true when the folder exists afterwards.
bool CreateFolderTree(const std::string& path);

}  // namespace plat::win
