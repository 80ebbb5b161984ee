#include "game/core/cObjectManager.h"

#include <cmath>
#include <cstdint>

#include "game/core/FloatConvert.h"
#include "game/core/GameResources.h"
#include "game/core/ObjectKindTable.h"
#include "game/core/ObjectKinds.h"
#include "game/core/PlayRecord.h"
#include "game/core/cBossBase.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"

cObjectManager objectManager;

namespace {

using FloatConvert::ToInt;

constexpr int32_t kSlotCapacity = 600;
constexpr int32_t kFirstMagic = 1;
constexpr int32_t kLastMagic = 26;

// Reloading a slot releases what it held first, so nothing stays referenced by nobody.
void ReloadSlot(int32_t slot, const char* file) {
    releaseSprite(slot);
    loadSpriteById(file, slot, kSlotCapacity);
}

// The sheets the kind's record has the factory load as it makes one.
void LoadSheets(const ObjectKindFacts& facts) {
    for (const SheetFile& sheet : facts.loads) ReloadSlot(sheet.slot, sheet.file);
}

}  // namespace

void cObjectManager::CreateObject(float x, float y, int32_t kind, int32_t p1, float p2, int32_t p3,
                                  int32_t p4) {
    const ObjectKind* row = ObjectKindTable::Find(kind);
    if (row == nullptr) return;

    if (kind == ObjectKindTable::kPlayerStart) {
        PlayRecord::CountKind(kind);
        player.SetPosition(ToInt(x), ToInt(y - 20.0f));
        return;
    }
    if (kind >= ObjectKindTable::kFirstBoss && kind <= ObjectKindTable::kLastBoss) {
        CreateBoss(x, y, kind, *row);
        return;
    }

    // An orb names the magic it gives; one outside the magics would index past the magic tables.
    if (kind == ObjectKinds::kMagicGet && (p1 < kFirstMagic || p1 > kLastMagic)) return;
    LoadSheets(*row->facts);
    cEnemyObjectBase* o;
    if (row->make != nullptr) {
        o = row->make();
    } else {
        // The class is not part of the game yet: an inert stage object of the kind stands in.
        o = new cEnemyObjectBase;
        o->kind = kind;
    }
    PlayRecord::CountKind(kind);
    KindPlacement at{kind, x, y, p1, p2, p3, p4};
    if (row->facts->adjust != nullptr) row->facts->adjust(*o, at);

    o->SetPosition(ToInt(at.x), ToInt(at.y));
    if (o->dir == 0) o->dir = at.p1;
    o->remove = 0;
    o->spawnDir = o->dir;
    o->vx = o->spawnSpeed = p2;
    o->param3 = o->spawnParam3 = p3;
    if (o->param4 == 0) o->param4 = p4;
    o->frame = 0;
    // Enemy shots: p3 is the direction.
    if (kind >= ObjectKindTable::kFirstShot) o->angle = p3;
    ++madeByKind[static_cast<size_t>(kind)];
    AddObject(o);
}

void cObjectManager::CreateBoss(float x, float y, int32_t kind, const ObjectKind& row) {
    LoadSheets(*row.facts);
    stagePlay.bossPresent = 1;
    PlayRecord::CountKind(kind);
    cBossBase* boss = row.makeBoss != nullptr ? row.makeBoss() : new cBossBase;
    ++madeByKind[static_cast<size_t>(kind)];
    // One boss at a time: a boss still held is released rather than lost.
    delete currentBoss;
    currentBoss = boss;
    boss->SetPosition(ToInt(x), ToInt(y - static_cast<float>(row.facts->lift)));
    boss->OnCreate();
    boss->LoadVoices();
}

void cObjectManager::AddObject(cEnemyObjectBase* object) { objects.push_back(object); }

void cObjectManager::BuildPlayerBulletPool() {
    for (int32_t i = 0; i < bulletCount; ++i) playerBullets.push_back(new cPlayerBullet);
}

void cObjectManager::BuildEffectPool() {
    for (int32_t i = 0; i < effectCount; ++i) effects.push_back(new cEffectObjectBase);
}

void cObjectManager::CreateEffect(float x, float y, int32_t kind, int32_t subKind, int32_t angle) {
    if (++effectIndex >= effectCount) effectIndex = 0;
    if (effectIndex < 0 || static_cast<size_t>(effectIndex) >= effects.size()) return;  // no pool yet
    cEffectObjectBase* e = effects[effectIndex];
    e->kind = kind;
    e->frame = 0;
    e->active = 1;
    e->x = x;
    e->y = y;
    e->SetPosition(ToInt(x), ToInt(y));
    e->subKind = subKind;
    e->angle = e->spin = angle;
    e->vy = e->vx = 0.0f;
    e->red = e->green = e->blue = 255;
    e->counter = 0;
    e->alpha = 255;
}

void cObjectManager::CreatePlayerBullet(float x, float y, int32_t kind, int32_t style, int32_t angle,
                                        int32_t param) {
    // Slots 1 to bulletCount - 1 go round; slot 0 is never handed out.
    if (++bulletIndex >= bulletCount) bulletIndex = 1;
    if (bulletIndex < 0 || static_cast<size_t>(bulletIndex) >= playerBullets.size()) return;  // no pool yet
    cPlayerBullet* b = playerBullets[bulletIndex];
    b->vy = b->vx = 0.0f;
    b->kind = kind;
    b->style = style;
    b->angle = angle;
    b->param = param;
    b->frame = 0;
    b->radius = 20;
    b->active = 1;
    b->x = x;
    b->y = y;
    b->startX = x;
    b->touchedMap = 0;
    b->animCounter = 0;
    b->hitsLeft = 1;
    b->red = b->green = b->blue = 255;
    // The slot's last shot must not leak into the new one: a kind that sets no damage of its own
    // would otherwise hit with whatever the slot held (0 after a sniper cursor, 12 after a great
    // swing), and the pictures would start from its turn and fade. The new shot starts from the
    // pool's defaults, and its kind and style set what they need.
    b->damage = 1;
    b->alpha = 255;
    b->spin = 0;
    b->crawlDir = 0;
    switch (kind) {
        case 1:
            b->vx = static_cast<float>(param);
            b->damage = 1;
            break;
        case 2:
        case 11:
            b->crawlDir = 0;
            b->vx = static_cast<float>(param);
            break;
        case 4:
            b->hitsLeft = 2;
            break;
        case 14:
            b->vy = -9.0f;
            b->vx = player.vx + (player.anim % 2 == 0 ? 3.0f : -3.0f);
            b->damage = 5;
            break;
        case 15:
            b->vx = static_cast<float>(param);
            b->damage = 1;
            b->crawlDir = 0;
            break;
        default:
            break;
    }
}

void cObjectManager::UpdateActivation() {
    const float cx = gameCamera.x;
    const float cy = gameCamera.y;

    for (cEffectObjectBase* e : effects) {
        if (!(cx - 120.0f <= e->x && e->x < cx + 920.0f && cy - 120.0f <= e->y && e->y < cy + 720.0f)) {
            e->active = 0;
        }
    }

    for (size_t i = 0; i < objects.size(); ++i) {
        cEnemyObjectBase* o = objects[i];
        const float r = static_cast<float>(o->activeRange);
        const bool near = std::fabs(cx - o->x) < r && std::fabs(cy - o->y) < r;
        if (o->alwaysActive) {
            o->active = 1;
            if (!near && o->removeWhenFar) o->remove = 1;
        } else if (!o->active) {
            if (cx - 220.0f <= o->x && o->x < cx + 1020.0f && cy - 120.0f <= o->y && o->y < cy + 720.0f) {
                o->active = 1;
            }
        } else if (!near) {
            o->active = 0;
            if (o->removeWhenFar) o->remove = 1;
        }
    }

    for (size_t i = 0; i < objects.size();) {
        if (objects[i]->remove) {
            delete objects[i];
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void cObjectManager::DrawObjects() {
    const float cx = gameCamera.x;
    const float cy = gameCamera.y;
    for (size_t i = 0; i < mapChips.size(); ++i) {
        cMapHitObjectBase* chip = mapChips[i];
        if (cx - 80.0f <= chip->x && chip->x < cx + 860.0f && cy - 80.0f <= chip->y &&
            chip->y < cy + 660.0f) {
            chip->Draw();
        }
    }
    for (size_t i = 0; i < playerBullets.size(); ++i) {
        if (playerBullets[i]->active) playerBullets[i]->Draw();
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->active || objects[i]->alwaysActive) objects[i]->DrawFrame();
    }
    // Effects move only here: their update both advances and draws them.
    for (size_t i = 0; i < effects.size(); ++i) {
        if (effects[i]->active) effects[i]->Update();
    }
}

void cObjectManager::UpdateObjects() {
    if (stagePlay.miss || stagePlay.gameOver) return;
    for (size_t i = 0; i < playerBullets.size(); ++i) {
        if (playerBullets[i]->active) playerBullets[i]->Update();
    }
    // The size is read again on every step: objects spawned during the walk are visited in it.
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->alwaysActive || objects[i]->active) objects[i]->Update();
    }
    if (stagePlay.bossPresent && currentBoss != nullptr) currentBoss->Update();
}

void cObjectManager::ResetObjects() {
    for (size_t i = 0; i < objects.size(); ++i) {
        cEnemyObjectBase* o = objects[i];
        if (o->alwaysActive || o->active) {
            o->Step();
            continue;
        }
        // Far from the player, an inactive object goes back to its spawn state (again every frame
        // while it stays that far); nearer, it keeps the state it had when it went inactive.
        const float r = static_cast<float>(o->activeRange);
        if (o->spawnX > player.lastX + r || o->spawnX < player.lastX - r) {
            o->SetPosition(ToInt(o->spawnX), ToInt(o->spawnY));
            o->frame = 0;
            o->dir = o->spawnDir;
            o->vx = o->spawnSpeed;
            o->param3 = o->spawnParam3;
        }
    }
    if (stagePlay.bossPresent && currentBoss != nullptr) currentBoss->Collide();
}

void cObjectManager::DeleteAll() {
    for (auto* o : objects) delete o;
    for (auto* c : mapChips) delete c;
    for (auto* e : effects) delete e;
    for (auto* b : playerBullets) delete b;
    objects.clear();
    mapChips.clear();
    effects.clear();
    playerBullets.clear();
    effectIndex = 0;
    bulletIndex = 0;
    bulletScanIndex = 0;
}

void cObjectManager::CreateMapHitObject(int32_t tile, float x, float y) {
    cMapHitObjectBase* chip = cMapHitObjectBase::Create(tile);
    if (chip == nullptr) return;
    chip->SetPosition(ToInt(x), ToInt(y));
    mapChips.push_back(chip);
}
