// The families kept between a test program's cases: what is read back is what mkdata builds (every
// file, its bytes and whether it is a stand-in), a damaged entry is built again, a tree that holds
// files already is built on, and a kept data set is the one mkdata writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/FamilyCache.h"
#include "tests/support/TempDir.h"
#include "tools/mkdata/DataSet.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace {

namespace fs = std::filesystem;

struct TreeFile {
    std::vector<uint8_t> bytes;
    bool placeholder = false;
    bool operator==(const TreeFile&) const = default;
};

std::map<std::string, TreeFile> Contents(const mkdata::DataTree& tree) {
    std::map<std::string, TreeFile> files;
    for (const auto& [name, bytes] : tree.Files()) files[name] = {bytes, tree.IsPlaceholder(name)};
    return files;
}

std::map<std::string, TreeFile> Built(const std::vector<std::string>& families) {
    mkdata::DataTree tree;
    std::string error;
    EXPECT_TRUE(mkdata::BuildFamilies(tree, families, &error)) << error;
    return Contents(tree);
}

std::map<std::string, TreeFile> BuiltOnce(const std::vector<std::string>& families) {
    mkdata::DataTree tree;
    std::string error;
    EXPECT_TRUE(testsupport::BuildFamiliesOnce(tree, families, &error)) << error;
    return Contents(tree);
}

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The kept entry whose text holds `needle` (the recipe it was made for).
fs::path KeptEntry(const std::string& suffix, const std::string& needle) {
    for (const fs::directory_entry& e : fs::directory_iterator(testsupport::FamilyCacheFolder())) {
        if (e.path().extension() != suffix) continue;
        const fs::path text = suffix == ".set" ? e.path() / "recipe" : e.path();
        if (Text(text).find(needle) != std::string::npos) return e.path();
    }
    return {};
}

// Every file under the folder, by its path inside it.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = Text(e.path());
    }
    return files;
}

TEST(FamilyCache, AKeptTreeReadsBackAsTheFamiliesBuiltIt) {
    const auto direct = Built({"images"});
    ASSERT_FALSE(direct.empty());
    ASSERT_TRUE(std::any_of(direct.begin(), direct.end(), [](const auto& f) { return f.second.placeholder; }));
    EXPECT_EQ(BuiltOnce({"images"}), direct);  // built here, or kept by an earlier case
    const fs::path kept = KeptEntry(".tree", "families: images\n");
    ASSERT_FALSE(kept.empty()) << "no entry kept in " << testsupport::FamilyCacheFolder();
    EXPECT_EQ(BuiltOnce({"images"}), direct);  // read back
    // Another recipe is another entry.
    EXPECT_EQ(BuiltOnce({"stage"}), Built({"stage"}));
    EXPECT_NE(KeptEntry(".tree", "families: stage\n"), kept);
}

TEST(FamilyCache, ADamagedEntryIsBuiltAgainAndKeptWhole) {
    const auto direct = Built({"stage"});
    ASSERT_EQ(BuiltOnce({"stage"}), direct);
    const fs::path kept = KeptEntry(".tree", "families: stage\n");
    ASSERT_FALSE(kept.empty());
    const auto whole = fs::file_size(kept);
    // The last file's record gone whole reads as a tree of one file fewer unless the count says so.
    const auto& [lastName, last] = *direct.rbegin();
    const uintmax_t lastRecord = 1 + 8 + lastName.size() + 8 + last.bytes.size();
    for (const uintmax_t size : {whole - lastRecord, whole - 1, whole / 2, uintmax_t{10}}) {
        fs::resize_file(kept, size);
        EXPECT_EQ(BuiltOnce({"stage"}), direct) << "cut to " << size;
        EXPECT_EQ(fs::file_size(kept), whole) << "cut to " << size;
    }
}

TEST(FamilyCache, ATreeHoldingFilesIsBuiltOn) {
    mkdata::DataTree tree;
    std::string error;
    ASSERT_TRUE(tree.Add("own/first.txt", {'a'}, &error)) << error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(tree, {"stage"}, &error)) << error;
    auto expected = Built({"stage"});
    expected["own/first.txt"] = {{'a'}, false};
    EXPECT_EQ(Contents(tree), expected);
}

TEST(FamilyCache, FamiliesThatDoNotBuildFailWithMkdatasMessageAndKeepNothing) {
    mkdata::DataTree tree;
    std::string error;
    EXPECT_FALSE(testsupport::BuildFamiliesOnce(tree, {"stage", "nonesuch"}, &error));
    EXPECT_NE(error.find("nonesuch"), std::string::npos) << error;
    EXPECT_TRUE(KeptEntry(".tree", "nonesuch").empty());
    const testsupport::TempDir dir;
    error.clear();
    EXPECT_FALSE(testsupport::MakeDataSetOnce(dir.path(), {"nonesuch"}, &error));
    EXPECT_NE(error.find("nonesuch"), std::string::npos) << error;
    EXPECT_TRUE(KeptEntry(".set", "nonesuch").empty());
}

TEST(FamilyCache, AKeptDataSetIsTheOneMkdataWrites) {
    const testsupport::TempDir direct, first, second, withPictures, withPicturesDirect;
    std::string error;
    ASSERT_TRUE(mkdata::MakeDataSet(direct.path(), {"stage"}, &error)) << error;
    ASSERT_TRUE(testsupport::MakeDataSetOnce(first.path(), {"stage"}, &error)) << error;
    ASSERT_TRUE(testsupport::MakeDataSetOnce(second.path(), {"stage"}, &error)) << error;
    const auto expected = Files(direct.path());
    ASSERT_TRUE(expected.count("data.bin")) << "mkdata wrote no archive";
    EXPECT_EQ(Files(first.path()), expected);
    EXPECT_EQ(Files(second.path()), expected);
    EXPECT_FALSE(KeptEntry(".set", "families: stage\npictures:\n").empty());

    // With pictures made on top of the families.
    const std::vector<std::string> pictures = {"img/particle.png"};
    mkdata::DataTree tree;
    ASSERT_TRUE(mkdata::BuildFamilies(tree, {"stage"}, &error)) << error;
    ASSERT_TRUE(mkdata::BuildImages(tree, pictures, &error)) << error;
    ASSERT_TRUE(mkdata::WriteDataSet(tree, withPicturesDirect.path(), &error)) << error;
    ASSERT_TRUE(testsupport::MakeDataSetOnce(withPictures.path(), {"stage"}, &error, pictures)) << error;
    EXPECT_EQ(Files(withPictures.path()), Files(withPicturesDirect.path()));
    EXPECT_NE(Files(withPictures.path()), expected);
}

}  // namespace
