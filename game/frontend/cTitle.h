// The title scene (scene 0): the full-screen picture with the logo, the five-item menu laid out as a
// cross (start, options, achievements, archive room, quit), the sub-screens that run inside the scene
// while their flag is set, and the start transition into stage play. The title draws every frame
// itself, the open sub-screen and the screen wipe included.
#pragma once

#include <cstdint>

class cTitle {
  public:
    // Menu items, by menuCursor.
    static constexpr int32_t kItemStart = 0;
    static constexpr int32_t kItemOptions = 1;
    static constexpr int32_t kItemAchievements = 2;
    static constexpr int32_t kItemArchive = 3;
    static constexpr int32_t kItemQuit = 4;
    // Frames of the start wipe before the stage starts.
    static constexpr int32_t kStartFrames = 64;

    int32_t menuCursor = 0;
    // Frames since the title or a sub-screen was entered or the last decision; up to 100,000, and
    // wrapped to 0 by the background drawing once it passes 240.
    int32_t frameCounter = 0;
    int32_t drawCounter = 0;  // the highlight bar's animation, 0-29
    int32_t logoAlpha = 0;    // 0-235
    int32_t glowAlpha = 0;    // the additive glow over the logo, 0-80
    // x of the back arrow the sub-screens slide in from the left; every menu frame puts it back.
    float subScreenSlide = 100.0f;
    uint8_t optionsOpen = 0;
    uint8_t keyConfigOpen = 0;
    uint8_t achievementsOpen = 0;
    uint8_t archiveOpen = 0;
    uint8_t startChosen = 0;  // the start wipe runs

    // One title frame: draws, takes the menu input, runs the open sub-screen, the decision and the
    // start transition.
    void Update();
    // Slots 0-4 and 42; the second title picture once the highest world reached is above 7.
    void LoadSprites();
    // Switches the effect ring off and releases the title's slots.
    void ReleaseSprites();
    // Cursor, timers and fades back to their start values; the wipe fades in.
    void Reset();
    // Acts on the decide button (MAGIC) for the selected item.
    void Decide();
    // While start is chosen: the growing wipe, and after kStartFrames frames the stage.
    void StartGame();
    // The whole picture of a title frame.
    void Draw();
    void DrawBackground();
    void DrawMenu();
    // Sparks rising from the selected item.
    void SpawnCursorParticles();

  private:
    bool SubScreenOpen() const { return optionsOpen || keyConfigOpen || achievementsOpen || archiveOpen; }
    void MoveCursor(int32_t to);
};

extern cTitle titleScreen;

// Makes the title the scene that stage play and the world map return to (Scene::enterTitle); the
// game's boot calls it (InstallGame).
void InstallTitle();
