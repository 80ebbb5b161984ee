// Where the data set places each kind, and the missing lists as the walker's tools print them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/support/TempDir.h"
#include "tools/gamehost/PlayCoverage.h"

namespace {

using gamehost::DataArea;

TEST(PlayCoverage, PlacesOfKindsNameTheAreasWhoseObjectFilesListThem) {
    testsupport::TempFolder data;
    // Kind 200 is listed twice in this file but gives one area in its set, and the leading '#'
    // line adds no kind.
    data.Write("data/stage/1_2_3Enemy.dat",
               "# x y kind\n3 13 300 0 0 0 0\n5 5 200 1 0 0 0\n6 5 200 2 0 0 0\n");
    // The short line does not count, so kind 52 is absent from the expected map.
    data.Write("data/stage/2_1_1Enemy.dat", "11 13 213 0 0 21 0\n4 4 200 3 0 0 0\n7 7 52\n");  // too short
    data.Write("data/stage/12_9_10Enemy.dat", "1 1 5 0 0 0 0\n");
    data.Write("data/stage/2_1_1Map.dat", "213 213 213\n");  // a map: its values are chips
    // Only object files count, so this file's kind 7 is left out.
    data.Write("data/stage/notes.txt", "1 1 7 0 0 0 0\n");
    const std::map<int32_t, std::set<DataArea>> places = gamehost::PlacesOfKinds(data.Path());
    // The two-digit world 12 is read whole from its file name.
    const std::map<int32_t, std::set<DataArea>> expected = {
        {5, {{12, 9, 10}}},
        {200, {{1, 2, 3}, {2, 1, 1}}},
        {213, {{2, 1, 1}}},
        {300, {{1, 2, 3}}},
    };
    EXPECT_EQ(places, expected);
    // A folder that does not exist gives an empty map, not a failure.
    EXPECT_TRUE(gamehost::PlacesOfKinds(data.Path() / "missing").empty());
}

TEST(PlayCoverage, TheMissingListsNameEachKindWithItsPlacesOrNowhere) {
    gamehost::Missing missing;
    missing.kinds = {7, 211, 402};
    missing.talks = {"TalkMoonTower", "TalkNormalEnding"};
    missing.shops = {0, 100};
    const std::map<int32_t, std::set<DataArea>> places = {
        {7, {{2, 1, 1}, {2, 5, 1}}}, {211, {{1, 4, 3}}}, {300, {{1, 1, 1}}}};
    // Kinds print their areas as world-stage-area in parentheses. 402 has no places, so it prints
    // as nowhere. 300 is placed but not missing, so it is not printed.
    EXPECT_EQ(gamehost::DescribeMissing(missing, places),
              "kinds never constructed: 7 (2-1-1 2-5-1) 211 (1-4-3) 402 (nowhere)\n"
              "talks never shown: TalkMoonTower TalkNormalEnding\n"
              "shops never opened: 0 100\n");
    // Empty lists still print all three headings, with nothing after the colon.
    EXPECT_EQ(gamehost::DescribeMissing({}, places),
              "kinds never constructed:\ntalks never shown:\nshops never opened:\n");
}

}  // namespace
