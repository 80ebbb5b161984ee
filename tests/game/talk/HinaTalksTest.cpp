// The three talks of the chase after Hina: each read to its end line by line with its speakers (the
// heroine, Hina, Falilina), faces and the heroine's thoughts in blue; the opening of the talk before
// the chase frame by frame (nothing of the window while the picture of Hina fades in, then the
// heroine's plate without her portrait, and the wait while the picture fades out again); and a hidden
// window holding back every line's action (the picture's fade-out, the jumps, the ends).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/cEventImages.h"
#include "game/talk/AsukaTalks.h"
#include "game/talk/HinaTalks.h"
#include "tests/game/talk/TalkWorld.h"

namespace {

using HinaTalks = TalkWorld;

struct HinaTalkCase {
    const char* name;
    void (*script)(cTalkSystem&);
    const TalkLines* lines;
    std::string speakers;                // N, H or F for each line shown, in order
    std::vector<int32_t> blue;           // lines in the thoughts' colour
    std::vector<std::pair<int32_t, int32_t>> faces;  // some lines' expressions
};

TEST_F(HinaTalks, EachIsReadToItsEndWithItsSpeakersFacesAndThoughts) {
    const HinaTalkCase cases[] = {
        {"TalkHinaBefore", &TalkHinaBefore, &kTalkHinaBeforeLines,
         "NNHNNHHNN" "NHFHNHHNNH" "NNNHHHNNHN" "HHFFNHHH", {10, 20, 42},
         {{1, 50}, {2, 0}, {10, 7}, {20, 14}, {22, 1}, {23, 1}, {40, 7}, {59, 8}, {62, 8}, {63, 6}, {66, 13}}},
        {"TalkHinaAfter", &TalkHinaAfter, &kTalkHinaAfterLines, "HNHNHHN", {}, {{1, 6}, {4, 8}, {7, 6}}},
        {"TalkHinaAlone", &TalkHinaAlone, &kTalkHinaAloneLines, "NNNN", {}, {{1, 10}, {2, 9}, {3, 7}, {4, 14}}},
    };
    for (const HinaTalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        texts_.clear();
        talkSystem.Begin();
        Buttons(0);
        int frames = 0;
        // Her boss draws the event pictures before each call of the script.
        while (talkSystem.finished == 0 && frames < 3000) {
            DrawEventImages();
            c.script(talkSystem);
            Buttons(0, kButtonChangeF);
            ++frames;
        }
        ASSERT_EQ(talkSystem.finished, 1);
        std::string speakers;
        std::vector<int32_t> order;
        for (const DrawnText& t : texts_) {
            EXPECT_EQ(t.sjis, TalkLineText(*c.lines, t.line)) << "line " << t.line;
            const bool blue = std::find(c.blue.begin(), c.blue.end(), t.line) != c.blue.end();
            EXPECT_EQ(t.color, blue ? kTalkThoughtBlue : kTalkWhite) << "line " << t.line;
            EXPECT_EQ(t.x, cTalkSystem::kTextX);
            EXPECT_EQ(t.y, cTalkSystem::kTextY);
            for (const auto& [line, face] : c.faces) {
                if (line == t.line) {
                    EXPECT_EQ(t.face, face) << "line " << t.line;
                }
            }
            if (!order.empty() && order.back() == t.line) continue;
            EXPECT_TRUE(order.empty() || t.line > order.back()) << "lines in order: " << t.line;
            order.push_back(t.line);
            speakers += t.speaker == 0 ? 'N' : t.speaker == 1 ? 'H' : t.speaker == 3 ? 'F' : '?';
        }
        EXPECT_EQ(speakers, c.speakers);
        size_t texts = 0;
        for (const char* s : c.lines->utf8) texts += s != nullptr;
        EXPECT_EQ(order.size(), texts) << "every text of the table shows";
        EXPECT_EQ(eventImages.show1, 0) << "no picture left shown";
    }
}

// One frame of the talk before the chase as her boss draws it, with what it queued.
struct OpeningFrame {
    int32_t lineBefore;
    int32_t lineAfter;
    int32_t alpha;
    uint8_t fading;
    std::vector<int32_t> texts;
    int32_t windowQuads = 0;  // window and plates (the window sheet)
    int32_t plates = 0;
    int32_t portraits = 0;    // quads from the portrait sheets
};

TEST_F(HinaTalks, TheTalkBeforeTheChaseOpensOverThePictureOfHina) {
    talkSystem.Begin();
    std::vector<OpeningFrame> frames;
    auto frame = [&](uint16_t pressed) {
        Buttons(pressed);
        OpeningFrame f;
        f.lineBefore = talkSystem.lineIndex;
        const size_t t0 = texts_.size();
        Drawn().clear();
        DrawEventImages();
        TalkHinaBefore(talkSystem);
        for (size_t k = t0; k < texts_.size(); ++k) f.texts.push_back(texts_[k].line);
        for (const StageQuad& q : Drawn()) {
            if (q.slot == cTalkSystem::kWindowSheet) {
                ++f.windowQuads;
                f.plates += q.src.x == 745.0f;
            }
            f.portraits += q.slot >= cTalkSystem::kFirstPortraitSheet && q.slot <= cTalkSystem::kLastPortraitSheet;
        }
        f.lineAfter = talkSystem.lineIndex;
        f.alpha = eventImages.alpha1;
        f.fading = eventImages.fading1;
        frames.push_back(f);
    };

    // Line 0 sets the talk up and shows the picture; MAGIC is pressed on every frame from then on.
    frame(0);
    EXPECT_EQ(frames[0].lineAfter, 1);
    EXPECT_EQ(eventImages.show1, 1);
    EXPECT_EQ(talkSystem.characterId[0], cTalkSystem::kNuriha);
    EXPECT_EQ(talkSystem.characterId[1], cTalkSystem::kHina);
    EXPECT_EQ(talkSystem.characterId[3], cTalkSystem::kFalilina);
    EXPECT_EQ(talkSystem.expression[3], 50) << "Falilina is there without a portrait";
    while (frames.back().fading != 0 && frames.size() < 200) frame(kButtonMagic);
    // The fade-in: no window, plate, portrait or text, and MAGIC cannot pass line 1.
    ASSERT_GT(frames.size(), 60u);
    for (size_t i = 1; i + 1 < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i].lineAfter, 1);
        EXPECT_TRUE(frames[i].texts.empty());
        EXPECT_EQ(frames[i].windowQuads, 0);
        EXPECT_EQ(frames[i].portraits, 0);
    }
    // The frame the picture stands whole: line 1 with the heroine's plate, her portrait left out.
    const OpeningFrame& first = frames.back();
    EXPECT_EQ(first.alpha, 255);
    EXPECT_EQ(first.texts, std::vector<int32_t>{1});
    EXPECT_EQ(first.windowQuads, 2) << "the window and a plate";
    EXPECT_EQ(first.plates, 1);
    EXPECT_EQ(first.portraits, 0);
    EXPECT_EQ(talkSystem.speaker, 0);
    EXPECT_EQ(first.lineAfter, 2);

    // Lines 2 and 3 over the picture, then line 4 starts its fade-out and moves on to 5 at once, which
    // waits with nothing shown until the picture has gone.
    while (frames.back().lineAfter < 4 && frames.size() < 300) frame(kButtonMagic);
    frame(kButtonMagic);
    const OpeningFrame& hide = frames.back();
    EXPECT_EQ(hide.lineBefore, 4);
    EXPECT_EQ(hide.lineAfter, 5);
    EXPECT_TRUE(hide.texts.empty());
    EXPECT_EQ(eventImages.show1, 0);
    EXPECT_LT(hide.alpha, 255);
    const size_t waitFrom = frames.size();
    while (frames.back().texts.empty() && frames.size() < 500) frame(kButtonMagic);
    ASSERT_GT(frames.size(), waitFrom + 1);
    for (size_t i = waitFrom; i + 1 < frames.size(); ++i) EXPECT_EQ(frames[i].lineAfter, 5) << i;
    EXPECT_EQ(frames.back().texts, std::vector<int32_t>{5});
    EXPECT_LE(frames.back().alpha, 0);
    EXPECT_EQ(talkSystem.expression[0], 1);
}

TEST_F(HinaTalks, AHiddenWindowHoldsBackEveryAction) {
    struct Case {
        const char* name;
        void (*script)(cTalkSystem&);
        int32_t line;
        int32_t lineAfterShown;  // where the line's own case takes the talk once the window shows
        bool ends;
    };
    const Case cases[] = {
        {"before, the picture's fade-out", &TalkHinaBefore, 4, 5, false},
        {"before, a jump", &TalkHinaBefore, 11, 20, false},
        {"before, the end", &TalkHinaBefore, 67, 0, true},
        {"after, the end", &TalkHinaAfter, 8, 0, true},
        {"alone, the end", &TalkHinaAlone, 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        texts_.clear();
        talkSystem.Begin();
        Buttons(0);
        c.script(talkSystem);  // line 0: the set-up
        // The picture stands whole, the talk stands on the line and the player has hidden the window.
        eventImages.alpha1 = 255;
        eventImages.show1 = 1;
        eventImages.fading1 = 0;
        talkSystem.lineIndex = c.line;
        talkSystem.hidden = 1;
        for (int i = 0; i < 30; ++i) {
            DrawEventImages();
            c.script(talkSystem);
        }
        EXPECT_EQ(talkSystem.lineIndex, c.line);
        EXPECT_EQ(talkSystem.finished, 0);
        EXPECT_EQ(eventImages.show1, 1);
        EXPECT_EQ(eventImages.alpha1, 255);
        EXPECT_TRUE(texts_.empty());
        // MAGIC shows the window again without passing the line; the next frame runs its case.
        Buttons(kButtonMagic);
        c.script(talkSystem);
        EXPECT_EQ(talkSystem.hidden, 0);
        EXPECT_EQ(talkSystem.lineIndex, c.line);
        Buttons(0);
        c.script(talkSystem);
        EXPECT_EQ(talkSystem.lineIndex, c.lineAfterShown);
        EXPECT_EQ(talkSystem.finished, c.ends ? 1 : 0);
        if (c.line == 4) {
            EXPECT_EQ(eventImages.show1, 0) << "the fade-out starts";
        }
        if (c.line == 11) {
            ASSERT_EQ(texts_.size(), 1u);
            EXPECT_EQ(texts_[0].line, 20) << "the jump shows its target's line";
        }
    }
}

}  // namespace
