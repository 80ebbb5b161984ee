// The four talks of the Asuka fights: each read to its end line by line with its speakers, faces and
// the heroine's thoughts in blue; the rematch's talk before the fight passing only its three runs of
// lines; the boss music started once, on its line; and the frames of the rematch's talk after the
// fight around its two event pictures, to the last frame that draws nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/Bgm.h"
#include "game/core/cEventImages.h"
#include "game/talk/AsukaTalks.h"
#include "tests/game/talk/TalkWorld.h"
#include "tests/support/FakeMusicPlayer.h"

namespace {

using AsukaTalks = TalkWorld;
using testsupport::FakeMusicPlayer;

// The music started, with the line the talk stood on.
struct Started {
    std::string file;
    int32_t line;
    bool operator==(const Started&) const = default;
};
std::vector<Started> started;

class AsukaTalkMusic : public AsukaTalks {
  protected:
    void SetUp() override {
        AsukaTalks::SetUp();
        started.clear();
        bgmCreateFromFile = [](const char* file, bool) -> IKantrel* {
            started.push_back({file, talkSystem.lineIndex});
            return new FakeMusicPlayer(file);
        };
    }
    void TearDown() override {
        delete bgmStream;
        bgmStream = nullptr;
        bgmId = 0;
        bgmCreateFromFile = nullptr;
        AsukaTalks::TearDown();
    }
    // The music as it would stand: track `id` current, its player playing or stopped.
    static void Current(int32_t id, bool playing) {
        bgmId = id;
        auto* p = new FakeMusicPlayer("earlier");
        p->playing = playing;
        bgmStream = p;
    }
};

struct TalkCase {
    const char* name;
    void (*script)(cTalkSystem&);
    const TalkLines* lines;
    bool pictures;         // the boss draws the event pictures before the script
    std::string speakers;  // A or N for each line shown, in order
    std::map<int32_t, uint32_t> colors;  // lines not in white
    std::map<int32_t, int32_t> faces;    // some lines' expressions
};

const std::vector<TalkCase>& Cases() {
    static const std::vector<TalkCase> cases = {
        {"TalkAsukaBefore", &TalkAsukaBefore, &kTalkAsukaBeforeLines, false, "ANAAANANANNNAAAANANANAAANAN", {},
         {{2, 14}, {16, 10}, {26, 21}, {27, 14}}},
        {"TalkAsukaAfter", &TalkAsukaAfter, &kTalkAsukaAfterLines, false, "AANNANNAAANNANAANAN",
         {{4, kTalkThoughtBlue}, {12, kTalkThoughtPaleBlue}},
         {{1, 10}, {4, 1}, {12, 5}, {19, 3}}},
        {"TalkAsuka02Before", &TalkAsuka02Before, &kTalkAsuka02BeforeLines, false,
         "ANNAAANAN" "NAAAAANANA" "AANANANAAANN", {{7, kTalkThoughtPaleBlue}},
         {{7, 5}, {20, 10}, {40, 5}, {45, 22}, {47, 23}, {51, 20}}},
        {"TalkAsuka02After", &TalkAsuka02After, &kTalkAsuka02AfterLines, true,
         "ANNAAANNA" "NNNNNAAANN" "NNNNNNNAAAANNN" "ANNAAAANAN", {},
         {{20, 1}, {24, 13}, {25, 5}, {40, 9}, {55, 1}, {64, 1}}},
    };
    return cases;
}

TEST_F(AsukaTalks, EachIsReadToItsEndWithItsSpeakersFacesAndThoughts) {
    for (const TalkCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        texts_.clear();
        talkSystem.Begin();
        Buttons(0);
        int frames = 0;
        while (talkSystem.finished == 0 && frames < 3000) {
            if (c.pictures) DrawEventImages();
            c.script(talkSystem);
            Buttons(0, kButtonChangeF);
            ++frames;
        }
        ASSERT_EQ(talkSystem.finished, 1);
        std::string speakers;
        std::vector<int32_t> order;
        for (const DrawnText& t : texts_) {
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
            speakers += t.speaker == 1 ? 'A' : (t.speaker == 0 ? 'N' : '?');
        }
        EXPECT_EQ(speakers, c.speakers);
        size_t texts = 0;
        for (const char* s : c.lines->utf8) texts += s != nullptr;
        EXPECT_EQ(order.size(), texts) << "every text of the table shows";
    }
}

TEST_F(AsukaTalks, TheRematchTalkBeforeTheFightPassesOnlyItsThreeRuns) {
    talkSystem.Begin();
    Buttons(0);
    std::set<int32_t> visited;
    for (int i = 0; i < 200 && talkSystem.finished == 0; ++i) {
        visited.insert(talkSystem.lineIndex);
        const size_t before = texts_.size();
        TalkAsuka02Before(talkSystem);
        for (size_t k = before; k < texts_.size(); ++k) visited.insert(texts_[k].line);
        Buttons(i % 2 == 0 ? kButtonMagic : 0);
    }
    ASSERT_EQ(talkSystem.finished, 1);
    std::set<int32_t> expected;
    for (int32_t n = 0; n <= 10; ++n) expected.insert(n);
    for (int32_t n = 20; n <= 30; ++n) expected.insert(n);
    for (int32_t n = 40; n <= 52; ++n) expected.insert(n);
    EXPECT_EQ(visited, expected);
    // The jumps show the target's line on their own frame.
    int32_t shownOn10 = -1;
    for (const DrawnText& t : texts_) {
        if (t.line == 20 && shownOn10 < 0) shownOn10 = t.face;
    }
    EXPECT_EQ(shownOn10, 10);
}

TEST_F(AsukaTalkMusic, TheBossMusicStartsOnItsLineOnlyWhenItIsNotTheCurrentTrack) {
    struct Case {
        void (*script)(cTalkSystem&);
        int32_t current;  // track id current before the talk
        bool playing;
        std::vector<Started> expected;
    };
    const Case cases[] = {
        {&TalkAsukaBefore, 36, true, {{"BGM/boss_asuka.ogg", 26}}},
        {&TalkAsuka02Before, 36, true, {{"BGM/boss_asuka.ogg", 49}}},
        // Recorded as current, though its player stands stopped: once means nothing restarts.
        {&TalkAsukaBefore, 10, false, {}},
        {&TalkAsuka02Before, 10, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << (c.playing ? " playing" : " stopped"));
        started.clear();
        delete bgmStream;
        Current(c.current, c.playing);
        talkSystem = cTalkSystem{};
        talkSystem.Begin();
        Buttons(0);
        for (int i = 0; i < 200 && talkSystem.finished == 0; ++i) {
            c.script(talkSystem);
            Buttons(i % 2 == 0 ? kButtonMagic : 0);
        }
        ASSERT_EQ(talkSystem.finished, 1);
        EXPECT_EQ(started, c.expected);
        EXPECT_EQ(bgmId, 10);
    }
}

// One frame of the rematch's talk after the fight as its boss draws it.
struct AfterFrame {
    int32_t lineBefore;
    int32_t lineAfter;
    int32_t alpha;
    std::vector<int32_t> texts;  // lines whose text was drawn
    int32_t bgm;
    int32_t talkQuads;  // window and portrait quads
    bool finished;
};

TEST_F(AsukaTalkMusic, TheRematchTalkAfterTheFightRunsItsPicturesFrameByFrame) {
    Current(36, true);
    talkSystem.Begin();
    Buttons(0);
    std::vector<AfterFrame> frames;
    for (int i = 0; i < 3000 && talkSystem.finished == 0; ++i) {
        AfterFrame f{};
        f.lineBefore = talkSystem.lineIndex;
        const size_t t0 = texts_.size();
        Drawn().clear();
        DrawEventImages();
        TalkAsuka02After(talkSystem);
        for (size_t k = t0; k < texts_.size(); ++k) f.texts.push_back(texts_[k].line);
        for (const StageQuad& q : Drawn()) {
            f.talkQuads += q.slot == cTalkSystem::kWindowSheet ||
                           (q.slot >= cTalkSystem::kFirstPortraitSheet && q.slot <= cTalkSystem::kLastPortraitSheet);
        }
        f.lineAfter = talkSystem.lineIndex;
        f.alpha = eventImages.alpha1;
        f.bgm = bgmId;
        f.finished = talkSystem.finished != 0;
        frames.push_back(f);
        Buttons(kButtonMagic);  // pressed on every frame; only the waits hold the talk
    }
    ASSERT_EQ(talkSystem.finished, 1);
    auto firstFrom = [&](int32_t line) {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].lineBefore == line) return i;
        }
        return frames.size();
    };

    // Line 10: the jump, the picture starting to fade in, track 4, and nothing more on that frame.
    const size_t ten = firstFrom(10);
    ASSERT_LT(ten, frames.size());
    EXPECT_EQ(frames[ten].lineAfter, 20);
    EXPECT_TRUE(frames[ten].texts.empty());
    EXPECT_EQ(frames[ten].bgm, kAsuka02AfterFirstTrack);
    EXPECT_EQ(frames[ten - 1].bgm, 36);
    EXPECT_EQ(started, (std::vector<Started>{{"BGM/w4.ogg", 20}, {"BGM/w6.ogg", 54}}));
    // No text until the picture stands whole (4 a frame), then line 20 over it.
    size_t i = ten + 1;
    while (i < frames.size() && frames[i].texts.empty()) ++i;
    ASSERT_LT(i, frames.size());
    EXPECT_EQ(frames[i].texts.front(), 20);
    EXPECT_EQ(frames[i].alpha, 255);
    EXPECT_GE(i - ten, 60u) << "the fade-in";

    // Line 25: its text on its first frame over the picture, then nothing while it fades out (8 a
    // frame), then the text again once it is gone.
    const size_t hide = firstFrom(25);
    ASSERT_LT(hide + 2, frames.size());
    EXPECT_EQ(frames[hide].texts, std::vector<int32_t>{25});
    EXPECT_EQ(frames[hide].lineAfter, 25) << "held while the picture changes";
    EXPECT_TRUE(frames[hide + 1].texts.empty());
    EXPECT_EQ(frames[hide].alpha - frames[hide + 1].alpha, 8);
    size_t back = hide + 1;
    while (back < frames.size() && frames[back].texts.empty()) ++back;
    ASSERT_LT(back, frames.size());
    EXPECT_EQ(frames[back].texts, std::vector<int32_t>{25});
    EXPECT_LE(frames[back].alpha, 0);

    // Line 54: track 6 and the second picture fading in; line 55 waits for it.
    const size_t last = firstFrom(54);
    ASSERT_LT(last, frames.size());
    EXPECT_EQ(frames[last].bgm, kAsuka02AfterLastTrack);
    EXPECT_EQ(frames[last].lineAfter, 55);
    EXPECT_TRUE(frames[last].texts.empty());
    size_t shown = last + 1;
    while (shown < frames.size() && frames[shown].texts.empty()) ++shown;
    ASSERT_LT(shown, frames.size());
    EXPECT_EQ(frames[shown].alpha, 255);

    // Line 65 ends the talk on its own frame, with neither window nor portraits nor text drawn.
    const AfterFrame& end = frames.back();
    EXPECT_EQ(end.lineBefore, 65);
    EXPECT_TRUE(end.finished);
    EXPECT_TRUE(end.texts.empty());
    EXPECT_EQ(end.talkQuads, 0);
    EXPECT_GT(frames[frames.size() - 2].talkQuads, 0) << "line 64 still drew them";
    EXPECT_EQ(eventImages.show1, 0) << "the picture fades out";
}

}  // namespace
