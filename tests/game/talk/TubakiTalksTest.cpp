// The four talks of the Tubaki fights: each read to its end line by line with its speakers, faces and
// the heroine's thoughts; the end of the first fight's talk before it switching to her music, and the
// "once" of both talks' music lines, against a recording music player (her track current and playing,
// current and stopped, another track, the library unbound); the after-talk's one-frame repeat of
// line 10; the rematch's after-talk around its picture frame by frame; and a hidden window holding
// back the music and the picture until it is shown again.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/cEventImages.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/TubakiTalks.h"
#include "tests/game/talk/TalkWorld.h"
#include "tests/support/FakeMusicPlayer.h"

namespace {

using TubakiTalks = TalkWorld;
using testsupport::FakeMusicPlayer;

// A player made, with the talk line it was made on (-1 once the talk had finished).
struct TubakiStarted {
    std::string file;
    int32_t line;
    bool operator==(const TubakiStarted&) const = default;
};
std::ostream& operator<<(std::ostream& o, const TubakiStarted& s) { return o << s.file << " @" << s.line; }
std::vector<TubakiStarted> tubakiStarted;

IKantrel* Record(const char* file, bool) {
    tubakiStarted.push_back({file, talkSystem.finished != 0 ? -1 : talkSystem.lineIndex});
    return new FakeMusicPlayer(file);
}

class TubakiTalkMusic : public TubakiTalks {
  protected:
    void SetUp() override {
        TubakiTalks::SetUp();
        tubakiStarted.clear();
        bgmCreateFromFile = &Record;
    }
    void TearDown() override {
        delete bgmStream;
        bgmStream = nullptr;
        bgmId = 0;
        bgmCreateFromFile = nullptr;
        delete currentBoss;
        currentBoss = nullptr;
        TubakiTalks::TearDown();
    }
    static void Current(int32_t id, bool playing) {
        delete bgmStream;
        bgmId = id;
        auto* p = new FakeMusicPlayer("earlier");
        p->playing = playing;
        bgmStream = p;
    }
};

struct TubakiTalkCase {
    const char* name;
    void (*script)(cTalkSystem&);
    const TalkLines* lines;
    bool pictures;
    std::string speakers;                // T or N for each line shown, in order
    std::map<int32_t, uint32_t> colors;  // lines not in white
    std::map<int32_t, int32_t> faces;    // some lines' expressions
    size_t passed = 0;                   // lines CHANGEF runs past without showing them
};

TEST_F(TubakiTalks, EachIsReadToItsEndWithItsSpeakersFacesAndThoughts) {
    const TubakiTalkCase cases[] = {
        {"TalkTubakiBefore", &TalkTubakiBefore, &kTalkTubakiBeforeLines, false,
         "TNNTTNTNTT" "NTNNTTNNNT" "NTNTTNNNTT" "TNTNTNT", {{14, kTubakiThoughtColor}},
         {{1, 3}, {8, 14}, {14, 1}, {19, 10}, {35, 23}, {36, 21}, {37, 22}}},
        // Line 11 repeats line 10's words (not counted as a line of its own here) and jumps to 20,
        // which CHANGEF held passes on that same frame: line 20 never shows.
        {"TalkTubakiAfter", &TalkTubakiAfter, &kTalkTubakiAfterLines, false,
         "TTTNTNTNNT" "NTTTNNTTTTTTNN", {}, {{1, 7}, {9, 9}, {21, 9}, {31, 2}, {34, 14}}, 1},
        {"TalkTubaki02Before", &TalkTubaki02Before, &kTalkTubaki02BeforeLines, false,
         "TNTTNTNNTN" "TNNTTNTTNTTTN" "TNNNTTTNTN" "TTNTTNNN",
         {{7, kTubakiThoughtColor}, {8, kTubakiThoughtColor}},
         {{1, 23}, {20, 4}, {32, 11}, {40, 8}, {50 + 10, 24}, {61, 20}, {67, 22}}},
        {"TalkTubaki02After", &TalkTubaki02After, &kTalkTubaki02AfterLines, true, "TTNTNTNTTNTNTNN",
         {{7, kTubakiThoughtColor}}, {{1, 21}, {2, 22}, {9, 3}, {20, 4}, {22, 13}, {25, 3}, {26, 14}}},
    };
    for (const TubakiTalkCase& c : cases) {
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
            const int32_t shown = t.sjis == TalkLineText(*c.lines, t.line) ? t.line : -1;
            if (shown < 0) {
                // Only line 11 of the first after-talk shows another line's words.
                EXPECT_EQ(std::string(c.name), "TalkTubakiAfter");
                EXPECT_EQ(t.line, 11);
                EXPECT_EQ(t.sjis, TalkLineText(*c.lines, 10));
                continue;
            }
            const auto color = c.colors.find(t.line);
            EXPECT_EQ(t.color, color == c.colors.end() ? kTalkWhite : color->second) << "line " << t.line;
            const auto face = c.faces.find(t.line);
            if (face != c.faces.end()) {
                EXPECT_EQ(t.face, face->second) << "line " << t.line;
            }
            if (!order.empty() && order.back() == t.line) continue;
            EXPECT_TRUE(order.empty() || t.line > order.back()) << "lines in order: " << t.line;
            order.push_back(t.line);
            speakers += t.speaker == 1 ? 'T' : (t.speaker == 0 ? 'N' : '?');
        }
        EXPECT_EQ(speakers, c.speakers);
        size_t texts = 0;
        for (const char* s : c.lines->utf8) texts += s != nullptr;
        EXPECT_EQ(order.size() + c.passed, texts) << "every text of the table shows";
        EXPECT_EQ(talkSystem.characterId[0], cTalkSystem::kNuriha);
        EXPECT_EQ(talkSystem.characterId[1], cTalkSystem::kTubaki);
    }
}

// The talk before each fight read through its boss's frame with MAGIC until the fight's fill: the
// players made, with the line they were made on, and the music left current.
TEST_F(TubakiTalkMusic, HerMusicStartsOnceOnItsLineAndTheFirstFightSwitchesToItAsTheTalkEnds) {
    struct Case {
        const char* name;
        bool rematch;
        int32_t current;  // -1: the music library is not bound
        bool playing;
        std::vector<TubakiStarted> expected;
        bool stillEarlier;  // the player there before the talk is still the current one
    };
    const Case cases[] = {
        {"302, another track", false, 36, true, {{"BGM/boss_tubaki.ogg", 35}}, false},
        {"302, hers playing", false, 11, true, {}, true},
        // Once means nothing on line 35; the switch at the end finds her player stopped and restarts it.
        {"302, hers stopped", false, 11, false, {{"BGM/boss_tubaki.ogg", -1}}, false},
        {"302, unbound", false, -1, true, {}, false},
        {"305, another track", true, 36, true, {{"BGM/boss_tubaki.ogg", 60}}, false},
        // The rematch has no switch of its own at the end.
        {"305, hers stopped", true, 11, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tubakiStarted.clear();
        bgmCreateFromFile = c.current < 0 ? nullptr : &Record;
        Current(c.current < 0 ? 36 : c.current, c.playing);
        delete currentBoss;
        cStandardBoss* b = c.rematch ? static_cast<cStandardBoss*>(new Boss_Tubaki02)
                                     : static_cast<cStandardBoss*>(new Boss_Tubaki);
        currentBoss = b;
        b->state = cStandardBoss::kTalk;
        talkSystem = cTalkSystem{};
        talkSystem.Begin();
        stagePlay.eventLock = 1;
        player.unhurt = 0;
        for (int i = 0; i < 400 && b->state == cStandardBoss::kTalk; ++i) {
            Buttons(i % 2 == 0 ? kButtonMagic : 0);
            b->DrawFrame();
        }
        ASSERT_EQ(b->state, cStandardBoss::kFirstFill);
        EXPECT_EQ(stagePlay.eventLock, 0);
        EXPECT_EQ(player.unhurt, 1);
        EXPECT_EQ(tubakiStarted, c.expected);
        EXPECT_EQ(bgmId, 11);
        EXPECT_EQ(bgmStream != nullptr && static_cast<FakeMusicPlayer*>(bgmStream)->file == "earlier",
                  c.stillEarlier);
        if (c.current < 0) {
            EXPECT_EQ(bgmStream, nullptr) << "the switch only let the player go";
        } else {
            ASSERT_NE(bgmStream, nullptr);
            EXPECT_EQ(bgmStream->IsPlaying(), c.stillEarlier ? c.playing : true);
        }
        if (!c.expected.empty()) {
            auto* p = static_cast<FakeMusicPlayer*>(bgmStream);
            EXPECT_EQ(p->loopStart, 168u);
            EXPECT_EQ(p->loopLength, 3951384u);
        }
    }
}

TEST_F(TubakiTalks, AdvancingFromLineTenShowsItsWordsOneFrameMore) {
    talkSystem.Begin();
    Buttons(0);
    struct Frame {
        int32_t lineBefore;
        int32_t lineAfter;
        std::vector<DrawnText> texts;
    };
    std::vector<Frame> frames;
    for (int i = 0; i < 400 && talkSystem.finished == 0; ++i) {
        Frame f{talkSystem.lineIndex, 0, {}};
        const size_t t0 = texts_.size();
        TalkTubakiAfter(talkSystem);
        f.texts.assign(texts_.begin() + static_cast<std::ptrdiff_t>(t0), texts_.end());
        f.lineAfter = talkSystem.lineIndex;
        frames.push_back(f);
        // Nothing pressed on line 11's own frame, so that the talk stops on 20.
        Buttons(i % 2 == 0 && talkSystem.lineIndex != 11 ? kButtonMagic : 0);
    }
    ASSERT_EQ(talkSystem.finished, 1);
    size_t eleven = 0;
    while (eleven < frames.size() && frames[eleven].lineBefore != 11) ++eleven;
    ASSERT_LT(eleven + 1, frames.size());
    EXPECT_EQ(frames[eleven - 1].lineAfter, 11) << "MAGIC on line 10";
    const std::string& ten = TalkLineText(kTalkTubakiAfterLines, 10);
    ASSERT_EQ(frames[eleven].texts.size(), 1u);
    EXPECT_EQ(frames[eleven].texts[0].sjis, ten);
    EXPECT_EQ(frames[eleven].texts[0].speaker, 1);
    EXPECT_EQ(frames[eleven].texts[0].face, 6);
    EXPECT_EQ(frames[eleven].lineAfter, 20) << "one frame only";
    ASSERT_EQ(frames[eleven + 1].texts.size(), 1u);
    EXPECT_EQ(frames[eleven + 1].texts[0].sjis, TalkLineText(kTalkTubakiAfterLines, 20));
    EXPECT_EQ(frames[eleven + 1].texts[0].face, 7);
}

// One frame of the rematch's talk after the fight as its boss draws it.
struct TubakiAfterFrame {
    int32_t lineBefore;
    int32_t lineAfter;
    int32_t alpha;
    uint8_t show;
    std::vector<int32_t> texts;
    int32_t bgm;
};

TEST_F(TubakiTalkMusic, TheRematchTalkAfterShowsItsPictureWithItsMusicAndWaitsForTheFades) {
    Current(11, true);
    talkSystem.Begin();
    Buttons(0);
    std::vector<TubakiAfterFrame> frames;
    for (int i = 0; i < 2000 && talkSystem.finished == 0; ++i) {
        TubakiAfterFrame f{};
        f.lineBefore = talkSystem.lineIndex;
        const size_t t0 = texts_.size();
        DrawEventImages();
        TalkTubaki02After(talkSystem);
        for (size_t k = t0; k < texts_.size(); ++k) f.texts.push_back(texts_[k].line);
        f.lineAfter = talkSystem.lineIndex;
        f.alpha = eventImages.alpha1;
        f.show = eventImages.show1;
        f.bgm = bgmId;
        frames.push_back(f);
        Buttons(kButtonMagic);  // on every frame: only the waits hold the talk
    }
    ASSERT_EQ(talkSystem.finished, 1);
    auto firstFrom = [&](int32_t line) {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].lineBefore == line) return i;
        }
        return frames.size();
    };
    for (size_t i = 0; i < firstFrom(8); ++i) EXPECT_EQ(frames[i].show, 0) << "loaded, not shown, before 8";

    // Line 8: the jump, track 6, the picture starting to fade in; nothing written.
    const size_t eight = firstFrom(8);
    ASSERT_LT(eight, frames.size());
    EXPECT_EQ(frames[eight].lineAfter, 9);
    EXPECT_TRUE(frames[eight].texts.empty());
    EXPECT_EQ(frames[eight].bgm, kTubaki02AfterTrack);
    EXPECT_EQ(frames[eight].show, 1);
    EXPECT_EQ(frames[eight - 1].bgm, 11);
    EXPECT_EQ(tubakiStarted, (std::vector<TubakiStarted>{{"BGM/w6.ogg", 9}}));
    // Line 9 waits until the picture stands whole.
    size_t nine = eight + 1;
    while (nine < frames.size() && frames[nine].texts.empty()) {
        EXPECT_EQ(frames[nine].lineAfter, 9) << "held";
        ++nine;
    }
    ASSERT_LT(nine, frames.size());
    EXPECT_EQ(frames[nine].texts, std::vector<int32_t>{9});
    EXPECT_EQ(frames[nine].alpha, 255);
    EXPECT_GE(nine - eight, 60u) << "the fade-in";

    // Line 24 hides it; line 25 waits until it is gone.
    const size_t hide = firstFrom(24);
    ASSERT_LT(hide, frames.size());
    EXPECT_TRUE(frames[hide].texts.empty());
    EXPECT_EQ(frames[hide].lineAfter, 25);
    EXPECT_EQ(frames[hide].show, 0);
    size_t back = hide + 1;
    while (back < frames.size() && frames[back].texts.empty()) {
        EXPECT_EQ(frames[back].lineAfter, 25) << "held";
        ++back;
    }
    ASSERT_LT(back, frames.size());
    EXPECT_GT(back - hide, 2u);
    EXPECT_EQ(frames[back].texts, std::vector<int32_t>{25});
    EXPECT_LE(frames[back].alpha, 0);
    EXPECT_EQ(bgmId, kTubaki02AfterTrack) << "its music plays on";
}

// A talk whose window the player hid stands still: no music and no picture until it is shown.
TEST_F(TubakiTalkMusic, AHiddenWindowHoldsBackTheMusicAndThePictureUntilShown) {
    struct Case {
        void (*script)(cTalkSystem&);
        int32_t line;
        bool pictures;
    };
    for (const Case& c : {Case{&TalkTubakiBefore, 35, false}, Case{&TalkTubaki02After, 8, true}}) {
        SCOPED_TRACE(c.line);
        tubakiStarted.clear();
        Current(36, true);
        eventImages = cEventImages{};
        talkSystem = cTalkSystem{};
        talkSystem.Begin();
        Buttons(0);
        c.script(talkSystem);  // line 0
        talkSystem.lineIndex = c.line;
        talkSystem.hidden = 1;
        for (int i = 0; i < 30; ++i) {
            if (c.pictures) DrawEventImages();
            c.script(talkSystem);
        }
        EXPECT_TRUE(tubakiStarted.empty());
        EXPECT_EQ(bgmId, 36);
        EXPECT_EQ(eventImages.show1, 0);
        EXPECT_EQ(talkSystem.lineIndex, c.line);
        // MAGIC shows the window again; the line runs on the next frame.
        Buttons(kButtonMagic);
        if (c.pictures) DrawEventImages();
        c.script(talkSystem);
        EXPECT_EQ(talkSystem.hidden, 0);
        Buttons(0);
        if (c.pictures) DrawEventImages();
        c.script(talkSystem);
        ASSERT_EQ(tubakiStarted.size(), 1u);
        EXPECT_EQ(tubakiStarted[0].file, c.pictures ? "BGM/w6.ogg" : "BGM/boss_tubaki.ogg");
        EXPECT_EQ(eventImages.show1, c.pictures ? 1 : 0);
    }
}

}  // namespace
