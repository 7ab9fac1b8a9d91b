#pragma once
#include <memory>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "vantrel/domain/ISingleton.h"

namespace foundation::events {
class Event;
}
namespace lumen::display {
class DisplayObjectContainer;
}
namespace vantrel::app {
class BaseProgressBar;
}
namespace vantrel::loader {
class RigAnimationClip;
}
namespace vantrel::sound {
class SoundManager;
}

namespace vantrel::state::loadViews {

// The shared animated curtain of the title's loading views: one object for
// the whole run, on the state-loader layer. A title supplies the clip, the
// bar and their layout.
class BaseStateLoadViewAnimation : public foundation::Object, public domain::ISingleton {
 public:
  using Done = foundation::Callback<void()>;
  static constexpr const char* SOUND = "curtain_short";
  static constexpr const char* APPEAR = "curtainsAppear";
  static constexpr const char* DISAPPEAR = "curtainsDisappear";

  // Built in two steps, so that the title's overrides take part.
  template <class T>
  static std::shared_ptr<T> create() {
    auto curtain = std::make_shared<T>();
    curtain->construct();
    return curtain;
  }
  static BaseStateLoadViewAnimation* instance() { return _instance.get(); }
  BaseStateLoadViewAnimation();
  ~BaseStateLoadViewAnimation() override;
  // What plays the curtain's sound; the title hands over the game's.
  void soundManager(std::shared_ptr<sound::SoundManager> value) { _soundManager = std::move(value); }

  void destroy() override;
  virtual void initView();
  virtual void initProgressBar();
  virtual void onResize(foundation::events::Event* event);
  virtual void show(bool showCurtain, bool showProgress);
  virtual void hide();
  virtual bool appeared() const { return _appeared; }
  virtual void playAppear(Done onComplete);
  virtual void playAppearComplete();
  virtual void playDisappear(Done onComplete);
  virtual void playDisappearComplete();
  virtual app::BaseProgressBar* progressBar() const { return _progressBar.get(); }

  loader::RigAnimationClip* back() const { return _back.get(); }

 protected:
  void construct();
  void onGameResize(foundation::events::Event& event) { onResize(&event); }
  void playCurtain(const char* animation, void (BaseStateLoadViewAnimation::*then)());

  static std::shared_ptr<BaseStateLoadViewAnimation> _instance;
  lumen::display::DisplayObjectContainer* _loaderContainer = nullptr;
  std::shared_ptr<loader::RigAnimationClip> _back;
  std::shared_ptr<sound::SoundManager> _soundManager;
  Done _onComplete;
  std::shared_ptr<app::BaseProgressBar> _progressBar;
  bool _showCurtain = false;
  bool _showProgress = false;
  bool _appeared = false;

 private:
  bool _listening = false;
};

}  // namespace vantrel::state::loadViews
