// The archive room, a sub-screen of the title that opens once the normal scenario is cleared: a menu
// leading to the music room (the game's tracks on demand) and to the gallery (event pictures shown
// full screen once progress, purchases or achievements unlock them). Nothing in it is saved.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

class cArchiveRoom {
  public:
    static constexpr int32_t kMenu = 0;
    static constexpr int32_t kMusicRoom = 1;
    static constexpr int32_t kGallery = 2;
    static constexpr int32_t kCells = 18;
    static constexpr int32_t kMusicEntries = 26;
    static constexpr int32_t kPictureSlot = SpriteSlots::kEventImage1;

    int32_t animCounter = 0;    // 0-29, the music-room cursor's animation
    int32_t counter = 0;        // frames since the room or a sub-screen was entered, up to 10000
    int32_t subScreen = 0;      // kMenu, kMusicRoom or kGallery
    int32_t repeatCounter = 0;  // frames of held UP or DOWN in the music room
    int32_t menuCursor = 0;     // 0 music room, 1 gallery, 2 back
    int32_t menuMax = 0;
    int32_t galleryCursor = 0;  // cell 0-17, five to a row
    int32_t galleryMax = 0;
    int32_t musicCursor = 0;  // entry 0-15 the left column, 16-25 the right one
    int32_t musicMax = 0;
    int32_t pictureAlpha = 0;  // 0-255, the full-screen picture's
    uint8_t pictureShown = 0;  // a picture is open

    // The state cleared as the title opens the room.
    void Open();
    // One frame while the title's archive flag is set.
    void Update();
    void UpdateMusicRoom();
    void UpdateGallery();
    // Back to the title (not in the first two frames); the music plays on.
    void Leave();
    // Opens the picture of the gallery cursor's cell in slot 65.
    void LoadPicture();
    // Queues the room into the title's frame (sprite slot 4, "img/system/special.png"; the picture in
    // slot 65).
    void Draw();
    void DrawMusicRoom();
    void DrawGallery();
    void DrawGalleryCover(int32_t cell);

    // Whether a gallery cell's picture opens now, by the game data and the achievements.
    static bool CellOpens(int32_t cell);
    // How many covers the gallery draws over a cell (0-2; the rules overlap). A covered cell may
    // still open: with highest world 7, bought photos open cells 15 and 16 under their covers.
    static int32_t CoverCount(int32_t cell);
    // The picture file of a cell, or null outside 0-17.
    static const char* PictureFile(int32_t cell);
    // The track a music-room entry starts (entry 25 is the game-over sound, not a track: 0), or -1
    // outside 0-25.
    static int32_t TrackOfEntry(int32_t entry);
};

extern cArchiveRoom archiveRoom;
