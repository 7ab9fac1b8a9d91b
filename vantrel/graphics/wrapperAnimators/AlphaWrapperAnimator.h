#pragma once
#include <vector>

#include "foundation/Object.h"
#include "vantrel/graphics/wrapperAnimators/AlphaWrapper.h"
#include "vantrel/graphics/wrapperAnimators/IWrapperAnimator.h"

namespace vantrel::graphics::wrapperAnimators {

// Fades a set of stone views together: its tweened `progress` p puts every
// view still there at alphaFrom + alphaDiff * p.
class AlphaWrapperAnimator : public foundation::Object, public IWrapperAnimator {
 public:
  explicit AlphaWrapperAnimator(std::vector<AlphaWrapper> views);
  ~AlphaWrapperAnimator() override;

  void finish() override {}
  virtual double progress() const { return _progress; }
  virtual void progress(double value);
  virtual void processPoint(double value);

  const std::vector<AlphaWrapper>& views() const { return _views; }

 private:
  std::vector<AlphaWrapper> _views;
  double _progress = 0;
};

}  // namespace vantrel::graphics::wrapperAnimators
