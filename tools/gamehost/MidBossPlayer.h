// A player of the mid-bosses' halls that reads the game's state each frame and chooses the buttons a
// person would press: it fights the living mid-boss with the staff through the fight player, told
// what a person who knows that mid-boss reads off the screen (how far its body and its staff-reach
// go, when it lets out what, how those things move), then walks to the door its defeat leaves and
// takes it. It touches nothing but the held buttons, and records what it pressed.
//
// The route walker hands it a hall when it meets a living mid-boss whose kind it knows (Knows).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/gamehost/FightPlayer.h"

class cEnemyObjectBase;

namespace gamehost {

class MidBossPlayer {
  public:
    MidBossPlayer();
    ~MidBossPlayer();
    MidBossPlayer(const MidBossPlayer&) = delete;
    MidBossPlayer& operator=(const MidBossPlayer&) = delete;

    // The buttons for this frame, from the state the last frame left; recorded.
    uint16_t Buttons();

    // A mid-boss was met here and none lives now.
    bool Beaten() const { return met_ && Living() == nullptr; }
    // The kind of the mid-boss fought (0 before one was met).
    int32_t Kind() const { return kind_; }

    const std::vector<uint16_t>& Pressed() const { return pressed_; }
    // The recording as an input script (frame numbers counted from the first call plus `firstFrame`).
    std::string Script(uint64_t firstFrame) const;

    // The mid-boss of the area that still stands; null when none.
    static const cEnemyObjectBase* Living();
    // Whether its tactics for this kind are its own.
    static bool Knows(int32_t kind);

    // What the fight player is told, read from the living mid-boss as a person who knows its patterns
    // reads it off the screen: the shots it is about to let out, each box with the frame it is at
    // there (the snow child's ring and stream, the head maid's slow shots).
    static void Foresee(std::vector<FightPlayer::Foreseen>* out);
    // Where the things it lets out go over the player's horizon when their own rules say better than
    // their last frames (the maid's swaying ghost rabbits); false for the rest.
    static bool Path(const cEnemyObjectBase& o, const FightPlayer::Surroundings& around,
                     std::vector<std::pair<float, float>>* path);

  private:
    // A fight player taught this kind's tactics.
    void Begin(int32_t kind);
    // To the door the defeat left, and through it.
    uint16_t ToTheDoor();
    // The giant rabbit's small rabbit to strike down first; null when none stands near her.
    static const cEnemyObjectBase* Prey();
    // Whether she walks through the snow child's stream now, and where she started.
    void SnowStream(const cEnemyObjectBase& snowChild);

    std::unique_ptr<FightPlayer> fight_;
    std::unique_ptr<FightPlayer> walk_;
    uint64_t foe_ = 0;  // the serial of the mid-boss the fight was begun for
    int32_t kind_ = 0;
    bool met_ = false;
    const cEnemyObjectBase* prey_ = nullptr;  // read only in the frame it was found
    bool streamWalk_ = false;
    int streamDir_ = 1;
    float streamX_ = 0.0f;
    float streamLead_ = 0.0f;
    int streamFrames_ = 0;
    uint16_t last_ = 0;
    std::vector<uint16_t> pressed_;
};

}  // namespace gamehost
