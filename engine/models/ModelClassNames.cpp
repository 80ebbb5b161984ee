/*
 * Defines the class identities and keeps the shared dump indentation depth as one file-level
 * counter.
 */
#include "engine/models/ModelClassNames.h"

#include "engine/core/Vela.h"

namespace LibModel {

const CClassName kClassFrame("LibModel::CFrame");
const CClassName kClassAnimasionSet("LibModel::AnimasionSet");
const CClassName kClassBaseMesh("LibModel::CBaseMesh");
const CClassName kClassMaterial("LibModel::CMaterial");

namespace {
int logDepth = 0;
}

void AddLogDepth(int delta) {
    // Clamped so extra decreases stop at zero: depth 1 plus -3 gives 0.
    logDepth += delta;
    if (logDepth < 0) logDepth = 0;
}

int GetLogDepth() { return logDepth; }

void PrintLogIndent() {
    for (int i = 0; i < logDepth; ++i) VelaLog::Print("　");
}

}  // namespace LibModel
