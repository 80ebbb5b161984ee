#include "engine/core/VelaAnimation.h"

#include <cstring>

#include "engine/core/Vela.h"

namespace VelaAnimation {

namespace {

struct Key {
    float time;
    float value;
    uint8_t flags[2];
    float inTangent;
    float outTangent;
    uint32_t previous;  // circular: the first key's previous is the last
    uint32_t next;      // circular: the last key's next is the first
};

struct Slot {
    uint32_t keyCount;   // 0 = free
    Key* keys;
    float* coefficients;  // the polynomial's divided differences, one per key
    float* work;          // the column the differences are computed in
    float firstTime;
    float lastTime;
    bool polynomialValid;  // false when two keys share a time: the polynomial falls back to linear
};

Slot* g_table = nullptr;

Slot* SlotOf(int32_t handle) {
    if (!g_table || handle < 0 || static_cast<uint32_t>(handle) >= kSlotCount) return nullptr;
    Slot* s = &g_table[handle];
    return s->keyCount ? s : nullptr;
}

void FreeSlot(Slot* s) {
    Vela::MemoryFree(s->keys);
    Vela::MemoryFree(s->coefficients);
    Vela::MemoryFree(s->work);
    std::memset(s, 0, sizeof *s);
}

// Newton's divided differences over every key. Two keys at the same time would divide by zero: such a
// curve has no polynomial, and the polynomial interpolation then draws the curve's straight segments.
void UpdateCoefficients(Slot* s) {
    const uint32_t n = s->keyCount;
    for (uint32_t i = 0; i < n; ++i) s->work[i] = s->keys[i].value;
    s->coefficients[0] = s->work[0];
    s->polynomialValid = true;
    for (uint32_t level = 1; level < n; ++level) {
        for (uint32_t i = n - 1; i >= level; --i) {
            const float span = s->keys[i].time - s->keys[i - level].time;
            if (span == 0.0f) {
                s->polynomialValid = false;
                return;
            }
            s->work[i] = (s->work[i] - s->work[i - 1]) / span;
        }
        s->coefficients[level] = s->work[level];
    }
}

float Polynomial(const Slot* s, float time) {
    // Horner's scheme over the Newton form.
    float result = s->coefficients[s->keyCount - 1];
    for (uint32_t i = s->keyCount - 1; i-- > 0;) result = result * (time - s->keys[i].time) + s->coefficients[i];
    return result;
}

}  // namespace

bool Initialize() {
    if (!g_table) g_table = static_cast<Slot*>(Vela::MemoryAlloc(kSlotCount * sizeof(Slot)));
    return g_table != nullptr;
}

void Uninitialize() {
    if (!g_table) return;
    for (uint32_t i = 0; i < kSlotCount; ++i)
        if (g_table[i].keyCount) FreeSlot(&g_table[i]);
    Vela::MemoryFree(g_table);
    g_table = nullptr;
}

bool IsAllocated() { return g_table != nullptr; }

int32_t Create(uint32_t keyCount) {
    // A curve without keys has no value to give; the key arrays' sizes must fit the allocator.
    if (!g_table || keyCount == 0 || keyCount > 0xFFFFFFFFu / sizeof(Key)) return -1;
    for (uint32_t i = 0; i < kSlotCount; ++i) {
        Slot* s = &g_table[i];
        if (s->keyCount) continue;
        s->keys = static_cast<Key*>(Vela::MemoryAlloc(keyCount * static_cast<uint32_t>(sizeof(Key))));
        s->coefficients = static_cast<float*>(Vela::MemoryAlloc(keyCount * 4));
        s->work = static_cast<float*>(Vela::MemoryAlloc(keyCount * 4));
        if (!s->keys || !s->coefficients || !s->work) {
            FreeSlot(s);
            return -1;
        }
        s->keyCount = keyCount;
        for (uint32_t k = 0; k < keyCount; ++k) {
            s->keys[k].previous = (k + keyCount - 1) % keyCount;
            s->keys[k].next = (k + 1) % keyCount;
        }
        UpdateCoefficients(s);
        return static_cast<int32_t>(i);
    }
    return -1;
}

void Release(int32_t handle) {
    if (Slot* s = SlotOf(handle)) FreeSlot(s);
}

void SetKey(int32_t handle, uint32_t index, float time, float value, uint8_t flag0, uint8_t flag1,
            float inTangent, float outTangent) {
    Slot* s = SlotOf(handle);
    if (!s) return;
    Key& k = s->keys[index % s->keyCount];
    k.time = time;
    k.value = value;
    k.flags[0] = flag0;
    k.flags[1] = flag1;
    k.inTangent = inTangent;
    k.outTangent = outTangent;
    s->firstTime = s->keys[0].time;
    s->lastTime = s->keys[s->keyCount - 1].time;
    UpdateCoefficients(s);
}

float GetValue(int32_t handle, float time, uint32_t interpolation, float defaultValue) {
    const Slot* s = SlotOf(handle);
    if (!s) return defaultValue;
    const Key* keys = s->keys;
    const uint32_t n = s->keyCount;
    if (time <= 0.0f || time < s->firstTime) return keys[0].value;
    if (time >= s->lastTime) return keys[n - 1].value;
    if (interpolation > kHermite) return defaultValue;
    // The segment [lo, lo + 1] whose start is the last key time at or before the time.
    uint32_t lo = 0, hi = n - 1;
    while (hi - lo > 1) {
        const uint32_t mid = (lo + hi) / 2;
        if (keys[mid].time <= time) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    const Key& a = keys[lo];
    const Key& b = keys[lo + 1];
    const float span = b.time - a.time;
    const float t = span == 0.0f ? 0.0f : (time - a.time) / span;
    switch (interpolation) {
        case kStep:
            return a.value;
        case kPolynomial:
            if (s->polynomialValid) return Polynomial(s, time);
            [[fallthrough]];
        case kLinear:
            return a.value + (b.value - a.value) * t;
        default: {
            const float t2 = t * t, t3 = t2 * t;
            const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t;
            const float h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
            return h00 * a.value + h10 * a.outTangent + h01 * b.value + h11 * b.inTangent;
        }
    }
}

bool GetKeyTimes(int32_t handle, float* first, float* last) {
    const Slot* s = SlotOf(handle);
    if (!s) return false;
    if (first) *first = s->firstTime;
    if (last) *last = s->lastTime;
    return true;
}

bool GetKeyLinks(int32_t handle, uint32_t index, uint32_t* previous, uint32_t* next) {
    const Slot* s = SlotOf(handle);
    if (!s || index >= s->keyCount) return false;
    if (previous) *previous = s->keys[index].previous;
    if (next) *next = s->keys[index].next;
    return true;
}

}  // namespace VelaAnimation
