// The maid mid-boss: it chases her along the room and by turns sends ghost rabbits from the right,
// slow fields and winds, or a jumping rabbit; its defeat opens a door into area 4.
#pragma once

#include <cstdint>

#include "game/objects/midbosses/ChuubosuBase.h"

class ChuubosuMeido : public ChuubosuBase {
  public:
    static constexpr int32_t kKind = 256;

    ChuubosuMeido();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
