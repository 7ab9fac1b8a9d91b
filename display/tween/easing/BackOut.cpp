/*
 * Rises past 1 and then settles back on it.
 */
#include "display/tween/easing/BackOut.h"

namespace tween::easing {

constinit const BackOut BackOut::instance;
const BackOut* const BackOut::ease = &BackOut::instance;

float BackOut::getRatio(float p) const {
  // Runs from -1 to 0, so p 1 lands on 1; p 0.5 gives about 1.088.
  const float q = p - 1;
  return q * q * ((_p1 + 1) * q + _p1) + 1;
}

std::shared_ptr<Ease> BackOut::config(float overshoot) const { return std::make_shared<BackOut>(overshoot); }

}  // namespace tween::easing
