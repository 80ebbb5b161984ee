#include "engine/graphics/VelaPrimitive.h"
namespace VelaPrimitive {
// No batch exists before the module lands.
void SetZoom(bool, float, float, float) {}
void SetPerspective(bool, float, float, float) {}
}  // namespace VelaPrimitive
