// The event pictures: every full-screen story picture of the image table but the white and black
// ones is drawn (not the placeholder), at the table's 800 x 600, fully opaque, and no two of them
// are the same picture.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/d3dx/ImageFile.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/EventArt.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace {

const mkdata::DataTree& EventArtTree(bool withEventArt) {
    auto build = [](const std::vector<std::string>& families) {
        mkdata::DataTree t;
        std::string error;
        EXPECT_TRUE(testsupport::BuildFamiliesOnce(t, families, &error)) << error;
        return t;
    };
    static const mkdata::DataTree both = build({"images", "eventart"});
    static const mkdata::DataTree placeholders = build({"images"});
    return withEventArt ? both : placeholders;
}

const plat::d3dx::ArgbImage& Decoded(const std::string& name, bool withEventArt = true) {
    static std::map<std::pair<std::string, bool>, plat::d3dx::ArgbImage> cache;
    const auto key = std::make_pair(name, withEventArt);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    plat::d3dx::ArgbImage image;
    const std::vector<uint8_t>* png = EventArtTree(withEventArt).Find(name);
    EXPECT_NE(png, nullptr) << name;
    if (png != nullptr) {
        EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image)) << name;
    }
    return cache[key] = image;
}

// The share of pixels (0..1) in which two pictures of one size differ.
double Differing(const plat::d3dx::ArgbImage& a, const plat::d3dx::ArgbImage& b) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 1.0;
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return static_cast<double>(n) / a.pixels.size();
}

TEST(EventArtTable, DrawsEveryStoryPictureButWhiteAndBlack) {
    std::set<std::string> expected;
    for (const mkdata::ImageSpec& s : mkdata::ImageFiles()) {
        if (std::string(s.name).starts_with("img/event/") && s.style == mkdata::ImageStyle::kPicture)
            expected.insert(s.name);
    }
    const std::vector<std::string>& files = mkdata::EventPictureFiles();
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), expected);
    EXPECT_EQ(files.size(), 20u);
    // The plain white and black ones stay the images family's.
    for (const char* plain : {"img/event/white.png", "img/event/black.png"}) {
        EXPECT_TRUE(EventArtTree(true).IsPlaceholder(plain)) << plain;
        EXPECT_EQ(*EventArtTree(true).Find(plain), *EventArtTree(false).Find(plain)) << plain;
    }
}

class EventPictures : public testing::TestWithParam<std::string> {};

TEST_P(EventPictures, IsAnOpaqueDrawnPictureOfTheTablesSize) {
    const std::string& name = GetParam();
    EXPECT_FALSE(EventArtTree(true).IsPlaceholder(name));
    const plat::d3dx::ArgbImage& art = Decoded(name);
    ASSERT_EQ(art.width, 800u);
    ASSERT_EQ(art.height, 600u);
    ASSERT_EQ(art.pixels.size(), 800u * 600u);
    size_t seeThrough = 0;
    std::set<uint32_t> colours;
    for (uint32_t c : art.pixels) {
        seeThrough += (c >> 24) != 0xFF;
        colours.insert(c);
    }
    EXPECT_EQ(seeThrough, 0u);
    // A scene, not a card or a checker: many colours, and most of the placeholder's pixels changed.
    EXPECT_GE(colours.size(), 24u);
    EXPECT_GT(Differing(art, Decoded(name, false)), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Files, EventPictures, testing::ValuesIn(mkdata::EventPictureFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             const std::string& n = info.param;
                             return n.substr(n.rfind('/') + 1, n.size() - n.rfind('/') - 5);
                         });

TEST(EventArtScenes, NoTwoPicturesAreAlike) {
    const std::vector<std::string>& files = mkdata::EventPictureFiles();
    for (size_t i = 0; i < files.size(); ++i)
        for (size_t j = i + 1; j < files.size(); ++j)
            EXPECT_GT(Differing(Decoded(files[i]), Decoded(files[j])), 0.1) << files[i] << " vs " << files[j];
}

}  // namespace
