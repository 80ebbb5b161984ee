// Animation curves for the 3-D model code: a table of 65,536 curve slots, allocated zero-filled at
// start. A curve is a run of keys (time, value, two flags, in- and out-tangent, circular links to the
// previous and next key) evaluated at a time by one of four interpolations. Main thread only.
#pragma once

#include <cstdint>

namespace VelaAnimation {

constexpr uint32_t kSlotCount = 65536;

// Interpolations of GetValue.
constexpr uint32_t kStep = 0;
constexpr uint32_t kLinear = 1;
constexpr uint32_t kPolynomial = 2;  // the polynomial through every key
constexpr uint32_t kHermite = 3;     // with the keys' tangents

bool Initialize();
// Frees every curve and the table.
void Uninitialize();
bool IsAllocated();

// A curve of `keyCount` keys (all zero) in the first free slot; -1 without a free slot, without the
// table, for 0 keys or when its keys cannot be allocated.
int32_t Create(uint32_t keyCount);
// Frees the curve's keys; a free or out-of-range handle (-1 among them) is ignored.
void Release(int32_t handle);
// Sets key `index` modulo the key count. Keys are expected in rising time order.
void SetKey(int32_t handle, uint32_t index, float time, float value, uint8_t flag0, uint8_t flag1,
            float inTangent, float outTangent);
// The curve's value at `time`: the first key's value at or before time 0 (and before the first key),
// the last key's at or after the last key's time, else by the interpolation within the key segment
// that holds the time. The default for a free or out-of-range handle and an interpolation above 3.
float GetValue(int32_t handle, float time, uint32_t interpolation, float defaultValue);

// The first and last key times of a curve, and the neighbours that key `index` links to; false for a
// free or out-of-range handle.
bool GetKeyTimes(int32_t handle, float* first, float* last);
bool GetKeyLinks(int32_t handle, uint32_t index, uint32_t* previous, uint32_t* next);

}  // namespace VelaAnimation
