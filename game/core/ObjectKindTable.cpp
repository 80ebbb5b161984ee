/*
 * Keeps the installed kind rows and a lookup array from each kind 1-424 to the row that serves it,
 * rebuilt by each Install. Find reads that array, while Rows and Holes return the spans Install
 * took.
 */
#include "game/core/ObjectKindTable.h"

#include <array>

namespace ObjectKindTable {

namespace {
std::array<const ObjectKind*, kLastKind + 1> index{};
std::span<const ObjectKind> installedRows;
std::span<const KindRange> installedHoles;
}  // namespace

void Install(std::span<const ObjectKind> rows, std::span<const KindRange> holes) {
    index.fill(nullptr);
    installedRows = rows;
    installedHoles = holes;
    for (const ObjectKind& row : rows) {
        for (const KindRange& r : row.facts->kinds) {
            for (int32_t k = r.first; k <= r.last; ++k) {
                // Kinds in a row's ranges that fall outside 1-424 are skipped; when two rows serve
                // the same kind, the later row wins.
                if (k >= 1 && k <= kLastKind) index[static_cast<size_t>(k)] = &row;
            }
        }
    }
}

const ObjectKind* Find(int32_t kind) {
    // kind − 1 taken as unsigned: 0, negatives and anything above the last kind fall outside.
    if (static_cast<uint32_t>(kind) - 1u > static_cast<uint32_t>(kLastKind - 1)) return nullptr;
    return index[static_cast<size_t>(kind)];
}

std::span<const ObjectKind> Rows() { return installedRows; }

std::span<const KindRange> Holes() { return installedHoles; }

}  // namespace ObjectKindTable
