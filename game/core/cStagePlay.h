// The stage-play scene (scene 5).
#pragma once

class cStagePlay {
public:
    // One frame of stage play: update and draw.
    void Update();
};

extern cStagePlay stagePlay;
