/*
 * The constructor sets all three transforms to identity and splits the identity base into scale,
 * rotation and translation.
 */
#include "engine/models/CBaseFrame.h"

namespace LibModel {

CBaseFrame::CBaseFrame() {
    baseTransform_.Identity();
    localTransform_.Identity();
    worldTransform_.Identity();
    SplitBaseTransform();
}

void CBaseFrame::SplitBaseTransform() { baseTransform_.Decompose(&baseScale_, &baseRotation_, &baseTranslation_); }

}  // namespace LibModel
