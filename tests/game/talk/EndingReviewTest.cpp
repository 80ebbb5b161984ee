// The normal ending's closing word (line 181), spoken by nobody over the last picture: it
// congratulates the heroine on the clear, by her name, and is no thanks to the player.
#include <gtest/gtest.h>

#include <string>

#include "game/talk/EndingTalks.h"

namespace {

TEST(EndingClosingWord, LineOneEightyOneCongratulatesTheHeroineOnTheClear) {
    ASSERT_GT(kTalkNormalEndingLines.utf8.size(), 181u);
    const char* line = kTalkNormalEndingLines.utf8[181];
    ASSERT_NE(line, nullptr);
    const std::string text = line;
    EXPECT_NE(text.find("ぬりは"), std::string::npos) << "spoken to the heroine: " << text;
    EXPECT_NE(text.find("クリアおめでとう"), std::string::npos) << "on the clear: " << text;
    for (const char* toThePlayer : {"遊んでくれて", "ありがとうございました"}) {
        EXPECT_EQ(text.find(toThePlayer), std::string::npos) << "not a thanks to the player: " << text;
    }
}

}  // namespace
