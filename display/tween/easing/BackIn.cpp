#include "display/tween/easing/BackIn.h"

namespace tween::easing {

namespace {
constinit const BackIn backIn;
constinit const BackOut backOut;
constinit const BackInOut backInOut;
}  // namespace

float BackIn::getRatio(float p) const { return p * p * ((_p1 + 1) * p - _p1); }

float BackOut::getRatio(float p) const {
  const float q = p - 1;
  return q * q * ((_p1 + 1) * q + _p1) + 1;
}

float BackInOut::getRatio(float p) const {
  const float u = p * 2;
  if (u < 1) return 0.5f * u * u * ((_p2 + 1) * u - _p2);
  const float v = u - 2;
  return 0.5f * (v * v * ((_p2 + 1) * v + _p2) + 2);
}

std::shared_ptr<Ease> BackIn::config(float overshoot) const { return std::make_shared<BackIn>(overshoot); }
std::shared_ptr<Ease> BackOut::config(float overshoot) const { return std::make_shared<BackOut>(overshoot); }
std::shared_ptr<Ease> BackInOut::config(float overshoot) const { return std::make_shared<BackInOut>(overshoot); }

const BackIn* const BackIn::ease = &backIn;
const BackOut* const BackOut::ease = &backOut;
const BackInOut* const BackInOut::ease = &backInOut;
const Ease* const Back::easeIn = &backIn;
const Ease* const Back::easeOut = &backOut;
const Ease* const Back::easeInOut = &backInOut;

}  // namespace tween::easing
