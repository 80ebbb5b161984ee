// The demo data's images, fonts and sounds: every file the game's resource tables name is made, and
// each one reads back through the same decoders the engine uses.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/core/VelaWave.h"
#include "game/core/GameResourceFiles.h"
#include "platform/d3dx/ImageFile.h"
#include "tools/fonttool/LfdFile.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Fonts.h"
#include "tools/mkdata/Images.h"
#include "tools/mkdata/Sounds.h"

namespace {

// Builds one family into a fresh tree. The failure is an EXPECT because gtest's ASSERT cannot be
// used in a function returning a value, so a failed build still hands back whatever the tree
// holds.
mkdata::DataTree Build(const char* family) {
    mkdata::DataTree tree;
    std::string error;
    EXPECT_TRUE(mkdata::BuildFamilies(tree, {family}, &error)) << error;
    return tree;
}

// The text's bytes, without the terminating zero.
std::vector<uint8_t> Bytes(const char* text) { return std::vector<uint8_t>(text, text + std::strlen(text)); }

TEST(MkdataDataTree, PlaceholdersGiveWayToAFamilysOwnFileInEitherOrder) {
    std::string error;
    {
        // A placeholder is replaced by a real file whose name differs only in case, and the entry
        // takes the real file's spelling. Find matches the stored spelling exactly, while Add
        // compares names regardless of case.
        mkdata::DataTree tree;  // stand-in first
        ASSERT_TRUE(tree.AddPlaceholder("img/a.png", Bytes("stand-in"), &error));
        EXPECT_TRUE(tree.IsPlaceholder("img/a.png"));
        ASSERT_TRUE(tree.Add("img/A.PNG", Bytes("own"), &error)) << error;
        EXPECT_EQ(tree.Find("img/a.png"), nullptr);  // replaced under the new spelling
        ASSERT_NE(tree.Find("img/A.PNG"), nullptr);
        EXPECT_EQ(*tree.Find("img/A.PNG"), Bytes("own"));
        EXPECT_FALSE(tree.IsPlaceholder("img/A.PNG"));
        // Once a real file is in, another Add under either spelling is refused; only placeholders
        // give way.
        EXPECT_FALSE(tree.Add("img/a.png", Bytes("again"), &error));  // a real file is still written once
    }
    {
        mkdata::DataTree tree;  // own file first
        ASSERT_TRUE(tree.Add("img/a.png", Bytes("own"), &error));
        // A placeholder added after a real file reports success yet changes nothing, so the order
        // in which families run does not matter.
        EXPECT_TRUE(tree.AddPlaceholder("img/a.png", Bytes("stand-in"), &error));
        EXPECT_EQ(*tree.Find("img/a.png"), Bytes("own"));
        EXPECT_FALSE(tree.IsPlaceholder("img/a.png"));
        // Placeholder names pass the same name check as Add, so a parent step is refused.
        EXPECT_FALSE(tree.AddPlaceholder("../a.png", Bytes("x"), &error));
    }
}

TEST(MkdataImages, EveryPictureTheGameLoadsIsMadeAtItsSizeAndDecodes) {
    const mkdata::DataTree tree = Build("images");
    mkdata::PictureText label, small;
    std::string error;
    ASSERT_TRUE(label.Open(16, &error)) << error;
    ASSERT_TRUE(small.Open(11, &error)) << error;
    std::set<std::string> made;
    std::set<mkdata::ImageStyle> decoded;
    for (const mkdata::ImageSpec& spec : mkdata::ImageFiles()) {
        made.insert(spec.name);
        const std::vector<uint8_t>* png = tree.Find(spec.name);
        ASSERT_NE(png, nullptr) << spec.name;
        // Every file the images family makes is a placeholder, so another family's own file may
        // replace it.
        EXPECT_TRUE(tree.IsPlaceholder(spec.name));
        plat::d3dx::ImageInfo info;
        ASSERT_EQ(
            plat::d3dx::GetImageInfoFromFileInMemory(png->data(), static_cast<uint32_t>(png->size()), &info),
            plat::gpu::kOk)
            << spec.name;
        EXPECT_EQ(info.imageFileFormat, plat::d3dx::kIffPng);
        EXPECT_EQ(info.width, spec.width) << spec.name;
        EXPECT_EQ(info.height, spec.height) << spec.name;
        EXPECT_LE(info.width, 4096u) << spec.name;  // the device's largest texture
        // One picture of each style decoded in full (the others are made the same way).
        if (decoded.insert(spec.style).second) {
            plat::d3dx::ArgbImage image;
            EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image))
                << spec.name;
            // The spec's index is its offset in the ImageFiles vector, since the loop runs over
            // references into that vector. The decoded pixels must equal what MakeImage produces
            // for that index, so the PNG round trip loses nothing.
            EXPECT_EQ(
                image.pixels,
                mkdata::MakeImage(static_cast<size_t>(&spec - mkdata::ImageFiles().data()), label, small)
                    .argb)
                << spec.name;
        }
    }
    // A name listed twice collapses in the set, leaving the set smaller than the list.
    EXPECT_EQ(made.size(), mkdata::ImageFiles().size()) << "a file is listed twice";
    std::vector<std::string> named;
    for (const SpriteFile& s : kCommonSprites) named.push_back(s.file);
    for (const SpriteFile& s : kStageSprites) named.push_back(s.file);
    // Event images are asked for ids -1 to 31, each in its first and second variant. A null result
    // means no file for that pair and is skipped.
    for (int id = -1; id <= 31; ++id) {
        for (bool second : {false, true}) {
            if (const char* f = EventImageFile(id, second)) named.push_back(f);
        }
    }
    // Every name in the game's sprite and event tables must have been made. The reverse is not
    // checked, so the family may make more files than these.
    for (const std::string& name : named) EXPECT_TRUE(made.count(name)) << name;
}

TEST(MkdataImages, FadePicturesAndFillCellsKeepTheirPlainColours) {
    const auto& files = mkdata::ImageFiles();
    mkdata::PictureText label, small;
    std::string error;
    ASSERT_TRUE(label.Open(16, &error)) << error;
    ASSERT_TRUE(small.Open(11, &error)) << error;
    struct Case {
        const char* name;
        uint32_t x, y;
        uint32_t argb;
    };
    const Case cases[] = {
        {"img/event/black.png", 400, 300, 0xFF000000},  // fades to black
        {"img/event/white.png", 400, 300, 0xFFFFFFFF},
        {"img/system/wipe.png", 25, 25, 0xFF000000},     // the wipe's fade cell
        {"img/system/wipe.png", 600, 450, 0xFFFFFFFF},   // the bosses' flash
        {"img/system/shop.png", 1131, 407, 0xFFFFFFFF},  // the shop's backdrop
        {"img/bg/1_1_f.png", 1000, 100, 0x00000000},     // front layers leave the back layer seen
    };
    for (const Case& c : cases) {
        size_t index = 0;
        while (index < files.size() && std::string(files[index].name) != c.name) ++index;
        ASSERT_LT(index, files.size()) << c.name;
        mkdata::Picture p = mkdata::MakeImage(index, label, small);
        // At reads one ARGB pixel; for example, the point 400,300 of the black fade must be opaque
        // black, 0xFF000000.
        EXPECT_EQ(p.At(c.x, c.y), c.argb) << c.name;
    }
}

TEST(MkdataFonts, TheThreeFontsReadWithEverySheetBesideThem) {
    const mkdata::DataTree tree = Build("fonts");
    // The expected sizes of the fonts, in kFontFiles order, checked against byte 4 of each header.
    const int sizes[kFontCount] = {24, 28, 24};
    for (int i = 0; i < kFontCount; ++i) {
        const std::vector<uint8_t>* lfd = tree.Find(kFontFiles[i]);
        ASSERT_NE(lfd, nullptr) << kFontFiles[i];
        ASSERT_GT(lfd->size(), fontgen::kLfdNamesOffset);
        // The header is read as follows: four magic bytes, byte 4 the size, byte 5 the sheet
        // count, and bytes 6-7 and 8-9 the sheet width and height as little-endian 16-bit values.
        EXPECT_EQ(std::memcmp(lfd->data(), "LFD\0", 4), 0);
        EXPECT_EQ((*lfd)[4], sizes[i]) << kFontFiles[i];
        const int sheets = (*lfd)[5];
        const uint32_t width = (*lfd)[6] | (*lfd)[7] << 8, height = (*lfd)[8] | (*lfd)[9] << 8;
        ASSERT_GT(sheets, 0);
        // The sheet count must lie in 1 to 32 before the name table is indexed by it.
        ASSERT_LE(sheets, 32);
        for (int s = 0; s < sheets; ++s) {
            // Sheet names are 32-byte slots from kLfdNamesOffset on. strnlen stops at the first
            // zero or at 32, so a name filling its whole slot is still read.
            const char* raw = reinterpret_cast<const char*>(lfd->data()) + fontgen::kLfdNamesOffset + 32 * s;
            const std::string sheet = std::string(raw, strnlen(raw, 32)) + ".tga";  // the engine adds ".tga"
            const std::vector<uint8_t>* tga = tree.Find(sheet);
            ASSERT_NE(tga, nullptr) << kFontFiles[i] << " names " << sheet;
            plat::d3dx::ImageInfo info;
            ASSERT_EQ(plat::d3dx::GetImageInfoFromFileInMemory(tga->data(),
                                                               static_cast<uint32_t>(tga->size()), &info),
                      plat::gpu::kOk)
                << sheet;
            EXPECT_EQ(info.imageFileFormat, plat::d3dx::kIffTga);
            EXPECT_EQ(info.width, width);
            // Every sheet must have the width and height that the header gives.
            EXPECT_EQ(info.height, height);
        }
        // Latin, kana and kanji all have glyphs.
        for (uint32_t code : {0x41u, 0x82A0u, 0x889Fu}) {
            // Each map slot is a little-endian 16-bit glyph number at kLfdMapOffset plus twice the
            // slot CodeToIndex gives for the code. kLfdNoGlyph in a slot means the font lacks that
            // character.
            const size_t at = fontgen::kLfdMapOffset + 2 * fontgen::LfdFile::CodeToIndex(code);
            EXPECT_NE((*lfd)[at] | (*lfd)[at + 1] << 8, fontgen::kLfdNoGlyph) << std::hex << code;
        }
    }
}

TEST(MkdataSounds, EverySoundTheGameLoadsIsAPlayablePcmWave) {
    const mkdata::DataTree tree = Build("sounds");
    // The list starts with every sound effect; voice entries may be null and are skipped.
    std::vector<std::string> named(std::begin(kSeFiles), std::end(kSeFiles));
    for (const char* f : kVoiceFiles) {
        if (f) named.push_back(f);
    }
    // A few of the voices only the bosses load.
    for (const char* f :
         {"voice/h2_serihu01.wav", "voice/f_ed01.wav", "voice/l_stan01.wav", "voice/nr_serihu01.wav"})
        named.push_back(f);
    std::set<std::vector<uint8_t>> distinct;
    for (const std::string& name : named) {
        const std::vector<uint8_t>* wav = tree.Find(name);
        ASSERT_NE(wav, nullptr) << name;
        VelaWave::Wave wave;
        ASSERT_TRUE(VelaWave::Parse(wav->data(), wav->size(), &wave)) << name;
        EXPECT_EQ(wave.format.channels, 1);
        EXPECT_EQ(wave.format.bitsPerSample, 16);
        EXPECT_EQ(wave.format.samplesPerSec, static_cast<uint32_t>(mkdata::kSoundRate));
        // dataSize counts bytes, and 16-bit mono takes 2 bytes per frame, so these bounds require
        // more than a twentieth of a second and less than one second of sound.
        EXPECT_GT(wave.dataSize, 0.05 * mkdata::kSoundRate * 2) << name;
        EXPECT_LT(wave.dataSize, 1.0 * mkdata::kSoundRate * 2) << name;
        // The set holds whole file contents, so it counts distinct sounds.
        distinct.insert(*wav);
    }
    // Entries that hold the same file share it; every other file sounds different.
    EXPECT_EQ(distinct.size(), std::set<std::string>(named.begin(), named.end()).size());
}

}  // namespace
