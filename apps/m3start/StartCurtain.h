// The demo title's curtain: two cloud banks from the "STATE_LOADER" library that
// close over the screen while a state loads, with a bar on top, and the
// loading view that plays them for every switch after the first.
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/Object.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/app/Repository.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/state/loadViews/BaseStateLoadViewAnimation.h"
#include "vantrel/state/loadViews/ILoadView.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace m3start {

// The title's progress bar: the preloader's and the curtain's.
class StartBar : public vantrel::app::BaseProgressBar {
 public:
  static constexpr float WIDTH = 300;
  static constexpr float HEIGHT = 24;
  static constexpr std::uint32_t FILL = 0xf0a020;
  StartBar() {
    if (auto texture = vantrel::EmbedManager::getTexture("Textures/preloader/bar"))
      addChild(std::make_shared<lumen::display::Image>(texture));
    else
      addChild(std::make_shared<lumen::display::Quad>(WIDTH, HEIGHT, 0xebe1d2));
    _fill = std::make_shared<lumen::display::Quad>(1, HEIGHT - 8, FILL);
    _fill->x(4);
    _fill->y(4);
    _fill->visible(false);
    addChild(_fill);
  }

 protected:
  void updateProgress() override {
    _fill->visible(_progress > 0);
    _fill->setSizeQuad(std::max(1.0f, static_cast<float>((WIDTH - 8) * _progress)), HEIGHT - 8);
  }

 private:
  std::shared_ptr<lumen::display::Quad> _fill;
};

class StartCurtain : public vantrel::state::loadViews::BaseStateLoadViewAnimation {
 public:
  static constexpr const char* LIBRARY = "STATE_LOADER";
  static constexpr const char* ARMATURE = "loaderAnim";
  static constexpr const char* CLIP_NAME = "CurtainsAnimation";
  // The design size the clouds cover.
  static constexpr float ANIMATION_WIDTH = 1150;
  static constexpr float ANIMATION_HEIGHT = 640;

  // The run's one curtain, made on first use.
  static std::shared_ptr<StartCurtain> getInstance() {
    if (auto* current = dynamic_cast<StartCurtain*>(instance()))
      return current->sharedFromThis<StartCurtain>();
    return create<StartCurtain>();
  }

  // Closed over the screen: from the end of the closing to the start of the
  // opening.
  bool closed() const { return _closed; }

  void initView() override {
    auto library = vantrel::loader::AssetManager::getByName(LIBRARY);
    if (library) _back = library->createRigAnimationClip(ARMATURE);
    if (!_back) return;  // without its library the views still switch, uncovered
    _back->name(CLIP_NAME);
    // The bind pose is no pose of the curtain: start from the open one.
    _back->gotoAndPlay(DISAPPEAR, 1);
    _back->advanceTime(60);
    if (_loaderContainer) _loaderContainer->addChild(_back);
  }
  void initProgressBar() override {
    _progressBar = std::make_shared<StartBar>();
    if (_loaderContainer) _loaderContainer->addChild(_progressBar);
  }
  void onResize(foundation::events::Event*) override {
    auto* repository = vantrel::app::Repository::getInstance();
    if (!repository) return;
    const float w = static_cast<float>(repository->stageWidth());
    const float h = static_cast<float>(repository->stageHeight());
    if (_back) {
      if (w < h) {
        const float s = std::max(h / ANIMATION_WIDTH, w / ANIMATION_HEIGHT);
        _back->rotation(static_cast<float>(M_PI / 2));
        _back->scaleX(s);
        _back->scaleY(s);
        _back->x(ANIMATION_HEIGHT * s - s);
        _back->y((h - ANIMATION_WIDTH * s) * 0.5f);
      } else {
        const float s = std::max(w / ANIMATION_WIDTH, h / ANIMATION_HEIGHT);
        _back->rotation(0);
        _back->scaleX(s);
        _back->scaleY(s);
        _back->x((ANIMATION_WIDTH * s - w) * -0.5f);
        _back->y(0);
      }
    }
    if (_progressBar) {
      _progressBar->x(std::floor((w - StartBar::WIDTH) * 0.5f));
      _progressBar->y(std::floor(h - StartBar::HEIGHT * 3));
    }
  }
  void playAppearComplete() override {
    _closed = true;
    BaseStateLoadViewAnimation::playAppearComplete();
  }
  void playDisappear(Done onComplete) override {
    _closed = false;
    BaseStateLoadViewAnimation::playDisappear(std::move(onComplete));
  }
  void hide() override {
    _closed = false;
    BaseStateLoadViewAnimation::hide();
  }

 private:
  bool _closed = false;
};

// A switch behind the curtain: it closes before the load tasks, the bar
// shows their progress, and it opens onto the new state. Dialogs wait while
// it is up.
class StartCurtainLoadView : public foundation::Object, public vantrel::state::loadViews::ILoadView {
 public:
  void manager(vantrel::state::StateManager* value) override { _manager = value; }
  // Off while a comic plays over the closed curtain.
  void progressVisible(bool value) override {
    _progressVisible = value;
    if (auto* bar = _curtain ? _curtain->progressBar() : nullptr; bar && _curtain->closed()) bar->visible(value);
  }
  void initialize() override {
    _curtain = StartCurtain::getInstance();
    _curtain->show(true, _progressVisible);
    resize();
  }
  void setStates(std::shared_ptr<vantrel::state::GameState>, std::shared_ptr<vantrel::state::GameState>) override {}
  void updateProgress(int value) override {
    if (auto* bar = _curtain ? _curtain->progressBar() : nullptr) bar->progress(value / 100.0);
  }
  bool checkNeedHelp(vantrel::state::GameState*) override { return false; }
  // The curtain follows the resize event itself.
  void resize() override {}
  void startView(Done onComplete) override {
    showDialogs(false);
    if (_curtain->appeared()) {
      if (onComplete) onComplete();
      return;
    }
    _curtain->playAppear(guard(std::move(onComplete)));
  }
  void preStateView(Done onComplete) override {
    if (onComplete) onComplete();
  }
  void endView(Done onComplete) override {
    std::weak_ptr<StartCurtainLoadView> weak = sharedFromThis<StartCurtainLoadView>();
    _curtain->playDisappear(Done::lambda([weak, onComplete = std::move(onComplete)] {
      if (auto view = weak.lock()) view->openComplete(onComplete);
    }));
  }
  // The curtain stays closed, so the next view skips the closing.
  void killView() override {}

 private:
  void openComplete(const Done& onComplete) {
    _curtain->hide();
    showDialogs(true);
    if (onComplete) onComplete();
  }
  void showDialogs(bool value) {
    if (auto* dialogs = _manager ? _manager->dialogManager() : nullptr) dialogs->showEnabled(value);
  }
  // A view replaced before the curtain closed is called back no more.
  Done guard(Done onComplete) {
    std::weak_ptr<StartCurtainLoadView> weak = sharedFromThis<StartCurtainLoadView>();
    return Done::lambda([weak, onComplete = std::move(onComplete)] {
      if (weak.lock() && onComplete) onComplete();
    });
  }

  vantrel::state::StateManager* _manager = nullptr;
  std::shared_ptr<StartCurtain> _curtain;
  bool _progressVisible = true;
};

}  // namespace m3start
