/*
 * Runs the hero of one side on top of the shared HeroContainer by overriding its factory methods
 * and handlers. setHero fixes the side and leaves the building of the hero to the base; after that
 * changeHero swaps nothing and only says whose turn it is. The turn flag drives the glow and the
 * size, while play requests that fit the side go to the state machine in _heroController.
 */
#include "vantrel/ui/field/lumenImp/bossAI/BossAIHeroContainer.h"

#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/hero/antagonist/AntagonistHero.h"
#include "vantrel/game/hero/protagonist/ProtagonistHero.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"
#include "vantrel/graphics/hero/UIHero.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::ui::field::lumenImp::bossAI {

// The base's metadata names postConstruct; its invoker reaches this override.
INJECT_CLASS(BossAIHeroContainer, "com.tramlo.vantrel.ui.field.lumenImp.bossAI.BossAIHeroContainer",
             "com.tramlo.vantrel.ui.field.lumenImp.HeroContainer", "{}")
    .ctor<>();

namespace {
using game::events::HeroEvent;
using graphics::hero::CharacterAnimationView;
}  // namespace

BossAIHeroContainer::BossAIHeroContainer() = default;

// A virtual call in a destructor goes no further down than this class, so it is this onDesrtoying
// that runs, unless _destroyed is already set.
BossAIHeroContainer::~BossAIHeroContainer() {
  if (!_destroyed) onDesrtoying();
}

void BossAIHeroContainer::postConstruct() {
  initGlow();
  listenLevel(true);
}

// An earlier glow is dropped first, so a repeated injection leaves one clip. Without the library
// or the clip _glow stays null and the hero does without it.
void BossAIHeroContainer::initGlow() {
  if (_glow) {
    _glow->removeFromParent(false);
    _glow->dispose();
    _glow = nullptr;
  }
  auto library = loader::AssetManager::getByName(COMMON_LIBRARY);
  if (library) _glow = library->createRigAnimationClip(GLOW);
  if (!_glow) return;
  _glow->gotoAndPlay(GLOW);
  containerPerson()->addChild(_glow);
}

void BossAIHeroContainer::setHero(const std::string& side) {
  _currentCharacter = side;
  // The qualified call matters: the override of changeHero in this class only moves the turn and
  // would make no hero.
  HeroContainer::changeHero(side);
}

void BossAIHeroContainer::changeHero(const std::string& side) {
  active(_currentCharacter == side);
  // Only the hero that gains the turn changes its state here; the other one just shrinks and loses
  // its glow.
  if (_active && _heroController) _heroController->transitionToState(game::hero::HeroState::BOSS_AI_DAMAGE_OUT);
}

void BossAIHeroContainer::onPlayHeroAnimation(foundation::events::Event& event) {
  auto* play = dynamic_cast<HeroEvent*>(&event);
  if (!play) return;
  // Requests without a side reach both heroes.
  if (play->playType() && *play->playType() != _currentCharacter) return;
  if (_heroController) _heroController->transitionToState(play->stateDescription());
}

std::shared_ptr<CharacterAnimationView> BossAIHeroContainer::createHero(const std::string& side) {
  return createAnimation(side == HeroEvent::PROTAGONIST ? graphics::hero::UIHero::PROTAGONIST_AI_CLASS
                                                        : graphics::hero::UIHero::ANTAGONIST_AI_CLASS);
}

std::shared_ptr<game::hero::Hero> BossAIHeroContainer::createProtagonistHero(
    const std::shared_ptr<CharacterAnimationView>& view) {
  // A state machine needs a clip to play on.
  if (!view) return nullptr;
  return game::hero::Hero::create<game::hero::protagonist::BossAIProtagonistHero>(view);
}

std::shared_ptr<game::hero::Hero> BossAIHeroContainer::createAntagonistHero(
    const std::shared_ptr<CharacterAnimationView>& view) {
  if (!view) return nullptr;
  return game::hero::Hero::create<game::hero::antagonist::BossAIAntagonistHero>(view);
}

void BossAIHeroContainer::active(bool value) {
  _active = value;
  updateActiveState();
}

void BossAIHeroContainer::updateActiveState() {
  if (_glow) _glow->visible(_active);
  if (!_heroView) return;
  // Stops a scaling still under way, so that two tweens don't write the same scale. The new one
  // starts from the size reached, say 1.1 on the way to 1.2.
  tween::RepeatTween::killTweensOf(tween::TweenTarget(_heroView));
  const float scale = _active ? SCALE_ACTIVE : SCALE_NORMAL;
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  vars->prop("scaleX", scale).prop("scaleY", scale);
  tween::RepeatTween::to(tween::TweenTarget(_heroView), SCALE_TIME, vars);
}

void BossAIHeroContainer::onDesrtoying() { listenLevel(false); }

}  // namespace vantrel::ui::field::lumenImp::bossAI
