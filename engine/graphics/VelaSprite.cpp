#include "engine/graphics/VelaSprite.h"
namespace VelaSprite {
// No batch exists before the module lands.
void SetZoom(bool, float, float, float) {}
void SetPerspective(bool, float, float, float) {}
}  // namespace VelaSprite
