// The nine event talks run to their end with CHANGEF held, line by line with their speakers and faces,
// and every dialogue text checked against what the talk window can show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/VelaChar.h"
#include "engine/core/VelaFile.h"
#include "engine/graphics/CBaseFontSprite.h"
#include "game/core/cEventImages.h"
#include "game/talk/EventTalks.h"
#include "platform/win/TextCodec.h"
#include "tests/game/talk/TalkWorld.h"
#include "tests/support/SharedDemoData.h"

namespace {

using EventTalks = TalkWorld;

struct Line {
    int32_t line;
    int32_t speaker;
    int32_t face;
};

struct ScriptCase {
    const char* name;
    void (*script)(cTalkSystem&);
    const TalkLines* lines;
    bool picture;  // the owner steps the event pictures after the script
    std::vector<Line> shown;
};

std::vector<Line> Monologue(std::initializer_list<int32_t> faces) {
    std::vector<Line> out;
    int32_t n = 1;
    for (int32_t f : faces) out.push_back({n++, 0, f});
    return out;
}

const std::vector<ScriptCase>& Cases() {
    static const std::vector<ScriptCase> cases = {
        {"TalkEventStart", &TalkEventStart, &kTalkEventStartLines, false, Monologue({0, 14, 9, 9, 0})},
        {"TalkEventAsuka", &TalkEventAsuka, &kTalkEventAsukaLines, true,
         {{1, 1, 1}, {2, 0, 6}, {3, 1, 0}, {4, 0, 0}, {6, 1, 4}, {7, 0, 14}, {8, 1, 3}, {9, 0, 3},
          {10, 0, 4}, {11, 1, 4}, {12, 1, 1}, {13, 0, 3}, {14, 0, 6}, {15, 1, 1}}},
        {"TalkEventTubaki", &TalkEventTubaki, &kTalkEventTubakiLines, true,
         {{1, 0, 14}, {4, 1, 0}, {5, 0, 3}, {6, 1, 2}, {7, 0, 8}, {8, 1, 1}, {9, 1, 3}, {11, 0, 14},
          {12, 0, 7}, {13, 1, 5}, {14, 0, 0}, {15, 1, 4}, {16, 0, 3}, {17, 1, 3}, {18, 1, 1}, {19, 0, 6}}},
        {"TalkEventDesert", &TalkEventDesert, &kTalkEventDesertLines, false, Monologue({6, 9, 10, 14})},
        {"TalkEventSnow", &TalkEventSnow, &kTalkEventSnowLines, false, Monologue({6, 9, 14, 7})},
        {"TalkEventCastle", &TalkEventCastle, &kTalkEventCastleLines, false, Monologue({0, 7, 14, 1, 6})},
        {"TalkEventLake", &TalkEventLake, &kTalkEventLakeLines, false, Monologue({0, 7, 14, 1, 4})},
        {"TalkEventHituji", &TalkEventHituji, &kTalkEventHitujiLines, false,
         {{1, 0, 5}, {2, 1, 0}, {3, 0, 3}, {4, 1, 0}, {5, 0, 4}, {6, 1, 0}, {7, 0, 6}, {8, 1, 0},
          {9, 0, 0}, {20, 1, 0}, {21, 0, 8}, {22, 1, 0}, {23, 0, 9}, {24, 1, 0}, {25, 0, 13},
          {26, 0, 3}, {27, 0, 4}, {28, 1, 0}, {29, 0, 5}, {40, 1, 0}}},
        {"TalkEventMoon", &TalkEventMoon, &kTalkEventMoonLines, false, Monologue({10, 7, 9, 14, 14, 14, 14})},
    };
    return cases;
}

TEST_F(EventTalks, EachRunsToItsEndWithChangeFHeld) {
    for (const ScriptCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        texts_.clear();
        talkSystem.Begin();
        // CHANGEF from the second frame on: held on line 0 it would pass line 1 unseen.
        Buttons(0);
        int frames = 0;
        while (talkSystem.finished == 0 && frames < 1000) {
            c.script(talkSystem);
            if (c.picture) DrawEventImages();
            Buttons(0, kButtonChangeF);
            ++frames;
        }
        ASSERT_EQ(talkSystem.finished, 1);
        EXPECT_EQ(stagePlay.talkMode, 0);
        // The input after the end moved the line on; the owner's own End puts it back.
        talkSystem.End();
        EXPECT_EQ(talkSystem.lineIndex, 0);

        // Each line once (CHANGEF advances one a frame), in the order of the table.
        std::vector<Line> shown;
        for (const DrawnText& t : texts_) {
            EXPECT_FALSE(t.sjis.empty());
            EXPECT_EQ(t.sjis, TalkLineText(*c.lines, t.line)) << "line " << t.line;
            EXPECT_EQ(t.color, 0xFFFFFFFFu);
            if (shown.empty() || shown.back().line != t.line) shown.push_back({t.line, t.speaker, t.face});
        }
        ASSERT_EQ(shown.size(), c.shown.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].line, c.shown[i].line) << i;
            EXPECT_EQ(shown[i].speaker, c.shown[i].speaker) << "line " << c.shown[i].line;
            EXPECT_EQ(shown[i].face, c.shown[i].face) << "line " << c.shown[i].line;
        }
        if (!c.picture) {
            // Line 0, one frame per line, and the end line where the script has one; the sheep
            // butlers' talk ends by its guard on the frame its last line is passed.
            const int endLine = c.script == &TalkEventHituji ? 0 : 1;
            EXPECT_EQ(frames, static_cast<int>(c.shown.size()) + 1 + endLine);
        }
    }
}

TEST_F(EventTalks, MeetingsWaitForTheirPictureAndShowNothingDuringTheFadeOut) {
    // Asuka: line 5 hides the picture and jumps to 6, which shows only once it has faded out.
    talkSystem.Begin();
    Buttons(0);
    TalkEventAsuka(talkSystem);
    DrawEventImages();
    while (talkSystem.lineIndex < 5) {
        Buttons(eventImages.fading1 == 0 ? kButtonMagic : 0);
        TalkEventAsuka(talkSystem);
        DrawEventImages();
    }
    Buttons(0);
    ASSERT_EQ(eventImages.alpha1, 255);
    texts_.clear();
    int frames = 0;
    while ((texts_.empty() || texts_.back().line != 6) && frames < 200) {
        TalkEventAsuka(talkSystem);
        DrawEventImages();
        ++frames;
        if (talkSystem.lineIndex == 6 && eventImages.alpha1 > 0) {
            EXPECT_TRUE(texts_.empty()) << "frame " << frames << ", alpha " << eventImages.alpha1;
        }
    }
    ASSERT_FALSE(texts_.empty());
    EXPECT_EQ(texts_.front().line, 6);
    EXPECT_EQ(eventImages.alpha1, 0);
    // 251 after the hide and 4 a frame: gone after 63 frames, and line 6 on the next.
    EXPECT_EQ(frames, 64);

    // Tubaki: line 10 repeats its hide while it waits, so the picture falls by 8 a frame.
    talkSystem = cTalkSystem{};
    eventImages = cEventImages{};
    talkSystem.Begin();
    Buttons(0);
    TalkEventTubaki(talkSystem);
    while (talkSystem.lineIndex < 10) {
        Buttons(eventImages.fading1 == 0 ? kButtonMagic : 0);
        TalkEventTubaki(talkSystem);
        DrawEventImages();
    }
    Buttons(0);
    ASSERT_EQ(eventImages.alpha1, 255);
    TalkEventTubaki(talkSystem);
    DrawEventImages();
    EXPECT_EQ(talkSystem.lineIndex, 10);
    EXPECT_EQ(eventImages.alpha1, 247);
    TalkEventTubaki(talkSystem);
    DrawEventImages();
    EXPECT_EQ(eventImages.alpha1, 239);
}

// ---- The texts ----

// The talk font's glyph table, read from the demo data's "font.lfd" through the pack, without its sheets.
class GlyphTable : public CBaseFontSprite {
  public:
    GlyphTable() : CBaseFontSprite(nullptr) {}
    ~GlyphTable() override = default;
};

TEST_F(EventTalks, EveryTextFitsTheWindowAndTheFont) {
    const std::filesystem::path data = testsupport::SharedDemoData();
    ASSERT_TRUE(VelaFile::Initialize());
    VelaFile::SetPackFile(1, (data / "data").c_str(), (data / "data.bin").c_str());
    GlyphTable font;
    const bool loaded = font.LoadLFDFile("font.lfd", nullptr, 0);
    VelaFile::Uninitialize();
    ASSERT_TRUE(loaded) << font.GetLoadError();

    int32_t texts = 0;
    for (const TalkLines* table : AllTalkLines()) {
        for (size_t line = 0; line < table->utf8.size(); ++line) {
            const char* utf8 = table->utf8[line];
            if (utf8 == nullptr) continue;
            SCOPED_TRACE(testing::Message() << table->name << " line " << line << ": " << utf8);
            ++texts;
            std::string sjis;
            ASSERT_TRUE(plat::text::TryUtf8ToSjis(utf8, &sjis)) << "every character has a Shift-JIS code";
            EXPECT_EQ(sjis, TalkLineText(*table, static_cast<int32_t>(line)));
            EXPECT_EQ(sjis.find('\r'), std::string::npos);
            // Rows separated by one empty row each.
            std::vector<std::string> rows;
            size_t start = 0;
            while (true) {
                const size_t at = sjis.find("\n\n", start);
                rows.push_back(sjis.substr(start, at == std::string::npos ? std::string::npos : at - start));
                if (at == std::string::npos) break;
                start = at + 2;
            }
            EXPECT_GE(rows.size(), 1u);
            EXPECT_LE(rows.size(), 3u);
            for (const std::string& row : rows) {
                EXPECT_FALSE(row.empty()) << "no row without text";
                EXPECT_LE(row.size(), 58u) << row.size() << " bytes";
                EXPECT_EQ(row.find('\n'), std::string::npos);
                for (const char* p = row.c_str(); *p != '\0';) {
                    uint16_t code = 0;
                    const uint32_t length = VelaChar::Read(p, &code);
                    EXPECT_NE(font.FindGlyph(code), nullptr) << "no glyph for code " << std::hex << code;
                    p += length;
                }
            }
        }
    }
    EXPECT_EQ(texts, 80 + 120 + 118 + 48 + 20 + 42 + 81 + 89 + 159 + 65)
        << "one text per line the event talks, the Asuka and Tubaki fights' talks, the Hina chase's, "
           "the dark Hina's, the Lusha fight's and the sheep game's talks show";
}

}  // namespace
