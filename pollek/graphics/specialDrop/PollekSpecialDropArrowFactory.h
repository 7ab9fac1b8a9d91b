/*
 * Declares a factory that answers yes to poly arrows and builds the matching view for a cell.
 */
#pragma once
#include "vantrel/graphics/specialDrop/SpecialDropArrowFactory.h"

namespace pollek::graphics::specialDrop {

// The title's special drop views: drawn, with poly views.
class PollekSpecialDropArrowFactory : public vantrel::graphics::specialDrop::SpecialDropArrowFactory {
 public:
  PollekSpecialDropArrowFactory();
  ~PollekSpecialDropArrowFactory() override;

  // Has to name the class that internalCreateSpecialDropArrowView makes.
  const inject::reflection::ClassInfo* specialDropArrowClass() const override;
  // Constant, as the view class built here takes the poly flag and directions for each arrow.
  bool isSupportingPolyArrows() const override { return true; }
  ViewPtr internalCreateSpecialDropArrowView(vantrel::game::GameCell* cell,
                                             vantrel::graphics::specialDrop::SpecialDropArrowView::StoneList gameStones,
                                             bool isPolydropArrow,
                                             vantrel::graphics::specialDrop::SpecialDropArrowView::DirectionList polyDirections,
                                             double stonesRotation) override;
};

}  // namespace pollek::graphics::specialDrop
