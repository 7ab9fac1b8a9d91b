/*
 * Plays the shared curtain clip and fits it and the progress bar to the stage. The clip may be
 * missing, so its uses are guarded and a half opening then completes at once. Both halves store
 * their callback first and go through playHalf, which ends in playDisappearComplete with or
 * without a clip. The closed flag rises when the closing ends and drops as an opening or a hide
 * begins.
 */
#include "pollek/states/loadViews/PollekCloudsAnimation.h"

#include <algorithm>
#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "pollek/preloader/PollekLumenProgressBar.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace pollek::states::loadViews {

std::shared_ptr<PollekCloudsAnimation> PollekCloudsAnimation::getInstance() {
  // An instance of another class fails the cast just as a missing one does, and a new curtain is
  // created.
  if (auto* current = dynamic_cast<PollekCloudsAnimation*>(instance()))
    return current->sharedFromThis<PollekCloudsAnimation>();
  return create<PollekCloudsAnimation>();
}

void PollekCloudsAnimation::initView() {
  _repository = vantrel::domain::M3Repository::getInstance();
  auto library = vantrel::loader::AssetManager::getByName(LIBRARY);
  if (library) _back = library->createRigAnimationClip(ARMATURE);
  if (!_back) return;  // without its library the views still switch, uncovered
  _back->name(CLIP_NAME);
  // The bind pose is no pose of the curtain: start from the open one.
  _back->gotoAndPlay(DISAPPEAR, 1);
  _back->advanceTime(60);
  if (_loaderContainer) _loaderContainer->addChild(_back);
}

void PollekCloudsAnimation::initProgressBar() {
  _progressBar = std::make_shared<preloader::PollekLumenProgressBar>();
  if (_loaderContainer) _loaderContainer->addChild(_progressBar);
}

void PollekCloudsAnimation::onResize(foundation::events::Event*) {
  auto* repository = vantrel::app::Repository::getInstance();
  if (!repository) return;
  const double w = repository->stageWidth();
  const double h = repository->stageHeight();
  if (_back) {
    double s = 0;
    // In portrait the art is turned a quarter, so its 1150 runs down the screen and its 640
    // across, drawn leftwards from an origin near the right edge. The larger ratio wins so that no
    // gap is left: 750 by 1334 gives a scale of about 1.172 and a y of about -6.8.
    if (w < h) {
      s = std::max(h / ANIMATION_WIDTH, w / ANIMATION_HEIGHT_16x9);
      _back->rotation(static_cast<float>(M_PI / 2));
      // One scaled unit short of the full width, as the art is drawn.
      _back->x(static_cast<float>(ANIMATION_HEIGHT_16x9 * s - s));
      _back->y(static_cast<float>((h - ANIMATION_WIDTH * s) * 0.5));
    } else {
      // In landscape, 1136 by 640 gives ratios of about 0.988 and 1, so the scale is 1 and x is
      // -7, half the spare width. Spare height is not centred but runs off the bottom.
      s = std::max(w / ANIMATION_WIDTH, h / ANIMATION_HEIGHT_16x9);
      _back->rotation(0);
      _back->x(static_cast<float>((ANIMATION_WIDTH * s - w) * -0.5));
      _back->y(0);
    }
    _back->scaleX(static_cast<float>(s));
    _back->scaleY(static_cast<float>(s));
  }
  if (_progressBar) {
    const double p = h < w ? w / BAR_DESIGN_LANDSCAPE : w / BAR_DESIGN_PORTRAIT;
    _progressBar->scaleX(static_cast<float>(p));
    _progressBar->scaleY(static_cast<float>(p));
    _progressBar->x(static_cast<float>((w - _progressBar->width()) * 0.5));
    _progressBar->y(static_cast<float>(h - BAR_BOTTOM * p));
  }
}

void PollekCloudsAnimation::playAppearComplete() {
  // Raised before the base call, so anything that call sets off already sees the curtain as
  // closed.
  _closed = true;
  BaseStateLoadViewAnimation::playAppearComplete();
}

void PollekCloudsAnimation::playDisappear(Done onComplete) {
  _closed = false;
  BaseStateLoadViewAnimation::playDisappear(std::move(onComplete));
}

void PollekCloudsAnimation::hide() {
  _closed = false;
  BaseStateLoadViewAnimation::hide();
}

void PollekCloudsAnimation::playHalf(const char* animation) {
  _closed = false;
  if (_progressBar) _progressBar->visible(false);
  // With no clip there is no end to wait for, and the switch would hang unless completion were
  // reported here.
  if (!_back) {
    playDisappearComplete();
    return;
  }
  // The curtain owns the clip, so a strong pointer in the clip's callback would make a cycle.
  std::weak_ptr<PollekCloudsAnimation> weak = sharedFromThis<PollekCloudsAnimation>();
  _back->gotoAndPlay(animation, 1, [weak] {
    if (auto curtain = weak.lock()) curtain->playDisappearComplete();
  });
}

// Neither half changes "appeared": the view's dispose clears it through hide.
void PollekCloudsAnimation::playDisappearTransitionStart(Done onComplete) {
  // Stored before playHalf, which can complete before it returns.
  _onComplete = std::move(onComplete);
  auto* repository = vantrel::app::Repository::getInstance();
  // A missing repository is treated like a screen that is not 4x3 and takes the 169 clip.
  playHalf(repository && repository->is4x3() ? TRANSITION_START : TRANSITION_START_169);
}

void PollekCloudsAnimation::playDisappearTransitionEnd(Done onComplete) {
  _onComplete = std::move(onComplete);
  auto* repository = vantrel::app::Repository::getInstance();
  playHalf(repository && repository->is4x3() ? TRANSITION_END : TRANSITION_END_169);
}

}  // namespace pollek::states::loadViews
