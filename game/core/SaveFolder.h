// The folder of the save files and the key map: the user's application-data folder followed by
// "mokutari/pokatema/", or "./save/" when there is no application-data folder.
#pragma once

#include <string>

// Makes the save folder and its parent at start-up; a folder that cannot be made is reported in a
// message box and the game starts anyway.
void CreateSaveFolders();

// The save folder with its trailing separator, composed afresh on each call as every reader and
// writer of a save file does; it creates nothing below the application-data folder.
std::string GetSaveFolder();
