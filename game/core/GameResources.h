// The game's resource tables addressed by fixed numbers: the sprite table (a texture and a sprite per
// slot), the font table and the sound handles of the sound effects and voices, with the helpers that
// load, release and draw them, the start-up load and the common stage sprites. Which file goes where
// is GameResourceFiles.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/VelaSound.h"
#include "engine/graphics/SpriteRect.h"
#include "game/core/GameResourceFiles.h"

class CTexture;
class CSprite2D;
class CFontSprite2D;

// A slot holds one reference to each of its objects; null means none.
struct SpriteSlot {
    CTexture* texture = nullptr;
    CSprite2D* sprite = nullptr;
};

// Sized at boot and never resized afterwards.
extern std::vector<SpriteSlot> spriteTable;
extern std::vector<CFontSprite2D*> fontTable;

// Entries of seHandles by the file they hold.
enum SeId : int32_t {
    kSeTuepoko = 9,       // "SE/tuepoko.wav"
    kSeStump = 15,        // "SE/stump.wav"
    kSeTitleDecide = 32,  // "SE/titledecide.wav"
    kSeEnemyDead = 41,    // "SE/enemydead.wav"
    kSeFreeze = 44,       // "SE/freeze.wav" (entry 47 holds the same file)
    kSeSubMenuOpen = 57,  // "SE/submenuopen.wav"
};

// Engine sound handles; kNoSound (-1) means none, and playing it does nothing.
extern VelaSound::SoundHandle seHandles[kSeCount];
extern VelaSound::SoundHandle voiceHandles[kVoiceCount];

// Plays a sound effect by its entry, layer 0.
void PlaySe(int32_t id);
// Replaces a voice entry's sound with the file's, loaded as start-up loads voices (a boss putting its
// own voices into the entries left to it). Entries outside the table are ignored.
// The voice entries start-up leaves to the bosses (21 and 87-115) hold whatever the live boss loaded;
// LoadVoice names each such entry by its file, so a boss's voices are found by file name like the
// others (the stage-services table plays sounds by file name).
void LoadVoice(int32_t entry, const char* file);
// The file a boss loaded into `entry` (21 or 87-115), or null.
const char* BossVoiceFile(int32_t entry);
// The file a voice entry holds: start-up's, else the boss's; null for none or an entry outside the
// table.
const char* VoiceFile(int32_t entry);

// Boot: the sprite table as kSpriteCount empty slots, the font table as kFontCount empty entries.
void CreateResourceTables();

// Loads an image into a slot: its texture (format kind 14, no colour key) and a sprite of `capacity`
// quads with one texture stage, the texture on it. A missing image leaves a sprite without texture,
// which draws nothing. Logs "【loadSprite】 filename: %s" (and "【 ! loadSprite Failed】").
// With `decode` kOnFirstDraw or kForStage the image's pixels are made when the slot is first drawn (or
// a stage's start decodes it); a file another slot holds is shared, and decoded now when either asks for
// it at load.
void loadSprite(const std::string& name, SpriteSlot& slot, int32_t capacity,
                SheetDecode decode = SheetDecode::kAtLoad);
// The same for the sprite-table entry `slot`; ids outside the table are ignored.
void loadSpriteById(const char* name, int32_t slot, int32_t capacity, SheetDecode decode = SheetDecode::kAtLoad);
// Releases the slot's texture and sprite and logs "【releaseSprite】"; an empty slot only logs.
void releaseSprite(int32_t slot);
// Whether the slot's image still waits for its decode (false for an empty slot or one outside the
// table).
bool SpriteWaiting(int32_t slot);
// Decodes the slot's waiting image now, as its first draw would, or with the open decode batch
// (VelaTexture::DecodeBatch); nothing when none waits.
void DecodeSpriteSoon(int32_t slot);

// One quad from the slot's sprite, turned by `angle` (16-bit) about the destination's centre moved
// by the pivot offset. An empty slot draws nothing.
void DrawSpriteRotate(int32_t slot, const SpriteRect* dst, float z, const SpriteRect* src, uint32_t color,
                      int32_t angle, float pivotX, float pivotY);

// The font table's entries from kFontFiles (sheets "<name>.tga"), each followed by the log line
// "【loadFontSprite】 FontFileName: %s"; a font that cannot be made stays none. ReleaseFontSprites
// empties the table, logging "【releaseFontSprite】" for each entry.
void LoadFontSprites();
void ReleaseFontSprites();

// Queues a string on the font-table entry `font`; a missing font draws nothing.
void DrawFontText(int32_t font, const char* text, int32_t x, int32_t y, float z, uint32_t color);

// Sets every sound entry's volume from the game data (effects and voices apart; voice entry 43 is
// never touched). Always true.
bool ApplySoundVolumes();

// Start-up, once: the stage list, the global save file, the common sprites, the fonts, every sound
// entry start-up fills, their volumes, and the title scene. Returns ApplySoundVolumes' result.
bool LoadGameResources();

// The common stage sprites: loaded when a game starts, released when the player returns to the title
// (with slot 68, which some stages fill).
void LoadStageSprites();
void ReleaseStageSprites();
