// The surface memory: every block comes zeroed, also a shared-page block taken again after it was
// written and freed; live blocks never overlap, whatever their sizes; a shared block lies inside one
// 2 MB page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/win/PageMemory.h"

namespace {

using plat::win::AllocatePages;
using plat::win::FreePages;

bool AllZero(const void* block, size_t bytes) {
    const auto* p = static_cast<const uint8_t*>(block);
    return std::all_of(p, p + bytes, [](uint8_t b) { return b == 0; });
}

TEST(PageMemory, BlocksComeZeroedAndDoNotOverlapAlsoWhenTakenAgain) {
    constexpr size_t kSizes[] = {size_t{256} << 10,  size_t{512} << 10, size_t{1} << 20, size_t{100} << 10,
                                 size_t{1920} << 10, size_t{2} << 20,   size_t{3} << 20, size_t{64} << 10};
    std::vector<std::pair<uint8_t*, size_t>> live;
    // Three rounds: every size a few times, all written with a pattern, then every other block freed
    // and taken again in another order, so freed shared blocks are handed out again (and split).
    for (int round = 0; round < 3; ++round) {
        for (int copy = 0; copy < 3; ++copy) {
            for (size_t bytes : kSizes) {
                auto* block = static_cast<uint8_t*>(AllocatePages(bytes));
                ASSERT_NE(block, nullptr) << bytes;
                EXPECT_TRUE(AllZero(block, bytes)) << bytes << " bytes, round " << round;
                std::memset(block, 0xA5 + round, bytes);
                live.emplace_back(block, bytes);
            }
        }
        std::vector<std::pair<uint8_t*, size_t>> kept;
        for (size_t i = 0; i < live.size(); ++i) {
            if ((i + static_cast<size_t>(round)) % 2 == 0) {
                FreePages(live[i].first, live[i].second);
            } else {
                kept.push_back(live[i]);
            }
        }
        live = std::move(kept);
        std::reverse(std::begin(live), std::end(live));
    }
    // No two live blocks share a byte; the shared sizes lie inside one 2 MB page each.
    std::vector<std::pair<uint8_t*, size_t>> sorted = live;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(sorted[i - 1].first + sorted[i - 1].second, sorted[i].first) << "blocks overlap";
    for (const auto& [block, bytes] : live) {
        if (bytes == (size_t{256} << 10) || bytes == (size_t{512} << 10) || bytes == (size_t{1} << 20)) {
            const auto at = reinterpret_cast<uintptr_t>(block);
            EXPECT_EQ(at % bytes, 0u) << bytes;
            EXPECT_EQ(at / (size_t{2} << 20), (at + bytes - 1) / (size_t{2} << 20)) << bytes;
        }
        FreePages(block, bytes);
    }
    FreePages(nullptr, 1 << 20);
    EXPECT_EQ(AllocatePages(0), nullptr);
}

}  // namespace
