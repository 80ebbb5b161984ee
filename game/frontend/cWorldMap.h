// The world map scene (scene 3).
#pragma once

class cWorldMap {
public:
    void Update();
};

extern cWorldMap worldMap;
