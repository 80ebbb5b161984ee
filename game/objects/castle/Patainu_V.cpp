#include "game/objects/castle/Patainu_V.h"

#include "game/objects/field/PatainuDraw.h"

Patainu_V::Patainu_V() {
    kind = kKind;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
}

void Patainu_V::Move() { MoveSwingY(0.1f); }

void Patainu_V::Act() { EmptyVirtual(); }

// The sideways dog's flapping cells, four pixels further right.
void Patainu_V::DrawSprite() { PatainuDraw::DrawFlap(*this, 23.0f); }
