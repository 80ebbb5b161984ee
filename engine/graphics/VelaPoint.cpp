#include "engine/graphics/VelaPoint.h"
namespace VelaPoint {
// No batch exists before the module lands.
void SetZoom(bool, float, float, float) {}
void SetPerspective(bool, float, float, float) {}
}  // namespace VelaPoint
