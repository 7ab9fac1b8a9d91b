/*
 * Ties a hero's view and its controller to the level's events. postConstruct picks the hero and
 * starts listening; clicks and the idle timer don't touch the controller but send PLAY on _ed,
 * which comes back through onPlayHeroAnimation along with requests from elsewhere. The view and
 * controller are replaced together by changeHero and released together by clear. Timers and
 * listeners on _ed refer to this object, so onDesrtoying has to remove them before it goes.
 */
#include "vantrel/ui/field/lumenImp/HeroContainer.h"

#include <algorithm>
#include <utility>

#include "display/display/Sprite.h"
#include "display/events/EventDispatcher.h"
#include "display/game/Delayed.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/events/ExploderEvent.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/Hero.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"
#include "vantrel/graphics/hero/UIHero.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"

namespace vantrel::ui::field::lumenImp {

// Names in the JSON are repeated in the bindings below, and the two must stay in step. Unlike the
// builder and the level counter, _ed isn't marked optional.
INJECT_CLASS(HeroContainer, "com.tramlo.vantrel.ui.field.lumenImp.HeroContainer",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[{"name":"_pBuilderDO","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
             R"({"name":"_levelCounter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_containerPerson","metadata":[{"name":"IG","value":[{"key":"name","value":"ContainerPerson"}]}],"type":"lumen.display.Sprite"}],)"
             R"("methods":[{"name":"postConstruct","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_pBuilderDO", &HeroContainer::_pBuilderDO)
    .field("_levelCounter", &HeroContainer::_levelCounter)
    .field("_ed", &HeroContainer::_ed)
    .field("_containerPerson", &HeroContainer::_containerPerson)
    .method("postConstruct", &HeroContainer::postConstruct);

namespace {
using game::events::HeroEvent;
using game::hero::HeroState;
using graphics::hero::CharacterAnimationView;
using graphics::hero::UIHero;
using vantrel::game::Delayed;
}  // namespace

HeroContainer::HeroContainer() = default;

// A virtual call made in a destructor reaches this class's version, not a subclass's override, so
// cleanup added in a subclass won't run from here.
HeroContainer::~HeroContainer() {
  // A holder dropped without dispose still leaves nothing to call it back.
  if (!_destroyed) onDesrtoying();
  if (_heroController) _heroController->destruct();
}

// The cast gives both branches of the conditional a common type, since a Sprite pointer and this
// don't convert to each other.
lumen::display::DisplayObjectContainer* HeroContainer::containerPerson() {
  return _containerPerson ? static_cast<lumen::display::DisplayObjectContainer*>(_containerPerson.get()) : this;
}

// The flag makes repeated calls with the same value harmless: the handler is neither added twice
// nor removed twice.
void HeroContainer::listenLevel(bool on) {
  if (_listeningPlay != on) {
    foundation::events::setListening(_ed, HeroEvent::PLAY, on, this, &HeroContainer::onPlayHeroAnimation);
    _listeningPlay = on;
  }
}

// Can be run again: clear() drops the previous hero, and the listening flags keep handlers from
// being added a second time.
void HeroContainer::postConstruct() {
  clear();
  // A computer-opponent level has no single hero: both stand in its AI panel.
  if (_pBuilderDO && _pBuilderDO->getRequirementByType(game::requirements::RequirementTypes::BOSS_AI)) return;
  // Without builder data the protagonist is shown, the same as for a level with no boss
  // requirement.
  const bool boss = _pBuilderDO && _pBuilderDO->getRequirementByType(game::requirements::RequirementTypes::BOSS_FIGHT);
  changeHero(boss ? HeroEvent::ANTAGONIST : HeroEvent::PROTAGONIST);
  initTouch(false);
  if (!_listeningClicks) {
    addEventListener(TRIGGERED, lumen::events::EventListener(this, &HeroContainer::onCharacterClicked));
    _listeningClicks = true;
  }
  if (!_listeningActive) {
    foundation::events::setListening(_ed, game::events::ExploderEvent::EXPLOSION_VIEW, true, this,
                                     &HeroContainer::onPlayerActive);
    _listeningActive = true;
  }
  listenLevel(true);
}

void HeroContainer::show() { visible(true); }
void HeroContainer::hide() { visible(false); }

// Any name other than PROTAGONIST gives the antagonist, both here and in createHero. The view may
// be null when its clip can't be made, yet the controller factory is still called with it, so an
// override must cope with a null view.
void HeroContainer::changeHero(const std::string& heroClassName) {
  clear();
  _heroType = heroClassName;
  _heroView = createHero(heroClassName);
  if (_heroView) containerPerson()->addChild(_heroView);
  if (heroClassName == HeroEvent::PROTAGONIST) {
    _heroController = createProtagonistHero(_heroView);
  } else {
    _heroController = createAntagonistHero(_heroView);
    // The first request makes the hero's stone container.
    (void)stonesContainer();
  }
  // Runs last, so an override finds the new view and controller already in place.
  updateHeroPosition();
}

lumen::display::DisplayObject* HeroContainer::stonesContainer() const {
  return _heroController ? _heroController->stoneContainer() : nullptr;
}

lumen::display::DisplayObject* HeroContainer::posterContainer() const {
  return _heroController ? _heroController->posterContainer() : nullptr;
}

std::shared_ptr<CharacterAnimationView> HeroContainer::createHero(const std::string& heroType) {
  return createAnimation(heroType == HeroEvent::PROTAGONIST ? UIHero::PROTAGONIST_CLASS : UIHero::ANTAGONIST_CLASS);
}

std::shared_ptr<CharacterAnimationView> HeroContainer::newCharacterView() {
  return std::make_shared<CharacterAnimationView>();
}

// The library receives a factory that returns the view made here, so a subclass can supply its own
// kind through newCharacterView. A clip of another type fails the cast and gives null.
std::shared_ptr<CharacterAnimationView> HeroContainer::createAnimation(const std::string& skeletonName) {
  auto library = loader::AssetManager::getByName(COMMON_LIBRARY);
  if (!library) return nullptr;
  std::shared_ptr<CharacterAnimationView> view = newCharacterView();
  if (!view) return nullptr;
  // The skeleton's name is the view's hero class name.
  auto clip = library->createRigAnimationClip(skeletonName, [view] { return view; }, foundation::Value(skeletonName));
  return clip ? std::dynamic_pointer_cast<CharacterAnimationView>(clip) : nullptr;
}

// With this base version _heroController stays null: both container getters answer null and PLAY
// events have no effect. The antagonist's factory does the same.
std::shared_ptr<game::hero::Hero> HeroContainer::createProtagonistHero(const std::shared_ptr<CharacterAnimationView>&) {
  return nullptr;
}

std::shared_ptr<game::hero::Hero> HeroContainer::createAntagonistHero(const std::shared_ptr<CharacterAnimationView>&) {
  return nullptr;
}

void HeroContainer::clear() {
  // The member is emptied before destruct() runs, so code reached from there finds no controller
  // instead of one half torn down.
  if (_heroController) std::exchange(_heroController, nullptr)->destruct();
  if (_heroView) {
    std::shared_ptr<CharacterAnimationView> view = std::move(_heroView);
    if (view->parent()) {
      view->removeFromParent(false);
      view->dispose();
    }
  }
}

void HeroContainer::onCharacterClicked(lumen::events::Event*) {
  // The first click plays CLICK_1, the second CLICK_2, and the third and later ones CLICK_3,
  // because the count stops at 3.
  _clickCount = std::min(_clickCount + 1, MAX_CLICK_COUNT);
  const game::hero::state::StateDescription* state =
      _clickCount == 1 ? HeroState::CLICK_1 : _clickCount == 2 ? HeroState::CLICK_2 : HeroState::CLICK_3;
  if (_ed) {
    HeroEvent event(HeroEvent::PLAY, state);
    _ed->dispatchEvent(event);
  }
  // Cancelling the old call first leaves one reset pending, so the count returns to 0 three
  // seconds after the last click, not the first.
  Delayed::killCallsTo(Delayed::Callback0(this, &HeroContainer::resetClicks));
  Delayed::call0(CLICK_RESET_TIMEOUT, Delayed::Callback0(this, &HeroContainer::resetClicks));
}

void HeroContainer::resetClicks() { _clickCount = 0; }

// Restarts the 15-second wait. postConstruct doesn't start it; the first EXPLOSION_VIEW event
// does, and each later one pushes the idle action back.
void HeroContainer::resetActiveIdle() {
  Delayed::killCallsTo(Delayed::Callback0(this, &HeroContainer::activeIdle));
  Delayed::call0(ACTIVE_IDLE_TIMEOUT, Delayed::Callback0(this, &HeroContainer::activeIdle));
}

void HeroContainer::activeIdle() {
  // Re-arms before anything else, so the idle action repeats every 15 seconds while the board
  // stays quiet, and the timer keeps going even without a dispatcher.
  resetActiveIdle();
  if (!_ed) return;
  HeroEvent event(HeroEvent::PLAY, HeroState::IDLE_ACTION);
  _ed->dispatchEvent(event);
}

void HeroContainer::onPlayerActive(foundation::events::Event&) { resetActiveIdle(); }

void HeroContainer::onPlayHeroAnimation(foundation::events::Event& event) {
  // Events of another type are ignored, as are requests that arrive while there is no controller.
  auto* play = dynamic_cast<HeroEvent*>(&event);
  if (play && _heroController) _heroController->transitionToState(play->stateDescription());
}

void HeroContainer::onDesrtoying() {
  Delayed::killCallsTo(Delayed::Callback0(this, &HeroContainer::activeIdle));
  // The click reset too: a call left pending would reach a holder that is gone.
  Delayed::killCallsTo(Delayed::Callback0(this, &HeroContainer::resetClicks));
  // The flags limit removal to handlers that were added. An opponent level returns early from
  // postConstruct, so its holder may have none.
  if (_listeningActive) {
    foundation::events::setListening(_ed, game::events::ExploderEvent::EXPLOSION_VIEW, false, this,
                                     &HeroContainer::onPlayerActive);
    _listeningActive = false;
  }
  listenLevel(false);
}

void HeroContainer::dispose() {
  clear();
  UIElement::dispose();
}

}  // namespace vantrel::ui::field::lumenImp
