// The factory's kind table as the boot installs it from the classes' records: every kind 1-424 has
// exactly one row or lies in exactly one named hole; each record is well formed and belongs to the
// class its row makes; what a record lists as made is a kind some class serves. (What each class
// really makes in play is checked against its record on a floor of its own, in StageSheetsTest.)
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/app/InstallGame.h"
#include "game/core/ObjectKindTable.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageSheets.h"
#include "game/core/cBossBase.h"
#include "game/core/cEnemyObjectBase.h"

namespace {

constexpr int32_t kLast = ObjectKindTable::kLastKind;

class KindTable : public ::testing::Test {
  protected:
    void SetUp() override { InstallGame(); }
};

// The name GCC's type information gives a class at namespace scope: its length, then the name.
std::string MangledName(const char* name) { return std::to_string(std::strlen(name)) + name; }

TEST_F(KindTable, EveryKindHasExactlyOneRowOrOneNamedHole) {
    std::vector<int32_t> rows(kLast + 1, 0);
    std::vector<int32_t> holes(kLast + 1, 0);
    ASSERT_FALSE(ObjectKindTable::Rows().empty());
    for (const ObjectKind& row : ObjectKindTable::Rows()) {
        ASSERT_NE(row.facts, nullptr);
        for (const KindRange& r : row.facts->kinds) {
            for (int32_t k = r.first; k <= r.last; ++k) {
                ASSERT_TRUE(k >= 1 && k <= kLast) << row.facts->name << " serves kind " << k;
                ++rows[static_cast<size_t>(k)];
            }
        }
    }
    for (const KindRange& r : ObjectKindTable::Holes()) {
        ASSERT_LE(r.first, r.last);
        for (int32_t k = r.first; k <= r.last; ++k) {
            ASSERT_TRUE(k >= 1 && k <= kLast) << "hole " << k;
            ++holes[static_cast<size_t>(k)];
        }
    }
    int32_t served = 0;
    for (int32_t k = 1; k <= kLast; ++k) {
        const size_t i = static_cast<size_t>(k);
        EXPECT_EQ(rows[i] + holes[i], 1)
            << "kind " << k << ": " << rows[i] << " rows, " << holes[i] << " holes";
        // The factory finds the row that serves the kind, and none for a hole.
        const ObjectKind* found = ObjectKindTable::Find(k);
        if (rows[i] == 1) {
            ++served;
            ASSERT_NE(found, nullptr) << k;
            EXPECT_TRUE(found->facts->Serves(k)) << k;
        } else {
            EXPECT_EQ(found, nullptr) << k;
        }
    }
    // The walk met the classes' rows (which kinds they are is the factory test's to say).
    EXPECT_GT(served, 200);
}

TEST_F(KindTable, EachRecordIsWellFormedAndBelongsToTheClassItsRowMakes) {
    std::set<std::string> names;
    for (const ObjectKind& row : ObjectKindTable::Rows()) {
        const ObjectKindFacts& f = *row.facts;
        const std::string name = f.name;
        EXPECT_TRUE(names.insert(name).second) << "two rows name " << name;
        EXPECT_LE(f.kinds[0].first, f.kinds[0].last) << name << " serves no kind";
        for (const KindRange& r : f.kinds) {
            EXPECT_TRUE(r.first <= r.last || (r.first == 0 && r.last == -1)) << name;
        }
        // Sheets only from the stage objects' own (those that wait for a stage).
        EXPECT_EQ(f.sheets & ~StageSheets::ObjectSheets(), 0u) << name;
        EXPECT_EQ(f.flags & ~(KindFlag::kKillable | KindFlag::kMakesParam3), 0) << name;
        // What it makes is a kind some class serves (nothing is made of a hole), listed once.
        std::set<int32_t> listed;
        for (int32_t made : f.makes) {
            const ObjectKind* target = ObjectKindTable::Find(made);
            EXPECT_TRUE(target != nullptr && (target->make != nullptr || target->makeBoss != nullptr))
                << name << " makes kind " << made << ", which no class serves";
            EXPECT_TRUE(listed.insert(made).second) << name << " lists kind " << made << " twice";
        }
        // A class's row makes an object of that very class: a subclass without its own record would
        // otherwise pass its base's off as its own.
        if (row.make != nullptr) {
            cEnemyObjectBase* o = row.make();
            const bool plain = std::strcmp(typeid(*o).name(), typeid(cEnemyObjectBase).name()) == 0;
            // The map-move markers are plain stage objects by design.
            if (!plain) {
                EXPECT_STREQ(typeid(*o).name(), MangledName(f.name).c_str()) << name;
            } else {
                EXPECT_TRUE(name == "MapMove_H" || name == "MapMove_V") << name << " makes a plain object";
            }
            delete o;
        } else if (row.makeBoss != nullptr) {
            cBossBase* b = row.makeBoss();
            EXPECT_STREQ(typeid(*b).name(), MangledName(f.name).c_str()) << name;
            delete b;
        } else {
            EXPECT_EQ(f.kinds[0].first, ObjectKindTable::kPlayerStart) << name << " has no maker";
        }
    }
    EXPECT_EQ(names.size(), ObjectKindTable::Rows().size());
}

TEST_F(KindTable, TheBossesAreTheRowsOfTheBossKindsAndOnlyThey) {
    for (const ObjectKind& row : ObjectKindTable::Rows()) {
        const int32_t first = row.facts->kinds[0].first;
        const bool bossKind = first >= ObjectKindTable::kFirstBoss && first <= ObjectKindTable::kLastBoss;
        EXPECT_EQ(row.makeBoss != nullptr, bossKind) << row.facts->name;
        if (bossKind) {
            EXPECT_EQ(row.make, nullptr) << row.facts->name;
        }
    }
}

TEST_F(KindTable, InstallingAgainChangesNothing) {
    const auto rows = ObjectKindTable::Rows();
    const ObjectKind* rabbit = ObjectKindTable::Find(1);
    InstallGame();
    EXPECT_EQ(ObjectKindTable::Rows().data(), rows.data());
    EXPECT_EQ(ObjectKindTable::Rows().size(), rows.size());
    EXPECT_EQ(ObjectKindTable::Find(1), rabbit);
}

}  // namespace
