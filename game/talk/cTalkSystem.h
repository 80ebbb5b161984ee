// The talk window of the story scenes: a translucent window at the bottom of the screen with a name
// plate, up to four portraits beside it and one line of text at a time, advanced by the player. One
// global record, `talkSystem`. A talk is code: each talk script (TalkScript.h) is a function that its
// owner, a boss or the talk-event object, calls once every drawn frame; the script switches on
// `lineIndex`, sets the speaker's face, draws the line and then calls Draw and Input. When the talk
// ends `finished` becomes 1, which the owner polls.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

class cTalkSystem {
  public:
    static constexpr int32_t kSlots = 4;  // 0 left (the heroine), 1 right, 2 and 3 further places

    // Characters a slot can hold; any other value draws nothing.
    static constexpr int32_t kNobody = 0;
    static constexpr int32_t kNuriha = 1;
    static constexpr int32_t kAsuka = 2;
    static constexpr int32_t kTubaki = 3;
    static constexpr int32_t kHina = 4;
    static constexpr int32_t kFalilina = 5;
    static constexpr int32_t kLusha = 6;
    static constexpr int32_t kHituji = 10;

    // The scripts take a portrait off the screen with an expression above this.
    static constexpr int32_t kHiddenExpression = 40;

    // Sprite slots: the window sheet (window and name plates) and the portrait sheets 53-64.
    static constexpr int32_t kWindowSheet = SpriteSlots::kTalkSystem;
    static constexpr int32_t kFirstPortraitSheet = SpriteSlots::kStNuriha;
    static constexpr int32_t kLastPortraitSheet = SpriteSlots::kStHituji;

    // Where every talk writes its text, and the depth of everything the talk queues.
    static constexpr int32_t kTextX = 65;
    static constexpr int32_t kTextY = 440;
    static constexpr float kDepth = 32767.0f;

    // Window modes.
    static constexpr int32_t kWindowPlain = 0;   // drawn without a fade-in
    static constexpr int32_t kWindowFading = 1;  // fades in over 20 frames
    static constexpr int32_t kWindowNone = 2;

    int32_t characterId[kSlots] = {};
    int32_t lastCharacterId[kSlots] = {};  // as of the end of the last Draw
    int32_t faceX[kSlots] = {40, 360, -40, 480};  // screen position; the drawers rewrite it
    int32_t faceY[kSlots] = {};
    int32_t faceShown[kSlots] = {};
    int32_t lastFaceShown[kSlots] = {};  // as given to the last SetFace of the slot
    int32_t cellWidth[kSlots] = {300, 300, 300, 300};
    int32_t cellHeight[kSlots] = {500, 500, 500, 500};
    int32_t faceFade[kSlots] = {};  // 0-10: the portrait's fade-in
    int32_t expression[kSlots] = {};
    int32_t lastExpression[kSlots] = {};
    int32_t speaker = 0;  // the slot last given to SetFace
    int32_t windowMode = 0;
    int32_t lastWindowMode = 0;
    int32_t windowFade = 0;  // 0-20
    int32_t lineIndex = 0;
    int32_t textX = 120;
    int32_t textY = 375;
    uint8_t hidden = 0;    // the player hid the window
    uint8_t finished = 0;  // the talk has ended

    // Starts a talk: line 0, faces and window reset (the characters of slots 2 and 3 and every
    // expression are kept), talk mode on, both event pictures cleared, the player's shots and the
    // effects switched off.
    void Begin();
    // Makes `slot` the speaker with the face `expression`; a new expression or shown value restarts
    // the slot's fade. A slot outside 0-3 only takes the window and speaker steps.
    void SetFace(int32_t slot, int32_t shown, int32_t expression);
    // Queues the window (unless hidden or a picture fades) and the portraits.
    void Draw();
    // Plate 1-11 of the window sheet, drawn for the speaker.
    void DrawNamePlate(int32_t plate);
    // The portrait drawers, one per character, called by Draw for the slots they may stand in.
    void DrawFaceNuriha();
    void DrawFaceAsuka();
    void DrawFaceTubaki();
    void DrawFaceHina();
    void DrawFaceFalilina();
    void DrawFaceLusha();
    void DrawFaceHituji();
    // MAGIC (or CHANGEF held) advances a line or shows a hidden window; JUMP hides or shows it.
    void Input();
    // Ends the talk: finished, talk mode off, faces and window reset, the portrait sheets released.
    // A second call changes nothing that shows.
    void End();

  private:
    // The portrait of `character` in `slot` by the layout table: the speaker in full with its plate,
    // the others grey. An expression outside the character's ranges in that slot draws nothing; the
    // heroine's plate (`plateAlways`) shows while she speaks even without her portrait.
    void DrawPortrait(int32_t slot, int32_t character, bool plateAlways);
};

extern cTalkSystem talkSystem;
