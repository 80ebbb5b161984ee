/*
 * Turns the live objects and the view into one frame's aim for the late-fight player. SetUp
 * configures that player once, then Aim runs each frame. Aim first sends her to a thunder item
 * still to take, then across the oncoming cactus when she is cornered, then to bolt the nearest
 * chase mid-boss, and otherwise to a point ahead of the view.
 */
#include "tools/gamehost/HinaChaseTactics.h"

#include <cmath>

#include "game/bosses/Boss_Hina.h"
#include "game/core/MagicCasts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/midbosses/ChuubosuSaboten.h"
#include "tools/gamehost/ArenaItems.h"

namespace gamehost::hinachase {

namespace {

// The chase's mid-bosses are the kinds from the cactus up to Hina's last.
constexpr int32_t kFirstChaseMidBoss = ObjectKinds::kChuubosuSaboten;
// Room she keeps behind her before the cactus: with less she crosses it rather than backs off.
constexpr float kCactusRoom = 110.0f;

// The nearest mid-boss of the chase still standing, or null.
const cEnemyObjectBase* NearestMidBoss() {
    const cEnemyObjectBase* best = nullptr;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        // Leaving objects and those under one hit point are passed over, so a beaten mid-boss no
        // longer draws her aim.
        if (o->kind < kFirstChaseMidBoss || o->kind > Boss_Hina::kLastMidBoss || o->remove != 0 || o->hp < 1.0f) {
            continue;
        }
        // Nearness is judged across only, from her last x; on a tie the one found first stays.
        if (best == nullptr || std::fabs(o->x - player.lastX) < std::fabs(best->x - player.lastX)) best = o;
    }
    return best;
}

}  // namespace

void SetUp(LateFightPlayer& keys) {
    keys.KeepMagic(magic::kThunder);
    keys.RunFull(true);
    keys.WeighPassing(true);
}

LateFightPlayer::Aim Aim() {
    LateFightPlayer::Aim aim;
    float itemX = 0.0f;
    if (kThunderItems.ToTake(&itemX)) {
        aim.move = true;
        aim.goX = itemX;
        return aim;
    }
    const cEnemyObjectBase* m = NearestMidBoss();
    if (m == nullptr) {
        aim.move = true;
        // With no mid-boss left she heads 420 pixels right of the view's left edge, keeping up as
        // it scrolls.
        aim.goX = gameCamera.x + 420.0f;
        return aim;
    }
    if (const auto* cactus = dynamic_cast<const ChuubosuSaboten*>(m); cactus != nullptr && cactus->dir == 0) {
        const bool cactusLeft = player.lastX > cactus->x;
        const bool coming = (cactus->movingRight != 0) == cactusLeft;
        // Example: view at 1000, her at 1720, cactus at 1500 moving right: it is coming, room is
        // 80, under 110, so she goes to 1340, past it.
        const float room = cactusLeft ? gameCamera.x + 800.0f - player.lastX : player.lastX - gameCamera.x;
        if (coming && room < kCactusRoom) {
            aim.move = true;
            aim.goX = cactus->x + (cactusLeft ? -160.0f : 160.0f);
            return aim;
        }
    }
    aim.attack = true;
    aim.x = m->x;
    aim.y = m->y;
    aim.ahead = kThunderBoltAhead;
    aim.still = kThunderBoltHold;
    // A fixed box is passed on so that her reach is judged against the box rather than the centre.
    if (m->fixedBox != 0) {
        aim.box = true;
        aim.left = m->boxLeft;
        aim.top = m->boxTop;
        aim.right = m->boxRight;
        aim.bottom = m->boxBottom;
    }
    return aim;
}

}  // namespace gamehost::hinachase
