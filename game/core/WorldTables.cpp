/*
 * Holds the eight world-map layouts as constant arrays and hands them out by world number. Each
 * world has a node array and a path array on a grid where nodes sit at even columns 0-6 and even
 * rows 0-4. Path cells lie between two nodes: horizontal ones at an odd column, vertical ones at
 * an odd row. Table captures each array together with its length, so each WorldTable's counts
 * always match its arrays.
 */
#include "game/core/WorldTables.h"

#include <iterator>

#include "game/core/cStageBase.h"

namespace {

// Short aliases keep each node on one line: D, L, R and U are the exit directions, and H and V are
// the two path types.
constexpr int32_t D = kDirDown;
constexpr int32_t L = kDirLeft;
constexpr int32_t R = kDirRight;
constexpr int32_t U = kDirUp;
constexpr int32_t H = kNodeHorizontalPath;
constexpr int32_t V = kNodeVerticalPath;
constexpr int32_t kPlot = kNodeVacantPlot;
constexpr int32_t kStage = kNodeStage;
constexpr int32_t kShop = kNodeShop;
constexpr int32_t kNext = kNodeNextWorld;
constexpr int32_t kPrev = kNodePreviousWorld;
constexpr int32_t kSelect = kNodeWorldSelect;
constexpr int32_t kTower = kNodeTowerStage;

// column, row, type, stage, shown, free exits, exits on a goal clear, exit on a secret-goal clear, shop.
constexpr WorldNodeSpec kWorld1[] = {
    {0, 0, kPlot, 0, 1, {R}, {}, 0, 0},   {2, 0, kStage, 1, 1, {L}, {D}, 0, 0},
    {6, 0, kShop, 0, 1, {D}, {}, 0, 100}, {0, 2, kSelect, 0, 0, {U}, {}, 0, 0},
    {2, 2, kStage, 2, 0, {U}, {R}, 0, 0}, {4, 2, kStage, 3, 0, {L}, {R}, 0, 0},
    {6, 2, kStage, 4, 0, {L}, {D}, U, 0}, {2, 4, kNext, 0, 0, {R}, {}, 0, 0},
    {4, 4, kStage, 6, 0, {R}, {L}, 0, 0}, {6, 4, kStage, 5, 0, {U}, {L}, 0, 0},
};
// {1, 0, H, 1} lies between the plot at (0, 0) and stage 1 at (2, 0). It is the only path shown
// from the start, so those two nodes are joined at first. Stage 1's goal-clear exit D leads
// through {2, 1, V, 0} to stage 2 at (2, 2).
constexpr WorldPathSpec kPaths1[] = {
    {1, 0, H, 1}, {3, 2, H, 0}, {5, 2, H, 0}, {3, 4, H, 0}, {5, 4, H, 0},
    {0, 1, V, 0}, {2, 1, V, 0}, {6, 1, V, 0}, {6, 3, V, 0},
};

// Stage 5 at (4, 2) has secret exit L, which reaches the shop at (2, 2) through path (3, 2). The
// previous-world node at (2, 4) has two free exits, and freeExits has room for three.
constexpr WorldNodeSpec kWorld2[] = {
    {0, 0, kStage, 3, 0, {D}, {R}, 0, 0},  {2, 0, kStage, 4, 0, {L}, {R}, 0, 0},
    {4, 0, kPlot, 0, 0, {L, D}, {}, 0, 0}, {6, 0, kNext, 0, 0, {D}, {}, 0, 0},
    {0, 2, kStage, 2, 0, {D}, {U}, 0, 0},  {2, 2, kShop, 0, 1, {R}, {}, 0, 100},
    {4, 2, kStage, 5, 0, {U}, {R}, L, 0},  {6, 2, kStage, 6, 0, {L}, {U}, 0, 0},
    {0, 4, kStage, 1, 1, {R}, {U}, 0, 0},  {2, 4, kPrev, 0, 1, {L, R}, {}, 0, 0},
    {4, 4, kSelect, 0, 1, {L}, {}, 0, 0},
};
constexpr WorldPathSpec kPaths2[] = {
    {1, 0, H, 0}, {3, 0, H, 0}, {3, 2, H, 0}, {5, 2, H, 0}, {1, 4, H, 1}, {3, 4, H, 1},
    {0, 1, V, 0}, {4, 1, V, 0}, {6, 1, V, 0}, {0, 3, V, 0}, {4, 3, V, 0},
};

// The shown paths (5, 0) and (6, 1) join the world-select node at (4, 0), the previous-world node
// at (6, 0) and stage 1 at (6, 2). Stage 4's secret exit L runs through (1, 4) to the shop.
constexpr WorldNodeSpec kWorld3[] = {
    {0, 0, kStage, 7, 0, {R}, {D}, 0, 0}, {2, 0, kStage, 6, 0, {D}, {L}, 0, 0},
    {4, 0, kSelect, 0, 1, {R}, {}, 0, 0}, {6, 0, kPrev, 0, 1, {D, L}, {}, 0, 0},
    {0, 2, kNext, 0, 0, {U}, {}, 0, 0},   {2, 2, kStage, 5, 0, {D}, {U}, 0, 0},
    {4, 2, kStage, 2, 0, {R}, {D}, 0, 0}, {6, 2, kStage, 1, 1, {U}, {L}, 0, 0},
    {0, 4, kShop, 0, 1, {R}, {}, 0, 100}, {2, 4, kStage, 4, 0, {R}, {U}, L, 0},
    {4, 4, kStage, 3, 0, {U}, {L}, 0, 0},
};
constexpr WorldPathSpec kPaths3[] = {
    {1, 0, H, 0}, {5, 0, H, 1}, {5, 2, H, 0}, {1, 4, H, 0}, {3, 4, H, 0},
    {0, 1, V, 0}, {2, 1, V, 0}, {6, 1, V, 1}, {2, 3, V, 0}, {4, 3, V, 0},
};

// Stage 5 at (6, 2) has secret exit D to the shop at (6, 4) through path (6, 3).
constexpr WorldNodeSpec kWorld4[] = {
    {0, 0, kSelect, 0, 1, {D}, {}, 0, 0},  {2, 0, kNext, 0, 0, {R}, {}, 0, 0},
    {4, 0, kStage, 7, 0, {R}, {L}, 0, 0},  {6, 0, kStage, 6, 0, {D}, {L}, 0, 0},
    {0, 2, kPrev, 0, 1, {D, U}, {}, 0, 0}, {2, 2, kStage, 3, 0, {D}, {R}, 0, 0},
    {4, 2, kStage, 4, 0, {L}, {R}, 0, 0},  {6, 2, kStage, 5, 0, {L}, {U}, D, 0},
    {0, 4, kStage, 1, 1, {U}, {R}, 0, 0},  {2, 4, kStage, 2, 0, {L}, {U}, 0, 0},
    {6, 4, kShop, 0, 1, {U}, {}, 0, 100},
};
constexpr WorldPathSpec kPaths4[] = {
    {3, 0, H, 0}, {5, 0, H, 0}, {3, 2, H, 0}, {5, 2, H, 0}, {1, 4, H, 0},
    {0, 1, V, 1}, {6, 1, V, 0}, {0, 3, V, 1}, {2, 3, V, 0}, {6, 3, V, 0},
};

// Stage 4 at (6, 2) has secret exit U to the shop at (6, 0) through path (6, 1).
constexpr WorldNodeSpec kWorld5[] = {
    {2, 0, kStage, 7, 0, {D}, {R}, 0, 0}, {4, 0, kNext, 0, 0, {L}, {}, 0, 0},
    {6, 0, kShop, 0, 1, {D}, {}, 0, 100}, {0, 2, kSelect, 0, 1, {D}, {}, 0, 0},
    {2, 2, kStage, 6, 0, {R}, {U}, 0, 0}, {4, 2, kStage, 5, 0, {R}, {L}, 0, 0},
    {6, 2, kStage, 4, 0, {D}, {L}, U, 0}, {0, 4, kPrev, 0, 1, {R, U}, {}, 0, 0},
    {2, 4, kStage, 1, 1, {L}, {R}, 0, 0}, {4, 4, kStage, 2, 0, {L}, {R}, 0, 0},
    {6, 4, kStage, 3, 0, {L}, {U}, 0, 0},
};
constexpr WorldPathSpec kPaths5[] = {
    {3, 0, H, 0}, {3, 2, H, 0}, {5, 2, H, 0}, {1, 4, H, 1}, {3, 4, H, 0},
    {5, 4, H, 0}, {2, 1, V, 0}, {6, 1, V, 0}, {0, 3, V, 1}, {6, 3, V, 0},
};

// The tower node at (4, 2) holds stage 7 and has no goal-clear exits. Stage 5's secret exit R
// leads to the plot at (4, 0), whose free exits lead on to the shop at (6, 0) and back.
constexpr WorldNodeSpec kWorld6[] = {
    {0, 0, kStage, 4, 0, {D}, {R}, 0, 0},  {2, 0, kStage, 5, 0, {L}, {D}, R, 0},
    {4, 0, kPlot, 0, 0, {R, L}, {}, 0, 0}, {6, 0, kShop, 0, 1, {L}, {}, 0, 100},
    {0, 2, kPlot, 0, 0, {U, D}, {}, 0, 0}, {2, 2, kStage, 6, 0, {U}, {R}, 0, 0},
    {4, 2, kTower, 7, 0, {L}, {}, 0, 0},   {6, 2, kSelect, 0, 1, {D}, {}, 0, 0},
    {0, 4, kStage, 3, 0, {R}, {U}, 0, 0},  {2, 4, kStage, 2, 0, {R}, {L}, 0, 0},
    {4, 4, kStage, 1, 1, {R}, {L}, 0, 0},  {6, 4, kPrev, 0, 1, {L, U}, {}, 0, 0},
};
constexpr WorldPathSpec kPaths6[] = {
    {1, 0, H, 0}, {3, 0, H, 0}, {5, 0, H, 0}, {3, 2, H, 0}, {1, 4, H, 0}, {3, 4, H, 0},
    {5, 4, H, 1}, {0, 1, V, 0}, {2, 1, V, 0}, {0, 3, V, 0}, {6, 3, V, 1},
};

// This world's shop at (2, 2) is not shown from the start and has shop id 200. This is the only
// world with a stage 8, at (4, 2).
constexpr WorldNodeSpec kWorld7[] = {
    {0, 0, kSelect, 0, 1, {D}, {}, 0, 0}, {2, 0, kNext, 0, 0, {R}, {}, 0, 0},
    {4, 0, kStage, 7, 0, {R}, {D}, L, 0}, {6, 0, kStage, 6, 0, {D}, {L}, 0, 0},
    {0, 2, kStage, 1, 1, {U}, {D}, 0, 0}, {2, 2, kShop, 0, 0, {R}, {}, 0, 200},
    {4, 2, kStage, 8, 0, {U}, {L}, 0, 0}, {6, 2, kPlot, 0, 0, {U, D}, {}, 0, 0},
    {0, 4, kStage, 2, 0, {U}, {R}, 0, 0}, {2, 4, kStage, 3, 0, {L}, {R}, 0, 0},
    {4, 4, kStage, 4, 0, {L}, {R}, 0, 0}, {6, 4, kStage, 5, 0, {L}, {U}, 0, 0},
};
constexpr WorldPathSpec kPaths7[] = {
    {3, 0, H, 0}, {5, 0, H, 0}, {3, 2, H, 0}, {1, 4, H, 0}, {3, 4, H, 0}, {5, 4, H, 0},
    {0, 1, V, 1}, {4, 1, V, 0}, {6, 1, V, 0}, {0, 3, V, 0}, {6, 3, V, 0},
};

// Stage 7 at (0, 0) has only a free exit and no goal-clear exits. Stage 4 at (6, 2) has secret
// exit D to the shop at (6, 4) through path (6, 3).
constexpr WorldNodeSpec kWorld8[] = {
    {0, 0, kStage, 7, 0, {R}, {}, 0, 0},   {2, 0, kPlot, 0, 0, {L, R}, {}, 0, 0},
    {4, 0, kStage, 6, 0, {R}, {L}, 0, 0},  {6, 0, kStage, 5, 0, {D}, {L}, 0, 0},
    {0, 2, kPrev, 0, 1, {D, R}, {}, 0, 0}, {2, 2, kStage, 1, 1, {L}, {D}, 0, 0},
    {4, 2, kStage, 3, 0, {D}, {R}, 0, 0},  {6, 2, kStage, 4, 0, {L}, {U}, D, 0},
    {0, 4, kSelect, 0, 1, {U}, {}, 0, 0},  {2, 4, kPlot, 0, 0, {U, R}, {}, 0, 0},
    {4, 4, kStage, 2, 0, {L}, {U}, 0, 0},  {6, 4, kShop, 0, 1, {U}, {}, 0, 208},
};
constexpr WorldPathSpec kPaths8[] = {
    {1, 0, H, 0}, {3, 0, H, 0}, {5, 0, H, 0}, {1, 2, H, 1}, {5, 2, H, 0}, {3, 4, H, 0},
    {6, 1, V, 0}, {0, 3, V, 1}, {2, 3, V, 0}, {4, 3, V, 0}, {6, 3, V, 0},
};

// N and M are deduced from the array references, so a node or path added to an array is counted
// without any other edit.
template <size_t N, size_t M>
constexpr WorldTable Table(const char* picture, const WorldNodeSpec (&nodes)[N],
                           const WorldPathSpec (&paths)[M]) {
    return {picture, nodes, N, paths, M};
}

// Index world-1 holds world's layout; FindWorldTable relies on this order.
const WorldTable kWorlds[] = {
    Table("img/stageselect/world01.png", kWorld1, kPaths1),
    Table("img/stageselect/world02.png", kWorld2, kPaths2),
    Table("img/stageselect/world03.png", kWorld3, kPaths3),
    Table("img/stageselect/world04.png", kWorld4, kPaths4),
    Table("img/stageselect/world05.png", kWorld5, kPaths5),
    Table("img/stageselect/world06.png", kWorld6, kPaths6),
    Table("img/stageselect/world07.png", kWorld7, kPaths7),
    Table("img/stageselect/world08.png", kWorld8, kPaths8),
};

}  // namespace

// Rejects numbers outside 1 to the array size; otherwise returns element world-1.
const WorldTable* FindWorldTable(int32_t world) {
    if (world < 1 || world > static_cast<int32_t>(std::size(kWorlds))) return nullptr;
    return &kWorlds[world - 1];
}
