/*
 * Carries the shared steps of a booster use: prepare stores the controller and puts the aim on the
 * board, and handle, cancel and clear take the aim down again. Derived handlers add the choice of
 * target and the effect. The layer is looked up anew each time through the factory's injector, so
 * a missing factory or an unbound layer just leaves out the aim.
 */
#include "vantrel/booster/BonusHandler.h"

#include "vantrel/booster/BoosterController.h"

#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/SelectedLayer.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::booster {

BonusHandler::BonusHandler() = default;
BonusHandler::~BonusHandler() = default;

graphics::layers::SelectedLayer* BonusHandler::selectedLayer() const {
  inject::Injector* injector = _factory ? _factory->injector : nullptr;
  if (!injector || !injector->hasMapping(inject::reflection::classOf<graphics::layers::SelectedLayer>())) return nullptr;
  return injector->getInstance<graphics::layers::SelectedLayer>().get();
}

bool BonusHandler::prepare(BoosterController& controller) {
  _controller = &controller;
  if (auto* layer = selectedLayer()) {
    // The booster aim takes the stone marker's place and follows the pointer.
    layer->createSelecter(2);
    layer->startFollow();
  }
  return true;
}

void BonusHandler::handle() { clearSelected(); }

// Ends the use through the controller and keeps the pointer; clear() does the opposite, dropping
// the controller and the shop item without telling the controller.
void BonusHandler::cancel() {
  clearSelected();
  if (_controller) _controller->useEnd();
}

void BonusHandler::clear() {
  clearSelected();
  _controller = nullptr;
  _associatedBillingItem.reset();
}

void BonusHandler::clearSelected() {
  if (auto* layer = selectedLayer()) {
    layer->createSelecter(1);
    layer->stopFollow();
  }
}

void BonusHandler::playSound(const std::string& id) const {
  if (auto* repository = domain::M3Repository::getInstance())
    if (auto* sounds = repository->soundManager()) sounds->playSound(id);
}

void BonusHandler::listenTaps(const char* type, foundation::events::EventListener& listener, bool on) {
  // Without a dispatcher both directions do nothing.
  if (!_ed) return;
  if (on) {
    _ed->addEventListener(type, listener);
  } else {
    _ed->removeEventListener(type, listener);
  }
}

}  // namespace vantrel::booster
