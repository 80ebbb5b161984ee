/*
 * Runs and draws the title's archive room, held in the global archiveRoom. Update moves a
 * three-row menu and then hands the same frame to the music room or the gallery, and Draw queues
 * the matching sprites. The counter field is zeroed on every change of sub-screen, and decide and
 * cancel tests require it above 1, so the press that switched screens is not read a second time.
 * The music room starts tracks from a fixed table, some only from highest world 8; the gallery
 * opens event pictures into one sprite slot according to progress, bought photos and two
 * achievements, and fades them in and out through pictureAlpha.
 */
#include "game/frontend/cArchiveRoom.h"

#include <algorithm>

#include "game/core/AchievementStates.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cGameData.h"
#include "game/frontend/cTitle.h"

cArchiveRoom archiveRoom;

namespace {

constexpr int32_t kPictureCapacity = 300;
constexpr int32_t kCounterCap = 10000;
constexpr int32_t kMenuRows = 2;
constexpr int32_t kGalleryMax = 17;
constexpr int32_t kMusicMax = 25;
// The last music-room entry, which plays the game-over sound instead of a kTracks entry.
constexpr int32_t kGameOverEntry = 25;
// Held UP or DOWN starts repeating after this many frames, one step every kRepeatEvery.
constexpr int32_t kRepeatAfter = 15;
constexpr int32_t kRepeatEvery = 6;

const char* const kPictures[cArchiveRoom::kCells] = {
    "img/event/asuka01.png",  "img/event/tubaki01.png", "img/event/hina01.png",  "img/event/nurihina.png",
    "img/event/asuka02.png",  "img/event/tubaki02.png", "img/event/hina02.png",  "img/event/normalend01.png",
    "img/event/falilu.png",   "img/event/tou.png",      "img/event/lusha01.png", "img/event/hina03.png",
    "img/event/falilu02.png", "img/event/exend.png",    "img/event/omake03.png", "img/event/omake01.png",
    "img/event/omake02.png",  "img/event/omake04.png",
};

// By music-room entry: the BGM track it starts; entry 25 plays the game-over sound instead.
constexpr int32_t kTracks[cArchiveRoom::kMusicEntries] = {9,  21, 1,  2,  3,  4,  5,  40, 39, 6,  38, 36, 10,
                                                          11, 13, 24, 41, 37, 42, 15, 25, 51, 23, 22, 50, 0};

// Reads the shared achievement table; entries 45 and 47 gate gallery cells 14 and 17.
bool Achieved(int32_t entry) { return achievementStates[entry] == kAchievementAchieved; }

void MoveSound() { stageServices.playSe("SE/submenuopen.wav"); }

}  // namespace

// Clears everything except the max fields, which Update and the sub-screens set again each frame
// before they use them; a zero pictureAlpha means no leftover fade.
void cArchiveRoom::Open() {
    animCounter = counter = subScreen = repeatCounter = 0;
    menuCursor = galleryCursor = musicCursor = 0;
    pictureAlpha = 0;
    pictureShown = 0;
}

void cArchiveRoom::Update() {
    // Capped so it never overflows while the room stays open; the gates only ever test counter >
    // 1.
    if (counter < kCounterCap) ++counter;
    menuMax = kMenuRows;
    const uint16_t pressed = pressedButtons;
    if (subScreen == kMenu) {
        if (pressed & kButtonDown) {
            ++menuCursor;
            MoveSound();
        }
        if (pressed & kButtonUp) {
            --menuCursor;
            MoveSound();
        }
        // Wraps past either end: with menuMax 2, DOWN from 2 gives 0 and UP from 0 gives 2.
        if (menuCursor > menuMax) menuCursor = 0;
        if (menuCursor < 0) menuCursor = menuMax;
        // Entering a sub-screen zeroes counter, and that is what blocks this same press in the
        // sub-screen run below.
        if (pressed & kButtonMagic) {
            if (menuCursor == 0) {
                counter = 0;
                subScreen = kMusicRoom;
                stageServices.playSe("SE/titledecide.wav");
            } else if (menuCursor == 1) {
                counter = 0;
                subScreen = kGallery;
                pictureAlpha = 0;
                stageServices.playSe("SE/titledecide.wav");
            } else {
                Leave();
            }
        }
        // Leave ignores this during the first two frames, so the press that opened the room does
        // not close it.
        if (pressed & kButtonJump) Leave();
    }
    // The sub-screen just entered runs in the same frame; its counter of 0 holds the press back.
    if (subScreen == kMusicRoom) UpdateMusicRoom();
    if (subScreen == kGallery) UpdateGallery();
}

void cArchiveRoom::Leave() {
    // counter is 0 or 1 during the first two frames after opening or after returning from a
    // sub-screen, and leaving is ignored then.
    if (counter <= 1) return;
    counter = 0;
    // Clearing the title's flag ends the calls to Update and Draw; the title's frame counter
    // restarts from 0.
    titleScreen.archiveOpen = 0;
    titleScreen.frameCounter = 0;
    stageServices.playSe("SE/menucancel.wav");
}

void cArchiveRoom::UpdateMusicRoom() {
    musicMax = kMusicMax;
    const uint16_t pressed = pressedButtons;
    if (pressed & kButtonDown) {
        ++musicCursor;
        MoveSound();
    }
    if (pressed & kButtonUp) {
        --musicCursor;
        MoveSound();
    }
    // Across to the other column, row for row. The left column's rows below the right one's end have
    // no row beside them: there the two numbers are entries to land on, not steps, so RIGHT goes to
    // the right column's last entry (read as a step it went round to the first entry) and LEFT to the
    // first entry.
    if (pressed & (kButtonLeft | kButtonRight)) {
        const bool left = (pressed & kButtonLeft) != 0;
        const int32_t c = musicCursor;
        // Worked cases: entry 3 goes to 19 and entry 9 to 24 whichever way is pressed; entry 12
        // lands on 0 with LEFT and on 25 with RIGHT; entry 20 returns to 4 and entry 24 to 9.
        if (c >= 0 && c <= 7) {
            musicCursor += 16;
        } else if (c >= 8 && c <= 10) {
            musicCursor += 15;
        } else if (c >= 11 && c <= 15) {
            musicCursor = left ? 0 : kMusicMax;
        } else if (c >= 16 && c <= 22) {
            musicCursor -= 16;
        } else if (c >= 23 && c <= 25) {
            musicCursor -= 15;
        }
        MoveSound();
    }
    // Held UP or DOWN repeats after a pause (both held count twice).
    for (uint16_t button : {kButtonDown, kButtonUp}) {
        // One counter serves both buttons, so holding both advances it twice a frame.
        if (!(heldButtons & button)) continue;
        ++repeatCounter;
        // With one button held the counter rises by one a frame, so the first repeat comes on the
        // 18th held frame and then on the 24th, 30th and so on.
        if (repeatCounter > kRepeatAfter && repeatCounter % kRepeatEvery == 0) {
            musicCursor += button == kButtonDown ? 1 : -1;
            MoveSound();
        }
    }
    // The counter restarts only once UP and DOWN are both in idleButtons.
    if ((idleButtons & kButtonUp) && (idleButtons & kButtonDown)) repeatCounter = 0;
    // Wrapping after both the single steps and the repeats keeps the cursor in 0-25: a step of 2
    // from 25 gives 27 and then 0.
    if (musicCursor > musicMax) musicCursor = 0;
    if (musicCursor < 0) musicCursor = musicMax;

    if ((pressed & kButtonMagic) && counter > 1) {
        // Stopping the game-over sound first means a new choice, including entry 25 again, does
        // not layer over it.
        stageServices.stopSe("SE/gameover.wav");
        if (musicCursor == kGameOverEntry) {
            // The sound plays over silence; the track it interrupts stays the current one.
            stageServices.stopMusic();
            stageServices.playSe("SE/gameover.wav");
        } else {
            // Entries 16-21 play only from highest world 8; before that the press does nothing
            // beyond the stop above.
            const bool extra = musicCursor >= 16 && musicCursor <= 21;
            if (!extra || gameData.highestWorld >= 8) PlayBgm(kTracks[musicCursor], &bgmId);
        }
    }
    // Cancel goes back to the menu at any time; the zeroed counter makes the menu's Leave test
    // fail on the next frame.
    if (pressed & kButtonJump) {
        subScreen = kMenu;
        counter = 0;
        stageServices.playSe("SE/menucancel.wav");
    }
}

void cArchiveRoom::UpdateGallery() {
    galleryMax = kGalleryMax;
    // While a picture is open the gallery takes no cursor input; DrawGallery reads the closing
    // press instead.
    if (pictureShown) return;
    const uint16_t pressed = pressedButtons;
    int32_t& g = galleryCursor;
    if (pressed & (kButtonDown | kButtonUp)) {
        if (pressed & kButtonDown) {
            // Worked cases: DOWN from 16 gives 21, which wraps to 1; DOWN from 13 gives 18, an
            // empty place, which the test below sends to 3.
            g += 5;
            if (g < 0) g += 15;
            if (g >= 20) g -= 20;
        } else {
            g -= 5;
            if (g < 0) g += 15;
        }
        // The last row has three cells: a move into its empty places goes on to the first row.
        if (g > galleryMax) g -= 15;
        MoveSound();
    } else if (pressed & kButtonRight) {
        // RIGHT from 4 becomes 5 and goes back to 0; from 17 it becomes 18, past the last row's
        // end, and goes back to 15.
        ++g;
        if (g % 5 == 0) {
            g -= 5;  // round within the row
        } else if (g > galleryMax) {
            g -= 3;
        }
        MoveSound();
    } else if (pressed & kButtonLeft) {
        // LEFT from 5 becomes 4 and goes to 9; from 15 it becomes 14, goes to 19, past the last
        // row's end, and is pulled back to 17.
        --g;
        if (g < 0 || (g + 1) % 5 == 0) g += 5;
        if (g > galleryMax) g -= 2;
        MoveSound();
    }
    // pictureAlpha under 20 means the last picture has almost faded out; a locked cell ignores the
    // press.
    if ((pressed & kButtonMagic) && counter > 1 && pictureAlpha < 20 && CellOpens(g)) LoadPicture();
    // The press that closes a picture (the drawing clears the counter) must not also leave the
    // gallery.
    if ((pressed & kButtonJump) && counter > 1) {
        subScreen = kMenu;
        counter = 0;
        stageServices.playSe("SE/menucancel.wav");
    }
}

void cArchiveRoom::LoadPicture() {
    const char* file = PictureFile(galleryCursor);
    if (file == nullptr) return;
    // The previous picture's sprite is released before the new one loads into the same slot.
    releaseSprite(kPictureSlot);
    pictureShown = 1;
    loadSpriteById(file, kPictureSlot, kPictureCapacity);
}

// Cells 8-9 open at highest world 7 or 8, and cells 10-13 only at 8; cells 14-17 depend on
// achievements and bought photos rather than on the world.
bool cArchiveRoom::CellOpens(int32_t cell) {
    const int32_t world = gameData.highestWorld;
    if (cell >= 0 && cell <= 7) return true;
    if (cell == 8 || cell == 9) return world == 7 || world == 8;
    if (cell >= 10 && cell <= 13) return world == 8;
    if (cell == 14) return Achieved(45);
    if (cell == 15) return gameData.secretPhotos[0] == 1;
    if (cell == 16) return gameData.secretPhotos[1] == 1;
    if (cell == 17) return Achieved(47);
    return false;
}

// Each rule adds independently, so a cell can score 2: at highest world 6 with achievement 45
// missing, cell 14 gets 1 for cell >= 8 and 1 more for the achievement. DrawGallery draws one
// cover per count.
int32_t cArchiveRoom::CoverCount(int32_t cell) {
    if (cell < 0 || cell > kGalleryMax) return 0;
    const int32_t world = gameData.highestWorld;
    int32_t covers = 0;
    if (world <= 6) {
        covers += cell >= 8;
    } else if (world == 7) {
        covers += cell >= 10;
    } else {
        covers += cell == 15 && gameData.secretPhotos[0] != 1;
        covers += cell == 16 && gameData.secretPhotos[1] != 1;
    }
    covers += cell == 14 && !Achieved(45);
    covers += cell == 17 && !Achieved(47);
    return covers;
}

const char* cArchiveRoom::PictureFile(int32_t cell) {
    return cell >= 0 && cell < kCells ? kPictures[cell] : nullptr;
}

int32_t cArchiveRoom::TrackOfEntry(int32_t entry) {
    return entry >= 0 && entry < kMusicEntries ? kTracks[entry] : -1;
}

void cArchiveRoom::Draw() {
    if (subScreen == kMenu) {
        Quad(SpriteSlots::kSpecial, 0, 0, 603, 485, 70, 11, 603, 485);
        static constexpr float kRowY[3] = {141, 310, 420};
        Quad(SpriteSlots::kSpecial, 0, 485, 187, 49, 311, kRowY[std::clamp(menuCursor, 0, 2)], 187, 49);
    }
    // The arrow slides in by 2 px a frame until x reaches 20; the field lives on the title, not on
    // the room.
    if (titleScreen.subScreenSlide < 20.0f) titleScreen.subScreenSlide += 2.0f;
    // The arrow's cell is a row shorter than its place on screen.
    StageQuad arrow;
    arrow.slot = SpriteSlots::kSpecial;
    arrow.dst = {titleScreen.subScreenSlide, 69, 29, 57};
    arrow.src = {1905, 0, 29, 56};
    stageServices.queueQuad(arrow);
    if (subScreen == kGallery) DrawGallery();
    if (subScreen == kMusicRoom) DrawMusicRoom();
}

void cArchiveRoom::DrawMusicRoom() {
    Quad(SpriteSlots::kSpecial, 603, 0, 651, 546, 70, 12, 651, 546);
    // Cycles 0-29; divided by 6 it picks one of five animation rows, at source y 280 to 360.
    if (++animCounter >= 30) animCounter = 0;
    const int32_t c = std::clamp(musicCursor, 0, kMusicMax);
    float x = 100, y = 0;
    // Rows are 25 px apart from y 136: entries 0-15 fill the left column, 16-21 the right column's
    // rows 0-5, and 22-25 its rows 7-10, so row 6 stays empty; entry 24, for example, sits at 136
    // + 25 * 9 = 361.
    if (c <= 15) {
        y = static_cast<float>(136 + 25 * c);
    } else if (c <= 21) {
        x = 390;
        y = static_cast<float>(136 + 25 * (c - 16));
    } else {
        x = 390;
        y = static_cast<float>(136 + 25 * (c - 15));
    }
    Quad(SpriteSlots::kSpecial, 1905, static_cast<float>(20 * (14 + animCounter / 6)), 100, 20, x, y, 100,
         20);
    Quad(SpriteSlots::kSpecial, 603, 546, 290, 410, 116, 130, 290, 410);
    // The right column's art depends on progress: source x 893 through highest world 7, and 1183
    // after that.
    Quad(SpriteSlots::kSpecial, gameData.highestWorld <= 7 ? 893.0f : 1183.0f, 546, 290, 410, 406, 130, 290,
         410);
}

void cArchiveRoom::DrawGalleryCover(int32_t cell) {
    // Five cells to a row: cell 7 is in column 2 of row 1, so x = 109 + 240 = 349 and y = 143 + 95
    // = 238.
    Quad(SpriteSlots::kSpecial, 1905, 203, 102, 77, static_cast<float>(109 + 120 * (cell % 5)),
         static_cast<float>(143 + 95 * (cell / 5)), 102, 77);
}

void cArchiveRoom::DrawGallery() {
    Quad(SpriteSlots::kSpecial, 1254, 0, 651, 546, 70, 12, 651, 546);
    for (int32_t cell = 0; cell < kCells; ++cell) {
        for (int32_t i = CoverCount(cell); i > 0; --i) DrawGalleryCover(cell);
    }
    const int32_t g = std::clamp(galleryCursor, 0, kGalleryMax);
    Quad(SpriteSlots::kSpecial, 1905, 94, 134, 109, static_cast<float>(92 + 120 * (g % 5)),
         static_cast<float>(127 + 95 * (g / 5)), 134, 109);
    // The picture fades in by 8 a frame up to 255, so from 0 it reaches 205 on the 26th frame;
    // only then does a decide or cancel close it, and zeroing counter keeps UpdateGallery from
    // reading a cancel on the next frame.
    if (pictureShown) {
        pictureAlpha = std::min(pictureAlpha + 8, 255);
        if (pictureAlpha >= 205 && (pressedButtons & (kButtonMagic | kButtonJump))) {
            pictureShown = 0;
            counter = 0;
        }
    } else {
        // Fades out by 16 a frame; LoadPicture waits, through the alpha-under-20 gate, until this
        // is nearly done.
        pictureAlpha = std::max(pictureAlpha - 16, 0);
    }
    // Alpha goes in the top byte of a white colour, so at alpha 0 the picture slot draws nothing
    // visible.
    Quad(kPictureSlot, 0, 0, 800, 600, 0, 0, 800, 600,
         (static_cast<uint32_t>(pictureAlpha) << 24) | 0xFFFFFFu);
}
