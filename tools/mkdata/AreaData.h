// The area family: the object file "stage/<w>_<s>_<a>Enemy.dat" and the map file "...Map.dat" of every
// area of the demo world (loose files under "data/"), in the game's text formats (see
// game/core/AreaFiles.h; written here from the format, not from the reader).
//
// Every road area has a floor with a gap and platforms over it, a slope up and down, icy chips, scenery
// chips that block nothing, walls at both sides, the player's start and coins over the gap; tall areas
// get a ladder of platforms, a boss's arena only its floor between walls. What every world shares is
// placed here: the road's doors and the talks, the moon shard over a stage's first gap, the camera start
// of a view that scrolls by itself, a quicksand pit's sand, the castle's hall, the bosses in their
// arenas, and the goal in the stage's goal area (none in a boss's stage). What a world's own plan places
// comes from its module (DemoWorld1.cpp to DemoWorld8.cpp, DemoWorldSelect.cpp) through its stages'
// cast. The constants below that name world 1's places (stage 1-1's tour, 1-2's orbs, ...) are that
// plan's, kept here where the tests that check them read them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/ObjectKinds.h"
#include "game/objects/angels/Tensi_Girl_aka.h"
#include "game/objects/angels/Tensi_Girl_ki.h"
#include "game/objects/angels/Tensi_Girl_kuro.h"
#include "game/objects/angels/Tensi_Girl_siro.h"
#include "game/objects/angels/Tensi_Kimousa_kuro.h"
#include "game/objects/angels/Tensi_Kimousa_red.h"
#include "game/objects/casters/AkaMahoutukai.h"
#include "game/objects/casters/AoMahoutukai.h"
#include "game/objects/casters/KiMahoutukai.h"
#include "game/objects/casters/MizuiroMahoutukai.h"
#include "game/objects/casters/MurasakiMahoutukai.h"
#include "game/objects/casters/PinkMahoutukai.h"
#include "game/objects/casters/Tobiusa_ao.h"
#include "game/objects/casters/Tobiusa_midori.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoWorld.h"

namespace mkdata {

bool BuildAreaData(DataTree& tree, std::string* error);

// "stage/<world>_<stage>_<area>Enemy.dat" and "...Map.dat".
std::string AreaObjectFileName(int32_t world, int32_t stage, int32_t area);
std::string AreaMapFileName(int32_t world, int32_t stage, int32_t area);

// The tile values of an area, row after row (area.height rows of area.width values), with the changes
// its world's plan makes.
std::vector<int32_t> DemoAreaTiles(const DemoStage& stage, const DemoArea& area);

// An area whose view rises by itself: she climbs a tower of thin steps with it, from the platform over
// the floor's gap (every `kDemoClimbStepRows` rows, by turns over the gap and a little right of it) up to
// a ledge reaching the right wall at `kDemoClimbLedgeRow`, inside the view where it stops at the map's
// top; the goal stands on that ledge.
bool DemoRisingArea(const DemoArea& area);
constexpr int32_t kDemoClimbStepRows = 3;
constexpr int32_t kDemoClimbLedgeRow = 13;
constexpr int32_t kDemoClimbLedgeFrom = 10;  // the ledge's first column
constexpr int32_t kDemoClimbGoalColumn = 18;

// Where the player starts, in cells counted from 1 (the map column and row it stands in).
struct CellPoint {
    int32_t x;
    int32_t y;
};
CellPoint DemoAreaStart(const DemoArea& area);
// Where a door lets her out near an area's start: a door places her centre at 40 pixels times its
// cell numbers, so the row is one above the start's for her to land on the ground there.
CellPoint DemoDoorExit(const DemoArea& area);

// Stage 1-1, area 1: the columns of its shop entrance (with the shop it opens), checkpoint, heart and
// door, and the cell (column, row, as the door's p3 and p4) where the door lets her out in area 2,
// past that area's gap.
constexpr int32_t kDemoShopColumn = 11;
constexpr int32_t kDemoShopId = 0;
constexpr int32_t kDemoCheckpointColumn = 20;
constexpr int32_t kDemoHeartColumn = 40;
constexpr int32_t kDemoDoorColumn = 46;
constexpr int32_t kDemoDoorTargetColumn = 19;
constexpr int32_t kDemoDoorTargetRow = 16;

// Stage 1-3 (one tall area): a crawler (kind 400, pattern 14) dropped onto the floor right of the hill
// runs left with its left hand on the ground, over the hill and on toward the start; a wind shot (401)
// blows left from the hill toward the start; two more crawlers circle the lowest ladder platform.
constexpr int32_t kDemoCrawlerColumn = 16;
constexpr int32_t kDemoCrawlerRow = 27;
constexpr float kDemoCrawlerSpeed = 2.0f;
constexpr int32_t kDemoWindColumn = 8;
constexpr float kDemoWindSpeed = 4.0f;

// Stage 1-2, area 1: the magics of its row of orbs, west to east, and the column of each. The first
// nine lie before the area's wide gap (columns 39-45), the rest beyond it.
constexpr std::array<int32_t, 18> kDemoOrbMagics = {1, 3,  19, 25, 4,  8,  9,  21, 26,  //
                                                    6, 13, 14, 15, 16, 18, 24, 11, 10};
constexpr int32_t DemoOrbColumn(size_t index) {
    return 13 + 3 * static_cast<int32_t>(index) + (index >= 9 ? 10 : 0);
}

// Scene objects. Stage 1-2, area 2 (the view scrolls right): a scroll change (kind 224) that keeps
// the view heading right, and a camera stop (223) placed past the map's right edge, so that the view
// reaches it only once the goal is in view and halts there. Stage 1-4, area 1 is dark (225) with a
// light orb (magic 9) early in it.
constexpr int32_t kDemoScrollChangeColumn = 60;
constexpr int32_t kDemoCameraStopColumn = 125;
constexpr int32_t kDemoLightOrbColumn = 12;
constexpr int32_t kDemoLightMagic = 9;
// Stage 1-6: a door in area 2 leads into the staff-roll area 3 (she comes out at the target column,
// one row above the floor as the door counts);
// the stage's goal stays in area 2. Area 3 holds the invincibility keeper (227), the invisible
// target (229), the walker (230), the results (226) and the 19 credit pictures (228, p4 0-18): the
// first hangs still just over her head past the hill, the others follow to the right drifting left
// at kDemoCreditDrift, the signposts standing on the floor and the cards high up.
constexpr int32_t kDemoStaffRollStage = 6;
constexpr int32_t kDemoStaffRollArea = 3;
constexpr int32_t kDemoStaffRollDoorColumn = 11;
constexpr int32_t kDemoStaffRollTargetColumn = 4;
constexpr int32_t kDemoFirstCreditColumn = 14;
constexpr int32_t kDemoFirstCreditRow = 10;
constexpr float kDemoCreditDrift = -0.25f;
constexpr int32_t kDemoResultsColumn = 20;
// The area that holds a stage's goal: its last that is not a side room; 0 in a boss's stage, which the
// boss's clear ends.
int32_t DemoGoalArea(const DemoStage& stage);

// Stage 1-1, area 1: a hint sign near the start (its text explains the magic keys), an item block with
// a coin and one with a fire orb two rows above the floor's row, and an arrow three cells before the
// door.
constexpr int32_t kDemoSignColumn = 5;
constexpr int32_t kDemoSignText = 14;
// Moon-shard hint texts of world 1's hint signs: something precious above, and a shard in this map.
constexpr int32_t kDemoShardPreciousHint = 14;
constexpr int32_t kDemoShardHereHint = 0;
// The blocks stand clear of the hill (where her head would meet them) and of the scripted runs' jump
// over the gap.
constexpr int32_t kDemoCoinBlockColumn = 16;
constexpr int32_t kDemoOrbBlockColumn = 18;
constexpr int32_t kDemoBlockHeight = 2;

// Rabbits on the floor, columns counted from a first one: a plain one walking left, a black one
// walking right (it turns at ledges), a pink one hopping left, a yellow (electric) one walking right,
// and a heavy one hanging five cells up under two item blocks (a coin and an empty one, the ceiling
// it rises back to). Stage 1-1 has them on the left of area 2, between the hill and the gap, away
// from the door she comes out of, and the heavy one over the hill; stage 1-2 past its row of orbs.
struct DemoRabbitPlaces {
    int32_t plain, black, pink, electric, heavy;
};
constexpr DemoRabbitPlaces kDemoMeadowRabbits = {14, 12, 11, 2, 8};
constexpr int32_t kDemoBreezeRabbitsFrom = 62;

// Gimmicks, in cells as the object file counts them (column, row; the map's tiles count the same).
// Stage 1-2, area 1: the swinging lift rests in the middle of the wide gap, its top level with the
// floor, and swings to either edge (p2 is its top speed); a falling lift hangs before the gap and a
// rail lift runs a closed loop beyond it.
constexpr int32_t kDemoSwingLiftColumn = 42;
constexpr int32_t kDemoSwingLiftRow = 14;  // the ground's row
constexpr float kDemoSwingLiftSpeed = 4.0f;
constexpr int32_t kDemoFallLiftColumn = 28;
constexpr int32_t kDemoFallLiftRow = 11;
constexpr int32_t kDemoRailLiftColumn = 60;  // the loop's lower left corner, where it waits
constexpr int32_t kDemoRailLiftRow = 11;
constexpr int32_t kDemoRailLoopCells = 4;  // the loop's width and height
constexpr int32_t kDemoRailSpeed = 4;
// Stage 1-3: a strong spring and spikes on the floor right of the gap, crumbling blocks in the gap.
constexpr int32_t kDemoSpringColumn = 30;
constexpr int32_t kDemoSpikeColumn = 27;
// Stage 1-5, area 1: a ball orb before two rock blocks, a fire orb before two ivy cells, an appear
// switch with its blocks, a hidden-block switch with a wall of hidden blocks, a carried block, and
// an invisible block over the gap, above its platform.
constexpr int32_t kDemoBallOrbColumn = 12;
constexpr int32_t kDemoRockColumn = 15;
constexpr int32_t kDemoFireOrbColumn = 18;
constexpr int32_t kDemoIvyColumn = 21;
constexpr int32_t kDemoAppearSwitchColumn = 24;
constexpr int32_t kDemoHiddenSwitchColumn = 36;
constexpr int32_t kDemoHiddenWallColumn = 39;
constexpr int32_t kDemoCarriedBlockColumn = 43;
constexpr int32_t kDemoInvisibleBlockColumn = 30;
constexpr int32_t kDemoInvisibleBlockRow = 11;

// The road and the story talks: every road area but a stage's last gets a door to the next road area on
// the ground, near its end, letting her out at that area's start (stage 1-1 area 1 keeps its tour door);
// a side room's door stands near the start of the area it opens from (the secret goal's room's on the
// platform over the gap). Talk events (kind 270, p1 the event type) stand at kDemoTalkColumn on the
// ground (kDemoTalks).
int32_t DemoRoadDoorColumn(const DemoArea& area, const DemoArea& next);
constexpr int32_t kDemoSideDoorColumn = 4;
constexpr int32_t kDemoTalkColumn = 6;
// Where each boss waits in its arena (on the floor, on the right, so that she is walked in from the left).
constexpr int32_t kDemoAsukaColumn = 22;
// The hearts on the floor of Asuka's first arena, where the heroine comes out of its door.
constexpr std::array<int32_t, 2> kDemoAsukaHeartColumns = {3, 4};
constexpr int32_t kDemoAsuka02Column = 24;
// The dark Hina stands at the right of her arena, Falilina 120 pixels to her left; the heroine comes
// out of the hall's door further left, in the view the fight's first talk sets. Falilina's arena
// keeps her in the middle, her three dark copies released around her.
constexpr int32_t kDemoHina02Column = 26;
constexpr int32_t kDemoHina02EntryColumn = 14;
constexpr int32_t kDemoFalilinaColumn = 15;
// Lusha's cell in her arena: x 700, y 1288 once placed.
constexpr int32_t kDemoLushaColumn = 18;
constexpr int32_t kDemoLushaRow = 33;
// Tubaki waits on the floor of her arena; the rematch hovers two rows above it.
constexpr int32_t kDemoTubakiColumn = 24;
constexpr int32_t kDemoTubaki02Column = 28;
constexpr int32_t kDemoTubaki02Lift = 2;
// The chase after Hina (3-7, area kDemoHinaChase): a long area where the view scrolls on by
// itself once the chase starts. Hina waits on the floor near its start; the ground climbs while the
// view climbs, falls gently while it sinks, and runs flat to the end, so that it stays on the screen
// and lies under each place where Hina lands to wait: (3760, 640), (7600, 880) and (10280, 880).
constexpr int32_t kDemoHinaColumn = 20;
// The top of the ground (a multiple of the 40-pixel cell) under the map pixel column x.
int32_t DemoHinaChaseGroundTop(float x);
// The sheep butler's arena (40 cells): he waits at its column; his pens let out walking and hopping
// sheep butlers toward the heroine, each every kDemoHitujiPenInterval frames from kDemoHitujiPenStart.
constexpr int32_t kDemoHitujiColumn = 30;
struct DemoHitujiPen {
    int32_t column;
    int32_t state;  // the sheep's state: 0 walking, 1 hopping
};
constexpr std::array<DemoHitujiPen, 5> kDemoHitujiPens = {{{18, 0}, {24, 1}, {33, 0}, {35, 1}, {37, 0}}};
constexpr int32_t kDemoHitujiPenInterval = 24;
constexpr int32_t kDemoHitujiPenStart = 60;
constexpr float kDemoHitujiSheepSpeed = -0.5f;
struct DemoTalk {
    int32_t world;
    int32_t stage;
    int32_t area;
    int32_t type;
};
// The story's talks: the first stage's monologue, the meetings with Asuka (world 1) and Tubaki (world 2),
// the sheep butlers by their tower, the heroine's thoughts on entering the desert (world 3), the snow
// forest (4), the lake (5) and the castle (6), and the arrival on the moon at the top of the moon tower
// (6-7), which ends that stage and opens world 7.
constexpr std::array<DemoTalk, 9> kDemoTalks = {{{1, 1, 1, 0},
                                                 {1, 4, 1, 1},
                                                 {2, 3, 1, 2},
                                                 {3, 1, 1, 3},
                                                 {4, 1, 1, 4},
                                                 {6, 1, 1, 5},
                                                 {5, 1, 1, 6},
                                                 {1, 5, 1, 7},
                                                 {6, 7, 2, 10}}};

// Hazards and field gimmicks.
// Stage 1-3: a timed burner on the floor beyond the spikes; wall spikes hanging under the right-hand
// ladder platform and growing down to her height, a slow one and a fast one; a spawner of rabbits on
// that platform; a spike ball flying left high up.
constexpr int32_t kDemoBurnerColumn = 24;
constexpr int32_t kDemoSlowWallSpikeColumn = 35;
constexpr int32_t kDemoFastWallSpikeColumn = 33;
constexpr int32_t kDemoWallSpikeRow = 23;
constexpr int32_t kDemoSpawnerColumn = 36;
constexpr int32_t kDemoSpawnerRow = 20;
constexpr int32_t kDemoSpawnerChild = ObjectKinds::kNormalUsagi;
constexpr int32_t kDemoSpikeBallRow = 15;
// Stage 1-2 area 1: a gentle wind to the right (p2) for a while (p4 frames).
constexpr float kDemoWindPush = 0.1f;
constexpr int32_t kDemoWindFrames = 600;
// Stage 1-4 area 1: a snowflake every this many frames, from a maker high over the ground. Stage 1-5
// area 1: the quicksand's sinking speed.
constexpr int32_t kDemoSnowFrames = 8;
constexpr int32_t kDemoSnowMakerRise = 12;
constexpr float kDemoQuicksandSinking = 0.5f;

// Casters: a kind at a column, moving at a speed. Stage 1-5, area 1: wizards on the floor (red, blue,
// yellow, pink, purple, light blue), spaced well apart; stage 1-4, area 1: a red, a blue and a green
// jumping rabbit flying left kDemoFlyerRise rows over the ground.
struct DemoCaster {
    int32_t kind;
    int32_t column;
    float speed;
};
constexpr std::array<DemoCaster, 6> kDemoWizards = {{{AkaMahoutukai::kFacts.kinds[0].first, 12, -0.5f},
                                                     {AoMahoutukai::kFacts.kinds[0].first, 20, -0.5f},
                                                     {KiMahoutukai::kFacts.kinds[0].first, 36, 0.5f},
                                                     {PinkMahoutukai::kFacts.kinds[0].first, 44, -0.5f},
                                                     {MurasakiMahoutukai::kFacts.kinds[0].first, 50, 0.5f},
                                                     {MizuiroMahoutukai::kFacts.kinds[0].first, 56, -0.5f}}};
constexpr std::array<DemoCaster, 3> kDemoFlyers = {{{ObjectKinds::kTobiusaRed, 30, 1.0f},
                                                    {Tobiusa_ao::kFacts.kinds[0].first, 45, 1.0f},
                                                    {Tobiusa_midori::kFacts.kinds[0].first, 60, 1.0f}}};
constexpr int32_t kDemoFlyerRise = 8;

// Desert and snow enemies, in cells as the object file counts them (column, row). Stage 1-5, area 2
// (the ruins' desert-like room before the mid-boss's hall): a sand monster spitting sideways on the
// floor before the gap, an antlion in the floor past it, a cactus hanging from above whose arm grows down
// past her head, and a desert bird high up on the right that dives at where she stood when it woke.
constexpr int32_t kDemoSandMonsterColumn = 12;
constexpr int32_t kDemoAntlionColumn = 19;
constexpr int32_t kDemoCactusColumn = 22;
constexpr int32_t kDemoCactusRow = 8;
constexpr int32_t kDemoDesertBirdColumn = 28;
constexpr int32_t kDemoDesertBirdRow = 4;
constexpr float kDemoDesertBirdSpeed = 1.5f;
// Stage 1-4, area 1 (the lake): an ice orb (magic 3) past the light orb, a snowman walking left, a snow
// child that throws rings, a snow monster throwing sideways, before the gap; beyond it an icicle that
// only hangs and one that falls, both above her head, and a snowball on the flat floor before the
// road door.
constexpr int32_t kDemoIceOrbColumn = 15;
constexpr int32_t kDemoSnowmanColumn = 22;
constexpr int32_t kDemoSnowChildColumn = 27;
constexpr int32_t kDemoSnowMonsterColumn = 31;
constexpr int32_t kDemoHangingIcicleColumn = 40;
constexpr int32_t kDemoFallingIcicleColumn = 44;
constexpr int32_t kDemoIcicleRise = 5;  // rows over the ground
constexpr int32_t kDemoSnowballColumn = 50;
// Castle enemies and fixtures. Stage 1-6, area 1 (the tower's hall; cells as the object file counts
// them): a ladder from the floor up to a ledge of thin platforms, a chain ladder from that ledge to a
// higher one, a chandelier beside it; on the floor a knight's statue, a conveyor belt running right,
// an electric ball bouncing between the floor and a ceiling block, a knight and a maid; a ghost
// circling over the floor, a wall hand over it and a maid throwing spike balls on the upper ledge.
constexpr int32_t kDemoCastleStage = 6;
constexpr int32_t kDemoCastleArea = 1;
constexpr int32_t kDemoLadderColumn = 14;
constexpr int32_t kDemoLedgeRow = 52;  // the ledge's tiles, columns kDemoLedgeFrom-kDemoLedgeTo
constexpr int32_t kDemoLedgeFrom = 12;
constexpr int32_t kDemoLedgeTo = 18;
constexpr int32_t kDemoChainColumn = 17;
constexpr int32_t kDemoUpperLedgeRow = 47;  // columns kDemoUpperLedgeFrom-kDemoUpperLedgeTo
constexpr int32_t kDemoUpperLedgeFrom = 15;
constexpr int32_t kDemoUpperLedgeTo = 21;
constexpr int32_t kDemoChandelierColumn = 25;
constexpr int32_t kDemoChandelierRow = 49;
constexpr int32_t kDemoStatueColumn = 11;
constexpr int32_t kDemoBeltFrom = 20;  // left end; the right end is kDemoBeltTo
constexpr int32_t kDemoBeltTo = 24;
constexpr float kDemoBeltSpeed = 1.5f;
constexpr int32_t kDemoWallHandColumn = 28;
constexpr int32_t kDemoWallHandRow = 51;
constexpr int32_t kDemoGhostColumn = 36;
constexpr int32_t kDemoGhostRow = 50;
constexpr int32_t kDemoElectricBallColumn = 40;  // placed 20 right and 40 down of its cell
constexpr int32_t kDemoElectricBallRow = 54;
constexpr int32_t kDemoBallCeilingRow = 50;  // solid tiles over it, one column either side
constexpr int32_t kDemoKnightColumn = 46;
constexpr int32_t kDemoMaidColumn = 52;
// Stage 1-6 area 2: a sheep pen right of the gap, letting out walking sheep butlers.
constexpr int32_t kDemoPenColumn = 19;
constexpr int32_t kDemoPenInterval = 180;
constexpr int32_t kDemoPenStart = 60;
constexpr float kDemoSheepSpeed = -0.5f;
// Stage 1-4 area 2 (the upward scroll): angel rabbits and angel girls, kind, column, row, speed and
// direction.
struct DemoAngel {
    int32_t kind;
    int32_t column;
    int32_t row;
    float speed;
    int32_t direction;
};
constexpr std::array<DemoAngel, 9> kDemoAngels = {{{ObjectKinds::kTensiKimousaSiro, 20, 36, 1.0f, 32768},
                                                   {Tensi_Kimousa_kuro::kKind, 4, 28, 1.0f, 0},
                                                   {ObjectKinds::kTensiKimousaAo, 18, 22, 1.0f, 32768},
                                                   {ObjectKinds::kTensiKimousaOrange, 12, 14, 1.5f, 0},
                                                   {Tensi_Kimousa_red::kKind, 20, 8, 1.0f, 32768},
                                                   {Tensi_Girl_siro::kKind, 2, 30, 0.5f, 0},
                                                   {Tensi_Girl_aka::kKind, 22, 18, 1.0f, 32768},
                                                   {Tensi_Girl_ki::kKind, 3, 10, 0.5f, 0},
                                                   {Tensi_Girl_kuro::kKind, 21, 4, 0.5f, 32768}}};

// Field enemies. Stage 1-2, area 3 (the meadow, on the road after the scrolling run): an archer
// on the floor past the hill facing left, a broom hamster carrying its magic flying left, a prairie dog
// spitting its balls up, a dwarf on the gap's platform, a flying dog swinging and dropping iron balls, a big
// bird high up releasing diving birds, a sword hanging in the air, a dwarf and a snake on the floor, and a
// boxing rabbit facing left before the goal. Columns as the object file counts them.
constexpr int32_t kDemoFieldStage = 2;
constexpr int32_t kDemoFieldArea = 3;
constexpr int32_t kDemoArcherColumn = 14;
constexpr int32_t kDemoArcherRow = 13;  // the floor's
constexpr int32_t kDemoHamsterColumn = 22;
constexpr int32_t kDemoHamsterRow = 11;
constexpr int32_t kDemoPrairieDogColumn = 27;
constexpr int32_t kDemoPlatformDwarfColumn = 35;  // on the platform over the gap (columns 35-37)
constexpr int32_t kDemoDogColumn = 44;
constexpr int32_t kDemoDogRow = 7;
constexpr int32_t kDemoBigBirdColumn = 50;
constexpr int32_t kDemoBigBirdRow = 3;
constexpr int32_t kDemoSwordColumn = 53;
constexpr int32_t kDemoSwordRow = 10;
constexpr int32_t kDemoDwarfColumn = 56;
constexpr int32_t kDemoSnakeColumn = 58;
constexpr int32_t kDemoBoxerColumn = 62;

// Mid-bosses. Stage 1-5, area kDemoMidBossHall: the boxing mid-boss (kind 251) standing on the floor
// (its first walk at p2 0 is a standstill); its defeat's door is the hall's only way on. The room past
// the hall: a great-staff orb (magic 26) past the hill, a crystal turret (kind 417, p4 0: harmless
// shots) on the floor that only the great swing breaks, a bat (kind 408, p2 its top speed) high up on
// the right, then the goal.
constexpr int32_t kDemoMidBossKind = ObjectKinds::kChuubosuPanchi;
constexpr int32_t kDemoMidBossColumn = 16;
constexpr int32_t kDemoGreatStaffColumn = 11;
constexpr int32_t kDemoGreatStaffMagic = 26;
constexpr int32_t kDemoCrystalColumn = 15;
constexpr int32_t kDemoBatColumn = 27;
constexpr int32_t kDemoBatRow = 10;
constexpr float kDemoBatSpeed = 1.5f;

// The files' text.
std::string EncodeAreaMap(const DemoStage& stage, const DemoArea& area);
std::string EncodeAreaObjects(const DemoStage& stage, const DemoArea& area);

}  // namespace mkdata
