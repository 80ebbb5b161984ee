/*
 * Checks a rendered ARGB picture against a PNG kept under the source tree. Load can first rewrite
 * that PNG from the picture, when NURIHA_UPDATE_GOLDEN starts with '1' and the caller allows it.
 * It then reads the PNG back and checks that the sizes agree. Matches relies on that size check,
 * counts the pixels whose colour differs, and on any difference writes the actual picture to the
 * start folder and names it in the failure.
 */
#include "tests/support/GoldenImage.h"

#include <cstdlib>
#include <filesystem>

#include "platform/png/PngCodec.h"
#include "platform/png/PngWriter.h"

namespace testsupport {
namespace {

// Tests may change the current folder; the actual pictures go where the test program started.
const std::filesystem::path g_startFolder = std::filesystem::current_path();

bool UpdateAsked() {
    // Only the first character is looked at, so "1" and "10" both ask for an update, and "true" or
    // an unset variable do not.
    const char* update = std::getenv("NURIHA_UPDATE_GOLDEN");
    return update && update[0] == '1';
}

bool Write(const std::string& path, const plat::png::ArgbImage& image) {
    return plat::png::WritePngFile(path.c_str(), image.width, image.height, image.pixels, false);
}

}  // namespace

GoldenImage::GoldenImage(const std::string& path)
    : path_(std::string(NURIHA_SOURCE_DIR) + "/" + path),
      actualName_(std::filesystem::path(path).stem().string() + "_actual.png") {}

::testing::AssertionResult GoldenImage::Load(const plat::png::ArgbImage& actual, plat::png::ArgbImage* stored,
                                             bool updatable) const {
    // The rewrite comes before the read, so an update run reads back what it just wrote and then
    // passes the size check.
    if (updatable && UpdateAsked() && !Write(path_, actual))
        return ::testing::AssertionFailure() << "cannot rewrite " << path_;
    if (!plat::png::ReadPngFile(path_.c_str(), stored)) return ::testing::AssertionFailure() << "cannot read " << path_;
    // Matching sizes let Matches index both pixel vectors with the same index.
    if (stored->width != actual.width || stored->height != actual.height) {
        return ::testing::AssertionFailure() << path_ << " is " << stored->width << " x " << stored->height
                                             << ", the picture " << actual.width << " x " << actual.height;
    }
    return ::testing::AssertionSuccess();
}

std::string GoldenImage::WriteActual(const plat::png::ArgbImage& actual) const {
    const std::string path = (g_startFolder / actualName_).string();
    // The write's result is not checked; the path is returned either way for the failure message.
    Write(path, actual);
    return path;
}

::testing::AssertionResult GoldenImage::Matches(const plat::png::ArgbImage& actual, bool updatable) const {
    plat::png::ArgbImage stored;
    ::testing::AssertionResult loaded = Load(actual, &stored, updatable);
    if (!loaded) return loaded;
    int differing = 0;
    for (size_t i = 0; i < actual.pixels.size(); ++i)
        differing += ((actual.pixels[i] ^ stored.pixels[i]) & 0x00FFFFFFu) != 0;
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ from " << path_ << "; see "
                                         << WriteActual(actual);
}

}  // namespace testsupport
