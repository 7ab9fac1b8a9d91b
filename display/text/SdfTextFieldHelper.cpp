/*
 * Lets a distance-field font skip the fields whose world scale has not changed since the last
 * check.
 */
#include "display/text/SdfTextFieldHelper.h"

#include "display/text/SdfBitmapFont.h"
#include "display/text/TextField.h"
#include "host/engine/SceneObject.h"

namespace lumen::text {

void SdfTextFieldHelper::setTarget(TextField* target) {
  mTarget = target;
  mLastScale = target != nullptr ? SdfBitmapFont::getAbsoluteTargetScale(*target) : 0;
}

void SdfTextFieldHelper::update(SdfBitmapFont& font) {
  // An inactive field keeps its old scale, so a change made meanwhile is caught by the first
  // update after it is active again.
  if (mTarget == nullptr || mTarget->disposed() || !mTarget->sceneObject().activeInHierarchy()) return;
  const float scale = SdfBitmapFont::getAbsoluteTargetScale(*mTarget);
  if (scale == mLastScale) return;
  font.updateScale(*mTarget, scale);
  mLastScale = scale;
}

}  // namespace lumen::text
