/*
 * Builds the world-space line batch on the two-vertex list batch and logs its destruction.
 */
#include "engine/graphics/CLine3D.h"

#include "engine/core/Vela.h"

CLine3D::CLine3D(CBaseManager* manager) : ListBatch3D(manager, "CLine3D::Create") {}

CLine3D::~CLine3D() { VelaLog::PrintRed("CLine3D Destruct"); }
