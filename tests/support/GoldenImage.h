// Picture tests against a stored PNG under tests/: the expected picture is read, and on a mismatch the
// actual one is left as "<name>_actual.png" in the folder the test started in, for a person to compare.
// NURIHA_UPDATE_GOLDEN=1 rewrites the stored picture from the actual one first (look at it before
// committing it). The pictures are frames of an opaque back buffer: they are stored as RGB and only
// the colour of a pixel is compared.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/png/ArgbImage.h"

namespace testsupport {

class GoldenImage {
  public:
    // `path`: the stored picture below the source tree, such as "tests/engine/graphics/data/x.png".
    explicit GoldenImage(const std::string& path);
    const std::string& Path() const { return path_; }

    // The stored picture, after rewriting it from `actual` when asked to and `updatable`.
    ::testing::AssertionResult Load(const plat::png::ArgbImage& actual, plat::png::ArgbImage* stored,
                                    bool updatable = true) const;
    // Leaves `actual` beside the test; the name it was written as.
    std::string WriteActual(const plat::png::ArgbImage& actual) const;
    // Every pixel of `actual` has the stored picture's colour; a mismatch leaves the actual picture.
    ::testing::AssertionResult Matches(const plat::png::ArgbImage& actual, bool updatable = true) const;

  private:
    std::string path_;
    std::string actualName_;
};

}  // namespace testsupport
