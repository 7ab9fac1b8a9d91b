/*
 * Adds a swirl clip to the engine's shuffle start. The engine's action runs first; the swirl is
 * then placed over the shuffle area, in the effects layer, and played. Its completion callback
 * removes and disposes it, through the action while that lives and directly otherwise. The member
 * _shuffleClip doubles as the mark that a swirl is playing.
 */
#include "pollek/game/PollekShuffleStartAction.h"

#include "foundation/Cc.h"
#include "foundation/geom/Point.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "display/display/Sprite.h"

namespace pollek::game {

using foundation::geom::Point;

PollekShuffleStartAction::PollekShuffleStartAction(StoneList stones) : ShuffleStartAction(std::move(stones)) {}

PollekShuffleStartAction::~PollekShuffleStartAction() = default;

void PollekShuffleStartAction::execute() {
  ShuffleStartAction::execute();
  // A board without its view, or a second run while one swirl plays, shows
  // no further swirl.
  if (_shuffleClip || !factory || !factory->fieldWrapper || !factory->stonesLayer) return;
  auto* mainLayer = factory->stonesLayer->mainLayer();
  auto* layers = vantrel::app::M3ApplicationLayers::getInstance();
  auto layer = layers ? layers->accrualEffectsLayer : nullptr;
  auto common = vantrel::loader::AssetManager::getByName("COMMON");
  if (!mainLayer || !layer || !common) return;
  const auto& rect = factory->fieldWrapper->shuffleRect();
  // An area at x 100 that is 200 wide gives 100 + 100 + 32 = 232. The point goes through global
  // coordinates because the stones and the swirl sit in different layers.
  const Point global = mainLayer->localToGlobal(
      Point(rect.x + rect.width * 0.5f + CLIP_SHIFT, rect.y + rect.height * 0.5f + CLIP_SHIFT));
  _shuffleClip = common->createRigAnimationClip(SHUFFLE_ANIMATION);
  if (!_shuffleClip) {
    Cc::logch("Shuffle", std::string("[ERROR] no armature ") + SHUFFLE_ANIMATION);
    return;
  }
  const Point local = layer->globalToLocal(global);
  _shuffleClip->x(local.x);
  _shuffleClip->y(local.y);
  layer->addChild(_shuffleClip);
  // The timeline may drop the action before the swirl ends: the clip then
  // takes itself away.
  std::weak_ptr<PollekShuffleStartAction> self = sharedFromThis<PollekShuffleStartAction>();
  // Weak, since a strong pointer held by the clip's own callback would keep the clip alive through
  // itself.
  std::weak_ptr<vantrel::loader::RigAnimationClip> weakClip = _shuffleClip;
  _shuffleClip->gotoAndPlay(SHUFFLE_ANIMATION, -1, [self, weakClip] {
    if (auto action = self.lock()) return action->shuffleArmatureCompele();
    if (auto clip = weakClip.lock()) {
      clip->removeFromParent();
      clip->dispose();
    }
  });
}

void PollekShuffleStartAction::shuffleArmatureCompele() {
  // A second call finds the member already emptied and does nothing.
  if (!_shuffleClip) return;
  // Kept alive until the clip has left its callback.
  auto clip = std::move(_shuffleClip);
  clip->removeFromParent();
  clip->dispose();
}

}  // namespace pollek::game
