// A headless stage for the game's tests: an area built in code or from a small text picture of cells,
// the heroine placed in it, and a script of buttons fed frame by frame through stage play's own frame
// (cStagePlay::Update, with the stage services as the program installs them). Her state is the global
// `player`; the area is the object manager's chips and objects, the map size `mapBase`'s and the view
// `gameCamera`'s.
//
// One harness at a time: it owns the globals of stage play while it lives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cEnemyObjectBase;

namespace testsupport {

class StageHarness {
  public:
    // Cell legend of Load's pictures: the tile value each character makes.
    static constexpr char kSolid = '#';         // 1
    static constexpr char kSlopeUpRight = '/';  // 4: the surface rises to the right
    static constexpr char kSlopeUpLeft = '\\';  // 5: the surface rises to the left
    static constexpr char kIcy = '~';           // 56: solid and icy
    static constexpr char kPlatform = '=';      // 100: solid from above only
    static constexpr char kIcyPlatform = '-';   // 204
    static constexpr char kStart = 'P';         // the heroine's start (an empty cell)

    // Installs the game's pieces as its boot does (InstallGame) and puts stage play back to a fresh
    // start: no chips, no objects, the player as built, the camera
    // following, no checkpoint recorded, no buttons down, the stage services as the program installs
    // them, the effect and player-shot pools built, the shared random generator at its seed.
    StageHarness();
    // Deletes the area's chips and objects and the two pools.
    ~StageHarness();
    StageHarness(const StageHarness&) = delete;
    StageHarness& operator=(const StageHarness&) = delete;

    // Builds the area from rows of cells, top row first, as a map file lays them out: the cell in
    // column c, row r (from 0) has its centre at (40 c - 20, 40 r - 20); the map is 40 x columns by
    // 40 x rows pixels. Any character outside the legend is an empty cell. A start cell places the
    // heroine as the player-start object does (20 pixels above the cell's centre), and the camera
    // then starts 200 pixels up and left of her, as an area load in follow mode does.
    void Load(const std::vector<std::string>& rows);
    // One chip of a tile value in a cell.
    void AddChip(int32_t tile, int32_t column, int32_t row);
    // A stage object; the object manager owns it from here on.
    void AddObject(cEnemyObjectBase* object);
    static float CellX(int32_t column) { return 40.0f * static_cast<float>(column) - 20.0f; }
    static float CellY(int32_t row) { return 40.0f * static_cast<float>(row) - 20.0f; }
    // The top edge of a row's cells (what she stands on).
    static float RowTop(int32_t row) { return 40.0f * static_cast<float>(row) - 40.0f; }

    // Places the heroine (SetPosition).
    void Place(int32_t x, int32_t y);
    // Switches the view to auto-scroll along a 16-bit angle.
    void AutoScroll(int32_t angle, float speed);

    // One frame with these logical buttons down (kButton* bits).
    void Frame(uint16_t buttons = 0);
    // n frames with the same buttons down.
    void Run(int32_t frames, uint16_t buttons = 0);
    // One frame per entry of the script.
    void Run(const std::vector<uint16_t>& script);
    // Frames run so far.
    int32_t frames() const { return frames_; }

  private:
    void SetButtons(uint16_t buttons);
    void ClearArea();

    int32_t frames_ = 0;
};

}  // namespace testsupport
