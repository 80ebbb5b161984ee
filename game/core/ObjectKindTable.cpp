#include "game/core/ObjectKindTable.h"

#include <array>

namespace ObjectKindTable {

namespace {
// Constant-initialised, so rows installed by another file's start-up always land in it.
std::array<const ObjectKind*, kLastKind + 1> index{};
}  // namespace

void Install(std::span<const ObjectKind> rows) {
    for (const ObjectKind& row : rows) {
        for (int32_t k = row.first; k <= row.last; ++k) {
            if (k >= 1 && k <= kLastKind) index[static_cast<size_t>(k)] = &row;
        }
    }
}

const ObjectKind* Find(int32_t kind) {
    // kind − 1 taken as unsigned: 0, negatives and anything above the last kind fall outside.
    if (static_cast<uint32_t>(kind) - 1u > static_cast<uint32_t>(kLastKind - 1)) return nullptr;
    return index[static_cast<size_t>(kind)];
}

}  // namespace ObjectKindTable
