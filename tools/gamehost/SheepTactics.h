// The sheep butler's counting game played from the arena's left end. Every sheep his pens let out
// walks left, so she runs to the left wall (the fight player steering her past the sheep on the way)
// and, with her back to the wall, swings the staff to the right again and again: each blow fells
// every sheep it passes near, and a sheep walks too slowly to cross the blow's reach between two
// blows. Nothing comes from behind her there.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/gamehost/FightPlayer.h"

namespace gamehost {

class SheepStation {
  public:
    // `stationX`: where she stands, just off the left wall.
    explicit SheepStation(float stationX) : stationX_(stationX) {}

    // What the fight player steers toward on her way: a point the staff's reach short of the station,
    // out of the blow's reach, so that she goes to the station and swings at nothing there.
    FightPlayer::TargetFinder Target() const;

    // The buttons once she stands at the station on the ground (FightPlayer::Override).
    bool Buttons(uint16_t last, uint16_t* buttons) const;

    // On her way to the station, a swing at the sheep walking ahead of her, where it fells one and
    // standing through it is safe (FightPlayer::Override).
    bool SweepAhead(const FightPlayer& keys, uint16_t last, uint16_t* buttons) const;

    // The fight player's keys give way to the station's (Buttons) once she stands there, and it is told
    // where the pens' sheep are born (ForeseePens). The station must outlive `keys`.
    void Teach(FightPlayer& keys) const;

    // Where the pens let out their next sheep within the fight player's look ahead: a sheep is born at
    // rest beside its pen, inside her if she is passing over it then, before it can be seen moving.
    static void ForeseePens(std::vector<FightPlayer::Foreseen>* out);

    // The station in the sheep butler's arena: the middle of the second cell from its left wall, one
    // setup for the arena's fight test and the route walker.
    static constexpr float kArenaStation = 60.0f;
    // How far right of the station she may drift and still swing from there.
    static constexpr float kRoom = 16.0f;
    // The fight player's stand-off from its target.
    static constexpr float kStandOff = 78.0f;

  private:
    float stationX_;
};

}  // namespace gamehost
