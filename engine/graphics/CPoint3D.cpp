/*
 * Builds the world-space point batch on the one-vertex list batch and logs its destruction with
 * its name.
 */
#include "engine/graphics/CPoint3D.h"

#include "engine/core/Vela.h"

CPoint3D::CPoint3D(CBaseManager* manager) : ListBatch3D(manager, "CPoint3D::Create") {}

CPoint3D::~CPoint3D() { VelaLog::PrintRed("CPoint3D Destruct [%s]", GetName()); }
