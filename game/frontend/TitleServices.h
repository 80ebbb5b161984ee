// The calls the title scene makes into its neighbours: the four sub-screens that run inside it
// (options, key configuration, achievements, archive room), the world map's sprites that the start
// loads, and the program's close. Each entry starts out as the neighbour's own operation where that
// exists in the program and does nothing otherwise; tests swap single entries to watch the title.
#pragma once

#include <functional>

struct TitleServices {
    // Options: one frame of the screen, its drawing, and its cursor back on the first item.
    std::function<void()> updateOptions;
    std::function<void()> drawOptions;
    std::function<void()> openOptions;
    // Key configuration (opened by the options screen itself).
    std::function<void()> updateKeyConfig;
    std::function<void()> drawKeyConfig;
    // Achievements: the screen's cursor and page back to 0 (on every entry to the title and on
    // opening), the raise from the game data, one frame and its drawing.
    std::function<void()> resetAchievementsCursor;
    std::function<void()> evaluateAchievements;
    std::function<void()> updateAchievements;
    std::function<void()> drawAchievements;
    // Archive room: its state cleared on opening, one frame and its drawing.
    std::function<void()> openArchive;
    std::function<void()> updateArchive;
    std::function<void()> drawArchive;
    // The world map's sprites, loaded with the stage's when a game starts.
    std::function<void()> loadWorldMapSprites;
    // Asks the program to close (the quit item).
    std::function<void()> exitProgram;

    // Every entry back to the program's own operation or default.
    void Reset();
};

extern TitleServices titleServices;
