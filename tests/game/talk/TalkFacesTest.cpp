// Every talk script read to its end, one line at a time, against one table of what each line shows: the
// speaking slot, that slot's expression, the character standing in it and the colour of the text. A
// line's face is taken as it stands once the line has settled (a jump may show its target's text with
// its own face for one frame), and every line of text of a talk must appear, in order, exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/core/Bgm.h"
#include "game/core/cEventImages.h"
#include "game/talk/AsukaTalks.h"
#include "game/talk/EndingTalks.h"
#include "game/talk/EventTalks.h"
#include "game/talk/Hina02Talks.h"
#include "game/talk/HinaTalks.h"
#include "game/talk/HitujiTalks.h"
#include "game/talk/LushaTalks.h"
#include "game/talk/TubakiTalks.h"
#include "tests/game/talk/TalkWorld.h"
#include "tests/support/FakeMusicPlayer.h"

namespace {

// What one line shows. character -1: the script does not set that slot's character, so whatever an
// earlier talk left there stays.
struct Shown {
    // Script line number the text belongs to; the table is keyed by it, and it is matched against
    // the line each drawn text reports.
    int32_t line;
    // Expected speaking slot, compared with the drawn text's speaker. The test reads a character
    // only when the speaker falls in 0 to cTalkSystem::kSlots - 1.
    int32_t slot;
    // Expected expression, compared with the face the drawn text carries.
    int32_t expression;
    // Expected character, compared with talkSystem.characterId at the speaking slot. A row holding
    // -1 skips this check entirely, so any character there passes.
    int32_t character;
    // Expected text colour as one packed value. It must equal the drawn colour exactly; no channel
    // is compared on its own.
    uint32_t color;
};

// One talk to play through: the function that advances it, how many lines of text it must show,
// and the table those lines are checked against.
struct Script {
    // Used as the trace label for every failure in this talk and as the key into
    // JumpsShowingTheirTarget, so it must match a map key character for character for the jump
    // lines to be found.
    const char* name;
    // Called exactly once per simulated frame with the shared talk system; the loop below never
    // calls it again within the same frame.
    void (*run)(cTalkSystem&);
    // Includes the jump lines listed in JumpsShowingTheirTarget even though they never appear on
    // their own. For TalkHitujiBefore it is 47: 44 lines seen directly plus the jumps 11, 30 and
    // 50.
    int32_t texts;  // lines of text the talk shows
    // Order does not matter because the rows are copied into a map keyed by line; if two rows
    // share a line, the later one wins. A row is checked only if its line is actually drawn.
    std::vector<Shown> lines;
};

// Lines that jump and draw their target's face and text on the same frame: counted among a talk's
// lines of text, they are seen as their target.
const std::map<std::string, std::vector<int32_t>>& JumpsShowingTheirTarget() {
    // Built once, on the first call, and then reused for every script. A talk with no entry here
    // is treated as having no such jumps.
    static const std::map<std::string, std::vector<int32_t>> jumps = {
        {"TalkHitujiBefore", {11, 30, 50}}, {"TalkHitujiAfter", {10, 30}},   {"TalkLushaBefore", {11, 30}},
        {"TalkTubaki02Before", {11, 33, 50}}, {"TalkTubaki02After", {11}},
    };
    // Returned by reference to the static, so each lookup in the test walks the same map without
    // copying it.
    return jumps;
}

// Builds the table of every talk the test plays, in the order they are played; each entry pairs a
// talk function with its expected text count and rows.
const std::vector<Script>& Scripts() {
    // A function-local static, so the large table is built only once, on the first call, rather
    // than at program start.
    static const std::vector<Script> scripts = {
    {"TalkEventStart", &TalkEventStart, 5,
         {{1, 0, 0, 1, 0xFFFFFFFF}, {2, 0, 14, 1, 0xFFFFFFFF}, {3, 0, 9, 1, 0xFFFFFFFF}, {4, 0, 9, 1, 0xFFFFFFFF},
          {5, 0, 0, 1, 0xFFFFFFFF}}},
    {"TalkEventAsuka", &TalkEventAsuka, 14,
         {{1, 1, 1, 2, 0xFFFFFFFF}, {2, 0, 6, 1, 0xFFFFFFFF}, {3, 1, 0, 2, 0xFFFFFFFF}, {4, 0, 0, 1, 0xFFFFFFFF},
          {6, 1, 4, 2, 0xFFFFFFFF}, {7, 0, 14, 1, 0xFFFFFFFF}, {8, 1, 3, 2, 0xFFFFFFFF}, {9, 0, 3, 1, 0xFFFFFFFF},
          {10, 0, 4, 1, 0xFFFFFFFF}, {11, 1, 4, 2, 0xFFFFFFFF}, {12, 1, 1, 2, 0xFFFFFFFF}, {13, 0, 3, 1, 0xFFFFFFFF},
          {14, 0, 6, 1, 0xFFFFFFFF}, {15, 1, 1, 2, 0xFFFFFFFF}}},
    {"TalkEventTubaki", &TalkEventTubaki, 16,
         {{1, 0, 14, 1, 0xFFFFFFFF}, {4, 1, 0, 3, 0xFFFFFFFF}, {5, 0, 3, 1, 0xFFFFFFFF}, {6, 1, 2, 3, 0xFFFFFFFF},
          {7, 0, 8, 1, 0xFFFFFFFF}, {8, 1, 1, 3, 0xFFFFFFFF}, {9, 1, 3, 3, 0xFFFFFFFF}, {11, 0, 14, 1, 0xFFFFFFFF},
          {12, 0, 7, 1, 0xFFFFFFFF}, {13, 1, 5, 3, 0xFFFFFFFF}, {14, 0, 0, 1, 0xFFFFFFFF}, {15, 1, 4, 3, 0xFFFFFFFF},
          {16, 0, 3, 1, 0xFFFFFFFF}, {17, 1, 3, 3, 0xFFFFFFFF}, {18, 1, 1, 3, 0xFFFFFFFF}, {19, 0, 6, 1, 0xFFFFFFFF}}},
    {"TalkEventDesert", &TalkEventDesert, 4,
         {{1, 0, 6, 1, 0xFFFFFFFF}, {2, 0, 9, 1, 0xFFFFFFFF}, {3, 0, 10, 1, 0xFFFFFFFF}, {4, 0, 14, 1, 0xFFFFFFFF}}},
    {"TalkEventSnow", &TalkEventSnow, 4,
         {{1, 0, 6, 1, 0xFFFFFFFF}, {2, 0, 9, 1, 0xFFFFFFFF}, {3, 0, 14, 1, 0xFFFFFFFF}, {4, 0, 7, 1, 0xFFFFFFFF}}},
    {"TalkEventCastle", &TalkEventCastle, 5,
         {{1, 0, 0, 1, 0xFFFFFFFF}, {2, 0, 7, 1, 0xFFFFFFFF}, {3, 0, 14, 1, 0xFFFFFFFF}, {4, 0, 1, 1, 0xFFFFFFFF},
          {5, 0, 6, 1, 0xFFFFFFFF}}},
    {"TalkEventLake", &TalkEventLake, 5,
         {{1, 0, 0, 1, 0xFFFFFFFF}, {2, 0, 7, 1, 0xFFFFFFFF}, {3, 0, 14, 1, 0xFFFFFFFF}, {4, 0, 1, 1, 0xFFFFFFFF},
          {5, 0, 4, 1, 0xFFFFFFFF}}},
    {"TalkEventHituji", &TalkEventHituji, 20,
         {{1, 0, 5, 1, 0xFFFFFFFF}, {2, 1, 0, 10, 0xFFFFFFFF}, {3, 0, 3, 1, 0xFFFFFFFF}, {4, 1, 0, 10, 0xFFFFFFFF},
          {5, 0, 4, 1, 0xFFFFFFFF}, {6, 1, 0, 10, 0xFFFFFFFF}, {7, 0, 6, 1, 0xFFFFFFFF}, {8, 1, 0, 10, 0xFFFFFFFF},
          {9, 0, 0, 1, 0xFFFFFFFF}, {20, 1, 0, 10, 0xFFFFFFFF}, {21, 0, 8, 1, 0xFFFFFFFF}, {22, 1, 0, 10, 0xFFFFFFFF},
          {23, 0, 9, 1, 0xFFFFFFFF}, {24, 1, 0, 10, 0xFFFFFFFF}, {25, 0, 13, 1, 0xFFFFFFFF}, {26, 0, 3, 1, 0xFFFFFFFF},
          {27, 0, 4, 1, 0xFFFFFFFF}, {28, 1, 0, 10, 0xFFFFFFFF}, {29, 0, 5, 1, 0xFFFFFFFF}, {40, 1, 0, 10, 0xFFFFFFFF}}},
    {"TalkEventMoon", &TalkEventMoon, 7,
         {{1, 0, 10, 1, 0xFFFFFFFF}, {2, 0, 7, 1, 0xFFFFFFFF}, {3, 0, 9, 1, 0xFFFFFFFF}, {4, 0, 14, 1, 0xFFFFFFFF},
          {5, 0, 14, 1, 0xFFFFFFFF}, {6, 0, 14, 1, 0xFFFFFFFF}, {7, 0, 14, 1, 0xFFFFFFFF}}},
    {"TalkAsukaBefore", &TalkAsukaBefore, 27,
         {{1, 1, 1, 2, 0xFFFFFFFF}, {2, 0, 14, 1, 0xFFFFFFFF}, {3, 1, 3, 2, 0xFFFFFFFF}, {4, 1, 9, 2, 0xFFFFFFFF},
          {5, 1, 1, 2, 0xFFFFFFFF}, {6, 0, 1, 1, 0xFFFFFFFF}, {7, 1, 4, 2, 0xFFFFFFFF}, {8, 0, 3, 1, 0xFFFFFFFF},
          {9, 1, 4, 2, 0xFFFFFFFF}, {10, 0, 4, 1, 0xFFFFFFFF}, {11, 0, 0, 1, 0xFFFFFFFF}, {12, 0, 4, 1, 0xFFFFFFFF},
          {13, 1, 2, 2, 0xFFFFFFFF}, {14, 1, 2, 2, 0xFFFFFFFF}, {15, 1, 7, 2, 0xFFFFFFFF}, {16, 1, 10, 2, 0xFFFFFFFF},
          {17, 0, 3, 1, 0xFFFFFFFF}, {18, 1, 1, 2, 0xFFFFFFFF}, {19, 0, 4, 1, 0xFFFFFFFF}, {20, 1, 1, 2, 0xFFFFFFFF},
          {21, 0, 2, 1, 0xFFFFFFFF}, {22, 1, 3, 2, 0xFFFFFFFF}, {23, 1, 0, 2, 0xFFFFFFFF}, {24, 1, 9, 2, 0xFFFFFFFF},
          {25, 0, 0, 1, 0xFFFFFFFF}, {26, 1, 21, 2, 0xFFFFFFFF}, {27, 0, 14, 1, 0xFFFFFFFF}}},
    {"TalkAsukaAfter", &TalkAsukaAfter, 19,
         {{1, 1, 10, 2, 0xFFFFFFFF}, {2, 1, 3, 2, 0xFFFFFFFF}, {3, 0, 3, 1, 0xFFFFFFFF}, {4, 0, 1, 1, 0xFFE6E6FF},
          {5, 1, 10, 2, 0xFFFFFFFF}, {6, 0, 3, 1, 0xFFFFFFFF}, {7, 0, 14, 1, 0xFFFFFFFF}, {8, 1, 6, 2, 0xFFFFFFFF},
          {9, 1, 9, 2, 0xFFFFFFFF}, {10, 1, 8, 2, 0xFFFFFFFF}, {11, 0, 8, 1, 0xFFFFFFFF}, {12, 0, 5, 1, 0xFFF0F0FF},
          {13, 1, 0, 2, 0xFFFFFFFF}, {14, 0, 14, 1, 0xFFFFFFFF}, {15, 1, 1, 2, 0xFFFFFFFF}, {16, 1, 3, 2, 0xFFFFFFFF},
          {17, 0, 3, 1, 0xFFFFFFFF}, {18, 1, 1, 2, 0xFFFFFFFF}, {19, 0, 3, 1, 0xFFFFFFFF}}},
    {"TalkAsuka02Before", &TalkAsuka02Before, 31,
         {{1, 1, 7, 2, 0xFFFFFFFF}, {2, 0, 8, 1, 0xFFFFFFFF}, {3, 0, 6, 1, 0xFFFFFFFF}, {4, 1, 10, 2, 0xFFFFFFFF},
          {5, 1, 7, 2, 0xFFFFFFFF}, {6, 1, 3, 2, 0xFFFFFFFF}, {7, 0, 5, 1, 0xFFF0F0FF}, {8, 1, 0, 2, 0xFFFFFFFF},
          {9, 0, 9, 1, 0xFFFFFFFF}, {10, 0, 10, 1, 0xFFFFFFFF}, {20, 0, 10, 1, 0xFFFFFFFF}, {21, 1, 10, 2, 0xFFFFFFFF},
          {22, 1, 1, 2, 0xFFFFFFFF}, {23, 1, 0, 2, 0xFFFFFFFF}, {24, 1, 1, 2, 0xFFFFFFFF}, {25, 1, 0, 2, 0xFFFFFFFF},
          {26, 0, 9, 1, 0xFFFFFFFF}, {27, 1, 3, 2, 0xFFFFFFFF}, {28, 0, 7, 1, 0xFFFFFFFF}, {29, 1, 3, 2, 0xFFFFFFFF},
          {30, 1, 5, 2, 0xFFFFFFFF}, {40, 1, 5, 2, 0xFFFFFFFF}, {41, 1, 1, 2, 0xFFFFFFFF}, {42, 0, 4, 1, 0xFFFFFFFF},
          {43, 1, 5, 2, 0xFFFFFFFF}, {44, 0, 3, 1, 0xFFFFFFFF}, {45, 1, 22, 2, 0xFFFFFFFF}, {46, 0, 6, 1, 0xFFFFFFFF},
          {47, 1, 23, 2, 0xFFFFFFFF}, {48, 1, 21, 2, 0xFFFFFFFF}, {49, 1, 21, 2, 0xFFFFFFFF}, {50, 0, 3, 1, 0xFFFFFFFF},
          {51, 0, 20, 1, 0xFFFFFFFF}}},
    {"TalkAsuka02After", &TalkAsuka02After, 43,
         {{1, 1, 3, 2, 0xFFFFFFFF}, {2, 0, 3, 1, 0xFFFFFFFF}, {3, 0, 9, 1, 0xFFFFFFFF}, {4, 1, 9, 2, 0xFFFFFFFF},
          {5, 1, 8, 2, 0xFFFFFFFF}, {6, 1, 9, 2, 0xFFFFFFFF}, {7, 0, 7, 1, 0xFFFFFFFF}, {8, 0, 9, 1, 0xFFFFFFFF},
          {9, 1, 0, 2, 0xFFFFFFFF}, {20, 0, 1, 1, 0xFFFFFFFF}, {21, 0, 1, 1, 0xFFFFFFFF}, {22, 0, 1, 1, 0xFFFFFFFF},
          {23, 0, 1, 1, 0xFFFFFFFF}, {24, 0, 13, 1, 0xFFFFFFFF}, {25, 1, 5, 2, 0xFFFFFFFF}, {26, 1, 0, 2, 0xFFFFFFFF},
          {27, 1, 6, 2, 0xFFFFFFFF}, {28, 0, 7, 1, 0xFFFFFFFF}, {29, 0, 9, 1, 0xFFFFFFFF}, {30, 0, 9, 1, 0xFFFFFFFF},
          {40, 0, 9, 1, 0xFFFFFFFF}, {41, 0, 3, 1, 0xFFFFFFFF}, {42, 0, 4, 1, 0xFFFFFFFF}, {43, 0, 14, 1, 0xFFFFFFFF},
          {44, 0, 3, 1, 0xFFFFFFFF}, {45, 0, 13, 1, 0xFFFFFFFF}, {46, 0, 9, 1, 0xFFFFFFFF}, {47, 1, 3, 2, 0xFFFFFFFF},
          {48, 1, 1, 2, 0xFFFFFFFF}, {49, 1, 5, 2, 0xFFFFFFFF}, {50, 1, 3, 2, 0xFFFFFFFF}, {51, 0, 3, 1, 0xFFFFFFFF},
          {52, 0, 4, 1, 0xFFFFFFFF}, {53, 0, 3, 1, 0xFFFFFFFF}, {55, 1, 1, 2, 0xFFFFFFFF}, {56, 0, 1, 1, 0xFFFFFFFF},
          {57, 0, 1, 1, 0xFFFFFFFF}, {58, 1, 1, 2, 0xFFFFFFFF}, {59, 1, 1, 2, 0xFFFFFFFF}, {60, 1, 1, 2, 0xFFFFFFFF},
          {61, 1, 1, 2, 0xFFFFFFFF}, {62, 0, 1, 1, 0xFFFFFFFF}, {63, 1, 1, 2, 0xFFFFFFFF}, {64, 0, 1, 1, 0xFFFFFFFF}}},
    {"TalkHinaBefore", &TalkHinaBefore, 37,
         {{1, 0, 50, 1, 0xFFFFFFFF}, {2, 0, 0, 1, 0xFFFFFFFF}, {3, 1, 1, 4, 0xFFFFFFFF}, {5, 0, 1, 1, 0xFFFFFFFF},
          {6, 0, 14, 1, 0xFFFFFFFF}, {7, 1, 2, 4, 0xFFFFFFFF}, {8, 1, 2, 4, 0xFFFFFFFF}, {9, 0, 9, 1, 0xFFFFFFFF},
          {10, 0, 7, 1, 0xFFE6E6FF}, {11, 0, 14, 1, 0xFFE6E6FF}, {20, 0, 14, 1, 0xFFE6E6FF}, {21, 1, 3, 4, 0xFFFFFFFF},
          {22, 3, 1, 5, 0xFFFFFFFF}, {23, 1, 1, 4, 0xFFFFFFFF}, {24, 0, 5, 1, 0xFFFFFFFF}, {25, 1, 7, 4, 0xFFFFFFFF},
          {26, 1, 2, 4, 0xFFFFFFFF}, {27, 0, 11, 1, 0xFFFFFFFF}, {28, 0, 10, 1, 0xFFFFFFFF}, {29, 1, 7, 4, 0xFFFFFFFF},
          {30, 0, 7, 1, 0xFFFFFFFF}, {40, 0, 7, 1, 0xFFFFFFFF}, {41, 0, 11, 1, 0xFFFFFFFF}, {42, 0, 5, 1, 0xFFE6E6FF},
          {43, 1, 6, 4, 0xFFFFFFFF}, {44, 1, 7, 4, 0xFFFFFFFF}, {45, 1, 9, 4, 0xFFFFFFFF}, {46, 0, 9, 1, 0xFFFFFFFF},
          {47, 0, 0, 1, 0xFFFFFFFF}, {48, 1, 10, 4, 0xFFFFFFFF}, {49, 0, 13, 1, 0xFFFFFFFF}, {50, 1, 8, 4, 0xFFFFFFFF},
          {59, 1, 8, 4, 0xFFFFFFFF}, {60, 1, 13, 4, 0xFFFFFFFF}, {61, 3, 1, 5, 0xFFFFFFFF}, {62, 3, 8, 5, 0xFFFFFFFF},
          {63, 0, 6, 1, 0xFFFFFFFF}, {64, 1, 12, 4, 0xFFFFFFFF}, {65, 1, 8, 4, 0xFFFFFFFF}, {66, 1, 13, 4, 0xFFFFFFFF}}},
    {"TalkHinaAfter", &TalkHinaAfter, 7,
         {{1, 1, 6, 4, 0xFFFFFFFF}, {2, 0, 14, 1, 0xFFFFFFFF}, {3, 1, 2, 4, 0xFFFFFFFF}, {4, 0, 8, 1, 0xFFFFFFFF},
          {5, 1, 1, 4, 0xFFFFFFFF}, {6, 1, 2, 4, 0xFFFFFFFF}, {7, 0, 6, 1, 0xFFFFFFFF}}},
    {"TalkHinaAlone", &TalkHinaAlone, 4,
         {{1, 0, 10, 1, 0xFFFFFFFF}, {2, 0, 9, 1, 0xFFFFFFFF}, {3, 0, 7, 1, 0xFFFFFFFF}, {4, 0, 14, 1, 0xFFFFFFFF}}},
    {"TalkHina02Before", &TalkHina02Before, 20,
         {{1, 3, 6, 5, 0xFFFFFFFF}, {2, 3, 7, 5, 0xFFFFFFFF}, {3, 1, 11, 4, 0xFFFFFFFF}, {4, 3, 7, 5, 0xFFFFFFFF},
          {5, 1, 13, 4, 0xFFFFFFFF}, {6, 1, 13, 4, 0xFFFFFFFF}, {7, 1, 12, 4, 0xFFF0F0FF}, {8, 3, 6, 5, 0xFFFFFFFF},
          {9, 1, 10, 4, 0xFFFFFFFF}, {10, 1, 10, 4, 0xFFFFFFFF}, {20, 1, 10, 4, 0xFFFFFFFF}, {21, 1, 14, 4, 0xFFFFFFFF},
          {22, 1, 15, 4, 0xFFFFFFFF}, {23, 0, 11, 1, 0xFFFFFFFF}, {24, 0, 11, 1, 0xFFFFFFFF}, {25, 1, 15, 4, 0xFFFFFFFF},
          {26, 1, 15, 4, 0xFFFFFFFF}, {27, 1, 15, 4, 0xFFFFFFFF}, {28, 1, 14, 4, 0xFFFFFFFF}, {29, 3, 9, 5, 0xFFFFFFFF},
          {30, 3, 9, 5, 0xFFFFFFFF}, {40, 0, 11, 1, 0xFFFFFFFF}}},
    {"TalkHina02After", &TalkHina02After, 42,
         {{20, 0, 1, 1, 0xFFFFFFFF}, {21, 0, 1, 1, 0xFFFFFFFF}, {22, 0, 32, 1, 0xFFFFFFFF}, {24, 0, 32, 1, 0xFFFFFFFF},
          {25, 3, 6, 5, 0xFFFFFFFF}, {26, 0, 11, 1, 0xFFFFFFFF}, {27, 3, 8, 5, 0xFFFFFFFF}, {28, 3, 3, 5, 0xFFFFFFFF},
          {29, 0, 34, 1, 0xFFFFFFFF}, {30, 1, 50, 8, 0xFFFFFFFF}, {31, 0, 10, 1, 0xFFFFFFFF}, {40, 0, 10, 1, 0xFFFFFFFF},
          {41, 1, 50, 8, 0xFFFFFFFF}, {42, 3, 5, 5, 0xFFFFFFFF}, {43, 0, 6, 1, 0xFFFFFFFF}, {44, 0, 13, 1, 0xFFFFFFFF},
          {46, 1, 50, 4, 0xFFFFFFFF}, {47, 0, 1, 1, 0xFFFFFFFF}, {48, 1, 20, 4, 0xFFFFFFFF}, {49, 1, 20, 4, 0xFFFFFFFF},
          {60, 1, 20, 4, 0xFFFFFFFF}, {61, 1, 20, 4, 0xFFFFFFFF}, {62, 0, 11, 1, 0xFFFFFFFF}, {63, 3, 8, 5, 0xFFFFFFFF},
          {64, 3, 9, 5, 0xFFFFFFFF}, {66, 0, 12, 1, 0xFFFFFFFF}, {67, 0, 12, 1, 0xFFFFFFFF}, {68, 3, 2, 5, 0xFFFFFFFF},
          {69, 3, 8, 5, 0xFFFFFFFF}, {70, 1, 21, 4, 0xFFFFFFFF}, {80, 0, 14, 1, 0xFFFFFFFF}, {81, 0, 14, 1, 0xFFFFFFFF},
          {82, 3, 8, 5, 0xFFFFFFFF}, {83, 0, 4, 1, 0xFFFFFFFF}, {84, 3, 7, 5, 0xFFFFFFFF}, {85, 0, 14, 1, 0xFFFFFFFF},
          {86, 1, 21, 4, 0xFFFFFFFF}, {87, 1, 20, 4, 0xFFFFFFFF}, {88, 1, 20, 4, 0xFFFFFFFF}, {89, 0, 34, 1, 0xFFFFFFFF},
          {100, 0, 20, 1, 0xFFFFFFFF}, {101, 0, 22, 1, 0xFFFFFFFF}, {102, 1, 31, 4, 0xFFFFFFFF}}},
    {"TalkNormalEnding", &TalkNormalEnding, 81,
         {{1, 1, 21, 4, 0xFFFFFFFF}, {2, 0, 10, 1, 0xFFFFFFFF}, {3, 3, 7, -1, 0xFFFFFFFF}, {4, 3, 6, -1, 0xFFFFFFFF},
          {5, 3, 7, -1, 0xFFFFFFFF}, {10, 1, 23, 4, 0xFFFFFFFF}, {20, 1, 23, 4, 0xFFFFFFFF}, {21, 0, 13, 1, 0xFFFFFFFF},
          {22, 0, 12, 1, 0xFFFFFFFF}, {23, 1, 22, 4, 0xFFFFFFFF}, {24, 1, 22, 4, 0xFFFFFFFF}, {25, 3, 11, -1, 0xFFFFFFFF},
          {26, 0, 13, 1, 0xFFFFFFFF}, {27, 1, 10, 4, 0xFFFFFFFF}, {28, 0, 14, 1, 0xFFFFFFFF}, {29, 0, 0, 1, 0xFFFFFFFF},
          {30, 1, 12, 4, 0xFFFFFFFF}, {31, 1, 9, 4, 0xFFFFFFFF}, {43, 1, 8, 4, 0xFFFFFFFF}, {44, 3, 3, -1, 0xFFFFFFFF},
          {45, 3, 1, -1, 0xFFFFFFFF}, {46, 0, 9, 1, 0xFFFFFFFF}, {47, 3, 8, -1, 0xFFFFFFFF}, {48, 1, 3, 4, 0xFFFFFFFF},
          {49, 0, 9, 1, 0xFFFFFFFF}, {60, 3, 0, -1, 0xFFFFFFFF}, {61, 3, 11, -1, 0xFFFFFFFF}, {62, 3, 2, -1, 0xFFFFFFFF},
          {63, 0, 10, 1, 0xFFFFFFFF}, {64, 1, 10, 4, 0xFFFFFFFF}, {65, 1, 9, 4, 0xFFFFFFFF}, {66, 1, 9, 4, 0xFFFFFFFF},
          {67, 0, 9, 1, 0xFFFFFFFF}, {68, 3, 8, -1, 0xFFFFFFFF}, {80, 0, 50, 1, 0xFFFFFFFF}, {82, 0, 1, 1, 0xFFDCDCFF},
          {83, 0, 1, 1, 0xFFDCDCFF}, {84, 0, 1, 1, 0xFFDCDCFF}, {85, 0, 1, 1, 0xFFFFFFFF}, {86, 0, 1, 1, 0xFFFFFFFF},
          {87, 1, 1, 4, 0xFFFFFFFF}, {88, 0, 1, 1, 0xFFFFFFFF}, {89, 0, 1, 1, 0xFFFFFFFF}, {100, 3, 1, -1, 0xFFFFFFFF},
          {101, 3, 1, -1, 0xFFFFFFFF}, {102, 3, 1, -1, 0xFFFFFFFF}, {103, 3, 1, -1, 0xFFFFFFFF}, {104, 1, 1, 2, 0xFFFFFFFF},
          {105, 0, 1, 1, 0xFFFFFFFF}, {106, 1, 1, 4, 0xFFFFFFFF}, {107, 1, 1, 2, 0xFFFFFFFF}, {108, 1, 1, 2, 0xFFFFFFFF},
          {109, 1, 1, 3, 0xFFFFFFFF}, {120, 1, 1, 3, 0xFFFFFFFF}, {121, 1, 1, 3, 0xFFFFFFFF}, {122, 3, 1, -1, 0xFFFFFFFF},
          {123, 3, 1, -1, 0xFFFFFFFF}, {124, 3, 1, -1, 0xFFFFFFFF}, {125, 3, 1, -1, 0xFFFFFFFF}, {126, 1, 1, 4, 0xFFFFFFFF},
          {127, 0, 1, 1, 0xFFFFFFFF}, {128, 1, 1, 4, 0xFFFFFFFF}, {129, 1, 1, 3, 0xFFFFFFFF}, {140, 1, 1, 3, 0xFFFFFFFF},
          {141, 1, 1, 2, 0xFFFFFFFF}, {142, 1, 1, 2, 0xFFFFFFFF}, {143, 1, 1, 4, 0xFFFFFFFF}, {144, 1, 1, 4, 0xFFFFFFFF},
          {145, 0, 1, 1, 0xFFFFFFFF}, {146, 0, 1, 1, 0xFFE6E6FF}, {147, 1, 1, 3, 0xFFFFFFFF}, {148, 3, 1, -1, 0xFFFFFFFF},
          {149, 1, 1, 2, 0xFFFFFFFF}, {160, 3, 1, -1, 0xFFFFFFFF}, {161, 1, 1, 2, 0xFFFFFFFF}, {162, 1, 1, 2, 0xFFFFFFFF},
          {163, 0, 1, 1, 0xFFFFFFFF}, {164, 1, 1, 4, 0xFFFFFFFF}, {165, 1, 1, 4, 0xFFFFFFFF}, {166, 0, 1, 1, 0xFFFFFFFF},
          {181, 1, 1, 0, 0xFFFFFFFF}, {182, 1, 1, 0, 0xFFFFFFFF}}},
    {"TalkMoonTower", &TalkMoonTower, 89,
         {{1, 1, 21, 4, 0xFFFFFFFF}, {2, 0, 10, 1, 0xFFFFFFFF}, {3, 3, 7, -1, 0xFFFFFFFF}, {4, 3, 6, -1, 0xFFFFFFFF},
          {5, 3, 7, -1, 0xFFFFFFFF}, {10, 1, 23, 4, 0xFFFFFFFF}, {20, 1, 23, 4, 0xFFFFFFFF}, {21, 0, 13, 1, 0xFFFFFFFF},
          {22, 0, 12, 1, 0xFFFFFFFF}, {23, 1, 22, 4, 0xFFFFFFFF}, {24, 1, 22, 4, 0xFFFFFFFF}, {25, 3, 11, -1, 0xFFFFFFFF},
          {26, 0, 13, 1, 0xFFFFFFFF}, {27, 0, 1, 1, 0xFFFFFFFF}, {28, 0, 7, 1, 0xFFFFFFFF}, {29, 0, 5, 1, 0xFFFFFFFF},
          {30, 0, 10, 1, 0xFFFFFFFF}, {40, 0, 10, 1, 0xFFFFFFFF}, {41, 3, 8, -1, 0xFFFFFFFF}, {42, 1, 7, 4, 0xFFFFFFFF},
          {43, 0, 14, 1, 0xFFFFFFFF}, {45, 3, 5, -1, 0xFFFFFFFF}, {46, 3, 5, -1, 0xFFFFFFFF}, {47, 3, 5, -1, 0xFFFFFFFF},
          {48, 3, 5, -1, 0xFFFFFFFF}, {49, 3, 5, -1, 0xFFFFFFFF}, {60, 3, 5, -1, 0xFFFFFFFF}, {61, 3, 5, -1, 0xFFFFFFFF},
          {62, 3, 5, -1, 0xFFFFFFFF}, {63, 3, 5, -1, 0xFFFFFFFF}, {64, 3, 5, -1, 0xFFFFFFFF}, {65, 3, 5, -1, 0xFFFFFFFF},
          {66, 3, 5, -1, 0xFFFFFFFF}, {67, 3, 5, -1, 0xFFFFFFFF}, {68, 3, 5, -1, 0xFFFFFFFF}, {69, 3, 5, -1, 0xFFFFFFFF},
          {80, 3, 5, -1, 0xFFFFFFFF}, {81, 0, 9, 1, 0xFFFFFFFF}, {82, 3, 5, -1, 0xFFFFFFFF}, {83, 3, 5, -1, 0xFFFFFFFF},
          {84, 3, 5, -1, 0xFFFFFFFF}, {85, 3, 5, -1, 0xFFFFFFFF}, {86, 3, 5, -1, 0xFFFFFFFF}, {87, 3, 5, -1, 0xFFFFFFFF},
          {89, 0, 9, 1, 0xFFFFFFFF}, {100, 1, 7, 4, 0xFFFFFFFF}, {101, 3, 5, -1, 0xFFFFFFFF}, {102, 3, 8, -1, 0xFFFFFFFF},
          {103, 3, 2, -1, 0xFFFFFFFF}, {104, 3, 3, -1, 0xFFFFFFFF}, {105, 0, 13, 1, 0xFFFFFFFF}, {106, 0, 13, 1, 0xFFFFFFFF},
          {107, 3, 1, -1, 0xFFFFFFFF}, {108, 3, 7, -1, 0xFFFFFFFF}, {109, 0, 9, 1, 0xFFFFFFFF}, {120, 3, 7, -1, 0xFFFFFFFF},
          {121, 1, 1, 4, 0xFFFFFFFF}, {122, 0, 6, 1, 0xFFFFFFFF}, {123, 3, 7, -1, 0xFFFFFFFF}, {124, 0, 6, 1, 0xFFFFFFFF},
          {126, 3, 0, -1, 0xFFFFFFFF}, {127, 1, 1, 4, 0xFFFFFFFF}, {128, 1, 2, 4, 0xFFFFFFFF}, {129, 0, 7, 1, 0xFFFFFFFF},
          {140, 0, 10, 1, 0xFFFFFFFF}, {141, 1, 2, 4, 0xFFFFFFFF}, {142, 3, 5, -1, 0xFFFFFFFF}, {143, 3, 0, -1, 0xFFFFFFFF},
          {144, 3, 4, -1, 0xFFFFFFFF}, {146, 0, 3, 1, 0xFFFFFFFF}, {147, 0, 2, 1, 0xFFFFFFFF}, {148, 1, 3, 4, 0xFFFFFFFF},
          {149, 0, 1, 1, 0xFFFFFFFF}, {150, 0, 13, 1, 0xFFFFFFFF}, {160, 3, 1, -1, 0xFFFFFFFF}, {161, 0, 4, 1, 0xFFFFFFFF},
          {162, 0, 6, 1, 0xFFFFFFFF}, {163, 0, 3, 1, 0xFFFFFFFF}, {164, 3, 7, -1, 0xFFFFFFFF}, {165, 0, 9, 1, 0xFFFFFFFF},
          {166, 0, 13, 1, 0xFFFFFFFF}, {167, 3, 5, -1, 0xFFFFFFFF}, {168, 3, 6, -1, 0xFFFFFFFF}, {169, 0, 4, 1, 0xFFFFFFFF},
          {170, 3, 0, -1, 0xFFFFFFFF}, {171, 0, 13, 1, 0xFFFFFFFF}, {172, 3, 11, -1, 0xFFFFFFFF}, {173, 1, 6, 4, 0xFFFFFFFF},
          {180, 1, 6, 4, 0xFFFFFFFF}, {181, 0, 4, 1, 0xFFFFFFFF}, {182, 1, 4, 4, 0xFFFFFFFF}, {183, 0, 3, 1, 0xFFFFFFFF}}},
    {"TalkHitujiBefore", &TalkHitujiBefore, 47,
         {{1, 1, 0, 10, 0xFFFFFFFF}, {2, 0, 4, 1, 0xFFFFFFFF}, {3, 1, 0, 10, 0xFFFFFFFF}, {4, 0, 3, 1, 0xFFFFFFFF},
          {5, 1, 1, 10, 0xFFFFFFFF}, {6, 0, 5, 1, 0xFFFFFFFF}, {7, 1, 2, 10, 0xFFF0F0FF}, {8, 0, 4, 1, 0xFFFFFFFF},
          {9, 1, 4, 10, 0xFFFFFFFF}, {10, 1, 3, 10, 0xFFFFFFFF}, {11, 1, 1, 10, 0xFFFFFFFF}, {20, 1, 1, 10, 0xFFFFFFFF},
          {21, 1, 5, 10, 0xFFFFFFFF}, {22, 1, 1, 10, 0xFFFFFFFF}, {23, 0, 13, 1, 0xFFFFFFFF}, {24, 1, 3, 10, 0xFFFFFFFF},
          {25, 0, 7, 1, 0xFFFFFFFF}, {26, 1, 4, 10, 0xFFFFFFFF}, {27, 1, 2, 10, 0xFFFFFFFF}, {28, 0, 3, 1, 0xFFFFFFFF},
          {29, 1, 2, 10, 0xFFFFFFFF}, {30, 1, 3, 10, 0xFFFFFFFF}, {40, 1, 3, 10, 0xFFFFFFFF}, {41, 0, 4, 1, 0xFFFFFFFF},
          {42, 0, 13, 1, 0xFFFFFFFF}, {43, 0, 4, 1, 0xFFFFFFFF}, {44, 0, 4, 1, 0xFFFFFFFF}, {45, 1, 4, 10, 0xFFFFFFFF},
          {46, 1, 4, 10, 0xFFFFFFFF}, {47, 1, 3, 10, 0xFFFFFFFF}, {48, 0, 6, 1, 0xFFFFFFFF}, {49, 1, 2, 10, 0xFFFFFFFF},
          {50, 1, 2, 10, 0xFFFFFFFF}, {60, 1, 2, 10, 0xFFFFFFFF}, {61, 1, 3, 10, 0xFFFFFFFF}, {62, 0, 0, 1, 0xFFFFFFFF},
          {63, 1, 5, 10, 0xFFFFFFFF}, {64, 1, 1, 10, 0xFFFFFFFF}, {65, 0, 20, 1, 0xFFFFFFFF}, {66, 1, 4, 10, 0xFFFFFFFF},
          {67, 1, 3, 10, 0xFFFFFFFF}, {68, 1, 5, 10, 0xFFFFFFFF}, {69, 0, 6, 1, 0xFFFFFFFF}, {80, 1, 4, 10, 0xFFFFFFFF},
          {81, 1, 3, 10, 0xFFFFFFFF}, {82, 1, 1, 10, 0xFFFFFFFF}, {83, 0, 2, 1, 0xFFFFFFFF}}},
    {"TalkHitujiAfter", &TalkHitujiAfter, 23,
         {{1, 0, 33, 1, 0xFFFFFFFF}, {2, 1, 1, 10, 0xFFFFFFFF}, {3, 1, 4, 10, 0xFFFFFFFF}, {4, 1, 2, 10, 0xFFFFFFFF},
          {5, 0, 10, 1, 0xFFFFFFFF}, {6, 1, 3, 10, 0xFFFFFFFF}, {7, 0, 13, 1, 0xFFF0F0FF}, {8, 0, 3, 1, 0xFFFFFFFF},
          {9, 1, 4, 10, 0xFFFFFFFF}, {10, 0, 4, 1, 0xFFFFFFFF}, {20, 0, 4, 1, 0xFFFFFFFF}, {21, 0, 1, 1, 0xFFFFFFFF},
          {22, 1, 3, 10, 0xFFFFFFFF}, {23, 1, 3, 10, 0xFFFFFFFF}, {24, 1, 2, 10, 0xFFFFFFFF}, {25, 1, 4, 10, 0xFFFFFFFF},
          {26, 1, 1, 10, 0xFFFFFFFF}, {27, 0, 4, 1, 0xFFFFFFFF}, {28, 1, 1, 10, 0xFFFFFFFF}, {29, 1, 5, 10, 0xFFFFFFFF},
          {30, 1, 2, 10, 0xFFFFFFFF}, {40, 1, 2, 10, 0xFFFFFFFF}, {41, 1, 1, 10, 0xFFFFFFFF}}},
    {"TalkLushaArrival", &TalkLushaArrival, 30,
         {{1, 0, 10, 1, 0xFFFFFFFF}, {2, 0, 14, 1, 0xFFFFFFFF}, {3, 0, 9, 1, 0xFFFFFFFF}, {4, 0, 10, 1, 0xFFFFFFFF},
          {5, 0, 7, 1, 0xFFFFFFFF}, {6, 0, 6, 1, 0xFFFFFFFF}, {7, 0, 11, 1, 0xFFF0F0FF}, {8, 0, 10, 1, 0xFFFFFFFF},
          {20, 1, 10, 6, 0xFFFFFFFF}, {21, 1, 10, 6, 0xFFFFFFFF}, {22, 1, 10, 6, 0xFFFFFFFF}, {23, 1, 10, 6, 0xFFFFFFFF},
          {24, 0, 10, 1, 0xFFFFFFFF}, {25, 1, 10, 6, 0xFFFFFFFF}, {26, 0, 10, 1, 0xFFFFFFFF}, {27, 1, 10, 6, 0xFFFFFFFF},
          {28, 1, 10, 6, 0xFFFFFFFF}, {29, 1, 10, 6, 0xFFFFFFFF}, {40, 0, 9, 1, 0xFFFFFFFF}, {41, 0, 10, 1, 0xFFFFFFFF},
          {42, 1, 10, 6, 0xFFFFFFFF}, {43, 1, 13, 6, 0xFFFFFFFF}, {44, 1, 12, 6, 0xFFFFFFFF}, {45, 0, 9, 1, 0xFFFFFFFF},
          {46, 0, 9, 1, 0xFFFFFFFF}, {47, 0, 14, 1, 0xFFFFFFFF}, {48, 0, 11, 1, 0xFFFFFFFF}, {49, 0, 12, 1, 0xFFFFFFFF},
          {60, 1, 20, 6, 0xFFFFFFFF}, {61, 1, 22, 6, 0xFFFFFFFF}}},
    {"TalkLushaBefore", &TalkLushaBefore, 52,
         {{1, 0, 34, 1, 0xFFFFFFFF}, {2, 0, 30, 1, 0xFFFFFFFF}, {3, 0, 31, 1, 0xFFFFFFFF}, {4, 0, 33, 1, 0xFFFFFFFF},
          {5, 0, 9, 1, 0xFFFFFFFF}, {6, 0, 33, 1, 0xFFFFFFFF}, {7, 0, 13, 1, 0xFFF0F0FF}, {9, 2, 1, 4, 0xFFFFFFFF},
          {10, 0, 13, 1, 0xFFFFFFFF}, {11, 2, 32, 4, 0xFFFFFFFF}, {20, 2, 1, 4, 0xFFFFFFFF}, {21, 0, 13, 1, 0xFFFFFFFF},
          {22, 0, 13, 1, 0xFFFFFFFF}, {23, 2, 32, 4, 0xFFFFFFFF}, {25, 2, 6, 5, 0xFFFFFFFF}, {26, 1, 21, 6, 0xFFFFFFFF},
          {27, 2, 6, 5, 0xFFFFFFFF}, {28, 1, 11, 6, 0xFFFFFFFF}, {29, 1, 10, 6, 0xFFFFFFFF}, {30, 1, 10, 6, 0xFFFFFFFF},
          {40, 1, 10, 6, 0xFFFFFFFF}, {41, 1, 12, 6, 0xFFFFFFFF}, {42, 1, 13, 6, 0xFFFFFFFF}, {43, 1, 20, 6, 0xFFFFFFFF},
          {44, 0, 10, 1, 0xFFFFFFFF}, {45, 2, 13, 4, 0xFFFFFFFF}, {46, 2, 7, 5, 0xFFFFFFFF}, {47, 2, 2, 5, 0xFFFFFFFF},
          {48, 0, 14, 1, 0xFFFFFFFF}, {49, 0, 4, 1, 0xFFFFFFFF}, {60, 2, 6, 4, 0xFFFFFFFF}, {61, 0, 8, 1, 0xFFFFFFFF},
          {62, 0, 13, 1, 0xFFFFFFFF}, {63, 2, 0, 4, 0xFFFFFFFF}, {64, 2, 4, 4, 0xFFFFFFFF}, {65, 0, 11, 1, 0xFFFFFFFF},
          {66, 1, 11, 6, 0xFFFFFFFF}, {67, 1, 20, 6, 0xFFFFFFFF}, {68, 2, 7, 5, 0xFFFFFFFF}, {69, 2, 7, 5, 0xFFFFFFFF},
          {70, 0, 14, 1, 0xFFFFFFFF}, {80, 2, 4, 4, 0xFFFFFFFF}, {81, 0, 5, 1, 0xFFFFFFFF}, {82, 2, 0, 4, 0xFFFFFFFF},
          {83, 0, 13, 1, 0xFFFFFFFF}, {84, 0, 4, 1, 0xFFFFFFFF}, {85, 2, 4, 4, 0xFFFFFFFF}, {86, 2, 0, 5, 0xFFFFFFFF},
          {87, 2, 3, 5, 0xFFFFFFFF}, {88, 2, 32, 4, 0xFFFFFFFF}, {89, 0, 21, 1, 0xFFFFFFFF}, {100, 0, 22, 1, 0xFFFFFFFF}}},
    {"TalkLushaAfter", &TalkLushaAfter, 59,
         {{1, 1, 11, 6, 0xFFFFFFFF}, {2, 0, 10, 1, 0xFFFFFFFF}, {3, 2, 32, 4, 0xFFFFFFFF}, {5, 3, 9, 5, 0xFFFFFFFF},
          {6, 3, 9, 5, 0xFFFFFFFF}, {7, 1, 1, 6, 0xFFF0F0FF}, {8, 3, 1, 5, 0xFFFFFFFF}, {9, 1, 1, 6, 0xFFFFFFFF},
          {10, 3, 1, 5, 0xFFFFFFFF}, {20, 2, 15, 4, 0xFFFFFFFF}, {21, 0, 4, 1, 0xFFFFFFFF}, {22, 3, 11, 5, 0xFFFFFFFF},
          {23, 1, 3, 6, 0xFFFFFFFF}, {24, 0, 13, 1, 0xFFFFFFFF}, {25, 2, 4, 4, 0xFFFFFFFF}, {26, 3, 10, 5, 0xFFFFFFFF},
          {27, 1, 3, 6, 0xFFFFFFFF}, {28, 2, 3, 4, 0xFFFFFFFF}, {29, 1, 1, 6, 0xFFFFFFFF}, {40, 3, 8, 5, 0xFFFFFFFF},
          {41, 3, 11, 5, 0xFFFFFFFF}, {42, 1, 3, 6, 0xFFFFFFFF}, {43, 2, 2, 4, 0xFFFFFFFF}, {44, 0, 5, 1, 0xFFFFFFFF},
          {45, 0, 4, 1, 0xFFDCDCFF}, {46, 1, 0, 6, 0xFFFFFFFF}, {47, 3, 10, 5, 0xFFFFFFFF}, {48, 1, 3, 6, 0xFFFFFFFF},
          {49, 0, 11, 1, 0xFFDCDCFF}, {60, 3, 1, 5, 0xFFFFFFFF}, {61, 3, 5, 5, 0xFFFFFFFF}, {62, 3, 8, 5, 0xFFFFFFFF},
          {63, 0, 9, 1, 0xFFFFFFFF}, {64, 0, 0, 1, 0xFFFFFFFF}, {65, 2, 2, 4, 0xFFFFFFFF}, {66, 0, 7, 1, 0xFFFFFFFF},
          {67, 2, 3, 4, 0xFFFFFFFF}, {68, 0, 3, 1, 0xFFFFFFFF}, {69, 2, 10, 4, 0xFFFFFFFF}, {80, 1, 1, 6, 0xFFFFFFFF},
          {81, 0, 4, 1, 0xFFFFFFFF}, {82, 2, 10, 4, 0xFFFFFFFF}, {83, 0, 3, 1, 0xFFFFFFFF}, {84, 0, 13, 1, 0xFFFFFFFF},
          {85, 0, 4, 1, 0xFFFFFFFF}, {86, 2, 4, 4, 0xFFFFFFFF}, {87, 2, 0, 4, 0xFFFFFFFF}, {88, 2, 5, 4, 0xFFFFFFFF},
          {89, 2, 4, 4, 0xFFFFFFFF}, {100, 2, 15, 4, 0xFFFFFFFF}, {101, 3, 4, 5, 0xFFFFFFFF}, {102, 0, 13, 1, 0xFFFFFFFF},
          {103, 2, 4, 4, 0xFFFFFFFF}, {104, 2, 0, 4, 0xFFFFFFFF}, {105, 1, 1, 6, 0xFFFFFFFF}, {106, 3, 2, 5, 0xFFFFFFFF},
          {107, 1, 0, 6, 0xFFFFFFFF}, {108, 0, 4, 1, 0xFFFFFFFF}, {109, 0, 3, 1, 0xFFFFFFFF}}},
    {"TalkLushaEpilogue", &TalkLushaEpilogue, 20,
         {{1, 1, 0, 4, 0xFFFFFFFF}, {2, 0, 3, 1, 0xFFFFFFFF}, {3, 1, 1, 4, 0xFFFFFFFF}, {23, 1, 1, 4, 0xFFFFFFFF},
          {24, 1, 1, 4, 0xFFFFFFFF}, {25, 1, 1, 4, 0xFFFFFFFF}, {26, 1, 1, 4, 0xFFFFFFFF}, {27, 1, 1, 4, 0xFFFFFFFF},
          {28, 0, 1, 1, 0xFFFFFFFF}, {29, 0, 1, 1, 0xFFFFFFFF}, {40, 0, 1, 1, 0xFFFFFFFF}, {41, 0, 1, 1, 0xFFFFFFFF},
          {42, 0, 1, 1, 0xFFFFFFFF}, {43, 0, 1, 1, 0xFFFFFFFF}, {44, 0, 1, 1, 0xFFFFFFFF}, {45, 1, 1, 4, 0xFFFFFFFF},
          {46, 0, 1, 1, 0xFFFFFFFF}, {47, 1, 1, 4, 0xFFFFFFFF}, {48, 1, 1, 4, 0xFFFFFFFF}, {49, 0, 1, 1, 0xFFFFFFFF}}},
    {"TalkTubakiBefore", &TalkTubakiBefore, 37,
         {{1, 1, 3, 3, 0xFFFFFFFF}, {2, 0, 1, 1, 0xFFFFFFFF}, {3, 0, 0, 1, 0xFFFFFFFF}, {4, 1, 3, 3, 0xFFFFFFFF},
          {5, 1, 0, 3, 0xFFFFFFFF}, {6, 0, 8, 1, 0xFFFFFFFF}, {7, 1, 7, 3, 0xFFFFFFFF}, {8, 0, 14, 1, 0xFFFFFFFF},
          {9, 1, 6, 3, 0xFFFFFFFF}, {10, 1, 3, 3, 0xFFFFFFFF}, {11, 0, 9, 1, 0xFFFFFFFF}, {12, 1, 1, 3, 0xFFFFFFFF},
          {13, 0, 14, 1, 0xFFFFFFFF}, {14, 0, 1, 1, 0xFFF0F0FF}, {15, 1, 5, 3, 0xFFFFFFFF}, {16, 1, 6, 3, 0xFFFFFFFF},
          {17, 0, 9, 1, 0xFFFFFFFF}, {18, 0, 0, 1, 0xFFFFFFFF}, {19, 0, 10, 1, 0xFFFFFFFF}, {20, 1, 5, 3, 0xFFFFFFFF},
          {21, 0, 3, 1, 0xFFFFFFFF}, {22, 1, 3, 3, 0xFFFFFFFF}, {23, 0, 0, 1, 0xFFFFFFFF}, {24, 1, 2, 3, 0xFFFFFFFF},
          {25, 1, 6, 3, 0xFFFFFFFF}, {26, 0, 7, 1, 0xFFFFFFFF}, {27, 0, 14, 1, 0xFFFFFFFF}, {28, 0, 3, 1, 0xFFFFFFFF},
          {29, 1, 5, 3, 0xFFFFFFFF}, {30, 1, 7, 3, 0xFFFFFFFF}, {31, 1, 3, 3, 0xFFFFFFFF}, {32, 0, 8, 1, 0xFFFFFFFF},
          {33, 1, 1, 3, 0xFFFFFFFF}, {34, 0, 5, 1, 0xFFFFFFFF}, {35, 1, 23, 3, 0xFFFFFFFF}, {36, 0, 21, 1, 0xFFFFFFFF},
          {37, 1, 22, 3, 0xFFFFFFFF}}},
    {"TalkTubakiAfter", &TalkTubakiAfter, 26,
         {{1, 1, 7, 3, 0xFFFFFFFF}, {2, 1, 3, 3, 0xFFFFFFFF}, {3, 1, 0, 3, 0xFFFFFFFF}, {4, 0, 3, 1, 0xFFFFFFFF},
          {5, 1, 5, 3, 0xFFFFFFFF}, {6, 0, 0, 1, 0xFFFFFFFF}, {7, 1, 6, 3, 0xFFFFFFFF}, {8, 0, 9, 1, 0xFFFFFFFF},
          {9, 0, 9, 1, 0xFFFFFFFF}, {10, 1, 6, 3, 0xFFFFFFFF}, {11, 1, 6, 3, 0xFFFFFFFF}, {20, 1, 7, 3, 0xFFFFFFFF},
          {21, 0, 9, 1, 0xFFFFFFFF}, {22, 1, 1, 3, 0xFFFFFFFF}, {23, 1, 7, 3, 0xFFFFFFFF}, {24, 1, 3, 3, 0xFFFFFFFF},
          {25, 0, 7, 1, 0xFFFFFFFF}, {26, 0, 14, 1, 0xFFFFFFFF}, {27, 1, 5, 3, 0xFFFFFFFF}, {28, 1, 6, 3, 0xFFFFFFFF},
          {29, 1, 7, 3, 0xFFFFFFFF}, {30, 1, 5, 3, 0xFFFFFFFF}, {31, 1, 2, 3, 0xFFFFFFFF}, {32, 1, 1, 3, 0xFFFFFFFF},
          {33, 0, 13, 1, 0xFFFFFFFF}, {34, 0, 14, 1, 0xFFFFFFFF}}},
    {"TalkTubaki02Before", &TalkTubaki02Before, 44,
         {{1, 1, 23, 3, 0xFFFFFFFF}, {2, 0, 14, 1, 0xFFFFFFFF}, {3, 1, 0, 3, 0xFFFFFFFF}, {4, 1, 3, 3, 0xFFFFFFFF},
          {5, 0, 10, 1, 0xFFFFFFFF}, {6, 1, 1, 3, 0xFFFFFFFF}, {7, 0, 3, 1, 0xFFF0F0FF}, {8, 0, 5, 1, 0xFFF0F0FF},
          {9, 1, 1, 3, 0xFFFFFFFF}, {10, 0, 6, 1, 0xFFFFFFFF}, {11, 1, 4, 3, 0xFFFFFFFF}, {20, 1, 4, 3, 0xFFFFFFFF},
          {21, 0, 14, 1, 0xFFFFFFFF}, {22, 0, 7, 1, 0xFFFFFFFF}, {23, 1, 5, 3, 0xFFFFFFFF}, {24, 1, 0, 3, 0xFFFFFFFF},
          {25, 0, 3, 1, 0xFFFFFFFF}, {26, 1, 1, 3, 0xFFFFFFFF}, {27, 1, 7, 3, 0xFFFFFFFF}, {28, 0, 0, 1, 0xFFFFFFFF},
          {29, 1, 6, 3, 0xFFFFFFFF}, {30, 1, 5, 3, 0xFFFFFFFF}, {31, 1, 7, 3, 0xFFFFFFFF}, {32, 0, 11, 1, 0xFFFFFFFF},
          {33, 1, 8, 3, 0xFFFFFFFF}, {40, 1, 8, 3, 0xFFFFFFFF}, {41, 0, 1, 1, 0xFFFFFFFF}, {42, 0, 3, 1, 0xFFFFFFFF},
          {43, 0, 4, 1, 0xFFFFFFFF}, {44, 1, 9, 3, 0xFFFFFFFF}, {45, 1, 4, 3, 0xFFFFFFFF}, {46, 1, 6, 3, 0xFFFFFFFF},
          {47, 0, 4, 1, 0xFFFFFFFF}, {48, 1, 7, 3, 0xFFFFFFFF}, {49, 0, 8, 1, 0xFFFFFFFF}, {50, 1, 24, 3, 0xFFFFFFFF},
          {60, 1, 24, 3, 0xFFFFFFFF}, {61, 1, 20, 3, 0xFFFFFFFF}, {62, 0, 9, 1, 0xFFFFFFFF}, {63, 1, 20, 3, 0xFFFFFFFF},
          {64, 1, 24, 3, 0xFFFFFFFF}, {65, 0, 10, 1, 0xFFFFFFFF}, {66, 0, 21, 1, 0xFFFFFFFF}, {67, 0, 22, 1, 0xFFFFFFFF}}},
    {"TalkTubaki02After", &TalkTubaki02After, 16,
         {{1, 1, 21, 3, 0xFFFFFFFF}, {2, 1, 22, 3, 0xFFFFFFFF}, {3, 0, 9, 1, 0xFFFFFFFF}, {4, 1, 3, 3, 0xFFFFFFFF},
          {5, 0, 4, 1, 0xFFFFFFFF}, {6, 1, 4, 3, 0xFFFFFFFF}, {7, 0, 3, 1, 0xFFF0F0FF}, {9, 1, 3, 3, 0xFFFFFFFF},
          {10, 1, 3, 3, 0xFFFFFFFF}, {11, 0, 4, 1, 0xFFFFFFFF}, {20, 0, 4, 1, 0xFFFFFFFF}, {21, 1, 1, 3, 0xFFFFFFFF},
          {22, 0, 13, 1, 0xFFFFFFFF}, {23, 1, 3, 3, 0xFFFFFFFF}, {25, 0, 3, 1, 0xFFFFFFFF}, {26, 0, 14, 1, 0xFFFFFFFF}}},
    };
    // Returned by const reference, so the test's range-for loop iterates the one static vector in
    // place.
    return scripts;
}

// Fixture that adds a music factory on top of TalkWorld, so talks that start music can run, and
// clears that music state again afterwards.
class TalkFaces : public TalkWorld {
  protected:
    // Runs the base setup first, so TalkWorld is ready before the music factory is installed.
    void SetUp() override {
        TalkWorld::SetUp();
        // Any request for music, whatever file and flag it names, gets a new
        // testsupport::FakeMusicPlayer.
        bgmCreateFromFile = [](const char*, bool) -> IKantrel* { return new testsupport::FakeMusicPlayer; };
    }
    // Undoes what the talks and SetUp left in the music globals before the base teardown runs.
    void TearDown() override {
        // Deletes whatever stream is left in bgmStream, then nulls it, so nothing later sees a
        // pointer to the deleted player.
        delete bgmStream;
        bgmStream = nullptr;
        // Clearing the id and the factory means a later test starts with no current track and no
        // factory left over from this fixture.
        bgmId = 0;
        bgmCreateFromFile = nullptr;
        // The base teardown runs last, mirroring SetUp, where the base ran first.
        TalkWorld::TearDown();
    }
};

// One test plays every talk in Scripts() one after another. A fatal failure, such as a talk that
// never finishes or a drawn line missing from its table, ends the whole test, so the talks after
// it are not checked.
TEST_F(TalkFaces, EveryLineOfEveryTalkShowsItsSpeakerFaceCharacterAndColour) {
    // The table order decides which talks are still checked after a fatal failure, since only the
    // talks before it run.
    for (const Script& s : Scripts()) {
        // Labels every failure below with the talk's name, so a mismatch shows which talk produced
        // it.
        SCOPED_TRACE(s.name);
        // Each talk starts from fresh talk and picture state, and from an empty record of drawn
        // texts, so nothing from the previous talk's frames is compared. This also makes
        // texts_.back() and the size comparison refer only to this talk.
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        texts_.clear();
        // The talk is begun once, before its first frame.
        talkSystem.Begin();

        // Frame by frame as an owner runs a talk: the pictures stepped, then the script. MAGIC is
        // pressed once a line has been drawn twice, so every line settles before the next one.
        std::vector<int32_t> order;
        // Maps each line to what it showed on the last frame it was drawn. Later draws overwrite
        // earlier ones, so a jump's one-frame face on its target's text is replaced by the
        // target's own face.
        std::map<int32_t, Shown> settled;
        // draws counts frames that drew the current line, idle counts consecutive frames with no
        // text at all, and frames caps the run.
        int32_t draws = 0, idle = 0, frames = 0;
        // Stops when the talk reports it has finished, or after 20000 frames, so a talk that never
        // finishes cannot hang the test; the assertion below then reports it.
        while (talkSystem.finished == 0 && frames < 20000) {
            // Decided from earlier frames, before this frame runs. For example, a new line drawn
            // on frames 1 and 2 brings draws to 2, so MAGIC is pressed on frame 3. After 401
            // frames with no text, MAGIC is pressed anyway, so waits that draw nothing still move
            // on.
            const bool press = draws >= 2 || idle > 400;
            // Sent every frame: MAGIC when pressing, no button otherwise, so a press lasts only a
            // single frame.
            Buttons(press ? kButtonMagic : 0);
            DrawEventImages();
            // Set on every frame, just before the script runs, rather than once before the loop,
            // so each call sees talk mode 1.
            stagePlay.talkMode = 1;
            // The size before the run is compared with the size after it to tell whether this
            // frame drew any text.
            const size_t before = texts_.size();
            s.run(talkSystem);
            ++frames;
            // Reset after the run that received the press, so counting toward the next press
            // starts from this frame. This happens even when the frame drew nothing.
            if (press) {
                draws = 0;
                idle = 0;
            }
            // A frame with no text adds to idle and records nothing, so only frames that draw text
            // reach the bookkeeping below.
            if (texts_.size() == before) {
                ++idle;
                continue;
            }
            idle = 0;
            // Only the last text drawn in a frame is recorded; any earlier text drawn in the same
            // frame is ignored.
            const DrawnText& t = texts_.back();
            // A line drawn on consecutive frames enters the order once. A line that comes back
            // after a different one is pushed again, and that repeat later fails the ascending
            // check.
            if (order.empty() || order.back() != t.line) {
                order.push_back(t.line);
                // A new line restarts the draw count, so it too must be drawn twice before MAGIC
                // is pressed.
                draws = 0;
            }
            ++draws;
            // The character is read from the speaking slot at the moment of drawing. A speaker
            // outside 0 to kSlots - 1 records -1 instead of indexing characterId out of range.
            const int32_t character =
                t.speaker >= 0 && t.speaker < cTalkSystem::kSlots ? talkSystem.characterId[t.speaker] : -1;
            // Overwritten on every draw of the line, which is why the check uses the face the line
            // settled on.
            settled[t.line] = {t.line, t.speaker, t.face, character, t.color};
        }
        // Fatal, so a talk that hits the frame cap stops the test here, before any of its lines
        // are compared.
        ASSERT_EQ(talkSystem.finished, 1) << "the talk ends";

        // Rows are keyed by line so each drawn line finds its expectation directly, whatever order
        // the rows were written in.
        std::map<int32_t, Shown> table;
        for (const Shown& row : s.lines) table[row.line] = row;
        // A talk missing from the jump map gets the empty list declared next, so the count and
        // presence checks below need no separate branch.
        const auto jumps = JumpsShowingTheirTarget().find(s.name);
        const std::vector<int32_t> none;
        const std::vector<int32_t>& seenAsTarget = jumps == JumpsShowingTheirTarget().end() ? none : jumps->second;
        // Drawn lines plus jump lines must equal the expected count. For TalkHitujiAfter, 23 texts
        // less the jumps 10 and 30 means exactly 21 distinct lines must be drawn.
        EXPECT_EQ(static_cast<int32_t>(order.size() + seenAsTarget.size()), s.texts) << "lines of text shown";
        // A jump line must never be recorded itself, because its frame shows its target's text,
        // and a text is recorded under the line it reports.
        for (const int32_t line : seenAsTarget) {
            EXPECT_EQ(std::count(order.begin(), order.end(), line), 0) << "line " << line << " shows its target";
        }
        // Strictly ascending means no line appears twice and none comes out of order. For example,
        // an order of 9, 10, 9 fails at the second 9.
        for (size_t i = 1; i < order.size(); ++i) {
            EXPECT_LT(order[i - 1], order[i]) << "each line once, in order";
        }
        // Only lines that were actually drawn are compared here; rows that are never drawn are
        // covered only by the count check above.
        for (const int32_t line : order) {
            SCOPED_TRACE(testing::Message() << "line " << line);
            const auto row = table.find(line);
            // Fatal: a drawn line with no row in the table stops the test, skipping the rest of
            // this talk and all the talks after it.
            ASSERT_NE(row, table.end()) << "a line the talk does not show";
            // Every line in the order already has an entry here, because a line enters the order
            // in the same frame it is first written to settled.
            const Shown& seen = settled[line];
            EXPECT_EQ(seen.slot, row->second.slot) << "speaking slot";
            EXPECT_EQ(seen.expression, row->second.expression) << "expression";
            // Rows whose character is -1 skip this check, leaving whatever character stands in the
            // slot unchecked.
            if (row->second.character >= 0) {
                EXPECT_EQ(seen.character, row->second.character) << "character";
            }
            // The colour is compared on every line, including those that skip the character check.
            EXPECT_EQ(seen.color, row->second.color) << "colour";
        }
    }
}

}  // namespace
