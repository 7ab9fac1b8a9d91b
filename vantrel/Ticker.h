#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "vantrel/domain/ISingleton.h"

namespace vantrel {

// Per-frame and once-a-second listeners driven by the display clock.
// A listener is known by its object, so the same callback object added
// twice stays one entry and can be removed again.
class Ticker : public lumen::animation::IAnimatable, public domain::ISingleton {
 public:
  using Callback = std::shared_ptr<const std::function<void(float)>>;
  static Callback callback(std::function<void(float)> fn) {
    return std::make_shared<const std::function<void(float)>>(std::move(fn));
  }

  static Ticker* getInstance();
  // The instance when one is made, without making one (for a listener that
  // goes while the process ends).
  static Ticker* existingInstance() { return _instance.get(); }

  void destroy() override;
  virtual void init();
  virtual void start();
  virtual void stop();
  virtual void addListener(const Callback& callback);
  virtual void removeListener(const Callback& callback, bool force = false);
  virtual void addListenerSec1(const Callback& callback);
  virtual void removeListenerSec1(const Callback& callback, bool force = false);
  // Frame time in seconds; listeners get it in milliseconds.
  void advanceTime(float time) override;
  virtual void doRemove();
  virtual void doRemoveOne(const Callback& callback);
  virtual bool isUpdating() const { return _isUpdating; }

  std::size_t listenerCount() const { return _listeners.size(); }
  std::size_t listenerSec1Count() const { return _listeners1sec.size(); }
  double gatheredMilliseconds() const { return _milliseconds; }
  bool inJuggler() const { return _isInJuggler; }

 private:
  Ticker();

  static std::shared_ptr<Ticker> _instance;

  std::vector<Callback> _listeners1sec;
  std::vector<Callback> _listeners;
  std::vector<Callback> _waitingToRemove;
  double _milliseconds = 0;
  bool _isUpdating = false;
  bool _isInJuggler = false;
};

// The frame rate: the last frame's, and the average since the last reset,
// kept apart for frames of a level playing itself out.
class FPSCounter : public lumen::animation::IAnimatable, public domain::ISingleton {
 public:
  static FPSCounter* getInstance();

  void destroy() override;
  virtual void init();
  void advanceTime(float time) override;
  virtual void reset();
  virtual int fps() const { return _curFps; }
  virtual int avgFps() const;
  virtual int seconds() const { return static_cast<int>(_timer); }
  virtual void autoPlay(bool value) { _autoPlay = value; }
  virtual int autoPlayFps() const;
  virtual int autoPlaySeconds() const { return static_cast<int>(_autoPlayTimer); }

 private:
  FPSCounter() { reset(); }

  static std::shared_ptr<FPSCounter> _instance;

  bool _autoPlay = false;
  int _frames = 60;
  float _timer = 1;
  int _autoPlayFrames = 60;
  float _autoPlayTimer = 1;
  int _curFps = 60;
  bool _inJuggler = false;
};

}  // namespace vantrel
