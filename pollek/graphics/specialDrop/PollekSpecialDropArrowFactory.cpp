/*
 * Makes the special drop arrows as PolySpecialDropArrowView objects. The class reported by
 * specialDropArrowClass and the class built by internalCreateSpecialDropArrowView have to stay the
 * same, so change them together. The factory keeps no state of its own between calls.
 */
#include "pollek/graphics/specialDrop/PollekSpecialDropArrowFactory.h"

#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/graphics/specialDrop/PolySpecialDropArrowView.h"

namespace pollek::graphics::specialDrop {

using vantrel::graphics::specialDrop::PolySpecialDropArrowView;
using vantrel::graphics::specialDrop::SpecialDropArrowView;

PollekSpecialDropArrowFactory::PollekSpecialDropArrowFactory() = default;
PollekSpecialDropArrowFactory::~PollekSpecialDropArrowFactory() = default;

const inject::reflection::ClassInfo* PollekSpecialDropArrowFactory::specialDropArrowClass() const {
  return inject::reflection::classOf<PolySpecialDropArrowView>();
}

// Both lists arrive by value and are moved on into the view, so they must not be read here after
// the call. The cell is passed as a plain pointer and this factory takes no ownership of it.
PollekSpecialDropArrowFactory::ViewPtr PollekSpecialDropArrowFactory::internalCreateSpecialDropArrowView(
    vantrel::game::GameCell* cell, SpecialDropArrowView::StoneList gameStones, bool isPolydropArrow,
    SpecialDropArrowView::DirectionList polyDirections, double stonesRotation) {
  return std::make_shared<PolySpecialDropArrowView>(cell, std::move(gameStones), isPolydropArrow,
                                                    std::move(polyDirections), stonesRotation);
}

INJECT_EXTERNAL_CLASS(PollekSpecialDropArrowFactory, "com.tramlo.pollek.graphics.specialDrop.PollekSpecialDropArrowFactory",
                      "com.tramlo.vantrel.graphics.specialDrop.SpecialDropArrowFactory", nullptr)
    .ctor<>();

}  // namespace pollek::graphics::specialDrop
