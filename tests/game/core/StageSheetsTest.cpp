// Which object sheets a stage decodes at its start. Every kind the factory makes, placed alone on a
// floor next to the heroine with a spread of parameters and played for a while, draws only from the
// stage-object sheets the kind table names for it (with what it makes) and makes only the kinds the
// table follows; the table names every stage-object sheet; a stage's needs are read from the object
// files of all its areas (and the spawner's kind from its line).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/InstallGame.h"
#include "game/core/GameResourceFiles.h"
#include "game/core/GameResources.h"
#include "game/core/ObjectKindTable.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/StageSheets.h"
#include "game/core/cBossBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/cTalkSystem.h"
#include "tests/support/StageHarness.h"

namespace {

using StageSheets::Needs;
using StageSheets::Slot;
using StageSheets::SlotSet;
using testsupport::StageHarness;

std::string SlotList(SlotSet set) {
    std::ostringstream out;
    for (int32_t s = 0; s < 64; ++s) {
        if ((set & Slot(s)) != 0) out << s << ' ';
    }
    return out.str();
}

// An object line's parameters: p1 (direction, pattern), p2 (speed), p3 (a spawner's kind, an angle),
// p4.
struct Params {
    int32_t p1;
    float p2;
    int32_t p3;
    int32_t p4;
};

constexpr Params kParams[] = {
    {0, 0.0f, 0, 0},  {1, 2.0f, 1, 0},   {2, -2.0f, 75, 1}, {3, 1.0f, 9, 2},  {4, -1.0f, 0, 3},
    {5, 3.0f, 11, 4}, {6, 0.0f, 0, 500}, {8, -3.0f, 2, 0},  {7, 0.5f, 20, 1}, {9, 1.5f, 38, 0},
};

// What one kind did on the floor: the stage-object sheets drawn from, the kinds seen in the list, and
// the kinds the factory made while it played (counted there, so that what is made and gone within a
// frame counts too).
struct Seen {
    SlotSet sheets = 0;
    std::bitset<StageSheets::kLastKind + 1> kinds;
    std::array<uint32_t, StageSheets::kLastKind + 1> made{};
};

class StageSheetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CreateResourceTables();
        InstallGame();
    }
    void TearDown() override {
        delete currentBoss;
        currentBoss = nullptr;
        talkSystem = cTalkSystem{};
        stageServices.Reset();
    }

    // The kind placed at column 14 of a long floor, the heroine (who cannot be hurt) at column 8, for
    // `frames` frames of stage play, every object and the boss drawn each frame.
    static Seen Play(int32_t kind, const Params& p, int32_t frames) {
        Seen seen;
        const SlotSet objectSheets = StageSheets::ObjectSheets();
        StageHarness harness;
        std::vector<std::string> rows(15, std::string(60, ' '));
        rows[11][8] = StageHarness::kStart;
        rows[12] = std::string(60, StageHarness::kSolid);
        rows[13] = std::string(60, StageHarness::kSolid);
        rows[14] = std::string(60, StageHarness::kSolid);
        harness.Load(rows);
        stageServices.queueQuad = [&seen, objectSheets](const StageQuad& q) {
            seen.sheets |= Slot(q.slot) & objectSheets;
        };
        stageServices.queueText = [](int32_t, const char*, int32_t, int32_t, uint32_t) {};
        objectManager.CreateObject(StageHarness::CellX(14), StageHarness::CellY(11), kind, p.p1, p.p2, p.p3,
                                   p.p4);
        objectManager.madeByKind.fill(0);
        for (int32_t f = 0; f < frames; ++f) {
            player.invincible = 1;
            player.life = 10;
            harness.Frame(0);
            stageServices.drawObjects();
            if (stagePlay.bossPresent) stageServices.bossDrawFrame();
            for (const cEnemyObjectBase* o : objectManager.objects) {
                if (o->kind >= 1 && o->kind <= StageSheets::kLastKind)
                    seen.kinds.set(static_cast<size_t>(o->kind));
            }
        }
        seen.made = objectManager.madeByKind;
        delete currentBoss;
        currentBoss = nullptr;
        talkSystem = cTalkSystem{};
        return seen;
    }
};

// The kind an object of a factory kind carries (some classes carry another number than the kind that
// makes them: the red rabbit, made as 3, calls itself 5).
int32_t CarriedKind(int32_t kind) {
    const ObjectKind* row = ObjectKindTable::Find(kind);
    if (row == nullptr || row->make == nullptr) return kind;
    cEnemyObjectBase* o = row->make();
    const int32_t carried = o->kind != 0 ? o->kind : kind;
    delete o;
    return carried;
}

TEST_F(StageSheetsTest, EveryKindDrawsOnlyFromTheSheetsTheTableNamesAndMakesOnlyWhatItFollows) {
    std::vector<int32_t> carried(StageSheets::kLastKind + 1, 0);
    for (int32_t k = 1; k <= StageSheets::kLastKind; ++k) carried[static_cast<size_t>(k)] = CarriedKind(k);
    int32_t kindsPlayed = 0;
    SlotSet drawnAtAll = 0;
    std::set<std::string> faults;
    // The kinds the factory made while each class played, over all its kinds and parameters.
    std::map<const ObjectKindFacts*, std::bitset<StageSheets::kLastKind + 1>> madeByClass;
    uint32_t madeAtAll = 0;
    for (int32_t kind = 1; kind <= StageSheets::kLastKind; ++kind) {
        const ObjectKind* row = ObjectKindTable::Find(kind);
        if (row == nullptr || kind == ObjectKindTable::kPlayerStart) continue;
        if (row->make == nullptr && row->makeBoss == nullptr) continue;
        ++kindsPlayed;
        for (const Params& p : kParams) {
            Needs needs;
            needs.Place(kind, p.p3);
            const SlotSet allowed = needs.Sheets();
            std::bitset<StageSheets::kLastKind + 1> followed;
            const auto followedKinds = needs.Kinds();
            for (int32_t k = 1; k <= StageSheets::kLastKind; ++k) {
                const int32_t c = carried[static_cast<size_t>(k)];
                if (followedKinds.test(static_cast<size_t>(k)) && c >= 1 && c <= StageSheets::kLastKind)
                    followed.set(static_cast<size_t>(c));
            }
            const Seen seen = Play(kind, p, 400);
            drawnAtAll |= seen.sheets;
            std::ostringstream what;
            what << row->facts->name << " (kind " << kind << ")";
            if ((seen.sheets & ~allowed) != 0)
                faults.insert(what.str() + " draws from sheets the table does not name: " +
                              SlotList(seen.sheets & ~allowed));
            for (int32_t k = 1; k <= StageSheets::kLastKind; ++k) {
                if (seen.kinds.test(static_cast<size_t>(k)) && !followed.test(static_cast<size_t>(k)))
                    faults.insert(what.str() + " makes objects of kind " + std::to_string(k) +
                                  ", which the table does not follow");
            }
            auto& made = madeByClass[row->facts];
            for (int32_t k = 1; k <= StageSheets::kLastKind; ++k) {
                const uint32_t count = seen.made[static_cast<size_t>(k)];
                if (count == 0) continue;
                made.set(static_cast<size_t>(k));
                madeAtAll += count;
                if (!followedKinds.test(static_cast<size_t>(k)))
                    faults.insert(what.str() + " made " + std::to_string(count) + " objects of kind " +
                                  std::to_string(k) +
                                  ", which its record does not list (nor the records of what it lists)");
            }
        }
    }
    // The other way, as far as the floor shows it: a class that made anything there made every kind its
    // record lists, at some parameters. What only the heroine's doing brings cannot show on a floor
    // where she does nothing: a defeat's coins, magic orb and door, an item block's contents. A class
    // that made nothing on its floor (a boss waiting for her to come near, a mid-boss for its start)
    // shows nothing either way.
    constexpr int32_t kMadeByHerDoing[] = {ObjectKinds::kOkane, ObjectKinds::kOneupItem,
                                           ObjectKinds::kLifeItem, ObjectKinds::kMagicGet,
                                           ObjectKinds::kNormalDoor};
    // A class that draws what it makes at random from a run of kinds shows the run by making any of it.
    struct RandomRun {
        const char* name;
        int32_t first;
        int32_t last;
    };
    constexpr RandomRun kDrawnAtRandom[] = {
        {"ChuubosuUsagi3", ObjectKinds::kNormalUsagi, ObjectKinds::kBigBallUsagi},
    };
    int32_t classesShown = 0;
    for (const auto& [facts, made] : madeByClass) {
        if (made.none()) continue;
        ++classesShown;
        for (int32_t listed : facts->makes) {
            if (made.test(static_cast<size_t>(listed))) continue;
            bool runShown = false;
            for (const RandomRun& r : kDrawnAtRandom) {
                if (std::string(r.name) != facts->name || listed < r.first || listed > r.last) continue;
                for (int32_t k = r.first; k <= r.last; ++k) {
                    runShown = runShown || made.test(static_cast<size_t>(k));
                }
            }
            if (runShown) continue;
            if (std::find(std::begin(kMadeByHerDoing), std::end(kMadeByHerDoing), listed) !=
                std::end(kMadeByHerDoing))
                continue;
            faults.insert(std::string(facts->name) + " lists kind " + std::to_string(listed) +
                          ", which it never made on its floor");
        }
    }
    EXPECT_GT(classesShown, 30);
    EXPECT_GT(madeAtAll, 1000u) << "the factory's count saw the kinds made in play";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    EXPECT_GT(kindsPlayed, 150);
    // The run drew from every stage-object sheet: a recorder that saw nothing could not pass.
    EXPECT_EQ(drawnAtAll, StageSheets::ObjectSheets()) << SlotList(drawnAtAll);
}

TEST_F(StageSheetsTest, EveryKindTheHeroineCanDefeatLeavesCoinsAndTheIceBlock) {
    // Defeat is the heroine's doing, so the floor above does not see it; the table must still follow
    // the coins and the ice block of every kind made to be defeated (at any parameters).
    std::set<std::string> faults;
    int32_t killable = 0;
    for (int32_t kind = 1; kind <= StageSheets::kLastKind; ++kind) {
        const ObjectKind* row = ObjectKindTable::Find(kind);
        if (row == nullptr || row->make == nullptr) continue;
        for (const Params& p : kParams) {
            StageHarness harness;
            objectManager.CreateObject(100.0f, 100.0f, kind, p.p1, p.p2, p.p3, p.p4);
            bool any = false;
            for (const cEnemyObjectBase* o : objectManager.objects) any = any || o->killable != 0;
            if (!any) continue;
            ++killable;
            Needs needs;
            needs.Place(kind, p.p3);
            const auto kinds = needs.Kinds();
            if (!kinds.test(StageSheets::kCoinKind) || !kinds.test(StageSheets::kIceBlockKind))
                faults.insert(std::string(row->facts->name) + " (kind " + std::to_string(kind) +
                              ") can be defeated, but the table does not follow its coins and ice block");
        }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    EXPECT_GT(killable, 50);
}

TEST_F(StageSheetsTest, TheTableNamesOnlyStageObjectSheetsAndEverySheetHasAKind) {
    // The rows lie in the order of their first kinds, and every sheet their records name is one of the
    // sheets that wait for a stage; every such sheet is drawn by some kind.
    int32_t last = 0;
    SlotSet named = 0;
    for (const ObjectKind& row : ObjectKindTable::Rows()) {
        EXPECT_GT(row.facts->kinds[0].first, last) << row.facts->name;
        last = row.facts->kinds[0].first;
        named |= row.facts->sheets;
    }
    EXPECT_EQ(named, StageSheets::ObjectSheets());
    SlotSet expected = 0;
    for (int32_t slot : {12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 29, 49}) expected |= Slot(slot);
    EXPECT_EQ(StageSheets::ObjectSheets(), expected);
    // What is made is followed: a boss that sends the bat brings its sheet, a spawner the kind of its
    // line, the rabbit mid-boss the rabbits and the coin it drops.
    Needs tubaki;
    tubaki.Place(302, 0);
    EXPECT_EQ(tubaki.Sheets(), Slot(12) | Slot(13) | Slot(18) | Slot(22) | Slot(29))
        << "the bat, the rabbits she throws, the thrown armour, their coins, the gauge";
    Needs rabbits;
    rabbits.Place(250, 0);
    EXPECT_EQ(rabbits.Sheets(), Slot(12) | Slot(13) | Slot(22) | Slot(29))
        << "the rabbits, the coins, the ice block, the gauge";
    Needs spawner;
    spawner.Place(133, 150);
    EXPECT_EQ(spawner.Sheets(), Slot(12) | Slot(19) | Slot(22)) << "an angel rabbit";
    Needs rabbitSpawner;
    rabbitSpawner.Place(133, 0);
    EXPECT_EQ(rabbitSpawner.Sheets(), Slot(12) | Slot(13) | Slot(22)) << "a spawner without a kind: rabbits";
    Needs lift;
    lift.Place(20, 0);
    lift.Place(0, 0);
    lift.Place(9999, 0);
    lift.Place(-4, 0);
    EXPECT_EQ(lift.Sheets(), Slot(22)) << "a lift alone, kinds out of range ignored";
}

}  // namespace
