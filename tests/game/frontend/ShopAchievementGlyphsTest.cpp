// Every word the shop and the achievements screen draw, checked against the glyphs of the fonts they
// are drawn with (the demo data's font data, read through the pack without their sheets): the goods'
// names with the shop's list font, the clerks' messages and every achievement text with the general
// font.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/VelaChar.h"
#include "engine/core/VelaFile.h"
#include "engine/graphics/CBaseFontSprite.h"
#include "game/frontend/AchievementTexts.h"
#include "game/frontend/ShopTexts.h"
#include "tests/support/SharedDemoData.h"

namespace {

class GlyphTable : public CBaseFontSprite {
  public:
    GlyphTable() : CBaseFontSprite(nullptr) {}
    ~GlyphTable() override = default;
};

class ShopAchievementGlyphs : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::filesystem::path data = testsupport::SharedDemoData();
        ASSERT_TRUE(VelaFile::Initialize());
        VelaFile::SetPackFile(1, (data / "data").c_str(), (data / "data.bin").c_str());
        const bool general = text.LoadLFDFile("font.lfd", nullptr, 0);
        const bool shop = list.LoadLFDFile("font_shop.lfd", nullptr, 0);
        VelaFile::Uninitialize();
        ASSERT_TRUE(general) << text.GetLoadError();
        ASSERT_TRUE(shop) << list.GetLoadError();
    }

    // Every character of a Shift-JIS text but the line feeds has a glyph in the font.
    static void ExpectGlyphs(GlyphTable& font, const char* sjis) {
        ASSERT_NE(sjis, nullptr);
        EXPECT_NE(*sjis, '\0') << "an empty text";
        for (const char* p = sjis; *p != '\0';) {
            uint16_t code = 0;
            const uint32_t length = VelaChar::Read(p, &code);
            ASSERT_GT(length, 0u);
            if (code != '\n') {
                EXPECT_NE(font.FindGlyph(code), nullptr) << "no glyph for code " << std::hex << code;
            }
            p += length;
        }
    }

    GlyphTable text;
    GlyphTable list;
};

TEST_F(ShopAchievementGlyphs, EveryShopNameAndMessageHasItsGlyphs) {
    int names = 0, messages = 0;
    for (int32_t item = -5; item < 300; ++item) {
        const char* sjis = ShopItemNameSjis(item);
        if (sjis == nullptr) continue;
        SCOPED_TRACE(testing::Message() << "item " << item << ": " << ShopItemName(item));
        ++names;
        ExpectGlyphs(list, sjis);
    }
    for (int32_t id = -5; id < 400; ++id) {
        for (const bool second : {false, true}) {
            const char* sjis = ShopMessageSjis(id, second);
            if (sjis == nullptr) continue;
            SCOPED_TRACE(testing::Message() << "message " << id << (second ? " (second clerk): " : ": ")
                                            << ShopMessage(id, second));
            ++messages;
            ExpectGlyphs(text, sjis);
        }
    }
    EXPECT_GT(names, 5);
    EXPECT_GT(messages, 20);
}

TEST_F(ShopAchievementGlyphs, EveryAchievementTextHasItsGlyphs) {
    int texts = 0;
    for (int32_t entry = 0; entry < kAchievementEntries; ++entry) {
        for (int32_t state = 0; state <= 2; ++state) {
            const char* sjis = AchievementTexts::ShownText(entry, state);
            if (sjis == nullptr) continue;
            SCOPED_TRACE(testing::Message() << "entry " << entry << " state " << state);
            ++texts;
            ExpectGlyphs(text, sjis);
        }
    }
    EXPECT_GE(texts, 2 * kAchievementEntries) << "the secret text and the achieved text of every entry";
}

}  // namespace
