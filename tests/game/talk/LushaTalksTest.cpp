// The four talks of the Lusha fight, read over their event pictures as Lusha draws them: each to its
// end with its speakers, expressions and colours, every text of its table shown; the waits that hold a
// line until a picture has faded in or out (the arrival's empty frame at line 10, the epilogue's first
// line only at full alpha); the third slot's character changing between Hina and Falilina in the
// middle talk, each change restarting the portrait's fade; the music each talk starts, on its line;
// and the voices two of them play, heard through the stage-services table.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/bosses/Boss_Lusha.h"
#include "game/core/Bgm.h"
#include "game/core/cEventImages.h"
#include "game/talk/LushaTalks.h"
#include "tests/game/talk/TalkWorld.h"
#include "tests/support/FakeMusicPlayer.h"

namespace {

using LushaQuietPlayer = testsupport::FakeMusicPlayer;

struct LushaStarted {
    std::string file;
    int32_t line;
    bool operator==(const LushaStarted&) const = default;
};
std::ostream& operator<<(std::ostream& o, const LushaStarted& s) { return o << s.file << " at " << s.line; }
std::vector<LushaStarted> lushaStarted;

// What one frame of a talk showed.
struct Frame {
    int32_t lineBefore;
    int32_t alpha;  // the first picture's alpha as the script ran
    int32_t thirdCharacter;
    int32_t thirdFade;
    size_t firstText;  // texts_ index of the frame's first text
    size_t texts;
};

class LushaTalks : public TalkWorld {
  protected:
    void SetUp() override {
        TalkWorld::SetUp();
        lushaStarted.clear();
        bgmCreateFromFile = [](const char* file, bool) -> IKantrel* {
            lushaStarted.push_back({file, talkSystem.lineIndex});
            return new LushaQuietPlayer;
        };
    }
    void TearDown() override {
        delete bgmStream;
        bgmStream = nullptr;
        bgmId = 0;
        bgmCreateFromFile = nullptr;
        TalkWorld::TearDown();
    }

    // The talk from Begin to its end as its owner runs it: the pictures drawn before each call, MAGIC on
    // every other frame.
    std::vector<Frame> Read(void (*script)(cTalkSystem&)) {
        std::vector<Frame> frames;
        talkSystem.Begin();
        Buttons(0);
        for (int i = 0; i < 4000 && talkSystem.finished == 0; ++i) {
            DrawEventImages();
            Frame f{talkSystem.lineIndex, eventImages.alpha1, 0, 0, texts_.size(), 0};
            script(talkSystem);
            f.thirdCharacter = talkSystem.characterId[2];
            f.thirdFade = talkSystem.faceFade[2];
            f.texts = texts_.size() - f.firstText;
            frames.push_back(f);
            Buttons(i % 2 == 0 ? kButtonMagic : 0);
        }
        EXPECT_EQ(talkSystem.finished, 1);
        return frames;
    }
};

struct LushaTalkCase {
    const char* name;
    void (*script)(cTalkSystem&);
    const TalkLines* lines;
    std::string speakers;                // slot of each line shown, in order
    std::map<int32_t, uint32_t> colors;  // lines not in white
    std::map<int32_t, int32_t> faces;    // some lines' expressions
};

TEST_F(LushaTalks, EachIsReadToItsEndWithItsSpeakersFacesAndColours) {
    const LushaTalkCase cases[] = {
        {"TalkLushaArrival", &TalkLushaArrival, &kTalkLushaArrivalLines,
         "00000000" "1111010111" "0011100000" "11", {{7, kLushaThoughtColor}},
         {{2, 14}, {7, 11}, {43, 13}, {44, 12}, {61, 22}}},
        {"TalkLushaBefore", &TalkLushaBefore, &kTalkLushaBeforeLines,
         "0000000" "20" "2002" "21211" "1111022200" "20022011220" "2020022220" "0",
         {{7, kLushaThoughtColor}}, {{1, 34}, {9, 1}, {25, 6}, {43, 20}, {89, 21}, {100, 22}}},
        {"TalkLushaAfter", &TalkLushaAfter, &kTalkLushaAfterLines,
         "102" "331313" "2031023121" "3312001310" "3330020202" "1020002222" "2302213100",
         {{7, kLushaThoughtColor}, {45, kLushaQuietColor}, {49, kLushaQuietColor}},
         {{1, 11}, {10, 1}, {20, 15}, {64, 0}, {109, 3}}},
        {"TalkLushaEpilogue", &TalkLushaEpilogue, &kTalkLushaEpilogueLines,
         "101" "1111100" "0000010110", {}, {{2, 3}, {28, 1}}},
    };
    for (const LushaTalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        texts_.clear();
        Read(c.script);
        std::string speakers;
        std::vector<int32_t> order;
        for (const DrawnText& t : texts_) {
            if (t.sjis.empty()) continue;  // the arrival's empty frame, looked at below
            EXPECT_EQ(t.sjis, TalkLineText(*c.lines, t.line)) << "line " << t.line;
            const auto color = c.colors.find(t.line);
            EXPECT_EQ(t.color, color == c.colors.end() ? kTalkWhite : color->second) << "line " << t.line;
            const auto face = c.faces.find(t.line);
            if (face != c.faces.end()) {
                EXPECT_EQ(t.face, face->second) << "line " << t.line;
            }
            if (!order.empty() && order.back() == t.line) continue;
            EXPECT_TRUE(order.empty() || t.line > order.back()) << "lines in order: " << t.line;
            order.push_back(t.line);
            speakers += static_cast<char>('0' + t.speaker);
        }
        EXPECT_EQ(speakers, c.speakers);
        size_t texts = 0;
        for (const char* s : c.lines->utf8) texts += s != nullptr;
        EXPECT_EQ(order.size(), texts) << "every text of the table shows";
    }
}

TEST_F(LushaTalks, LinesAfterAPictureChangeWaitForItsFade) {
    // Arrival: line 10 waits for picture 11 to stand, then jumps to 20 drawing an empty text; line 40
    // waits for it to go.
    std::vector<Frame> frames = Read(&TalkLushaArrival);
    int empties = 0;
    for (const Frame& f : frames) {
        for (size_t i = f.firstText; i < f.firstText + f.texts; ++i) {
            const DrawnText& t = texts_[i];
            if (t.sjis.empty()) {
                ++empties;
                EXPECT_EQ(f.lineBefore, 10);
                EXPECT_EQ(f.alpha, 255);
                EXPECT_EQ(t.line, 20);
            }
            if (t.line == 20 && !t.sjis.empty()) {
                EXPECT_EQ(f.alpha, 255);
            }
            if (t.line == 40) {
                EXPECT_EQ(f.alpha, 0);
            }
        }
        if (f.lineBefore == 10 && f.alpha < 255) {
            EXPECT_EQ(f.texts, 0u) << "nothing while it fades in";
        }
    }
    EXPECT_EQ(empties, 1);

    struct Wait {
        void (*script)(cTalkSystem&);
        int32_t line;
        int32_t alpha;  // the alpha its text first shows at
    };
    const Wait waits[] = {
        {&TalkLushaBefore, 9, 255}, {&TalkLushaBefore, 25, 0},  {&TalkLushaAfter, 5, 255},
        {&TalkLushaAfter, 20, 0},   {&TalkLushaEpilogue, 1, 255},
    };
    for (const Wait& w : waits) {
        SCOPED_TRACE(testing::Message() << "line " << w.line);
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        texts_.clear();
        frames = Read(w.script);
        bool seen = false;
        for (const Frame& f : frames) {
            for (size_t i = f.firstText; i < f.firstText + f.texts; ++i) {
                if (texts_[i].line != w.line || seen) continue;
                seen = true;
                EXPECT_EQ(f.alpha, w.alpha);
            }
        }
        EXPECT_TRUE(seen);
    }
}

TEST_F(LushaTalks, TheMiddleTalksThirdSlotChangesBetweenHinaAndFalilina) {
    const std::vector<Frame> frames = Read(&TalkLushaBefore);
    // The third slot's character on each line it speaks.
    const std::map<int32_t, int32_t> expected = {
        {9, 4},  {20, 4}, {23, 4}, {25, 5}, {27, 5}, {45, 4}, {46, 5}, {47, 5}, {60, 4}, {63, 4},
        {64, 4}, {68, 5}, {69, 5}, {80, 4}, {82, 4}, {85, 4}, {86, 5}, {87, 5}, {88, 4},
    };
    std::map<int32_t, int32_t> seen;
    int32_t last = -1;
    for (const Frame& f : frames) {
        for (size_t i = f.firstText; i < f.firstText + f.texts; ++i) {
            const DrawnText& t = texts_[i];
            if (t.speaker != 2) continue;
            if (!seen.contains(t.line)) seen[t.line] = f.thirdCharacter;
        }
        // A new character in the slot starts its portrait's fade afresh.
        if (last >= 0 && f.thirdCharacter != last) {
            EXPECT_LE(f.thirdFade, 1) << "line " << f.lineBefore;
        }
        last = f.thirdCharacter;
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(talkSystem.characterId[2], cTalkSystem::kHina) << "left in the record after the talk";
}

TEST_F(LushaTalks, EachTalkStartsItsMusicOnItsLine) {
    struct Case {
        void (*script)(cTalkSystem&);
        int32_t current;  // the track playing beforehand
        std::vector<LushaStarted> expected;
        int32_t after;  // the track recorded afterwards
    };
    const Case cases[] = {
        {&TalkLushaArrival, 36, {{"BGM/boss_yamihina.ogg", 60}}, 13},
        {&TalkLushaBefore, 13, {{"BGM/w6.ogg", 8}, {"BGM/boss_lusha02.ogg", 86}}, 15},
        // Hina's track already playing stays untouched.
        {&TalkLushaBefore, 6, {{"BGM/boss_lusha02.ogg", 86}}, 15},
        {&TalkLushaAfter, 15, {{"BGM/ex_ending.ogg", 4}}, 25},
        // The ending's music plays on through the epilogue.
        {&TalkLushaEpilogue, 25, {}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        lushaStarted.clear();
        delete bgmStream;
        bgmId = c.current;
        auto* p = new LushaQuietPlayer;
        p->playing = true;
        bgmStream = p;
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        Read(c.script);
        EXPECT_EQ(lushaStarted, c.expected);
        EXPECT_EQ(bgmId, c.after);
    }
}

// The voices the talks play are the fight's own, loaded into its voice entries; a test that swaps the
// table's voice entry hears each once, on its line.
TEST_F(LushaTalks, TheirVoicesAreHeardThroughTheTable) {
    Boss_Lusha boss;
    boss.LoadVoices();
    struct VoiceCase {
        const char* name;
        void (*script)(cTalkSystem&);
        const char* voice;
    };
    const VoiceCase cases[] = {
        {"TalkLushaBefore", &TalkLushaBefore, "voice/h2_serihu01.wav"},
        {"TalkLushaAfter", &TalkLushaAfter, "voice/f_ed01.wav"},
    };
    for (const VoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        sounds_.clear();
        Read(c.script);
        std::vector<std::string> voices;
        for (const std::string& s : sounds_) {
            if (s.rfind("voice/", 0) == 0) voices.push_back(s);
        }
        EXPECT_EQ(voices, std::vector<std::string>{c.voice});
    }
}

}  // namespace
