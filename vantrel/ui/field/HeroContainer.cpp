/*
 * Shows one character at a time by pairing a rig view with a hero that reacts to dispatcher
 * events. showCharacter tears down the previous pair, has the library fill a new view, builds the
 * hero on it and only then subscribes, so onPlay normally finds a hero to pass requests to.
 * clearCharacter undoes this, starting with the subscription, and dispose goes through it.
 */
#include "vantrel/ui/field/HeroContainer.h"

#include <utility>

#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/Hero.h"
#include "vantrel/game/hero/antagonist/AntagonistHero.h"
#include "vantrel/game/hero/protagonist/ProtagonistHero.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"
#include "vantrel/graphics/hero/UIHero.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"

namespace vantrel::ui::field {

using graphics::hero::UIHero;

HeroContainer::HeroContainer(foundation::events::IEventDispatcher* ed, std::optional<std::string> side)
    : _ed(ed), _side(std::move(side)) {
  // The lambda captures a raw this, so the listener must be removed before the container is gone.
  _onPlay = foundation::events::EventListener::lambda([this](foundation::events::Event& event) { onPlay(event); });
}

// Covers destruction without dispose(); after clearCharacter, _hero is null and listen(false)
// returns early, so nothing is torn down twice.
HeroContainer::~HeroContainer() {
  listen(false);
  if (_hero) _hero->destruct();
}

void HeroContainer::listen(bool on) {
  // Asking for the current state does nothing, so repeated calls never register the listener
  // twice.
  if (!_ed || on == _listening) return;
  _listening = on;
  if (on) _ed->addEventListener(game::events::HeroEvent::PLAY, _onPlay);
  else _ed->removeEventListener(game::events::HeroEvent::PLAY, _onPlay);
}

std::shared_ptr<graphics::hero::CharacterAnimationView> HeroContainer::createView() {
  return std::make_shared<graphics::hero::CharacterAnimationView>();
}

bool HeroContainer::showCharacter(Character character) {
  clearCharacter();
  const char* skeleton = UIHero::PROTAGONIST_CLASS;
  if (character == Character::ANTAGONIST) skeleton = UIHero::ANTAGONIST_CLASS;
  if (character == Character::BOSS_AI_PROTAGONIST) skeleton = UIHero::PROTAGONIST_AI_CLASS;
  if (character == Character::BOSS_AI_ANTAGONIST) skeleton = UIHero::ANTAGONIST_AI_CLASS;
  auto library = loader::AssetManager::getByName("COMMON");
  if (!library) return false;
  // Created up front so the factory below can hand the library this very instance.
  std::shared_ptr<graphics::hero::CharacterAnimationView> view = createView();
  if (!view) return false;
  // The skeleton's name is the view's class name.
  if (!library->createRigAnimationClip(skeleton, [view] { return view; }, foundation::Value(skeleton))) return false;
  // Stored only once the clip is built, so every failure above leaves no view and no hero.
  _view = std::move(view);
  addChild(_view);
  using namespace game::hero;
  switch (character) {
    case Character::PROTAGONIST: _hero = Hero::create<protagonist::ProtagonistHero>(_view); break;
    case Character::ANTAGONIST: _hero = Hero::create<antagonist::AntagonistHero>(_view); break;
    case Character::BOSS_AI_PROTAGONIST: _hero = Hero::create<protagonist::BossAIProtagonistHero>(_view); break;
    case Character::BOSS_AI_ANTAGONIST: _hero = Hero::create<antagonist::BossAIAntagonistHero>(_view); break;
  }
  listen(true);
  return true;
}

void HeroContainer::clearCharacter() {
  listen(false);
  // The hero goes before the view it was built on.
  if (_hero) std::exchange(_hero, nullptr)->destruct();
  if (_view) {
    std::shared_ptr<graphics::hero::CharacterAnimationView> view = std::move(_view);
    removeChild(view.get(), false);
    view->dispose();
  }
}

lumen::display::DisplayObject* HeroContainer::stonesContainer() const {
  return _hero ? _hero->stoneContainer() : nullptr;
}

void HeroContainer::dispose() {
  clearCharacter();
  Sprite::dispose();
}

void HeroContainer::onPlay(foundation::events::Event& event) {
  auto* play = dynamic_cast<game::events::HeroEvent*>(&event);
  if (!play || !_hero) return;
  // With _side "PROTAGONIST", a request typed "ANTAGONIST" is dropped; if either value is absent,
  // the request passes.
  if (play->playType() && _side && *play->playType() != *_side) return;
  _hero->transitionToState(play->stateDescription());
}

}  // namespace vantrel::ui::field
