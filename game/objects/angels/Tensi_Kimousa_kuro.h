// The black angel rabbit: it flies at the heroine's chest, re-aiming now and then, and flees a little
// faster after every hit.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Tensi_Kimousa_kuro : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 151;

    Tensi_Kimousa_kuro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
