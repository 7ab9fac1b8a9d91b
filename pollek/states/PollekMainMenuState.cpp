/*
 * Builds the start screen in layers: background, animation, then menu. The animation comes from
 * the preloader if it still has one to give, and is otherwise newly made. From then on this state
 * owns it: resize fits it to the background and the stage, and stop disposes it.
 */
#include "pollek/states/PollekMainMenuState.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/PollekPreloader.h"
#include "pollek/PollekPreloaderEmbedManager.h"
#include "pollek/preloader/PollekPreloaderAnimation.h"
#include "pollek/states/PollekMainMenu.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/app/Repository.h"
#include "vantrel/loader/CoreLoader.h"

namespace pollek::states {

PollekMainMenuState::PollekMainMenuState() = default;
PollekMainMenuState::~PollekMainMenuState() = default;

void PollekMainMenuState::initialize() {
  MainMenuState::initialize();
  // Has to come before resize, because resizeAnimation does nothing while there is no animation.
  getAnimationFromPreloader();
  resize();
}

void PollekMainMenuState::initBack() {
  auto texture = vantrel::EmbedManager::getTexture(PollekPreloaderEmbedManager::PRELOADER_BACK);
  if (!texture) texture = vantrel::EmbedManager::getMissingTexture();
  // With neither texture there is no background, and the animation is scaled as if the
  // background's scale were 1.
  if (!texture) return;
  _back = std::make_shared<lumen::display::Image>(texture);
  if (_lumenContainer) _lumenContainer->addChild(_back);
}

void PollekMainMenuState::initUI() {
  _menu = vantrel::ui::mainMenu::MainMenuLumen::create<PollekMainMenu>();
  if (_lumenContainer) _lumenContainer->addChild(_menu);
}

void PollekMainMenuState::getAnimationFromPreloader() {
  auto* preloader = dynamic_cast<PollekPreloader*>(vantrel::app::BasePreloader::getInstance());
  // Null when the running preloader is of another type or has no animation to give.
  _animation = preloader ? preloader->removeAndGetAnimation() : nullptr;
  // The menu is never shown without the animation behind it.
  if (!_animation) _animation = std::make_shared<preloader::PollekPreloaderAnimation>();
  if (!_lumenContainer) return;
  _lumenContainer->addChild(_animation);
  // Adding the menu again moves it above the animation that was just added.
  if (_menu) _lumenContainer->addChild(_menu);
}

void PollekMainMenuState::resize() {
  // The base goes first, because the animation's scale is worked out from the background's scale
  // as the base leaves it.
  MainMenuState::resize();
  resizeAnimation();
}

void PollekMainMenuState::resizeAnimation() {
  auto* repository = vantrel::app::Repository::getInstance();
  if (!_animation || !repository) return;
  // The background's horizontal scale serves both axes, so the animation keeps its proportions:
  // 0.8 gives 0.8 * 1.5 = 1.2, and no background gives 1.5.
  const double scale = (_back ? _back->scaleX() : 1.0) * ANIM_SCALE;
  _animation->scaleX(static_cast<float>(scale));
  _animation->scaleY(static_cast<float>(scale));
  // Puts the animation's origin at the middle of the stage: 1000 by 600 gives 500, 300.
  _animation->x(static_cast<float>(repository->stageWidth() * 0.5));
  _animation->y(static_cast<float>(repository->stageHeight() * 0.5));
}

void PollekMainMenuState::stop() {
  MainMenuState::stop();
  if (_animation) {
    // Taken off the display list before it is disposed; the cleared pointer then makes a late
    // resizeAnimation return early.
    _animation->removeFromParent();
    _animation->dispose();
    _animation.reset();
  }
}

INJECT_CLASS(PollekMainMenuState, "com.tramlo.pollek.states.PollekMainMenuState",
             "com.tramlo.vantrel.state.MainMenuState",
             R"({"vars":[{"name":"_coreLoader","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.loader.CoreLoader"}]})")
    .ctor<>()
    .field("_coreLoader", &PollekMainMenuState::_coreLoader);

}  // namespace pollek::states
