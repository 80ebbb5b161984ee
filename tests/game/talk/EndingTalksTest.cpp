// The dark Hina's two talks before her fight and the two endings after it: each read to its end with
// MAGIC, showing exactly the lines its table writes; the normal ending's setup (music stopped with its
// track id kept, the staff-roll sheet reloaded), the white flash's wait for an alpha of 248 in both
// endings, line 167's one frame, waits on the second picture that leave MAGIC working, the tracks
// each talk starts and on which line, the voice through which the darkness speaks, and the heroine's
// line heard through the stage-services table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/bosses/Boss_Hina02.h"
#include "game/core/Bgm.h"
#include "game/core/cEventImages.h"
#include "game/talk/EndingTalks.h"
#include "game/talk/Hina02Talks.h"
#include "tests/game/talk/TalkWorld.h"
#include "tests/support/FakeMusicPlayer.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

using SilentPlayer = testsupport::FakeMusicPlayer;

struct EndingStarted {
    std::string file;
    int32_t line;
    bool operator==(const EndingStarted&) const = default;
};
std::ostream& operator<<(std::ostream& o, const EndingStarted& s) { return o << s.file << " @" << s.line; }
std::vector<EndingStarted> endingStarted;

class EndingTalks : public TalkWorld {
  protected:
    void SetUp() override {
        TalkWorld::SetUp();
        endingStarted.clear();
        bgmCreateFromFile = [](const char* file, bool) -> IKantrel* {
            endingStarted.push_back({file, talkSystem.lineIndex});
            return new SilentPlayer;
        };
    }
    void TearDown() override {
        delete bgmStream;
        bgmStream = nullptr;
        bgmId = 0;
        bgmCreateFromFile = nullptr;
        TalkWorld::TearDown();
    }

    // One drawn frame as the owner runs it: the event pictures stepped, then the script.
    static void Frame(void (*script)(cTalkSystem&), uint16_t pressed = 0) {
        Buttons(pressed);
        DrawEventImages();
        stagePlay.talkMode = 1;
        script(talkSystem);
    }

    // From Begin to the end, MAGIC pressed every other frame by a patient reader who waits for the
    // pictures' fades; false if it had not ended by `limit`.
    static bool ReadThrough(void (*script)(cTalkSystem&), int limit, const std::function<void()>& each = {}) {
        talkSystem.Begin();
        for (int i = 0; i < limit; ++i) {
            const bool still = eventImages.fading1 == 0 && eventImages.fading2 == 0;
            Frame(script, i % 2 == 1 && still ? kButtonMagic : 0);
            if (each) each();
            if (talkSystem.finished == 1) return true;
        }
        return false;
    }
};

struct ReadCase {
    const char* name;
    void (*script)(cTalkSystem&);
    const TalkLines* lines;
    size_t texts;
};

TEST_F(EndingTalks, EachTalkShowsExactlyItsLinesAndEnds) {
    const ReadCase cases[] = {
        {"before", &TalkHina02Before, &kTalkHina02BeforeLines, 20},
        {"after", &TalkHina02After, &kTalkHina02AfterLines, 42},
        {"normal ending", &TalkNormalEnding, &kTalkNormalEndingLines, 81},
        {"moon tower", &TalkMoonTower, &kTalkMoonTowerLines, 89},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        texts_.clear();
        eventImages = cEventImages{};
        ASSERT_TRUE(ReadThrough(c.script, 40000));
        EXPECT_EQ(talkSystem.lineIndex, 0);
        EXPECT_EQ(stagePlay.talkMode, 0);
        std::set<int32_t> shown;
        for (const DrawnText& d : texts_) {
            shown.insert(d.line);
            EXPECT_EQ(d.sjis, TalkLineText(*c.lines, d.line)) << "line " << d.line;
        }
        std::set<int32_t> written;
        for (size_t line = 0; line < c.lines->utf8.size(); ++line) {
            if (c.lines->utf8[line] != nullptr) written.insert(static_cast<int32_t>(line));
        }
        EXPECT_EQ(shown, written) << "every written line shows, and nothing else";
        EXPECT_EQ(written.size(), c.texts);
    }
}

TEST_F(EndingTalks, TheNormalEndingStopsTheMusicKeepingItsIdAndReloadsTheStaffRoll) {
    auto* before = new SilentPlayer;
    before->playing = true;
    bgmStream = before;
    bgmId = kDarkHinaTrack;
    talkSystem.Begin();
    CaptureStdout();
    Frame(&TalkNormalEnding);
    const std::string log = GetCapturedStdout();
    EXPECT_FALSE(before->playing) << "the fight's music stops";
    EXPECT_EQ(bgmStream, before);
    EXPECT_EQ(bgmId, kDarkHinaTrack) << "the track id stays, so the next track starts afresh";
    EXPECT_EQ(talkSystem.lineIndex, 1);
    const size_t release = log.find("【releaseSprite】");
    const size_t roll = log.find("【loadSprite】 filename: img/system/staffroll.png");
    ASSERT_NE(roll, std::string::npos) << log;
    EXPECT_LT(release, roll) << "slot 68 is emptied first";
    EXPECT_EQ(eventImages.show1, 0) << "the white picture is held, not shown";
}

TEST_F(EndingTalks, TheWhiteFlashGoesOnAtAlpha248WithHinasOwnSheet) {
    struct Case {
        const char* name;
        void (*script)(cTalkSystem&);
        int32_t track;  // started as the flash goes on; 0 none
    };
    for (const Case& c : {Case{"normal", &TalkNormalEnding, 0}, Case{"moon", &TalkMoonTower, kWorld6Track}}) {
        SCOPED_TRACE(c.name);
        endingStarted.clear();
        sounds_.clear();
        eventImages = cEventImages{};
        talkSystem.Begin();
        Frame(c.script);
        talkSystem.lineIndex = 6;
        c.script(talkSystem);
        EXPECT_EQ(talkSystem.lineIndex, 7);
        EXPECT_EQ(eventImages.show1, 1);
        EXPECT_EQ(Count("SE/stardust.wav"), 1);
        eventImages.alpha1 = kWhiteEnough - 1;
        eventImages.fading1 = 1;
        c.script(talkSystem);
        EXPECT_EQ(talkSystem.lineIndex, 7) << "still too thin";
        EXPECT_TRUE(endingStarted.empty());
        eventImages.alpha1 = kWhiteEnough;
        CaptureStdout();
        c.script(talkSystem);
        const std::string log = GetCapturedStdout();
        EXPECT_EQ(talkSystem.lineIndex, 8);
        EXPECT_NE(log.find("【loadSprite】 filename: img/hina.png"), std::string::npos) << log;
        EXPECT_EQ(endingStarted.size(), c.track != 0 ? 1u : 0u);
        if (c.track != 0) {
            EXPECT_EQ(bgmId, c.track);
        }
    }
}

TEST_F(EndingTalks, Line167TurnsThePicturesInOneFrameAndGoesOnTo181) {
    talkSystem.Begin();
    Frame(&TalkNormalEnding);
    talkSystem.lineIndex = 167;
    talkSystem.characterId[0] = cTalkSystem::kNuriha;
    eventImages.alpha1 = 255;
    eventImages.show1 = 1;
    eventImages.alpha2 = 255;
    eventImages.show2 = 1;
    texts_.clear();
    TalkNormalEnding(talkSystem);
    EXPECT_EQ(talkSystem.lineIndex, 181);
    EXPECT_TRUE(texts_.empty());
    EXPECT_EQ(eventImages.alpha1, 200);
    EXPECT_EQ(eventImages.show1, 1);
    EXPECT_EQ(eventImages.fading1, 1);
    EXPECT_EQ(eventImages.alpha2, 251);
    EXPECT_EQ(eventImages.show2, 0);
    EXPECT_EQ(talkSystem.characterId[0], cTalkSystem::kNobody);
    EXPECT_EQ(talkSystem.windowMode, cTalkSystem::kWindowPlain);
}

// A wait on the second picture holds the text but not the player's MAGIC; a wait on the first holds
// both.
TEST_F(EndingTalks, WaitsOnTheSecondPictureLeaveMagicWorking) {
    struct Case {
        int32_t line;
        bool firstFading;
        int32_t after;
    };
    for (const Case& c : {Case{82, false, 83}, Case{181, false, 182}, Case{184, false, 0}, Case{80, true, 80}}) {
        SCOPED_TRACE(c.line);
        eventImages = cEventImages{};
        talkSystem.Begin();
        Frame(&TalkNormalEnding);
        talkSystem.windowMode = cTalkSystem::kWindowPlain;
        talkSystem.lineIndex = c.line;
        eventImages.alpha2 = 100;
        eventImages.show2 = 1;
        eventImages.fading2 = 1;
        eventImages.alpha1 = c.firstFading ? 100 : 0;
        eventImages.show1 = c.firstFading ? 1 : 0;
        eventImages.fading1 = c.firstFading ? 1 : 0;
        texts_.clear();
        Buttons(kButtonMagic);
        TalkNormalEnding(talkSystem);
        EXPECT_TRUE(texts_.empty()) << "the line waits for its picture";
        EXPECT_EQ(talkSystem.lineIndex, c.after);
        // Line 184 advanced past the last line: the talk ends before the white is full.
        EXPECT_EQ(talkSystem.finished, c.line == 184 ? 1 : 0);
    }
}

TEST_F(EndingTalks, EachTalkStartsItsTracksOnTheirLines) {
    struct Case {
        const char* name;
        void (*script)(cTalkSystem&);
        std::vector<EndingStarted> tracks;
    };
    const Case cases[] = {
        {"after", &TalkHina02After, {{"BGM/boss_yamihina.ogg", 89}}},
        {"normal", &TalkNormalEnding, {{"BGM/tukiyoinomizuumi.ogg", 10}, {"BGM/normalend.ogg", 81}}},
        {"moon",
         &TalkMoonTower,
         {{"BGM/w6.ogg", 7}, {"BGM/tukiyoinomizuumi.ogg", 44}, {"BGM/moontower_another.ogg", 125}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endingStarted.clear();
        eventImages = cEventImages{};
        delete bgmStream;
        bgmStream = nullptr;
        bgmId = 0;
        ASSERT_TRUE(ReadThrough(c.script, 40000));
        EXPECT_EQ(endingStarted, c.tracks);
    }
}

// Her one spoken line before the fight is the voice the dark Hina's fight loaded first; a test that
// swaps the table's voice entry hears it once.
TEST_F(EndingTalks, TheHeroinesLineBeforeTheFightIsHeardThroughTheTable) {
    Boss_Hina02 boss;
    boss.LoadVoices();
    ASSERT_TRUE(ReadThrough(&TalkHina02Before, 20000));
    EXPECT_EQ(std::count(sounds_.begin(), sounds_.end(), "voice/nr_serihu01.wav"), 1);
}

TEST_F(EndingTalks, TheDarknessSpeaksWithoutAPlateUntilHinasPictureReturns) {
    std::map<int32_t, int32_t> slot1;  // the character of slot 1 on each line that shows a text
    size_t seen = 0;
    ASSERT_TRUE(ReadThrough(&TalkHina02After, 20000, [&] {
        for (; seen < texts_.size(); ++seen) slot1[texts_[seen].line] = talkSystem.characterId[1];
    }));
    EXPECT_EQ(slot1.at(30), kTalkDarkVoice);
    EXPECT_EQ(slot1.at(41), kTalkDarkVoice);
    EXPECT_EQ(slot1.at(46), cTalkSystem::kHina);
    EXPECT_EQ(slot1.at(102), cTalkSystem::kHina);
    EXPECT_EQ(talkSystem.characterId[3], cTalkSystem::kFalilina);
}

TEST_F(EndingTalks, TheMeetingEndsInTheBlackThatTheTalkInTheDarkOpensOn) {
    ASSERT_TRUE(ReadThrough(&TalkHina02Before, 20000));
    EXPECT_EQ(eventImages.show1, 1) << "the black picture stays";
    // The owner's Begin clears the pictures; the talk in the dark covers the screen at once.
    talkSystem.Begin();
    Frame(&TalkHina02After);
    EXPECT_EQ(eventImages.alpha1, 255);
    EXPECT_EQ(eventImages.show1, 1);
    EXPECT_EQ(talkSystem.lineIndex, 20);
}

}  // namespace
