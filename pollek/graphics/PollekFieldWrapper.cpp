/*
 * Adds two hint layers to the board, picks the bonus state class and enlarges the background's
 * height on some screens. initLayers initialises the hints and slots them in around the stones'
 * main layer, which the base must have set up before.
 */
#include "pollek/graphics/PollekFieldWrapper.h"

#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/graphics/states/PollekBonusState.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/Repository.h"
#include "vantrel/graphics/layers/GravityHintLayaer.h"
#include "vantrel/graphics/layers/IceCreamHintLayaer.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace pollek::graphics {

PollekFieldWrapper::PollekFieldWrapper() = default;
PollekFieldWrapper::~PollekFieldWrapper() = default;

void PollekFieldWrapper::dispose() {
  FieldWrapper::dispose();
  if (_gravityHints) _gravityHints->dispose();
  if (_iceCreamHintLayaer) _iceCreamHintLayaer->dispose();
}

void PollekFieldWrapper::initLayers() {
  FieldWrapper::initLayers();
  // The base runs on each call, but the hints are set up once. The flag is raised before the
  // checks below, so a board without a main layer is not tried again.
  if (_hintsPlaced) return;
  _hintsPlaced = true;
  if (_gravityHints) _gravityHints->initialize();
  if (_iceCreamHintLayaer) _iceCreamHintLayaer->initialize();
  lumen::display::DisplayObject* main = _stoneLayer ? _stoneLayer->mainLayer() : nullptr;
  // Without the stones' main layer the tips have no place on this board.
  if (!main || main->parent() != this) return;
  // Gravity tips below the bottom teleports, ice-cream tips right under the stones.
  insertLayerAt(_gravityHints, getChildIndex(main) - 1);
  // The index is read again because the first insertion can shift the main layer: if it moves from
  // 5 to 6, these tips must go in at 6.
  insertLayerAt(_iceCreamHintLayaer, getChildIndex(main));
  addLayerToMove(_gravityHints);
  addLayerToMove(_iceCreamHintLayaer);
}

const inject::reflection::ClassInfo* PollekFieldWrapper::bonusStateClass() const {
  return inject::reflection::classOf<states::PollekBonusState>();
}

void PollekFieldWrapper::resizeBack(float pWidth, float pHeight, float fieldScale) {
  const auto* repository = vantrel::app::Repository::getInstance();
  const auto* config = vantrel::ApplicationConfig::getInstance();
  // Portrait or canvas alone is enough: a height of 600 becomes 675. A missing repository or
  // config simply counts as no.
  if ((repository && repository->isPortrait()) || (config && config->isCanvas())) pHeight += EXTRA_SIZE_BOTTOM;
  FieldWrapper::resizeBack(pWidth, pHeight, fieldScale);
}

INJECT_CLASS(PollekFieldWrapper, "com.tramlo.pollek.graphics.PollekFieldWrapper", "com.tramlo.vantrel.graphics.FieldWrapper",
             R"({"vars":[{"name":"_gravityHints","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.GravityHintLayaer"},)"
             R"({"name":"_iceCreamHintLayaer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.IceCreamHintLayaer"}]})")
    .ctor<>()
    .field("_gravityHints", &PollekFieldWrapper::_gravityHints)
    .field("_iceCreamHintLayaer", &PollekFieldWrapper::_iceCreamHintLayaer);

}  // namespace pollek::graphics
