// The title scene (scene 0).
#pragma once

class cTitle {
public:
    void Update();
};

extern cTitle titleScreen;
