/*
 * A flying dog enemy with the harmful, killable, stompable and bounce-top flags. It moves by
 * MoveSwingY(0.1) and draws with the shared wing-beat cells, 23 pixels left of its centre.
 */
#include "game/objects/Patainu_V.h"

#include "game/objects/FlyingDogCells.h"

Patainu_V::Patainu_V() {
    kind = kKind;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
}

void Patainu_V::Move() { MoveSwingY(0.1f); }

void Patainu_V::Act() { EmptyVirtual(); }

void Patainu_V::DrawSprite() { FlyingDogCells::Draw(*this, 23.0f); }
