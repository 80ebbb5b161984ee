#include "engine/graphics/VelaLine.h"
namespace VelaLine {
// No batch exists before the module lands.
void SetZoom(bool, float, float, float) {}
void SetPerspective(bool, float, float, float) {}
}  // namespace VelaLine
