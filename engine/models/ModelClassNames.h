// The class identities by which a model's lookups choose what kind of object they hand out.
#pragma once

#include "engine/graphics/CClassName.h"

namespace LibModel {

extern const CClassName kClassFrame;          // "LibModel::CFrame"
extern const CClassName kClassAnimasionSet;   // "LibModel::AnimasionSet"
extern const CClassName kClassBaseMesh;       // "LibModel::CBaseMesh"
extern const CClassName kClassMaterial;       // "LibModel::CMaterial"

// The indentation depth the frame and mesh dumps share.
void AddLogDepth(int delta);
int GetLogDepth();
// One ideographic space per depth level into the log.
void PrintLogIndent();

}  // namespace LibModel
