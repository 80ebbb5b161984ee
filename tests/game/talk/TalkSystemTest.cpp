// The talk window: its input, the portrait layouts, the faces' fade, Begin and End, and the common
// form of a talk script on a small script of our own.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/cEventImages.h"
#include "game/talk/TalkScript.h"
#include "platform/win/TextCodec.h"
#include "tests/game/talk/TalkWorld.h"

namespace {

using Talk = TalkWorld;

// Builds a white ARGB color with alpha a in the top byte. For example, Alpha(135 + 24) is
// 0x9FFFFFFF, the value a speaking portrait and its plate carry two fade frames in.
uint32_t Alpha(int32_t a) { return (static_cast<uint32_t>(a) << 24) | 0xFFFFFFu; }

// ---- Input ----

struct InputCase {
    const char* what;
    uint8_t hidden;
    int32_t windowMode;
    int32_t windowFade;
    uint8_t fading;
    uint16_t pressed;
    // Held buttons count from the last frame, pressed ones only from this frame. The CHANGEF cases
    // rely on this: held advances the line, while a bare press does nothing.
    uint16_t held;
    // After the frame (the line starts at 3).
    int32_t line;
    uint8_t hiddenAfter;
    int32_t windowModeAfter;
    int32_t windowFadeAfter;
};

// The cases pin down the order of the rules. MAGIC comes first and is dropped entirely while
// fading1 is set, even when JUMP is pressed with it. Held CHANGEF comes next. JUMP toggles the
// window only when it is hidden or its fade has reached 20; at 19 it is ignored.
TEST_F(Talk, InputFollowsTheFirstRuleThatApplies) {
    const InputCase cases[] = {
        {"MAGIC advances and starts the window's fade-in", 0, 0, 5, 0, kButtonMagic, 0, 4, 0, 1, 5},
        {"MAGIC advances a fading window", 0, 1, 5, 0, kButtonMagic, 0, 4, 0, 1, 5},
        {"MAGIC shows a hidden window, the line stays", 1, 1, 0, 0, kButtonMagic, 0, 3, 0, 1, 0},
        {"MAGIC waits while the picture fades", 0, 1, 5, 1, kButtonMagic, 0, 3, 0, 1, 5},
        {"CHANGEF held advances", 0, 1, 5, 0, 0, kButtonChangeF, 4, 0, 1, 5},
        {"CHANGEF held waits while the picture fades", 0, 1, 5, 1, 0, kButtonChangeF, 3, 0, 1, 5},
        {"CHANGEF only pressed does nothing", 0, 1, 5, 0, kButtonChangeF, 0, 3, 0, 1, 5},
        {"JUMP hides a faded-in window", 0, 1, 20, 0, kButtonJump, 0, 3, 1, 1, 0},
        {"JUMP does nothing during the fade-in", 0, 1, 19, 0, kButtonJump, 0, 3, 0, 1, 19},
        {"JUMP shows a hidden window and restarts its fade", 1, 1, 7, 0, kButtonJump, 0, 3, 0, 1, 0},
        {"JUMP works during a picture fade", 1, 1, 7, 1, kButtonJump, 0, 3, 0, 1, 0},
        {"MAGIC wins over JUMP", 0, 1, 20, 0, kButtonMagic | kButtonJump, 0, 4, 0, 1, 20},
        {"MAGIC during a picture fade blocks JUMP too", 0, 1, 20, 1, kButtonMagic | kButtonJump, 0, 3, 0, 1, 20},
        {"nothing pressed", 0, 1, 20, 0, 0, kButtonMagic, 3, 0, 1, 20},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole record is reset before each case so nothing carries over from the case before.
        // The line starts at 3 so that an advance reads as 4.
        talkSystem = cTalkSystem{};
        talkSystem.lineIndex = 3;
        talkSystem.hidden = c.hidden;
        talkSystem.windowMode = c.windowMode;
        talkSystem.windowFade = c.windowFade;
        eventImages.fading1 = c.fading;
        Buttons(c.pressed, c.held);
        talkSystem.Input();
        EXPECT_EQ(talkSystem.lineIndex, c.line);
        EXPECT_EQ(talkSystem.hidden, c.hiddenAfter);
        EXPECT_EQ(talkSystem.windowMode, c.windowModeAfter);
        EXPECT_EQ(talkSystem.windowFade, c.windowFadeAfter);
    }
}

// ---- Portraits ----

struct PortraitCase {
    const char* what;
    int32_t character;
    int32_t slot;
    int32_t expression;
    bool speaks;
    int32_t sheet;  // 0: no portrait
    StageRect src;
    float x;  // the portrait's place before the slide
    float y;
    int32_t plate;  // 0: none
};

TEST_F(Talk, PortraitsFollowTheLayoutTable) {
    const PortraitCase cases[] = {
        {"heroine, second row", 1, 0, 7, true, 53, {310, 570, 310, 570}, 50, 30, 1},
        {"heroine, second sheet", 1, 0, 22, true, 54, {810, 0, 405, 562}, 50, 38, 1},
        {"heroine, second sheet's lower row", 1, 0, 34, false, 54, {1240, 1123, 310, 570}, 50, 30, 0},
        {"heroine off the picture keeps her plate", 1, 0, 50, true, 0, {}, 0, 0, 1},
        {"heroine outside her ranges: no portrait", 1, 0, 18, false, 0, {}, 0, 0, 0},
        {"Asuka, large cells", 2, 1, 21, true, 55, {371, 1040, 371, 573}, 400, 27, 2},
        {"Asuka off the picture has no plate", 2, 1, 50, true, 0, {}, 0, 0, 0},
        {"Asuka outside her ranges", 2, 1, 12, true, 0, {}, 0, 0, 0},
        {"Tubaki, second sheet's lower row", 3, 1, 24, false, 57, {559, 507, 559, 507}, 300, 93, 0},
        {"Hina in slot 2, the wide cells", 4, 2, 31, true, 59, {450, 956, 450, 492}, -180, 108, 4},
        {"Hina in slot 1", 4, 1, 9, true, 58, {540, 480, 270, 480}, 460, 120, 4},
        {"Falilina in slot 3, the fourth row", 5, 3, 13, true, 60, {477, 1548, 477, 516}, 480, 84, 5},
        {"Falilina in slot 1, her second sheet", 5, 1, 14, false, 61, {954, 0, 477, 516}, 380, 84, 0},
        {"Falilina in slot 2 has no 12-15", 5, 2, 13, true, 0, {}, 0, 0, 0},
        {"Lusha, the full-height row", 6, 1, 12, true, 62, {886, 960, 443, 600}, 357, 0, 6},
        {"Hituji's small picture", 10, 1, 1, true, 64, {0, 341, 402, 341}, 340, 259, 10},
        {"Hituji's large picture", 10, 1, 3, true, 64, {804, 0, 402, 600}, 340, 0, 11},
        {"Asuka cannot stand in slot 2", 2, 2, 0, true, 0, {}, 0, 0, 0},
    };
    for (const PortraitCase& c : cases) {
        SCOPED_TRACE(c.what);
        talkSystem = cTalkSystem{};
        // The last character is set equal to the current one so that Draw does not treat the slot
        // as newly filled and reset its fade to 0.
        talkSystem.characterId[c.slot] = c.character;
        talkSystem.lastCharacterId[c.slot] = c.character;
        talkSystem.SetFace(c.slot, 1, c.expression);
        // The first SetFace sets faceFade to 1 and a repeat of the same face raises it, so two
        // calls leave the slot two frames into its ten-frame fade.
        talkSystem.SetFace(c.slot, 1, c.expression);  // fade 2
        // Making some other slot the speaker turns this portrait into a listener, which is drawn
        // grey as 0xFFAAAAAA instead of with the fade alpha.
        if (!c.speaks) talkSystem.speaker = c.slot == 0 ? 1 : 0;
        Drawn().clear();
        talkSystem.Draw();
        int32_t portraits = 0;
        // Counting quads over every portrait sheet from 53 to 64 proves that exactly one portrait
        // was drawn, not merely one on the expected sheet.
        for (int32_t sheet = 53; sheet <= 64; ++sheet) portraits += static_cast<int32_t>(Quads(sheet).size());
        const std::vector<StageQuad> plates = [] {
            std::vector<StageQuad> out;
            // Slot 38 holds both the window and the name plates. The plates are the quads cut from
            // x 745, and the window itself is cut from x 0.
            for (const StageQuad& q : Quads(38)) {
                if (q.src.x == 745.0f) out.push_back(q);
            }
            return out;
        }();
        if (c.sheet == 0) {
            EXPECT_EQ(portraits, 0);
        } else {
            ASSERT_EQ(portraits, 1);
            const std::vector<StageQuad> q = Quads(c.sheet);
            ASSERT_EQ(q.size(), 1u);
            EXPECT_EQ(q[0].src.x, c.src.x);
            EXPECT_EQ(q[0].src.y, c.src.y);
            EXPECT_EQ(q[0].src.w, c.src.w);
            EXPECT_EQ(q[0].src.h, c.src.h);
            EXPECT_EQ(q[0].dst.w, c.src.w);
            EXPECT_EQ(q[0].dst.h, c.src.h);
            // Two frames into the fade: slot 0 slides in from 36 px left, the others from 36 px right.
            EXPECT_EQ(q[0].dst.x, c.x + (c.slot == 0 ? -36.0f : 36.0f));
            EXPECT_EQ(q[0].dst.y, c.y);
            EXPECT_EQ(q[0].color, c.speaks ? Alpha(135 + 24) : 0xFFAAAAAAu);
            // Draw records the cell width and the place before the slide; the table's x is that
            // place, not the drawn one.
            EXPECT_EQ(talkSystem.cellWidth[c.slot], static_cast<int32_t>(c.src.w));
            EXPECT_EQ(talkSystem.faceX[c.slot], static_cast<int32_t>(c.x));
        }
        if (c.plate == 0) {
            EXPECT_TRUE(plates.empty());
        } else {
            ASSERT_EQ(plates.size(), 1u);
            // Plates are stacked rows 31 px high. Plate 1 starts at y 0, and plate 11, Hituji's
            // large picture, starts at y 310.
            EXPECT_EQ(plates[0].src.y, 31.0f * static_cast<float>(c.plate - 1));
            EXPECT_EQ(plates[0].dst.x, 38.0f);
            EXPECT_EQ(plates[0].dst.y, 379.0f);
            EXPECT_EQ(plates[0].color, Alpha(135 + 24));
        }
    }
}

TEST_F(Talk, SetFaceFadesInTenFramesAndRestartsOnANewFace) {
    // Twelve calls with the same face show that the fade stops at 10 rather than counting on.
    for (int i = 0; i < 12; ++i) talkSystem.SetFace(0, 1, 3);
    EXPECT_EQ(talkSystem.faceFade[0], 10);
    talkSystem.SetFace(1, 1, 0);
    // Setting a face also makes that slot the speaker.
    EXPECT_EQ(talkSystem.speaker, 1);
    EXPECT_EQ(talkSystem.faceFade[0], 10) << "the other portrait keeps its fade";
    EXPECT_EQ(talkSystem.faceFade[1], 1);
    talkSystem.SetFace(0, 1, 4);
    EXPECT_EQ(talkSystem.faceFade[0], 1) << "a new expression fades in anew";
    talkSystem.SetFace(0, 0, 4);
    EXPECT_EQ(talkSystem.faceFade[0], 1) << "a new shown value too";
    EXPECT_EQ(talkSystem.faceShown[0], 0);

    // A window mode changed since the last face restarts the window's fade.
    talkSystem.windowMode = 1;
    talkSystem.windowFade = 7;
    talkSystem.SetFace(0, 1, 4);
    EXPECT_EQ(talkSystem.windowFade, 0);
    EXPECT_EQ(talkSystem.lastWindowMode, 1);
}

TEST_F(Talk, SetFaceOnASlotOutsideTheFourTakesOnlyTheWindowAndSpeaker) {
    // A copy taken before the calls lets the test show that no slot's face data moved.
    const cTalkSystem before = talkSystem;
    talkSystem.windowMode = 1;
    talkSystem.windowFade = 9;
    talkSystem.SetFace(4, 1, 7);
    talkSystem.SetFace(-1, 1, 7);
    EXPECT_EQ(talkSystem.speaker, -1);
    EXPECT_EQ(talkSystem.windowFade, 0);
    EXPECT_EQ(talkSystem.lastWindowMode, 1);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(talkSystem.expression[s], before.expression[s]);
        EXPECT_EQ(talkSystem.faceFade[s], before.faceFade[s]);
        EXPECT_EQ(talkSystem.faceShown[s], before.faceShown[s]);
    }
    // Drawn with such a speaker: the window, and no plate.
    talkSystem.characterId[0] = 1;
    // With the speaker at -1, slot 0's character gets no plate, so the window quad cut from x 0 is
    // the only quad in slot 38.
    talkSystem.SetFace(-1, 1, 0);
    Drawn().clear();
    talkSystem.Draw();
    ASSERT_EQ(Quads(38).size(), 1u);
    EXPECT_EQ(Quads(38)[0].src.x, 0.0f);
}

TEST_F(Talk, WindowFadesInAndStepsAsideForHidingAndPictureFades) {
    talkSystem.windowMode = 1;
    for (int frame = 1; frame <= 22; ++frame) {
        Drawn().clear();
        talkSystem.Draw();
        ASSERT_EQ(Quads(38).size(), 1u);
        // The window alpha rises by 6 a frame from 135 and stops at frame 20, where 135 + 120 =
        // 255. Frames 21 and 22 stay at 255.
        EXPECT_EQ(Quads(38)[0].color, Alpha(135 + 6 * std::min(frame, 20))) << frame;
    }
    talkSystem.characterId[0] = 1;
    // Giving slot 0 a portrait lets the next checks show that hiding the window and plate leaves
    // the portrait drawn.
    talkSystem.SetFace(0, 1, 0);
    talkSystem.hidden = 1;
    Drawn().clear();
    talkSystem.Draw();
    EXPECT_TRUE(Quads(38).empty()) << "neither window nor plate while hidden";
    EXPECT_EQ(Quads(53).size(), 1u) << "the portrait stays";
    talkSystem.hidden = 0;
    // A picture fade also keeps the window and plate off, even though the window is not hidden.
    eventImages.fading1 = 1;
    Drawn().clear();
    talkSystem.Draw();
    EXPECT_TRUE(Quads(38).empty());
    talkSystem.windowMode = 2;
    eventImages.fading1 = 0;
    Drawn().clear();
    talkSystem.Draw();
    ASSERT_EQ(Quads(38).size(), 1u) << "mode 2: only the plate";
    EXPECT_EQ(Quads(38)[0].src.x, 745.0f);
    // A character newly put in a slot restarts that slot's fade.
    talkSystem.characterId[0] = 2;
    // Draw compares each slot's character with the last one it saw; a change resets that slot's
    // fade to 0.
    talkSystem.Draw();
    EXPECT_EQ(talkSystem.faceFade[0], 0);
}

TEST_F(Talk, BeginKeepsSlotsTwoAndThreeAndClearsTheRest) {
    for (int s = 0; s < 4; ++s) {
        talkSystem.characterId[s] = talkSystem.lastCharacterId[s] = 4;
        talkSystem.faceShown[s] = talkSystem.faceFade[s] = 1;
        talkSystem.expression[s] = 7;
    }
    talkSystem.finished = 1;
    talkSystem.lineIndex = 9;
    talkSystem.windowMode = 2;
    // The event pictures are dirtied so the test can show that Begin clears their alpha, show and
    // fading flags.
    eventImages.alpha1 = eventImages.alpha2 = 200;
    eventImages.show1 = eventImages.show2 = eventImages.fading1 = eventImages.fading2 = 1;
    int stoppedShots = 0;
    int stoppedEffects = 0;
    // Counting hooks prove that Begin stops the player's shots and all effects exactly once each.
    stageServices.stopPlayerShots = [&] { ++stoppedShots; };
    stageServices.stopAllEffects = [&] { ++stoppedEffects; };

    talkSystem.Begin();
    EXPECT_EQ(talkSystem.lineIndex, 0);
    EXPECT_EQ(talkSystem.finished, 0);
    EXPECT_EQ(talkSystem.windowMode, 0);
    EXPECT_EQ(talkSystem.textX, 65);
    EXPECT_EQ(talkSystem.textY, 440);
    EXPECT_EQ(stagePlay.talkMode, 1);
    for (int s = 0; s < 4; ++s) {
        // Begin clears the characters in slots 0 and 1 but keeps those in slots 2 and 3. It keeps
        // every expression and clears every faceShown.
        EXPECT_EQ(talkSystem.characterId[s], s < 2 ? 0 : 4) << s;
        EXPECT_EQ(talkSystem.faceShown[s], 0) << s;
        EXPECT_EQ(talkSystem.expression[s], 7) << s;
    }
    EXPECT_EQ(eventImages.alpha1 + eventImages.alpha2, 0);
    EXPECT_EQ(eventImages.show1 + eventImages.show2 + eventImages.fading1 + eventImages.fading2, 0);
    EXPECT_EQ(stoppedShots, 1);
    EXPECT_EQ(stoppedEffects, 1);
    // Slot 2 still holds Hina but shows nothing until a script sets her face.
    Drawn().clear();
    talkSystem.Draw();
    // Hina stays in slot 2, but with faceShown cleared Draw queues none of her portrait.
    EXPECT_TRUE(Quads(58).empty());
}

TEST_F(Talk, EndTwiceChangesNothingMore) {
    talkSystem.Begin();
    talkSystem.characterId[0] = 1;
    talkSystem.SetFace(0, 1, 3);
    talkSystem.hidden = 1;
    // A width other than 300 shows End putting slot 2's cell width back to 300.
    talkSystem.cellWidth[2] = 77;
    talkSystem.End();
    // A copy after the first End is the baseline; the second End must leave every compared field
    // as it was.
    const cTalkSystem once = talkSystem;
    EXPECT_EQ(talkSystem.finished, 1);
    EXPECT_EQ(stagePlay.talkMode, 0);
    EXPECT_EQ(talkSystem.hidden, 0);
    EXPECT_EQ(talkSystem.cellWidth[2], 300);
    EXPECT_EQ(talkSystem.faceShown[0], 0);
    EXPECT_EQ(talkSystem.characterId[0], 1) << "characters stay";
    talkSystem.End();
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(talkSystem.characterId[s], once.characterId[s]);
        EXPECT_EQ(talkSystem.faceShown[s], once.faceShown[s]);
        EXPECT_EQ(talkSystem.faceFade[s], once.faceFade[s]);
        EXPECT_EQ(talkSystem.expression[s], once.expression[s]);
        EXPECT_EQ(talkSystem.cellWidth[s], once.cellWidth[s]);
    }
    EXPECT_EQ(talkSystem.windowMode, once.windowMode);
    EXPECT_EQ(talkSystem.lineIndex, once.lineIndex);
    EXPECT_EQ(talkSystem.finished, once.finished);
    EXPECT_EQ(talkSystem.hidden, once.hidden);
}

// ---- The script form ----

constexpr const char* kTestTexts[] = {nullptr, "いち", nullptr, nullptr, "よん", "ご", "ろく"};
// The null entries are lines with no text of their own: 0 opens the talk, 2 only jumps, and 3 is
// skipped by that jump.
const TalkLines kTestLines{"test", kTestTexts};

// Line 0 opens; line 2 jumps to 4; line 5 waits for the picture; the guard ends the talk above 5,
// so line 6 never shows.
void TestScript(cTalkSystem& t) {
    // The switch runs only when TalkSwitchRuns allows it. The hidden-window test shows it does not
    // run while the window is hidden, so no face or text is set then.
    if (TalkSwitchRuns(t, 6)) {
        switch (t.lineIndex) {
            case 0:
                t.characterId[0] = cTalkSystem::kNuriha;
                TalkOpen(t);
                break;
            case 1: TalkFace(t, 0, 0); TalkText(t, kTestLines); break;
            case 2:
                TalkJump(t, 4);
                [[fallthrough]];
            case 4: TalkFace(t, 0, 1); TalkText(t, kTestLines); break;
            case 5:
                if (TalkPictureChanging()) break;
                TalkFace(t, 0, 2);
                TalkText(t, kTestLines, 0xFF80C0FF);
                break;
            case 6: TalkFace(t, 0, 3); TalkText(t, kTestLines); break;
            default: break;
        }
    }
    // Input comes after the switch, so a press moves lineIndex and the new line's case runs on the
    // next frame.
    TalkDrawAndInput(t);
    TalkGuard(t, 5);
}

TEST_F(Talk, ScriptFormOpensJumpsWaitsAndGuards) {
    talkSystem.Begin();
    Buttons(0);
    TestScript(talkSystem);
    EXPECT_EQ(talkSystem.lineIndex, 1) << "line 0 lasts one frame";
    EXPECT_TRUE(texts_.empty());
    EXPECT_EQ(talkSystem.windowMode, 1);

    TestScript(talkSystem);
    ASSERT_EQ(texts_.size(), 1u);
    // The UTF-8 table text reaches the drawer as Shift-JIS at Begin's text place, 65 by 440.
    // Without a color argument it is drawn in opaque white.
    EXPECT_EQ(texts_[0].sjis, plat::text::Utf8ToSjis("いち"));
    EXPECT_EQ(texts_[0].x, 65);
    EXPECT_EQ(texts_[0].y, 440);
    EXPECT_EQ(texts_[0].color, 0xFFFFFFFFu);

    Buttons(kButtonMagic);
    TestScript(talkSystem);  // line 1 once more, then the press
    Buttons(0);
    texts_.clear();
    TestScript(talkSystem);
    ASSERT_EQ(texts_.size(), 1u) << "the jump shows its target on the same frame";
    EXPECT_EQ(texts_[0].sjis, plat::text::Utf8ToSjis("よん"));
    EXPECT_EQ(talkSystem.lineIndex, 4);
    EXPECT_EQ(talkSystem.expression[0], 1);

    // On to line 5 as a picture starts fading in: the line waits for it and MAGIC is dropped meanwhile.
    Buttons(kButtonMagic);
    TestScript(talkSystem);
    ASSERT_EQ(talkSystem.lineIndex, 5);
    TalkShow();
    texts_.clear();
    int waited = 0;
    // The cap of 100 frames keeps a fade that never ends from hanging the test. Alternating MAGIC
    // shows that presses are dropped during the wait instead of advancing.
    while (eventImages.fading1 != 0 && waited < 100) {
        Buttons(waited % 2 == 0 ? kButtonMagic : 0);
        TestScript(talkSystem);
        EXPECT_TRUE(texts_.empty()) << "line 5 waits, frame " << waited;
        EXPECT_EQ(talkSystem.lineIndex, 5);
        DrawEventImages();
        ++waited;
    }
    // Alpha rises by 4 a frame from 0 and is held at 255. After 63 frames it is 252, and the 64th
    // frame reaches 255 and clears fading1.
    EXPECT_EQ(waited, 64) << "alpha 0 to 255 by 4 a frame";
    Buttons(0);
    EXPECT_EQ(eventImages.alpha1, 255);
    TestScript(talkSystem);
    ASSERT_EQ(texts_.size(), 1u);
    EXPECT_EQ(texts_[0].line, 5);
    EXPECT_EQ(texts_[0].color, 0xFF80C0FFu);

    // The press past line 5 ends the talk in the same frame; line 6 never shows.
    texts_.clear();
    Buttons(kButtonMagic);
    TestScript(talkSystem);
    EXPECT_EQ(talkSystem.finished, 1);
    EXPECT_EQ(stagePlay.talkMode, 0);
    EXPECT_EQ(talkSystem.lineIndex, 0);
    for (const DrawnText& t : texts_) EXPECT_EQ(t.line, 5) << "line 6 never shows";
}

TEST_F(Talk, HiddenWindowSkipsTheLines) {
    talkSystem.Begin();
    Buttons(0);
    TestScript(talkSystem);
    talkSystem.hidden = 1;
    texts_.clear();
    TestScript(talkSystem);
    EXPECT_TRUE(texts_.empty());
    EXPECT_EQ(talkSystem.faceShown[0], 0) << "no face set while hidden";
}

TEST_F(Talk, HideMarksThePictureChangingUntilItHasFadedOut) {
    eventImages.show1 = 1;
    eventImages.alpha1 = 255;
    // The first hide already lowers alpha by 4 and sets fading1, so a line waiting on the picture
    // holds from this frame on.
    TalkHide();
    EXPECT_EQ(eventImages.fading1, 1) << "the wait after a hide holds from its first frame";
    EXPECT_EQ(eventImages.alpha1, 251);
    eventImages.alpha1 = 0;
    eventImages.fading1 = 0;
    // With alpha already 0 and nothing fading, the hide leaves fading1 clear, so no wait is
    // started.
    TalkHide();
    EXPECT_EQ(eventImages.fading1, 0) << "a picture already gone does not hold the talk";
}

}  // namespace
