// The stage list and stage roots: the demo data read back, the lookup by (stage, world), damaged root
// files, and the list found through the pack slots.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/VelaFile.h"
#include "game/core/cStageList.h"
#include "game/core/cStageRoot.h"
#include "platform/win/MessageBox.h"
#include "platform/win/TextCodec.h"
#include "tests/support/PackFixture.h"
#include "tools/mkdata/DataSet.h"
#include "tools/mkdata/DemoWorld.h"
#include "tools/mkdata/StageData.h"

namespace {

namespace fs = std::filesystem;
using mkdata::DemoArea;

std::vector<uint8_t> Root(const mkdata::DemoStage& stage) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(mkdata::EncodeStageRoot(stage, &bytes, &error)) << error;
    return bytes;
}

void PutI32(std::vector<uint8_t>& bytes, size_t at, int32_t v) { std::memcpy(bytes.data() + at, &v, 4); }

// Counts the error boxes shown while it lives.
class BoxCounter {
  public:
    BoxCounter() {
        plat::win::SetMessageBoxSink([this](const std::string& caption, const std::string& text) {
            ++count;
            last = caption + "|" + text;
        });
    }
    ~BoxCounter() { plat::win::SetMessageBoxSink(nullptr); }
    int count = 0;
    std::string last;
};

// A fresh global list for each test.
class StageListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cStageList::Create();
        stageList->Clear();
    }
    void TearDown() override { stageList->Clear(); }

    // Loads a list from bytes, with root files served from `roots` by name.
    void LoadFrom(const std::vector<uint8_t>& list,
                  const std::map<std::string, std::vector<uint8_t>>& roots) {
        stageList->LoadFrom(list.data(), list.size(), [&](const char* name, std::vector<uint8_t>* bytes) {
            auto it = roots.find(name);
            if (it == roots.end()) return false;
            *bytes = it->second;
            return true;
        });
    }
};

// Every field the area loader and the world map read, as the demo data defines it.
void ExpectStageMatches(const cStageRoot* root, const mkdata::DemoStage& stage) {
    ASSERT_NE(root, nullptr) << stage.world << "-" << stage.stage;
    EXPECT_EQ(root->WorldNumber(), stage.world);
    EXPECT_EQ(root->StageNumber(), stage.stage);
    EXPECT_EQ(cStageRoot::GetCaption(root), plat::text::Utf8ToSjis(stage.caption));
    EXPECT_EQ(root->AreaCount(), static_cast<int32_t>(stage.areas.size()));
    for (const DemoArea& a : stage.areas) {
        SCOPED_TRACE("stage " + std::to_string(stage.stage) + " area " + std::to_string(a.number));
        EXPECT_EQ(cStageRoot::GetBackgroundId(root, a.number), a.backgroundId);
        EXPECT_EQ(cStageRoot::GetBgmId(root, a.number), a.bgmId);
        EXPECT_EQ(cStageRoot::GetMapWidth(root, a.number), a.width);
        EXPECT_EQ(cStageRoot::GetMapHeight(root, a.number), a.height);
        EXPECT_EQ(cStageRoot::GetChipsetId(root, a.number), a.chipsetId);
        EXPECT_EQ(cStageRoot::GetScrollAngle(root, a.number), a.scrollAngle);
        EXPECT_EQ(cStageRoot::GetScrollSpeed(root, a.number), a.scrollSpeed);
    }
    EXPECT_FALSE(cStageRoot::HasArea(root, 99));
    EXPECT_EQ(cStageRoot::GetBgmId(root, 99), -1);
    EXPECT_EQ(cStageRoot::GetScrollAngle(root, 99), -1);
    EXPECT_EQ(cStageRoot::GetScrollSpeed(root, 99), -1.0f);
}

// The pack slots as the game registers them, rooted in a temporary folder.
class StageListFromSlots : public StageListTest {
  protected:
    void SetUp() override {
        StageListTest::SetUp();
        ASSERT_TRUE(VelaFile::Initialize());
    }
    void TearDown() override {
        VelaFile::Uninitialize();
        StageListTest::TearDown();
    }
    void RegisterGameSlots() {
        VelaFile::SetPackFile(0, (dir / "data2").c_str(), (dir / "data2.bin").c_str());
        VelaFile::SetPackFile(1, (dir / "data").c_str(), (dir / "data.bin").c_str());
    }
    void Reload() {
        RegisterGameSlots();
        stageList->Clear();
        stageList->Load();
    }
    testsupport::TempFolder dir;
};

TEST_F(StageListFromSlots, DemoDataRoundTripsThroughTheArchive) {
    std::string error;
    ASSERT_TRUE(mkdata::MakeDataSet(dir.Path().string(), {"stage"}, &error)) << error;
    // The stage files live only in the archive.
    EXPECT_FALSE(fs::exists(dir / "data/stage/stagelist.bin"));
    BoxCounter boxes;
    Reload();

    const auto& demo = mkdata::DemoStages();
    ASSERT_EQ(stageList->Count(), demo.size());
    size_t i = 0;
    for (const auto& entry : stageList->Entries()) {
        EXPECT_EQ(entry->WorldNumber(), demo[i].world);
        EXPECT_EQ(entry->StageNumber(), demo[i].stage);
        ++i;
    }
    for (const mkdata::DemoStage& stage : demo) ExpectStageMatches(stageList->Find(stage.stage, stage.world), stage);
    EXPECT_EQ(boxes.count, 0);
}

TEST_F(StageListFromSlots, LooseFilesWinAndALooseListIsFound) {
    std::string error;
    ASSERT_TRUE(mkdata::MakeDataSet(dir.Path().string(), {"stage"}, &error)) << error;

    // A root dropped into the override folder replaces the archive's.
    mkdata::DemoStage changed = mkdata::DemoStages().front();
    changed.caption = "差し替えた草原";
    changed.areas.resize(1);
    changed.areas[0].bgmId = 21;
    dir.Write("data2/stage/1_1Root.bml", Root(changed));
    Reload();
    EXPECT_EQ(stageList->Count(), mkdata::DemoStages().size());
    ExpectStageMatches(stageList->Find(changed.stage, changed.world), changed);
    ExpectStageMatches(stageList->Find(2, 1), mkdata::DemoStages()[1]);

    // Without the archives, loose files in data/ serve alone.
    fs::remove(dir / "data.bin");
    fs::remove(dir / "data2.bin");
    fs::remove_all(dir / "data2/stage");
    const mkdata::DemoStage only{3, 4, "ひとつだけ", {{1, 30, 3, 40, 16, 0, 0.0f, 3}}};
    dir.Write("data/stage/stagelist.bin", mkdata::EncodeStageList({only}));
    dir.Write("data/stage/3_4Root.bml", Root(only));
    Reload();
    ASSERT_EQ(stageList->Count(), 1u);
    ExpectStageMatches(stageList->Find(4, 3), only);

    // No list anywhere: an empty list, and every lookup finds nothing.
    fs::remove(dir / "data/stage/stagelist.bin");
    Reload();
    EXPECT_EQ(stageList->Count(), 0u);
    EXPECT_EQ(stageList->Find(4, 3), nullptr);
    EXPECT_EQ(cStageRoot::GetMapWidth(stageList->Find(4, 3), 1), -1);
}

TEST_F(StageListTest, FindTakesTheStageFirstAndMatchesTheRootsOwnKeys) {
    const mkdata::DemoStage w1s2{1, 2, "W1S2", {{1, 10, 1, 30, 16, 0, 0.0f, 1}}};
    const mkdata::DemoStage w2s1{2, 1, "W2S1", {{1, 20, 2, 30, 16, 0, 0.0f, 2}}};
    mkdata::DemoStage copy = w1s2;  // a second root claiming world 1, stage 2
    copy.caption = "COPY";
    std::vector<uint8_t> list =
        mkdata::EncodeStageList({w1s2, w2s1, {3, 3, "", {}}, {1, 2, "", {}}, {7, 7, "", {}}});
    list.insert(list.end(), {1, 0, 0, 0, 9});  // a stray partial record is not a stage
    LoadFrom(list, {{"stage/1_2Root.bml", Root(w1s2)},
                    {"stage/2_1Root.bml", Root(w2s1)},
                    {"stage/3_3Root.bml", Root(copy)}});

    // Every whole record makes an entry: duplicates and stages without a root file too.
    ASSERT_EQ(stageList->Count(), 5u);
    EXPECT_EQ(cStageRoot::GetCaption(stageList->Find(2, 1)), "W1S2");
    EXPECT_EQ(cStageRoot::GetCaption(stageList->Find(1, 2)), "W2S1");
    EXPECT_EQ(stageList->Find(3, 3), nullptr);  // its root says world 1, stage 2
    EXPECT_EQ(stageList->Find(7, 7), nullptr);  // no root file
    EXPECT_EQ(stageList->Find(0, 0), nullptr);  // entries without a header match nothing
    EXPECT_EQ(cStageRoot::GetBackgroundId(stageList->Find(1, 2), 1), 20);
}

struct DamageCase {
    const char* name;
    void (*damage)(std::vector<uint8_t>& bytes);
    bool box;            // the error box is shown
    bool header;         // the entry has a header afterwards
    int32_t areaCount;   // whole records kept
    int32_t bg1, bg2;    // background ids of areas 1 and 2
    size_t captionSize;  // bytes of the caption
};

// The intact root: world 1, stage 2, caption "ABC", two areas (1: bg 10, 2: bg 11). Header at 8, areas
// at 276, 292 bytes each.
constexpr size_t kHeader = 8;
constexpr size_t kCount = kHeader + 264;
constexpr size_t kAreas = 276;

const DamageCase kDamageCases[] = {
    {"intact", [](std::vector<uint8_t>&) {}, false, true, 2, 10, 11, 3},
    {"count above the records", [](std::vector<uint8_t>& b) { PutI32(b, kCount, 5); }, false, true, 2, 10, 11,
     3},
    {"count that overflows a size", [](std::vector<uint8_t>& b) { PutI32(b, kCount, 0x7FFFFFFF); }, false,
     true, 2, 10, 11, 3},
    // 0x40000002 x 292 is 584 (two records) in 32 bits.
    {"count whose size wraps", [](std::vector<uint8_t>& b) { PutI32(b, kCount, 0x40000002); }, false, true, 2,
     10, 11, 3},
    {"last record cut short", [](std::vector<uint8_t>& b) { b.pop_back(); }, false, true, 1, 10, -1,
     3},
    {"count 0", [](std::vector<uint8_t>& b) { PutI32(b, kCount, 0); }, false, true, 0, -1, -1, 3},
    {"count negative", [](std::vector<uint8_t>& b) { PutI32(b, kCount, -3); }, false, true, 0, -1, -1, 3},
    {"header cut short", [](std::vector<uint8_t>& b) { b.resize(kHeader + 200); }, false, true, 0, -1, -1, 3},
    {"head only", [](std::vector<uint8_t>& b) { b.resize(kHeader); }, false, false, 0, -1, -1, 0},
    {"wrong head", [](std::vector<uint8_t>& b) { b[2] = 'X'; }, true, false, 0, -1, -1, 0},
    {"head cut short", [](std::vector<uint8_t>& b) { b.resize(2); }, true, false, 0, -1, -1, 0},
    {"empty file", [](std::vector<uint8_t>& b) { b.clear(); }, true, false, 0, -1, -1, 0},
    {"area number twice", [](std::vector<uint8_t>& b) { PutI32(b, kAreas + 292, 1); }, false, true, 2, 10, -1,
     3},
    {"caption without its NUL", [](std::vector<uint8_t>& b) { std::memset(b.data() + kHeader, 'A', 256); },
     false, true, 2, 10, 11, 256},
};

TEST(StageRootDamage, ReadKeepsOnlyWhatTheFileHolds) {
    const mkdata::DemoStage intact{1, 2, "ABC", {{1, 10, 1, 30, 16, 0, 0.0f, 1}, {2, 11, 1, 30, 16, 0, 0.0f, 1}}};
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = Root(intact);
        c.damage(bytes);
        BoxCounter boxes;
        cStageRoot root;
        cStageRoot::Read(&root, bytes.data(), bytes.size());
        EXPECT_EQ(boxes.count, c.box ? 1 : 0);
        if (c.box) {
            EXPECT_EQ(boxes.last, "エラー|ステージファイルが不正です。");
        }
        EXPECT_EQ(root.HasHeader(), c.header);
        EXPECT_EQ(root.AreaCount(), c.areaCount);
        EXPECT_EQ(cStageRoot::GetBackgroundId(&root, 1), c.bg1);
        EXPECT_EQ(cStageRoot::GetBackgroundId(&root, 2), c.bg2);
        EXPECT_EQ(cStageRoot::GetCaption(&root).size(), c.captionSize);
    }
}

TEST(StageRootDamage, AShortHeaderIsZeroFilledAndABadHeadKeepsTheOldContents) {
    const mkdata::DemoStage stage{0x0102, 0x0304, "ABC", {{1, 10, 1, 30, 16, 0, 0.0f, 1}}};
    std::vector<uint8_t> bytes = Root(stage);
    // Cut inside the stage number: its first byte is read, the rest and the world are zero.
    bytes.resize(kHeader + 257);
    cStageRoot root;
    cStageRoot::Read(&root, bytes.data(), bytes.size());
    EXPECT_EQ(root.StageNumber(), 0x04);
    EXPECT_EQ(root.WorldNumber(), 0);

    // A later read with a wrong head leaves the header and records it had.
    const std::vector<uint8_t> whole = Root(stage);
    cStageRoot::Read(&root, whole.data(), whole.size());
    ASSERT_EQ(root.AreaCount(), 1);
    BoxCounter boxes;
    const uint8_t bad[] = {'X', 'M', 'L', 0, 0, 0, 0, 0, 1, 2, 3};
    cStageRoot::Read(&root, bad, sizeof bad);
    EXPECT_EQ(boxes.count, 1);
    EXPECT_EQ(root.StageNumber(), 0x0304);
    EXPECT_EQ(cStageRoot::GetBgmId(&root, 1), 1);
}

TEST(StageRootGetters, ANullEntryHasNothing) {
    EXPECT_EQ(cStageRoot::GetBackgroundId(nullptr, 1), -1);
    EXPECT_EQ(cStageRoot::GetBgmId(nullptr, 1), -1);
    EXPECT_EQ(cStageRoot::GetMapWidth(nullptr, 1), -1);
    EXPECT_EQ(cStageRoot::GetMapHeight(nullptr, 1), -1);
    EXPECT_EQ(cStageRoot::GetChipsetId(nullptr, 1), -1);
    EXPECT_EQ(cStageRoot::GetScrollSpeed(nullptr, 1), -1.0f);
    EXPECT_EQ(cStageRoot::GetCaption(nullptr), "");
}

}  // namespace
