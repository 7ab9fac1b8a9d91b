/*
 * Plays one vehicle clip, scaled to the stage width, for the transitions in its table. The
 * constructor listens for resizes and sets scale and position, so the sprite is placed before
 * playAnimation adds a clip to it. The listener is removed by dispose, or by the destructor when
 * dispose was not called.
 */
#include "pollek/states/loadViews/PollekTranslationAnimation.h"

#include "foundation/events/Listening.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/Transition.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace pollek::states::loadViews {

using vantrel::domain::Transition;

// Built on the first call and not at program start, so it does not depend on Transition's static
// members being set up before this file's. Keys are compared as pointers, not by name.
const std::map<const Transition*, std::string>& PollekTranslationAnimation::ANIMATION_TRANSLATION() {
  static const std::map<const Transition*, std::string> table{{Transition::SUB, "SubTransition"},
                                                              {Transition::TRAIN, "TrainTransition"},
                                                              {Transition::BLEEP, "BleepTransition"},
                                                              {Transition::CAR, "CarTransition"}};
  return table;
}

PollekTranslationAnimation::PollekTranslationAnimation() {
  if (auto* repository = vantrel::app::Repository::getInstance()) {
    foundation::events::setListening(repository->resizer(), vantrel::app::GameResizer::GAME_RESIZE_EVENT, true, this,
                                     &PollekTranslationAnimation::onGameResize);
    _listening = true;
  }
  // onResize does not read its argument, so null will do. Called from the constructor, it runs
  // this class's version even if a subclass overrides it.
  onResize(nullptr);
}

PollekTranslationAnimation::~PollekTranslationAnimation() {
  if (_listening)
    if (auto* repository = vantrel::app::Repository::getInstance())
      foundation::events::setListening(repository->resizer(), vantrel::app::GameResizer::GAME_RESIZE_EVENT, false,
                                       this, &PollekTranslationAnimation::onGameResize);
}

void PollekTranslationAnimation::dispose() {
  if (_listening) {
    if (auto* repository = vantrel::app::Repository::getInstance())
      foundation::events::setListening(repository->resizer(), vantrel::app::GameResizer::GAME_RESIZE_EVENT, false,
                                       this, &PollekTranslationAnimation::onGameResize);
    // Keeps the destructor from removing the listener again.
    _listening = false;
  }
  _clip.reset();
  Sprite::dispose();
}

void PollekTranslationAnimation::onResize(foundation::events::Event*) {
  auto* repository = vantrel::app::Repository::getInstance();
  if (!repository) return;
  // The width alone decides the scale: a stage 600 wide gives 0.5, whatever its height. The height
  // only sets y, the bottom edge.
  const float scale = static_cast<float>(repository->stageWidth() / ANIMATION_WIDTH);
  scaleX(scale);
  scaleY(scale);
  y(static_cast<float>(repository->stageHeight()));
}

bool PollekTranslationAnimation::playAnimation(const Transition* transition, Done onComplete) {
  const auto& table = ANIMATION_TRANSLATION();
  const auto entry = table.find(transition);
  if (entry == table.end()) return false;
  const std::string& name = entry->second;
  for (const char* libraryName : {LIBRARY, FALLBACK_LIBRARY}) {
    auto library = vantrel::loader::AssetManager::getByName(libraryName);
    // A library that is not there is skipped, and the first one to yield a clip ends the search.
    if (library) _clip = library->createRigAnimationClip(name);
    if (_clip) break;
  }
  if (!_clip) return false;
  addChild(_clip);
  // The table's one name serves both to create the clip and to pick its animation.
  _clip->gotoAndPlay(name, 1, std::move(onComplete));
  return true;
}

}  // namespace pollek::states::loadViews
