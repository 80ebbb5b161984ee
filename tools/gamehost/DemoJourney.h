// The demo world's journey as a player takes it, for the tests and benchmarks that play it through
// the program's own frame: the title's start decided by an input script, then stage 1-1 to its goal
// and the world map to stage 1-2 with keys chosen frame by frame from what the game shows.
#pragma once

#include <cstdint>
#include <string>

namespace gamehost {

// The frame the title script decides on the start item, once the title's fade-in is over.
constexpr int kTitleDecideFrame = 45;

// The input script of the title's start: MAGIC (decide) held for two frames from kTitleDecideFrame.
std::string TitleStartScript();

// Stage 1-1 as a player takes it: run right and over the gap, jump for the heart, walk back onto the
// door if the jump carried her past it, go through, and run right in area 2 to the goal. After the
// goal MAGIC stops the bonus roulette when there is one. One call per frame, from the stage's first.
class StageOnePlayer {
  public:
    uint16_t Buttons();

  private:
    int frame_ = 0;
    bool heartJump_ = false;
    int heartJumpFrames_ = 0;
    bool doorTaken_ = false;
};

// The world map as a player takes it after 1-1's clear: right along the top row to 1-1's node, down
// the path that its clear opened, then MAGIC on the node below (on even frames, so each is a press).
uint16_t MapButtons(int frame);

// Holds the keys of the logical buttons through the game's key map from the next frame on.
void HoldButtons(uint16_t buttons);

}  // namespace gamehost
