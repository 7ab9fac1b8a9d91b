/*
 * Makes special drop views in two steps: a virtual method constructs the view, and the public
 * method initializes it. A subclass changes what is drawn by overriding the construction step
 * alone.
 */
#include "vantrel/graphics/specialDrop/SpecialDropArrowFactory.h"

#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"

namespace vantrel::graphics::specialDrop {

SpecialDropArrowFactory::SpecialDropArrowFactory() = default;
SpecialDropArrowFactory::~SpecialDropArrowFactory() = default;

const inject::reflection::ClassInfo* SpecialDropArrowFactory::specialDropArrowClass() const {
  return inject::reflection::classOf<SpecialDropArrowView>();
}

// The plain view has no use for the directions or the rotation, so both are left unnamed and
// dropped here.
SpecialDropArrowFactory::ViewPtr SpecialDropArrowFactory::internalCreateSpecialDropArrowView(
    game::GameCell* cell, SpecialDropArrowView::StoneList gameStones, bool isPolydropArrow,
    SpecialDropArrowView::DirectionList, double) {
  return std::make_shared<SpecialDropArrowView>(cell, std::move(gameStones), isPolydropArrow);
}

SpecialDropArrowFactory::ViewPtr SpecialDropArrowFactory::createSpecialDropArrowView(
    game::GameCell* cell, SpecialDropArrowView::StoneList gameStones, bool isPolydropArrow,
    SpecialDropArrowView::DirectionList polyDirections, double stonesRotation) {
  ViewPtr view = internalCreateSpecialDropArrowView(cell, std::move(gameStones), isPolydropArrow,
                                                    std::move(polyDirections), stonesRotation);
  // Initialization waits until the object is complete, because a virtual call from the base
  // constructor would not reach a subclass's initialize. A null view is passed on to the caller.
  if (view) view->initialize();
  return view;
}

INJECT_CLASS(SpecialDropArrowFactory, "com.tramlo.vantrel.graphics.specialDrop.SpecialDropArrowFactory", nullptr,
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::specialDrop
