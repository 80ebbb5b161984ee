// The two talks of the sheep butler's game: each read to its end with MAGIC, through its jumps, with
// its speakers, faces and the aside of line 7; the chat music started at line 0 (anew when the game's
// music is current, untouched when the chat is still playing) and, run through with CHANGEF held, the
// game's music and the end in the one frame the last line is read; and no end while the window is
// hidden.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/core/Bgm.h"
#include "game/talk/HitujiTalks.h"
#include "tests/game/talk/TalkWorld.h"
#include "tests/support/FakeMusicPlayer.h"

namespace {

using QuietPlayer = testsupport::FakeMusicPlayer;

// The music started, with the line the talk stood on (line 0 has moved on to 1 when it starts the
// chat music).
struct HitujiStarted {
    std::string file;
    int32_t line;
    bool operator==(const HitujiStarted&) const = default;
};
std::ostream& operator<<(std::ostream& o, const HitujiStarted& s) { return o << s.file << " at " << s.line; }
std::vector<HitujiStarted> hitujiStarted;

class HitujiTalks : public TalkWorld {
  protected:
    void SetUp() override {
        TalkWorld::SetUp();
        hitujiStarted.clear();
        bgmCreateFromFile = [](const char* file, bool) -> IKantrel* {
            hitujiStarted.push_back({file, talkSystem.lineIndex});
            return new QuietPlayer;
        };
    }
    void TearDown() override {
        delete bgmStream;
        bgmStream = nullptr;
        bgmId = 0;
        bgmCreateFromFile = nullptr;
        TalkWorld::TearDown();
    }
    // The music as it would stand: track `id` current, its player playing or stopped.
    static void Current(int32_t id, bool playing) {
        delete bgmStream;
        bgmId = id;
        auto* p = new QuietPlayer;
        p->playing = playing;
        bgmStream = p;
    }
};

struct HitujiTalkCase {
    const char* name;
    void (*script)(cTalkSystem&);
    const TalkLines* lines;
    std::string speakers;              // H (the butler) or N for each line shown, in order
    std::map<int32_t, int32_t> faces;  // some lines' expressions
    int32_t lastLine;
};

TEST_F(HitujiTalks, EachIsReadToItsEndThroughItsJumpsWithItsSpeakersFacesAndAside) {
    const HitujiTalkCase cases[] = {
        {"TalkHitujiBefore",
         &TalkHitujiBefore,
         &kTalkHitujiBeforeLines,
         "HNHNHNHNHH"
         "HHHNHNHHNH"
         "HNNNNHHHNH"
         "HHNHHNHHHN"
         "HHHN",
         {{1, 0}, {7, 2}, {23, 13}, {42, 13}, {65, 20}, {83, 2}},
         83},
        {"TalkHitujiAfter",
         &TalkHitujiAfter,
         &kTalkHitujiAfterLines,
         "NHHHNHNNH"
         "NNHHHHHNHH"
         "HH",
         {{1, 33}, {5, 10}, {7, 13}, {29, 5}, {41, 1}},
         41},
    };
    for (const HitujiTalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        talkSystem = cTalkSystem{};
        texts_.clear();
        talkSystem.Begin();
        Buttons(0);
        int32_t lastLineSeen = -1;
        for (int frames = 0; talkSystem.finished == 0 && frames < 400; ++frames) {
            lastLineSeen = talkSystem.lineIndex;
            c.script(talkSystem);
            Buttons(frames % 2 == 0 ? kButtonMagic : 0);
        }
        ASSERT_EQ(talkSystem.finished, 1);
        EXPECT_EQ(lastLineSeen, c.lastLine) << "the talk ends as its last line is read";
        EXPECT_EQ(talkSystem.characterId[0], cTalkSystem::kNuriha);
        EXPECT_EQ(talkSystem.characterId[1], cTalkSystem::kHituji);
        std::string speakers;
        std::vector<int32_t> order;
        for (const DrawnText& t : texts_) {
            EXPECT_EQ(t.sjis, TalkLineText(*c.lines, t.line)) << "line " << t.line;
            EXPECT_EQ(t.color, t.line == 7 ? 0xFFF0F0FFu : kTalkWhite) << "line " << t.line;
            const auto face = c.faces.find(t.line);
            if (face != c.faces.end()) {
                EXPECT_EQ(t.face, face->second) << "line " << t.line;
            }
            if (!order.empty() && order.back() == t.line) continue;
            EXPECT_TRUE(order.empty() || t.line > order.back()) << "lines in order: " << t.line;
            order.push_back(t.line);
            speakers += t.speaker == 1 ? 'H' : (t.speaker == 0 ? 'N' : '?');
        }
        EXPECT_EQ(speakers, c.speakers);
        size_t texts = 0;
        for (const char* s : c.lines->utf8) texts += s != nullptr;
        EXPECT_EQ(order.size(), texts) << "every text of the table shows, once in its place";
    }
}

// The jumps at 11, 30 and 50 show their target on their own frame; 70 shows nothing and goes on to 80.
TEST_F(HitujiTalks, TheJumpsOfTheTalkBeforeShowTheirTargetAtOnceAndTheSilentOneNothing) {
    struct Jump {
        int32_t from;
        int32_t to;
        bool shows;
    };
    for (const Jump& j : {Jump{11, 20, true}, Jump{30, 40, true}, Jump{50, 60, true}, Jump{70, 80, false}}) {
        SCOPED_TRACE(j.from);
        talkSystem = cTalkSystem{};
        talkSystem.Begin();
        Buttons(0);
        TalkHitujiBefore(talkSystem);  // line 0: the set-up
        talkSystem.lineIndex = j.from;
        texts_.clear();
        TalkHitujiBefore(talkSystem);
        EXPECT_EQ(talkSystem.lineIndex, j.to);
        if (j.shows) {
            ASSERT_EQ(texts_.size(), 1u);
            EXPECT_EQ(texts_[0].line, j.to);
        } else {
            EXPECT_TRUE(texts_.empty());
        }
    }
}

TEST_F(HitujiTalks, TheChatMusicOpensBothAndTheGameMusicStartsAsTheFirstEnds) {
    struct Case {
        const char* name;
        void (*script)(cTalkSystem&);
        int32_t current;
        bool playing;
        std::vector<HitujiStarted> expected;
        int32_t endTrack;
    };
    const Case cases[] = {
        {"before, from the stage's music",
         &TalkHitujiBefore,
         36,
         true,
         {{"BGM/hs_chat.ogg", 1}, {"BGM/hs_st1.ogg", 84}},
         kHitujiGameTrack},
        // Coming from the game its music is current: the chat starts anew.
        {"after, from the game",
         &TalkHitujiAfter,
         kHitujiGameTrack,
         true,
         {{"BGM/hs_chat.ogg", 1}},
         kHitujiChatTrack},
        // The chat still current and playing goes on untouched.
        {"after, the chat still playing", &TalkHitujiAfter, kHitujiChatTrack, true, {}, kHitujiChatTrack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hitujiStarted.clear();
        Current(c.current, c.playing);
        talkSystem = cTalkSystem{};
        talkSystem.Begin();
        Buttons(0);
        int32_t trackBeforeLastFrame = -1;
        for (int i = 0; i < 400 && talkSystem.finished == 0; ++i) {
            trackBeforeLastFrame = bgmId;
            c.script(talkSystem);
            Buttons(0, kButtonChangeF);
        }
        ASSERT_EQ(talkSystem.finished, 1);
        EXPECT_EQ(hitujiStarted, c.expected);
        EXPECT_EQ(bgmId, c.endTrack);
        EXPECT_EQ(trackBeforeLastFrame, kHitujiChatTrack)
            << "the music changes only in the talk's last frame";
    }
}

// At its last line with the window hidden, MAGIC shows the window again (no case runs in that frame)
// and only the next MAGIC ends the talk.
TEST_F(HitujiTalks, NeitherEndsWhileTheWindowIsHidden) {
    struct Case {
        void (*script)(cTalkSystem&);
        int32_t lastLine;
    };
    for (const Case& c : {Case{&TalkHitujiBefore, 83}, Case{&TalkHitujiAfter, 41}}) {
        SCOPED_TRACE(c.lastLine);
        talkSystem = cTalkSystem{};
        talkSystem.Begin();
        Buttons(0);
        c.script(talkSystem);  // line 0: the set-up
        talkSystem.lineIndex = c.lastLine;
        talkSystem.hidden = 1;
        texts_.clear();
        for (int i = 0; i < 30; ++i) c.script(talkSystem);
        Buttons(kButtonMagic);
        c.script(talkSystem);
        EXPECT_EQ(talkSystem.hidden, 0);
        EXPECT_EQ(talkSystem.lineIndex, c.lastLine);
        EXPECT_EQ(talkSystem.finished, 0);
        EXPECT_TRUE(texts_.empty());
        c.script(talkSystem);
        EXPECT_EQ(talkSystem.finished, 1);
        ASSERT_EQ(texts_.size(), 1u);
        EXPECT_EQ(texts_[0].line, c.lastLine);
    }
}

}  // namespace
