/*
 * Records a view's alpha at construction; _alphaDiff relies on _alphaFrom being declared, and so
 * initialized, before it. The wrapper must not be null.
 */
#include "vantrel/graphics/wrapperAnimators/AlphaWrapper.h"

#include "vantrel/graphics/StoneWrapper.h"

namespace vantrel::graphics::wrapperAnimators {

AlphaWrapper::AlphaWrapper(StoneWrapper* wrapper, float alphaTo)
    : _wrapper(wrapper->sharedFromThis<StoneWrapper>()), _alphaTo(alphaTo), _alphaFrom(wrapper->alpha()), _alphaDiff(alphaTo - _alphaFrom) {}

}  // namespace vantrel::graphics::wrapperAnimators
