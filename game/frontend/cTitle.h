// The title scene (scene 0).
#pragma once

class cTitle {
  public:
    void Update();
    // Slots 0-4 and 42; the second title picture once the highest world reached is above 7.
    void LoadSprites();
    // Cursor, timers and fades back to their start values.
    void Reset();
};

extern cTitle titleScreen;
