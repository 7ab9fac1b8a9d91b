/*
 * Links a tween's property nodes, each owning the next and pointing back without ownership, and
 * binds them to their target's getter and setter.
 */
#include "display/tween/core/PropTween.h"

#include "display/tween/PropertyTable.h"
#include "foundation/errors/Error.h"

namespace tween::core {

PropTween::PropTween(foundation::Object* target, std::string property, float start, float change, const std::string&,
                     bool, std::unique_ptr<PropTween> next)
    : t(target), p(std::move(property)), s(start), c(change), _next(std::move(next)) {
  if (_next) _next->_prev = this;
}

PropTween::~PropTween() {
  // Unlinks iteratively, so a long list never recurses deeply.
  std::unique_ptr<PropTween> rest = std::move(_next);
  while (rest) rest = std::move(rest->_next);
}

void PropTween::initProp(float endValue) {
  const TweenProperty* property = PropertyTable::find(t, p);
  if (!property || !property->get || !property->set)
    throw foundation::errors::Error("Property " + p + " not found on " + (t ? t->className() : std::string("null")));
  // With a current value of 10 and endValue 25, s is 10 and c is 15, so updateProp(0.5) sets 17.5.
  s = property->get(t);
  _set = property->set;
  c = endValue - s;
}

}  // namespace tween::core
