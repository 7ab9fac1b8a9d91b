#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/specialDrop/SpecialDropArrowView.h"

namespace inject::reflection {
class ClassInfo;
}

namespace vantrel::graphics::specialDrop {

// Creates the special drop views. The engine's factory makes plain views and
// no poly views; a title binds a subclass that draws.
class SpecialDropArrowFactory : public foundation::Object {
 public:
  using ViewPtr = std::shared_ptr<SpecialDropArrowView>;

  SpecialDropArrowFactory();
  ~SpecialDropArrowFactory() override;

  virtual const inject::reflection::ClassInfo* specialDropArrowClass() const;
  virtual bool isSupportingPolyArrows() const { return false; }
  virtual ViewPtr internalCreateSpecialDropArrowView(game::GameCell* cell, SpecialDropArrowView::StoneList gameStones,
                                                     bool isPolydropArrow,
                                                     SpecialDropArrowView::DirectionList polyDirections,
                                                     double stonesRotation);
  // The view, initialized.
  ViewPtr createSpecialDropArrowView(game::GameCell* cell, SpecialDropArrowView::StoneList gameStones,
                                     bool isPolydropArrow, SpecialDropArrowView::DirectionList polyDirections,
                                     double stonesRotation);

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::specialDrop
