/*
 * Gives every boss its shared behaviour: placement, map and shot collision, damage with a short
 * invincibility window, the HP gauge, and helpers for a boss's own Update. The collision box is
 * recomputed from the centre and half sizes whenever the centre moves, so box tests always see the
 * current position. A boss's Update is expected to start with BeginUpdate and, if it falls, end
 * with ApplyGravity, because only ApplyGravity stores prevState for the next BeginUpdate. HitMap
 * and HitShots both use objectManager.bulletScanIndex as their loop counter, so that shared index
 * is left at the end of whichever list was scanned last. DrawHpGauge advances the shine, then
 * queues the pieces that GaugePieces lays out.
 */
#include "game/core/cBossBase.h"

#include "game/core/GameResources.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"

namespace {

// Compared with player.anim to choose which way a knocked-out magic is thrown: +3 on this pose, -3
// on any other.
constexpr int32_t kPoseSwingRight = 18;

// A doubled random value, used as the angle of each damage spark.
int32_t RandomAngle() { return 2 * stageServices.random(); }

}  // namespace

cBossBase* currentBoss = nullptr;

// The counter is shared by all bosses and is pre-incremented, so the first boss gets 1.
uint64_t cBossBase::NextSerial() {
    static uint64_t next = 0;
    return ++next;
}

// Example: a centre of (100,200) with half sizes 30 gives a box from 70 to 130 across and 170 to
// 230 down.
void cBossBase::SetPosition(int32_t ix, int32_t iy) {
    x = static_cast<float>(ix);
    y = static_cast<float>(iy);
    boxTop = y - static_cast<float>(halfHeight);
    boxLeft = x - static_cast<float>(halfWidth);
    boxRight = x + static_cast<float>(halfWidth);
    boxBottom = y + static_cast<float>(halfHeight);
}

void cBossBase::OnCreate() {}

void cBossBase::Update() {}

void cBossBase::Collide() {}

namespace {

void UpdateBox(cBossBase& b) {
    b.boxTop = b.y - static_cast<float>(b.halfHeight);
    b.boxLeft = b.x - static_cast<float>(b.halfWidth);
    b.boxRight = b.x + static_cast<float>(b.halfWidth);
    b.boxBottom = b.y + static_cast<float>(b.halfHeight);
}

}  // namespace

// Chips first (platform chips only land it), then the solid stage objects, then the map's sides.
void cBossBase::HitMap() {
    // Cleared on every call, so both flags describe only this call's contacts.
    hitWall = 0;
    onGround = 0;
    UpdateBox(*this);
    const float hw = static_cast<float>(halfWidth);
    const float hh = static_cast<float>(halfHeight);
    for (const cMapHitObjectBase* chip : objectManager.mapChips) {
        if (chip->solid != 1 && chip->platform != 1) continue;
        const float s = static_cast<float>(chip->halfSize);
        const float cx = chip->x;
        const float cy = chip->y;
        if (!(boxLeft < cx + s && cx - s < boxRight && boxTop < cy + s && cy - s < boxBottom)) continue;
        // Landing check: the chip's top is at or below where the box bottom was before this
        // frame's fall, less 3 pixels of slack. Example: vy 5, bottom 105, chip top 101; 101 >=
        // 97, so the boss lands with its bottom on 101.
        if (cy - s >= boxBottom - vy - 3.0f) {
            onGround = 1;
            y = (cy - s) - hh;
            vy = 0.0f;
        } else if (chip->solid != 1) {
            continue;  // a top-only platform neither pushes nor stops from below
        } else if (vy < 0.0f && boxTop - vy > (cy + s - 5.0f) + vy) {
            vy = 0.1f;
            y = cy + s + hh;
        } else if ((cy - s > boxTop && cy - s < boxBottom) || cy + s < boxBottom) {
            hitWall = 1;
            x += x > cx ? 4.0f : -4.0f;
            if (turnAtWall == 0) {
                if (vx > 0.0f) x = cx - s - hw - vx;
                if (vx < 0.0f) x = cx + s + hw + vx;
            } else {
                vx = -vx;
            }
        }
        // Refreshed after each chip so the next chip is tested against the corrected position.
        UpdateBox(*this);
    }
    auto& objects = objectManager.objects;
    uint32_t& i = objectManager.bulletScanIndex;
    for (i = 0; i < objects.size(); ++i) {
        const cEnemyObjectBase* o = objects[i];
        if (o->solid != 1) continue;
        const float r = static_cast<float>(o->hitRadius);
        const float w = static_cast<float>(o->halfWidth);
        const float h = static_cast<float>(o->halfHeight);
        // The overlap test mixes the object's hitRadius and half sizes, and the landing and
        // ceiling positions use hitRadius too.
        if (!(boxLeft < o->x + r && o->x - w < boxRight && boxTop < o->y + h && o->y - r < boxBottom)) continue;
        if (boxLeft < o->x + w && vy >= 0.0f && boxBottom - vy <= o->boxTop) {
            onGround = 1;
            y = (o->y - r) - hh;
            vy = 0.0f;
        } else if (boxRight > o->x - w && boxLeft < o->x + w && vy < 0.0f && boxTop - vy > o->y + h - 5.0f) {
            vy = 0.1f;
            y = o->y + r + hh;
        } else if ((o->y - h > boxTop && o->y - h < boxBottom) || o->y + h < boxBottom) {
            hitWall = 1;
            if (vx > 0.0f) x = o->x - r - hw;
            if (vx < 0.0f) x = o->x + r + hw;
            if (turnAtWall == 1) vx = -vx;
        }
        UpdateBox(*this);
    }
    // The map edges stop the boss 20 pixels inside the right side and at -40 on the left. Both
    // reverse vx whatever turnAtWall holds.
    const float width = static_cast<float>(mapBase.width);
    if (x + hw >= width - 20.0f) {
        x = width - hw - 20.0f;
        vx = -vx;
    }
    if (x - hw < -40.0f) {
        x = hw - 39.0f;
        vx = -vx;
    }
    UpdateBox(*this);
}

// Every active shot hurts the boss by its own damage; a staff strike close to a boss that holds a
// magic knocks the magic out as well.
void cBossBase::HitShots() {
    auto& shots = objectManager.playerBullets;
    uint32_t& i = objectManager.bulletScanIndex;
    for (i = 0; i < shots.size(); ++i) {
        cPlayerBullet* shot = shots[i];
        if (!shot->active) continue;
        const float dx = shot->x - x;
        const float dy = shot->y - y;
        const float d2 = dx * dx + dy * dy;
        // A staff within 80 pixels of a magic-holding boss always deals 1 damage. Only a magicId
        // of 1 or more also causes hit stop, throws a collectible magic, costs the shot a hit and
        // clears the magic.
        if (shot->kind == cPlayerBullet::kStaff && holdsMagic && d2 < 80.0f * 80.0f) {
            if (magicId >= 1) {
                stagePlay.hitStopFrames += 9;
                stageServices.playSe("SE/tuepoko.wav");
                stageServices.spawnEffect(x, y, 10, 0, 0);
                objectManager.CreateObject(x, y, ObjectKinds::kMagicGet, magicId,
                                           player.anim == kPoseSwingRight ? 3.0f : -3.0f, 600, 0);
                --shot->hitsLeft;
                holdsMagic = 0;
                magicId = 0;
            }
            Damage(1);
        }
        // A fire shot within 20 pixels is switched off here, so the reach check below skips it.
        if (shot->kind == cPlayerBullet::kFire && d2 < 20.0f * 20.0f) {
            shot->active = 0;
            Damage(shot->damage);
        }
        const float reach = static_cast<float>(hitRadius + shot->radius);
        // The shot loses a hit only when the boss can take damage. A second Damage in the same
        // frame is blocked by the invincibility the first one set.
        if (shot->active && shot->damage > 0 && d2 <= reach * reach) {
            if (invincibleFrames <= 0) --shot->hitsLeft;
            Damage(shot->damage);
        }
    }
}

void cBossBase::Damage(int32_t amount) {
    // Each accepted hit opens 15 frames during which all further damage is ignored.
    if (invincibleFrames > 0) return;
    hp -= static_cast<float>(amount);
    for (int32_t k = 0; k < 6; ++k) stageServices.spawnEffect(x, y, 12, 4, RandomAngle());
    for (int32_t k = 0; k < 5; ++k) stageServices.spawnEffect(x, y, 40, 6, RandomAngle());
    stageServices.playSe("SE/bossdamage.wav");
    invincibleFrames = 15;
}

void cBossBase::DrawFrame() {}

void cBossBase::DrawSprite() {}

int32_t cBossBase::GaugePieces(GaugePiece* out) const {
    int32_t n = 0;
    auto add = [&](float px, float py, float w, float h, float sx, float sy, float sw, float sh) {
        // A piece of no width (a phase ended below 0, an empty bar) draws nothing.
        if (w <= 0.0f || n >= kMaxGaugePieces) return;
        out[n++] = {px, py, w, h, sx, sy, sw, sh};
    };
    add(532, 2, 269, 72, 0, 0, 269, 72);
    // Three pixels per HP. Example: maxHp 100 and hp 50 give an empty bar 300 wide ending at 787,
    // and a fill 150 wide starting at 637. The fill is clamped to 0..800.
    const int32_t f = static_cast<int32_t>(maxHp * 3.0f);
    int32_t h = static_cast<int32_t>(hp * 3.0f);
    if (h > 800) h = 800;
    if (h < 0) h = 0;
    const float F = static_cast<float>(f);
    const float H = static_cast<float>(h);
    // Left cap, then a stretched middle, then the right cap at 787.
    add(783 - F, 50, 4, 20, 269, 16, 4, 20);
    add(787 - F, 50, F, 20, 273, 16, 16, 20);
    add(787, 50, 4, 20, 289, 16, 4, 20);
    const float shine = static_cast<float>(gaugeShine);
    // The shine scrolls the fill's source x. When shine plus fill reaches 520, a second piece
    // takes the wrapped part from sheet x 269; at exactly 520 its width is -1, so add drops it.
    add(787 - H, 52, H, 16, 269 + shine, 0, H, 16);
    if (gaugeShine + h >= 520) add(1308 - shine - H, 52, shine + H - 521, 16, 269, 0, shine + H - 521, 16);
    // Icons are spaced 33 pixels leftward from 751, at most 8. The remaining phases are drawn over
    // them with a different cell.
    for (int32_t i = 1; i <= phaseCount && i <= 8; ++i) {
        add(static_cast<float>(751 - 33 * (i - 1)), 24, 27, 28, 293, 16, 27, 28);
    }
    for (int32_t i = 1; i <= phasesLeft && i <= 8; ++i) {
        add(static_cast<float>(751 - 33 * (i - 1)), 24, 27, 28, 320, 16, 27, 28);
    }
    return n;
}

void cBossBase::DrawHpGauge() {
    // The shine cycles through 0..520, one step per drawn frame.
    ++gaugeShine;
    if (gaugeShine >= 521) gaugeShine = 0;
    GaugePiece pieces[kMaxGaugePieces];
    const int32_t n = GaugePieces(pieces);
    for (int32_t k = 0; k < n; ++k) {
        const GaugePiece& p = pieces[k];
        StageQuad q;
        q.slot = kGaugeSheet;
        q.src = {p.sx, p.sy, p.sw, p.sh};
        q.dst = {p.x, p.y, p.w, p.h};
        stageServices.queueQuad(q);
    }
}

void cBossBase::BeginUpdate() {
    ++frame;
    // On a state change the count restarts, so the first frame in a new state reads 0.
    if (prevState != state) frame = 0;
    if (invincibleFrames > 0) --invincibleFrames;
}

void cBossBase::ApplyGravity(float step) {
    // vy grows only while below maxFall, so it can overshoot maxFall by less than one step.
    if (vy < maxFall) vy += step;
    prevState = state;
    y += vy;
}

void cBossBase::ChoosePattern(int32_t count) {
    if (count < 1) return;
    // The result is in 1..count; one redraw still allows a repeat. A count of 1 always gives 1.
    pattern = stageServices.random() % count + 1;
    if (pattern == lastPattern) pattern = stageServices.random() % count + 1;
    lastPattern = pattern;
    frame = 0;
}

void cBossBase::OnGaugeFill() {}

void cBossBase::Spare() {}

void cBossBase::SpareWithArgs(int32_t /*a*/, int32_t /*b*/, int32_t /*c*/) {}

void cBossBase::LoadVoices() {}

void cBossBase::LoadVoiceEntries(int32_t firstEntry, const char* const* files, int32_t count) {
    // files must hold at least count names.
    for (int32_t i = 0; i < count; ++i) LoadVoice(firstEntry + i, files[i]);
    ApplySoundVolumes();
}
