/*
 * Builds and runs the room scenes: a dialogue, its longer variant and a comic. Each init adds the
 * UI, builds the tree from the room bundle, hangs rig clips in it, lays it out and starts playing.
 * From there clip callbacks and UI events carry the scene to returnToMap, which tells the state to
 * finish. The dialogue runs through play, playSpeak, speakCompleteHandler, playExit and playDoor,
 * with _subType choosing the speech set. Callbacks take weak pointers from the scene itself, so a
 * shared pointer must own it before init.
 */
#include "pollek/grannyRoom/GrannyStageContainer.h"

#include <algorithm>
#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/grannyRoom/GrannyStageUI.h"
#include "pollek/states/PollekGrannyState.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/ui/constructor/TemplateData.h"

namespace pollek::grannyRoom {

INJECT_CLASS(GrannyStageContainerBase, "com.tramlo.pollek.grannyRoom.GrannyStageContainerBase",
             "com.tramlo.vantrel.ui.constructor.UIConstructor", "{}")
    .ctor<>();
// The scenes are registered without a constructor, as theirs take the state and the UI as
// arguments.
INJECT_CLASS(GrannyStageContainer, "com.tramlo.pollek.grannyRoom.GrannyStageContainer",
             "com.tramlo.pollek.grannyRoom.GrannyStageContainerBase", "{}");
INJECT_CLASS(GrannyStageTenLevelContainer, "com.tramlo.pollek.grannyRoom.GrannyStageTenLevelContainer",
             "com.tramlo.pollek.grannyRoom.GrannyStageContainer", "{}");
INJECT_CLASS(GrannyComixStageContainer, "com.tramlo.pollek.grannyRoom.GrannyComixStageContainer",
             "com.tramlo.pollek.grannyRoom.GrannyStageContainerBase", "{}");

using lumen::display::DisplayObject;
using lumen::display::DisplayObjectContainer;
using vantrel::loader::AssetManager;
using vantrel::loader::RigAnimationClip;

namespace {
// Put before a container name to find the holder of a clip in the template, as in
// animation_DoorTransition.
constexpr const char* ANIMATION_PREFIX = "animation_";
constexpr const char* BACK = "back1";
constexpr const char* BACK_LAYER = "Container_back1";

// Turns a raw slot pointer into the shared one that the UI is given; null stays null.
std::shared_ptr<DisplayObjectContainer> sharedContainer(DisplayObjectContainer* container) {
  return container ? container->sharedFromThis<DisplayObjectContainer>() : nullptr;
}
}  // namespace

// ---- GrannyStageContainerBase

GrannyStageContainerBase::GrannyStageContainerBase() { autoCreateAnimations(false); }

// The listener is bound to this object, so it must go even if dispose was not called. After a
// dispose the call does nothing, because _resizer is already empty.
GrannyStageContainerBase::~GrannyStageContainerBase() { listenResize(false); }

// A missing bundle or a template that does not parse is logged and leaves the tree unbuilt. The
// scene goes on regardless, which is why later lookups by name check for null.
void GrannyStageContainerBase::buildFromBundle() {
  if (!_asset) {
    Cc::errorch("GrannyRoom", std::string("The room bundle is not loaded: ") + BUNDLE);
    return;
  }
  const foundation::Value file = _asset->getFile("ui.json");
  auto data = std::make_shared<vantrel::ui::constructor::TemplateData>("", "");
  try {
    data->initilizeFromJson(file.isString() ? file.asString() : std::string());
  } catch (const std::exception& e) {
    Cc::errorch("GrannyRoom", std::string("The room template does not parse: ") + e.what());
    return;
  }
  buildOrUpdateUI(data);
  if (_asset->getAtlas()) setAtlasesArr(_asset->getAtlas());
}

std::shared_ptr<lumen::textures::LumenTexture> GrannyStageContainerBase::bundleTexture(const std::string& instanceName,
                                                                                      const std::string& textureName) {
  // The background layer takes its picture from the bundle whatever texture name the template
  // gives. Everything else, and the background without a bundle, goes to the engine's lookup.
  if (instanceName == BACK_LAYER && _asset) return _asset->getTexture("back");
  return UIConstructor::getExtraTexture(instanceName, textureName);
}

// The resizer is remembered when the listener is added, so removal goes to that same object
// without asking the repository again. If the resizer is already gone, there is nothing to remove.
void GrannyStageContainerBase::listenResize(bool on) {
  const foundation::events::EventListener listener(this, &GrannyStageContainerBase::resizeHandler);
  if (on) {
    auto* app = vantrel::app::Repository::getInstance();
    auto resizer = app ? app->resizerShared() : nullptr;
    if (!resizer) return;
    _resizer = resizer;
    resizer->addEventListener(vantrel::app::GameResizer::GAME_RESIZE_EVENT, listener);
  } else if (auto resizer = _resizer.lock()) {
    resizer->removeEventListener(vantrel::app::GameResizer::GAME_RESIZE_EVENT, listener);
    _resizer.reset();
  }
}

void GrannyStageContainerBase::resizeHandler(foundation::events::Event&) { onResizeEvent(); }

// Scales the scene so that the background covers the canvas. Portrait takes the larger of the two
// ratios and centres sideways; landscape fits the width and shifts the scene up by a share of the
// surplus height.
void GrannyStageContainerBase::layout(float landscapeOverhang, RigAnimationClip* door) {
  // Reset first, so that nothing below is measured under the scale of an earlier layout.
  uiScale(1);
  DisplayObject* back = getNamedObject(BACK);
  if (!back) return;
  const float w = back->width();
  const float h = back->height();
  // Written as negations so that a NaN size is refused along with zero, since both sizes are
  // divisors below.
  if (!(w > 0) || !(h > 0)) return;
  auto* app = vantrel::app::Repository::getInstance();
  if (app && app->isPortrait()) {
    // On a 600 by 1000 canvas a 1000 by 1000 background gets max(0.6, 1) = 1, and x becomes (600 -
    // 1000) / 2 = -200.
    uiScale(std::max(canvasWidth() / w, canvasHeight() / h));
    const float dx = (canvasWidth() - w) * 0.5f;
    x(dx * static_cast<float>(uiScale()));
    y(0);
    if (door) {
      // A 600 by 1000 canvas has the ratio 0.6 and hides the door; 750 by 1000 has 0.75 and shows
      // it, moved to dx.
      const bool narrow = static_cast<float>(canvasWidth()) / static_cast<float>(canvasHeight()) < 0.7f;
      door->visible(!narrow);
      if (!narrow) door->x(dx);
    }
  } else {
    uiScale(canvasWidth() / w);
    x(0);
    // With a 1000 by 600 canvas, a 1000 by 1000 background and an overhang of 0.04, the scale is 1
    // and y is 400 * -0.04 = -16.
    y((h - canvasHeight()) * -landscapeOverhang * static_cast<float>(uiScale()));
    if (door) door->visible(true);
  }
}

// ---- GrannyStageContainer

GrannyStageContainer::GrannyStageContainer(pollek::states::PollekGrannyState* state,
                                           vantrel::domain::SpeakDataPtr speakData,
                                           std::shared_ptr<GrannyStageUIBase> ui) {
  _stage = state;
  // Without speech data the list stays empty and no dish is placed.
  if (speakData) _dishs = speakData->dishs;
  _grannyUI = std::move(ui);
  _repository = vantrel::domain::M3Repository::getInstance();
  _asset = AssetManager::getByName(BUNDLE);
  name("GrannyUIContainer");
}

GrannyStageContainer::~GrannyStageContainer() = default;

// The order matters: the tree must exist before initAnimation looks for holders in it, the
// grandmother's clip before dishes go into its slots, and the door clip before resize places it.
void GrannyStageContainer::init() {
  if (_grannyUI) addChild(_grannyUI);
  _progress = 0;
  buildFromBundle();
  _grannyClip = initAnimation(GRANNY_ARMATURE, getGrannyArmature());
  _doorClip = initAnimation(DOOR_ARMATURE, DOOR_ARMATURE);
  initGrannyRewards();
  resize();
  play();
  if (_grannyUI) {
    _grannyUI->addEventListener(GrannyStageUIBase::COMPLETE,
                                lumen::events::EventListener(this, &GrannyStageContainer::speakCompleteHandler));
    _grannyUI->addEventListener(GrannyStageUIBase::SHOW_BUBBLE,
                                lumen::events::EventListener(this, &GrannyStageContainer::showBubbleHandler));
  }
  listenResize(true);
}

// Container and armature are named apart so that the tenth level scene can hang its own armature
// in the same holder, animation_GrannyRoomTransition. A missing armature is logged and gives null;
// a clip without a holder is still returned, but not added to the tree.
std::shared_ptr<RigAnimationClip> GrannyStageContainer::initAnimation(const std::string& containerName,
                                                                      const std::string& armatureName) {
  auto* holder = dynamic_cast<DisplayObjectContainer*>(getNamedObject(ANIMATION_PREFIX + containerName));
  auto library = AssetManager::getByName(ARMATURE_LIBRARY);
  auto clip = library ? library->createRigAnimationClip(armatureName) : nullptr;
  if (!clip) {
    Cc::errorch("GrannyRoom", "No armature " + armatureName);
    return nullptr;
  }
  if (holder) holder->addChild(clip);
  return clip;
}

std::shared_ptr<lumen::textures::LumenTexture> GrannyStageContainer::getExtraTexture(const std::string& instanceName,
                                                                                    const std::string& textureName) {
  return bundleTexture(instanceName, textureName);
}

void GrannyStageContainer::initGrannyRewards() {
  for (std::size_t i = 0; i < _dishs.size(); ++i) {
    // With four dishes, indices 0 to 2 take slots 20, 21 and 22, and index 3 gets the warning.
    if (i >= DISH_SLOTS.size()) {
      // The room has three places for dishes.
      Cc::warnch("GrannyRoom", "No place for dish " + _dishs[i] + ": the room shows three");
      continue;
    }
    addDish(_dishs[i], DISH_SLOTS[i]);
  }
}

// Hangs the picture in a bone slot, so that it belongs to the grandmother's clip. An unknown slot
// or texture leaves that place empty.
void GrannyStageContainer::addDish(const std::string& dishId, const std::string& slotName) {
  DisplayObjectContainer* slot = _grannyClip ? _grannyClip->getBoneSlot(slotName) : nullptr;
  auto texture = AssetManager::getTexture(DISH_TEXTURE + dishId);
  if (!slot || !texture) return;
  auto image = std::make_shared<lumen::display::Image>(texture);
  // The pivot puts the picture's centre on the slot's origin: an 80 by 60 picture gets 40 and 30.
  image->pivotX(image->width() * 0.5f);
  image->pivotY(image->height() * 0.5f);
  slot->addChild(image);
}

void GrannyStageContainer::play() {
  if (!_grannyClip) return;
  // The scene owns the clip, so a strong pointer in the clip's callback would keep both alive.
  std::weak_ptr<GrannyStageContainer> self = sharedFromThis<GrannyStageContainer>();
  _grannyClip->gotoAndPlay(GRANNY_ENTRY, 1, [self] {
    if (auto s = self.lock()) s->playSpeak();
  });
}

// Hands the UI the bone slots of the two speakers and the current speech set. If there is no UI,
// or it has nothing to say for this set, the scene moves on as if the speech had ended.
void GrannyStageContainer::playSpeak() {
  _progress = 0.2f;
  // Must be set before the direct call below, because speakCompleteHandler plays the exit only
  // with this flag up.
  _startSpeak = true;
  if (!_grannyUI || !_grannyUI->wantSpeak(_subType)) {
    speakCompleteHandler(nullptr);
    return;
  }
  auto cat = sharedContainer(_grannyClip ? _grannyClip->getBoneSlot("1") : nullptr);
  auto granny = sharedContainer(_grannyClip ? _grannyClip->getBoneSlot("2") : nullptr);
  _grannyUI->startSpeak(cat, granny, _subType);
  _progress = 0.5f;
}

void GrannyStageContainer::showBubbleHandler(lumen::events::Event* event) {
  if (!_grannyClip || !event) return;
  // Data that is not a number counts as type 0.
  const int type = event->data().isNumber() ? static_cast<int>(event->data().asNumber()) : 0;
  std::string name = type == vantrel::domain::QueueSpeakItem::CAT ? GRANNY_SPEAK_CAT : GRANNY_SPEAK_GRAN;
  // Set 2 turns speak_cat into speak_cat2, while set 0 keeps the plain name.
  if (_subType > 0) name += std::to_string(_subType);
  _grannyClip->gotoAndPlay(name);
}

void GrannyStageContainer::speakCompleteHandler(lumen::events::Event*) {
  _progress = 0.8f;
  // A completion that arrives during the entry moves the progress but does not cut the entry
  // short.
  if (_startSpeak) playExit();
}

void GrannyStageContainer::playExit() {
  if (!_grannyClip) return;
  std::weak_ptr<GrannyStageContainer> self = sharedFromThis<GrannyStageContainer>();
  _grannyClip->gotoAndPlay(GRANNY_EXIT, 1, [self] {
    if (auto s = self.lock()) s->playDoor();
  });
}

// The grandmother's clip and the door play side by side; the end of hers, not the door's, leads
// back to the map.
void GrannyStageContainer::playDoor() {
  _progress = 0.9f;
  std::weak_ptr<GrannyStageContainer> self = sharedFromThis<GrannyStageContainer>();
  if (_grannyClip)
    _grannyClip->gotoAndPlay(GRANNY_EXIT_DOOR, 1, [self] {
      if (auto s = self.lock()) s->returnToMap();
    });
  if (_doorClip) _doorClip->gotoAndPlay(DOOR_ARMATURE);
}

void GrannyStageContainer::returnToMap() {
  _progress = 1;
  // Keeps finishPlay to one call, and keeps a destroyed scene from calling its state.
  if (_returned || _destroyed) return;
  _returned = true;
  if (_stage) _stage->finishPlay();
}

void GrannyStageContainer::onResize(foundation::events::Event*) { resize(); }

void GrannyStageContainer::resize() { layout(0.04f, _doorClip.get()); }

void GrannyStageContainer::dispose() {
  // Uses the same key as addDish, and covers the dishes that found no slot as well.
  for (const auto& id : _dishs) AssetManager::removeTexture(DISH_TEXTURE + id);
  if (_grannyUI) {
    _grannyUI->removeEventListener(GrannyStageUIBase::COMPLETE,
                                   lumen::events::EventListener(this, &GrannyStageContainer::speakCompleteHandler));
    _grannyUI->removeEventListener(GrannyStageUIBase::SHOW_BUBBLE,
                                   lumen::events::EventListener(this, &GrannyStageContainer::showBubbleHandler));
  }
  // Comes before the clips are destroyed, because a resize still reaches the door clip through
  // layout.
  listenResize(false);
  if (_grannyClip) _grannyClip->destroy();
  if (_doorClip) _doorClip->destroy();
  GrannyStageContainerBase::dispose();
}

// ---- GrannyStageTenLevelContainer

GrannyStageTenLevelContainer::GrannyStageTenLevelContainer(pollek::states::PollekGrannyState* state,
                                                           vantrel::domain::SpeakDataPtr speakData,
                                                           std::shared_ptr<GrannyStageUIBase> ui)
    : GrannyStageContainer(state, std::move(speakData), std::move(ui)) {
  // Starts with the first of three speech sets, so the bubble animations carry a number from the
  // outset, as in speak_cat1.
  _subType = 1;
}

GrannyStageTenLevelContainer::~GrannyStageTenLevelContainer() = default;

// The set that has just ended picks the next step: candy after 1, book after 2, exit after 3. A
// set with nothing to say comes here straight from playSpeak, so the candy and the book are still
// played.
void GrannyStageTenLevelContainer::speakCompleteHandler(lumen::events::Event*) {
  // Each playSpeak sets the value afresh, so this gives 0.6 after a speech that was shown and 0.3
  // after one that was passed over.
  _progress += 0.1f;
  switch (_subType) {
    case 1:
      playCandy();
      break;
    case 2:
      playBook();
      break;
    case 3:
      playExit();
      break;
    default:
      break;
  }
}

void GrannyStageTenLevelContainer::playCandy() {
  // Changed before the clip starts, since the playSpeak at its end reads it to choose the second
  // set.
  _subType = 2;
  if (!_grannyClip) return;
  std::weak_ptr<GrannyStageContainer> self = sharedFromThis<GrannyStageContainer>();
  _grannyClip->gotoAndPlay(CANDY, 1, [self] {
    if (auto s = self.lock()) s->playSpeak();
  });
}

void GrannyStageTenLevelContainer::playBook() {
  _subType = 3;
  if (!_grannyClip) return;
  std::weak_ptr<GrannyStageContainer> self = sharedFromThis<GrannyStageContainer>();
  _grannyClip->gotoAndPlay(BOOK, 1, [self] {
    if (auto s = self.lock()) s->playSpeak();
  });
}

// ---- GrannyComixRigAnimation

void GrannyComixRigAnimation::advanceTime(float seconds) {
  // Holds the clip until this method returns, as the callback may end the scene and drop the last
  // other reference.
  auto keep = sharedFromThis<GrannyComixRigAnimation>();
  RigAnimationClip::advanceTime(seconds);
  // For a clip of 30 seconds and a lead of 1, this fires on the first advance that reaches 29 or
  // later.
  if (_callback && currentTime() >= totalTime() - _timeFromEndSeconds) {
    auto callback = std::move(_callback);
    // Cleared before the call, so that it fires once and may itself set a new callback. The
    // explicit null is needed because a moved-from function has no specified state.
    _callback = nullptr;
    callback();
  }
}

// Replaces a callback that is still waiting. A lead longer than the clip makes it fire on the next
// advance.
void GrannyComixRigAnimation::setCallbackOnTime(std::function<void()> callback, float timeFromEndSeconds) {
  _callback = std::move(callback);
  _timeFromEndSeconds = timeFromEndSeconds;
}

// ---- GrannyComixStageContainer

GrannyComixStageContainer::GrannyComixStageContainer(pollek::states::PollekGrannyState* state,
                                                     std::shared_ptr<GrannyStageUIBase> ui) {
  _stage = state;
  _grannyUI = std::move(ui);
  _repository = vantrel::domain::M3Repository::getInstance();
  _asset = AssetManager::getByName(BUNDLE);
  name("GrannyUIContainer");
}

GrannyComixStageContainer::~GrannyComixStageContainer() = default;

// Adds no listeners to the UI, as this scene has no speech and its clip alone drives it.
void GrannyComixStageContainer::init() {
  if (_grannyUI) addChild(_grannyUI);
  _isCallbackFired = false;
  buildFromBundle();
  _grannyClip = initAnimation(GRANNY_ARMATURE);
  resize();
  play();
  listenResize(true);
}

// Looks for the holder animation_comix_01 first and falls back on the dialogue's holder, so a
// template that has just the latter also works.
std::shared_ptr<GrannyComixRigAnimation> GrannyComixStageContainer::initAnimation(const std::string& armatureName) {
  auto* holder = dynamic_cast<DisplayObjectContainer*>(getNamedObject(ANIMATION_PREFIX + armatureName));
  if (!holder)
    holder = dynamic_cast<DisplayObjectContainer*>(
        getNamedObject(std::string(ANIMATION_PREFIX) + GrannyStageContainer::GRANNY_ARMATURE));
  auto library = AssetManager::getByName(ARMATURE_LIBRARY);
  // The factory makes the library build this subclass, which setCallbackOnTime needs. A clip of
  // another type would come out of the cast as null and be reported as missing.
  auto clip = library ? std::dynamic_pointer_cast<GrannyComixRigAnimation>(library->createRigAnimationClip(
                            armatureName, [] { return std::make_shared<GrannyComixRigAnimation>(); }))
                      : nullptr;
  if (!clip) {
    Cc::errorch("GrannyRoom", "No armature " + armatureName);
    return nullptr;
  }
  if (holder) holder->addChild(clip);
  return clip;
}

std::shared_ptr<lumen::textures::LumenTexture> GrannyComixStageContainer::getExtraTexture(
    const std::string& instanceName, const std::string& textureName) {
  return bundleTexture(instanceName, textureName);
}

// Sets two ways to the end: the callback one second early and the animation's own end. Whichever
// comes first finishes the scene, and returnToMap ignores the other.
void GrannyComixStageContainer::play() {
  if (!_grannyClip) return;
  std::weak_ptr<GrannyComixStageContainer> self = sharedFromThis<GrannyComixStageContainer>();
  _grannyClip->gotoAndPlay(GRANNY_ENTRY, 1, [self] {
    if (auto s = self.lock()) s->returnToMap();
  });
  _grannyClip->setCallbackOnTime(
      [self] {
        if (auto s = self.lock()) s->onOneSecondBeforeAnimationFinish();
      },
      1.0f);
  playSound();
}

void GrannyComixStageContainer::playSound() {
  // Starts no music for a scene that has already ended or been destroyed.
  if (_destroyed || _isCallbackFired) return;
  if (auto* sounds = _repository ? _repository->soundManager() : nullptr) sounds->playMusic(MUSIC);
}

void GrannyComixStageContainer::onOneSecondBeforeAnimationFinish() { returnToMap(); }

void GrannyComixStageContainer::returnToMap() {
  if (_destroyed || _isCallbackFired) return;
  _isCallbackFired = true;
  if (_stage) _stage->finishPlay();
}

float GrannyComixStageContainer::getPlayProgress() {
  // A clip without length counts as 0 instead of being divided by; otherwise 12 seconds of 48 give
  // 0.25.
  if (!_grannyClip || !(_grannyClip->totalTime() > 0)) return 0;
  return _grannyClip->currentTime() / _grannyClip->totalTime();
}

void GrannyComixStageContainer::onResize(foundation::events::Event*) { resize(); }

// There is no door here. The larger overhang shifts a surplus of 400 up by 40 at scale 1.
void GrannyComixStageContainer::resize() { layout(0.1f, nullptr); }

void GrannyComixStageContainer::dispose() {
  listenResize(false);
  if (_grannyClip) _grannyClip->destroy();
  GrannyStageContainerBase::dispose();
}

}  // namespace pollek::grannyRoom
