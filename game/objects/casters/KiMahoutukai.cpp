/*
 * The yellow wizard's turns. Inside the window it walks until frame passes 150, charges, and fires
 * once on frame 20. Casting ends after frame 119 (p4 0) or 139 (p4 1).
 */
#include "game/objects/casters/KiMahoutukai.h"

#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

namespace {

constexpr int32_t kCrawlingSpark = 15;

}  // namespace

KiMahoutukai::KiMahoutukai() { MakeWizard(*this, 42, 16); }

void KiMahoutukai::Move() {
    if (!InWindow(*this)) return;
    // Set again on every call inside the window, so a p4 1 wizard carries magic 15 in place of the
    // 16 given by the constructor.
    if (param4 == 1) magicId = kCrawlingSpark;
    if (!WizardWalk(*this, 150)) return;
    if (param4 != 0 && param4 != 1) return;
    if (frame == 0) Charge(*this);
    const bool right = WizardFacesRight(*this);
    if (frame == 20) {
        Sound("SE/thunder.wav");
        if (param4 == 0) {
            Shot(right ? x + 40.0f : x - 40.0f, y - 600.0f, 7, 8.0f, 0, 0);
        } else {
            Shot(right ? x + 50.0f : x - 50.0f, y, 14, 6.0f, right ? 0 : 1, 0);
        }
    }
    EndCast(*this, param4 == 0 ? 119 : 139);
}

void KiMahoutukai::Act() { HitMapOnly(); }

void KiMahoutukai::DrawSprite() { DrawWizard(*this, 160.0f); }
