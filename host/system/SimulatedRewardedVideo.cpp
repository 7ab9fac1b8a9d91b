/*
 * Stands in for a video provider by keeping the callback of the playing video, whose presence
 * marks the screen as busy, until finish reports the set ending.
 */
#include "host/system/SimulatedRewardedVideo.h"

#include <utility>

namespace host::system {

SimulatedRewardedVideo& SimulatedRewardedVideo::instance() {
  static SimulatedRewardedVideo provider;
  return provider;
}

void SimulatedRewardedVideo::show(Done done) {
  // One video at a time: a second request while one plays is not shown.
  if (!_ready || _onScreen) {
    if (done) done(Ending::NotShown, std::string());
    return;
  }
  ++_shown;
  // An empty callback is replaced by one that does nothing, or the video would not count as
  // playing.
  _onScreen = done ? std::move(done) : Done([](Ending, const std::string&) {});
  if (!_hold) finish();
}

bool SimulatedRewardedVideo::finish() {
  if (!_onScreen) return false;
  Done done = std::move(_onScreen);
  // Cleared before the call, so the callback may show the next video.
  _onScreen = nullptr;
  const Ending ending = _ending;
  done(ending, ending == Ending::Completed ? "video-" + std::to_string(_shown) : std::string());
  return true;
}

void SimulatedRewardedVideo::reset() {
  _provider = "unityAds";
  _ready = false;
  _hold = false;
  _ending = Ending::Completed;
  _onScreen = nullptr;
  _shown = 0;
}

}  // namespace host::system
