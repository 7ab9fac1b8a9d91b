/*
 * Plays a hero's state animations and reports the end of a one-shot one to whoever asked for it.
 * The hero class name, stored by initialize, decides the side and with it which slots are looked
 * up. A single pending callback is shared by playing, completing and withdrawing, so a new
 * animation replaces the callback of the one before.
 */
#include "vantrel/graphics/hero/CharacterAnimationView.h"

#include <utility>

#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/graphics/hero/UIHero.h"

namespace vantrel::graphics::hero {

namespace {

std::string classNameOf(const foundation::Value& arguments) {
  // Given as a list of arguments or as the one argument itself.
  const foundation::Value& first = arguments.isArray() ? arguments[std::size_t{0}] : arguments;
  return first.isNone() ? std::string() : first.toString();
}

}  // namespace

CharacterAnimationView::CharacterAnimationView() = default;
CharacterAnimationView::~CharacterAnimationView() = default;

bool CharacterAnimationView::initialize(std::shared_ptr<rig::factory::BaseFactory> factory,
                                        const std::string& skeletonName, const foundation::Value& additionalArguments,
                                        const std::vector<std::string>* animationsList, bool isMesh) {
  _heroClassName = classNameOf(additionalArguments);
  return RigAnimationClip::initialize(std::move(factory), skeletonName, foundation::Value(), animationsList, isMesh);
}

bool CharacterAnimationView::isProtagonist() const { return _heroClassName == UIHero::PROTAGONIST_CLASS; }
// Any name but PROTAGONIST_CLASS lands here, the empty one included.
bool CharacterAnimationView::isAntagonist() const { return !isProtagonist(); }

void CharacterAnimationView::playStateAnimationByStateObject(const game::hero::state::StateDescription& description,
                                                             const std::string& stage) {
  playStateAnimation(description.animationToPlay + stage);
}

void CharacterAnimationView::playStateAnimation(const std::string& animationName, std::optional<bool> doRepeat,
                                                Callback callback) {
  // Stored before playing starts; a callback still pending from an earlier animation is dropped
  // without being called.
  _onCompletedCallback = std::move(callback);
  // 0 means loop: an unset doRepeat and true both give 0, and only an explicit false gives 1.
  const int playTimes = doRepeat.has_value() && !*doRepeat ? 1 : 0;
  gotoAndPlay(animationName, playTimes, [this] { playStateAnimation_completeHandle(); });
}

void CharacterAnimationView::playStateAnimation_completeHandle() {
  if (!_onCompletedCallback) return;
  // Moved out and cleared before the call, so the callback can start another animation with its
  // own callback without that one being wiped afterwards.
  Callback callback = std::move(_onCompletedCallback);
  _onCompletedCallback = nullptr;
  callback();
}

// The animation itself plays on; its completion then finds nothing to call.
void CharacterAnimationView::deleteCompleteCallback() { _onCompletedCallback = nullptr; }

lumen::display::Sprite* CharacterAnimationView::getStoneContainer() {
  const char* slot = isProtagonist() ? PROTAGONIST_STONE_CONTAINER_NAME : ANTAGONIST_STONE_CONTAINER_NAME;
  return dynamic_cast<lumen::display::Sprite*>(getBoneSlot(slot));
}

lumen::display::Sprite* CharacterAnimationView::getPosterContainer() {
  // Only the protagonist's side has a poster slot to look up.
  if (!isProtagonist()) return nullptr;
  return dynamic_cast<lumen::display::Sprite*>(getBoneSlot(PROTAGONIST_POSTER_CONTAINER_NAME));
}

}  // namespace vantrel::graphics::hero
