#pragma once
#include <memory>

namespace vantrel::graphics {
class StoneWrapper;
}

namespace vantrel::graphics::wrapperAnimators {

// One stone view's fade: from the alpha it has when the record is made to
// alphaTo. The view is watched, not owned: a stone that explodes during the
// fade takes its view with it.
class AlphaWrapper {
 public:
  AlphaWrapper(StoneWrapper* wrapper, float alphaTo);

  // Null once the view is gone.
  StoneWrapper* wrapper() const { return _wrapper.lock().get(); }
  float alphaTo() const { return _alphaTo; }
  float alphaFrom() const { return _alphaFrom; }
  float alphaDiff() const { return _alphaDiff; }

 private:
  std::weak_ptr<StoneWrapper> _wrapper;
  float _alphaTo;
  float _alphaFrom;
  float _alphaDiff;
};

}  // namespace vantrel::graphics::wrapperAnimators
