// Progress and settings: the game data record.
#pragma once

class cGameData {
public:
    void TickPlayTime();
    void SaveGlobal();
};

extern cGameData gameData;
