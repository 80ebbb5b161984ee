#include "tools/gamehost/RouteSegments.h"

namespace gamehost {

const std::vector<RouteSegment>& RouteSegments() {
    static const std::vector<RouteSegment> segments = {
        // From the title through worlds 1-6 to the dark Hina, taking every moon shard on the way (6-6's
        // excepted, which would lead on to the moon tower). The segments whose stages hold shops go into
        // each (1-1's is the new game's); those with a boss fight go into none, so that the walk to the
        // fight keeps the timing it was won with.
        {"route1", "02-world1-road", "", {{1, 2}, {1, 3}}, 20000, true, true},
        // 1-4 past the giant rabbit and over the gap into the rising second area, to its goal; then again
        // through the door on the gap's platform to the secret goal, which opens the way to world 1's shop
        // (opened and left).
        {"route1", "03-world1-castle", "02-world1-road", {{1, 4}, {1, 4, true}, {1, kMapShop}}, 40000, true},
        // 1-5: over the quicksand and through the boxing mid-boss's hall to the goal's room. From here on
        // the walker holds the jumps that end a stall (without, she waits for ever on 1-5's platform over
        // the gap before the door); 02 and 03 were recorded without.
        {"route1", "04-world1-ruins", "03-world1-castle", {{1, 5}}, 20000, true, false, {}, true},
        // 1-6: the castle, the road and Asuka's arena, whose fall opens world 2; then 1-6 again, through
        // the road's other door into the staff roll, watched to its results, which lead to the title.
        {"route1",
         "05-world1-end",
         "04-world1-ruins",
         {{1, 6}, {1, 6, false, 3}},
         170000,
         true,
         false,
         {},
         true},
        // World 2 from the saves world 1's end left, each moon shard taken: the road to the comet field
        // and the bridge, each stage's shop by its start, then the river bank and Tubaki's temple.
        {"route1",
         "06-world2-road",
         "05-world1-end",
         {{2, 1}, {2, 2}, {2, 3}, {2, 4}},
         30000,
         true,
         true,
         {},
         true},
        {"route1", "07-world2-temple", "06-world2-road", {{2, 5}, {2, 6}}, 150000, true, false, {}, true},
        // World 3's desert from the saves Tubaki's fall left, each moon shard taken, reached through world
        // 2's world-select hall and its door to world 3: its first four stages with their shops, then the
        // last two and the chase after Hina, whose end opens world 4.
        {"route1",
         "08-world3-desert",
         "07-world2-temple",
         {{2, kWorldSelectStage}, {3, 1}, {3, 2}, {3, 3}, {3, 4}},
         30000,
         true,
         true,
         {},
         true},
        {"route1",
         "09-world3-chase",
         "08-world3-desert",
         {{3, 5}, {3, 6}, {3, 7}},
         60000,
         true,
         false,
         {},
         true},
        // World 4 from the saves world 3's end left, each moon shard taken: the snow woods to the pass with
        // their shops, then the ice lake, the snow child's hall on the silver hill and Asuka's rematch, whose
        // defeat opens world 5.
        {"route1",
         "10-world4-road",
         "09-world3-chase",
         {{4, 1}, {4, 2}, {4, 3}, {4, 4}},
         30000,
         true,
         true,
         {},
         true},
        {"route1",
         "11-world4-gate",
         "10-world4-road",
         {{4, 5}, {4, 6}, {4, 7}},
         120000,
         true,
         false,
         {},
         true},
        // World 5 from the saves Asuka's rematch left, each moon shard taken: its first three stages (the
        // giant rabbit's hall in 5-3), then 5-4 to 5-6, with their shops.
        {"route1", "12-world5-road", "11-world4-gate", {{5, 1}, {5, 2}, {5, 3}}, 30000, true, true, {}, true},
        {"route1",
         "13-world5-shore",
         "12-world5-road",
         {{5, 4}, {5, 5}, {5, 6}},
         30000,
         true,
         true,
         {},
         true},
        // 5-7: the shore's end and Tubaki's rematch on the lake's stage, whose fall opens world 6.
        {"route1", "14-world5-tubaki", "13-world5-shore", {{5, 7}}, 150000, true},
        // World 6 from the saves Tubaki's rematch left, each moon shard taken and each shop gone into: the
        // castle's gate, its corridors and the head maid's hall in the library; then the clock tower and
        // the dungeon.
        {"route1", "15-world6-road", "14-world5-tubaki", {{6, 1}, {6, 2}, {6, 3}}, 30000, true, true},
        {"route1", "16-world6-castle", "15-world6-road", {{6, 4}, {6, 5}}, 30000, true, true},
        // 6-6 with its moon shard left: the dark Hina's fall leads to the normal ending, its staff roll
        // and the title, where the route ends.
        {"route1", "17-world6-ending", "16-world6-castle", {{6, 6}}, 60000, true, false, {{6, 6}}},
        // From route 1's saves before 6-6: 6-6 with its moon shard (every shard of worlds 1-6 then
        // taken), the dark Hina's fall, the moon tower's talk and the stage's clear; the moon tower (6-7)
        // and the arrival on the moon, which opens the world map on world 7. The tower holds no moon
        // shard (the arrival records none), so its stair is left unclimbed.
        {"route2", "01-moon-tower", "route1/16-world6-castle", {{6, 6}, {6, 7}}, 60000, true},
        // World 7 from the saves the moon arrival left (the map on world 7's first cell), each moon
        // shard taken: the moon's sea, the quiet plain and the crater's rim, whose hall the white wizard
        // holds until her own falling shots fell her; their shops gone into.
        {"route2", "02-world7-road", "01-moon-tower", {{7, 1}, {7, 2}, {7, 3}}, 30000, true, true},
        // The rabbits' yard, the silver dunes (a scrolling second area) and the moonlight corridor.
        {"route2", "03-world7-dunes", "02-world7-road", {{7, 4}, {7, 5}, {7, 6}}, 30000, true, true},
        // 7-7 to its goal: its clear opens the way down to 7-8.
        {"route2", "04-world7-gate", "03-world7-dunes", {{7, 7}}, 20000, true},
        // The moon palace: Lusha's fight played by the late-fight player set up as her boss test sets it,
        // her talks after it, and the door her defeat opens onto her road, walked to its goal. A segment
        // of its own: her fight goes as the state she meets her in leaves it. Then world 7's shop on the
        // map, opened and left.
        {"route2", "05-world7-lusha", "04-world7-gate", {{7, 8}, {7, kMapShop}}, 80000, true},
        // From the saves 7-6 left in route 2: 7-7 left by its secret goal, at the end of the room whose
        // door stands on the platform over the first area's gap; its clear opens the way to world 8.
        {"route3", "01-world7-secret", "route2/03-world7-dunes", {{7, 7, true}}, 20000, true},
        // Route 3 from the saves 7-7's secret goal left: the world-select hall of world 7, whose door to
        // world 8 that goal opened, and world 8's first two stages, each moon shard taken and each shop
        // gone into; then 8-3 (the skull's hall), 8-4 by its secret goal (which opens the way to world
        // 8's shop on the map, opened and left) and by its goal, 8-5 and the sheep butler's counting game
        // in 8-6; then 8-7, Falilina's dark copies and her results, which lead to the title.
        {"route3", "02-world8-road", "01-world7-secret", {{7, 9}, {8, 1}, {8, 2}}, 20000, true, true},
        {"route3",
         "03-world8-ranch",
         "02-world8-road",
         {{8, 3}, {8, 4, true}, {8, kMapShop}, {8, 4}, {8, 5}, {8, 6}},
         150000,
         true,
         true},
        {"route3", "04-world8-falilina", "03-world8-ranch", {{8, 7}}, 40000, true},
    };
    return segments;
}

const RouteSegment* FindRouteSegment(const std::string& name) {
    for (const RouteSegment& s : RouteSegments()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace gamehost
