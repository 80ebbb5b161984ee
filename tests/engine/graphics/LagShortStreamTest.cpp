// A packed LAG entry whose stream runs out before its image is full unpacks what it has and leaves
// the rest of the image zero; only an image larger than any archive holds is refused.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/graphics/CLagFile.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tools/mkdata/LagWriter.h"

namespace graphicstest {
namespace {

using mkdata::LagWriter;

class LagShortStream : public GraphicsFixture {
  protected:
    std::string error;
};

TEST_F(LagShortStream, WhatTheStreamHoldsIsUnpackedAndTheRestIsZero) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 40 * 30 * 4; ++i) pixels.push_back(static_cast<uint8_t>(1 + (i / 5) % 250));
    const std::vector<uint8_t> top(pixels.begin(), pixels.begin() + pixels.size() / 2);
    LagWriter lag;
    // Only the top half of the rows is in the stream, for each packed format of four channels.
    ASSERT_TRUE(lag.Add("half", 40, 30, 5, top, &error));
    const uint32_t four = 4;
    ASSERT_TRUE(lag.Add("tiny", 200, 200, 5, std::vector<uint8_t>(4, 7), &error, &four));
    WriteFile("short.lag", lag.Bytes());

    CLagFile file;
    std::vector<uint8_t> raw(pixels.size(), 0xEE);
    EXPECT_EQ(file.FindEntry("short.lag", "half", nullptr, nullptr, raw.data(), nullptr), pixels.size());
    EXPECT_TRUE(std::equal(top.begin(), top.end(), raw.begin()));
    EXPECT_TRUE(std::all_of(raw.begin() + static_cast<ptrdiff_t>(top.size()), raw.end(), [](uint8_t b) { return b == 0; }))
        << "the rest of the image is zero, not what the buffer held";

    ASSERT_EQ(file.Load("short.lag", "half"), nullptr);
    EXPECT_EQ(std::memcmp(file.Pixels(), top.data(), top.size()), 0);
    const uint8_t* rest = file.Pixels() + top.size();
    EXPECT_TRUE(std::all_of(rest, rest + top.size(), [](uint8_t b) { return b == 0; }));

    // Four stored bytes for a 200 x 200 image: a whole image, zero past what the bytes unpack to.
    ASSERT_EQ(file.Load("short.lag", "tiny"), nullptr);
    uint32_t w = 0, h = 0;
    file.GetSize(&w, &h);
    EXPECT_EQ(w, 200u);
    EXPECT_EQ(h, 200u);
    EXPECT_EQ(file.Pixels()[0], 7);
    EXPECT_TRUE(std::all_of(file.Pixels() + 4, file.Pixels() + 200 * 200 * 4, [](uint8_t b) { return b == 0; }));
}

TEST_F(LagShortStream, OnlyImagesBeyondAnyArchiveAreRefused) {
    struct Case {
        uint32_t width, height;
        bool found;
    };
    const Case cases[] = {{8192, 8192, true}, {8193, 8192, false}, {16384, 16384, false}};
    for (const Case& c : cases) {
        LagWriter lag;
        ASSERT_TRUE(lag.Add("big", c.width, c.height, 5, std::vector<uint8_t>(16, 3), &error));
        WriteFile("big.lag", lag.Bytes());
        CLagFile file;
        // Asked for the size only: nothing of the image is made.
        EXPECT_EQ(file.FindEntry("big.lag", "big", nullptr, nullptr, nullptr, nullptr) != 0, c.found)
            << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace graphicstest
