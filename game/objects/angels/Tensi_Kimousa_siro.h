// The white angel rabbit: it flies along its direction shooting wind left and right by turns, or (p4
// 1) homes on the heroine and shoots at her.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Tensi_Kimousa_siro : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 150;
    int32_t shotAngle = 0;  // the next shot's direction

    Tensi_Kimousa_siro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
