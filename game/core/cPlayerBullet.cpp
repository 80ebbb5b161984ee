#include "game/core/cPlayerBullet.h"

#include <cstddef>

#include "engine/core/VelaMath.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"

namespace {

// The block switch counts as a surface for the crawling spark even when it is not solid.

// The rule sets of the crawling spark, by its side flag: cast facing right, cast facing left.
constexpr int32_t kCrawlSetRight = 0;
constexpr int32_t kCrawlSetLeft = 1;

struct Box {
    float left, right, top, bottom;
};

// Which side of the spark's square a surface must touch to hold it, per rule set and direction.
enum class Side { kRight, kLeft, kBelow, kAbove };

Side ClingSide(int32_t set, int32_t dir) {
    const bool mirrored = set == kCrawlSetLeft;
    switch (dir) {
        case cPlayerBullet::kCrawlLeft:
            return mirrored ? Side::kAbove : Side::kBelow;
        case cPlayerBullet::kCrawlRight:
            return mirrored ? Side::kBelow : Side::kAbove;
        case cPlayerBullet::kCrawlUp:
            return mirrored ? Side::kRight : Side::kLeft;
        default:  // falling or down
            return mirrored ? Side::kLeft : Side::kRight;
    }
}

bool Touches(const Box& o, const Box& s, Side side) {
    switch (side) {
        case Side::kRight:
            return o.left == s.right && o.top <= s.bottom && s.top <= o.bottom;
        case Side::kLeft:
            return o.right == s.left && o.top <= s.bottom && s.top <= o.bottom;
        case Side::kBelow:
            return o.top == s.bottom && o.left <= s.right && s.left <= o.right;
        case Side::kAbove:
            return o.bottom == s.top && o.left <= s.right && s.left <= o.right;
    }
    return false;
}

// A quarter turn of a crawl direction, as seen on screen (y grows downwards); other values stay.
int32_t QuarterTurn(int32_t dir, bool clockwise) {
    switch (dir) {
        case cPlayerBullet::kCrawlDown:
            return clockwise ? cPlayerBullet::kCrawlLeft : cPlayerBullet::kCrawlRight;
        case cPlayerBullet::kCrawlLeft:
            return clockwise ? cPlayerBullet::kCrawlUp : cPlayerBullet::kCrawlDown;
        case cPlayerBullet::kCrawlRight:
            return clockwise ? cPlayerBullet::kCrawlDown : cPlayerBullet::kCrawlUp;
        case cPlayerBullet::kCrawlUp:
            return clockwise ? cPlayerBullet::kCrawlRight : cPlayerBullet::kCrawlLeft;
        default:
            return dir;
    }
}

// Against a wall the spark climbs it: cast facing right it turns one way, facing left the other; a
// falling spark turns as one crawling down.
int32_t TurnWhenBlocked(int32_t set, int32_t dir) {
    if (dir == cPlayerBullet::kCrawlFall) dir = cPlayerBullet::kCrawlDown;
    return QuarterTurn(dir, set != kCrawlSetRight);
}

// With nothing to hold on to, the spark turns round the corner it has just passed (the other way from
// a wall); a falling spark keeps falling.
int32_t TurnWhenUnsupported(int32_t set, int32_t dir) { return QuarterTurn(dir, set == kCrawlSetRight); }

}  // namespace

void cPlayerBullet::SetPosition(int32_t px, int32_t py) {
    x = static_cast<float>(px);
    y = static_cast<float>(py);
}

void cPlayerBullet::MoveAlong(float speed) {
    x += VelaMath::Cos(static_cast<uint16_t>(angle)) * speed;
    y += VelaMath::Sin(static_cast<uint16_t>(angle)) * speed;
}

void cPlayerBullet::Spawn(float px, float py, int32_t k, int32_t s, int32_t a, int32_t p) {
    objectManager.CreatePlayerBullet(px, py, k, s, a, p);
}

void cPlayerBullet::Effect(float px, float py, int32_t k, int32_t sub, int32_t a) {
    stageServices.spawnEffect(px, py, k, sub, a);
}

void cPlayerBullet::Effects(int32_t count, float px, float py, int32_t k, int32_t sub) {
    for (int32_t i = 0; i < count; ++i) Effect(px, py, k, sub, 0);
}

void cPlayerBullet::HitMap() {
    const float r = static_cast<float>(radius);
    const Box s{x - r, x + r, y - r, y + r};
    // The shot touches what it overlaps from above (it came down onto it) on any surface, and what it
    // meets from below or from the side on solid ones only.
    // `landingTop` is the top the landing test reads: a solid object's kept box top, which a lift or
    // a sinking block may hold apart from its centre.
    auto test = [&](const Box& o, float landingTop, bool solid) {
        if (!(s.left < o.right && o.left < s.right && s.top < o.bottom && o.top < s.bottom)) return;
        if (vy >= 0.0f && landingTop >= s.bottom - vy) {
            touchedMap = 1;
            return;
        }
        if (!solid) return;
        if ((vy < 0.0f && s.top > o.bottom - 5.0f) || (s.top < o.top && o.top < s.bottom) ||
            o.bottom < s.bottom) {
            touchedMap = 1;
        }
    };

    const auto& chips = objectManager.mapChips;
    for (size_t i = 0; i < chips.size(); ++i) {
        const cMapHitObjectBase* c = chips[i];
        if (!c->solid && !c->platform) continue;
        const float h = static_cast<float>(c->halfSize);
        test({c->x - h, c->x + h, c->y - h, c->y + h}, c->y - h, c->solid != 0);
    }
    const auto& objects = objectManager.objects;
    for (size_t i = 0; i < objects.size(); ++i) {
        const cEnemyObjectBase* o = objects[i];
        if (!o->solid) continue;
        const float hw = static_cast<float>(o->halfWidth);
        const float hh = static_cast<float>(o->halfHeight);
        test({o->x - hw, o->x + hw, o->y - hh, o->y + hh}, o->boxTop, true);
    }
}

void cPlayerBullet::Crawl() {
    switch (crawlDir) {
        case kCrawlFall:
            y += vx;  // the fall speed it was cast with
            break;
        case kCrawlDown:
            y += 8.0f;
            vx = 8.0f;
            break;
        case kCrawlLeft:
            x -= 8.0f;
            vx = 8.0f;
            break;
        case kCrawlRight:
            x += 8.0f;
            vx = 8.0f;
            break;
        case kCrawlUp:
            y -= 8.0f;
            vx = 8.0f;
            break;
        default:
            break;
    }
    const float r = static_cast<float>(radius);
    boxLeft = x - r;
    boxRight = x + r;
    boxTop = y - r;
    boxBottom = y + r;
    // The square as it stood after the move; being set flush below moves the spark, not the square
    // the remaining surfaces are tested against.
    const Box s{boxLeft, boxRight, boxTop, boxBottom};
    const int32_t set = angle;
    const bool turns = set == kCrawlSetRight || set == kCrawlSetLeft;
    const Side cling = ClingSide(set, crawlDir);

    bool blocked = false;
    bool supported = false;
    auto test = [&](const Box& o) {
        switch (crawlDir) {
            case kCrawlFall:
            case kCrawlDown:
                if (o.left < s.right && s.left < o.right && o.top <= s.bottom && s.bottom < o.bottom) {
                    y = o.top - r;
                    blocked = true;
                }
                break;
            case kCrawlLeft:
                if (o.top < s.bottom && s.top < o.bottom && o.left < s.left && s.left <= o.right) {
                    x = o.right + r;
                    blocked = true;
                }
                break;
            case kCrawlRight:
                if (o.top < s.bottom && s.top < o.bottom && o.left <= s.right && s.right < o.right) {
                    x = o.left - r;
                    blocked = true;
                }
                break;
            case kCrawlUp:
                if (o.left < s.right && s.left < o.right && o.top < s.top && s.top <= o.bottom) {
                    y = o.bottom + r;
                    blocked = true;
                }
                break;
            default:
                break;
        }
        if (Touches(o, s, cling)) supported = true;
    };

    const auto& chips = objectManager.mapChips;
    for (size_t i = 0; i < chips.size(); ++i) {
        const cMapHitObjectBase* c = chips[i];
        if (!c->solid && !c->platform) continue;
        test({c->boxLeft, c->boxRight, c->boxTop, c->boxBottom});
    }
    const auto& objects = objectManager.objects;
    for (size_t i = 0; i < objects.size(); ++i) {
        const cEnemyObjectBase* o = objects[i];
        if (!o->solid && o->kind != ObjectKinds::kMoveBlockSwitch) continue;
        test({o->boxLeft, o->boxRight, o->boxTop, o->boxBottom});
    }

    if (turns) {
        if (blocked) {
            crawlDir = TurnWhenBlocked(set, crawlDir);
        } else if (!supported) {
            crawlDir = TurnWhenUnsupported(set, crawlDir);
        }
    }
    boxLeft = x - r;
    boxRight = x + r;
    boxTop = y - r;
    boxBottom = y + r;
}
