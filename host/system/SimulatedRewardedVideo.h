#pragma once
#include <functional>
#include <string>

namespace host::system {

// The rewarded-video provider of a build without an advertising network.
// A test says whether a video is ready and how the next one ends: watched
// to the end (with a transaction id the game server is asked to confirm),
// broken off by the player, or never shown. A video may be held "on
// screen" until finish() is called. Whether the server confirms a watched
// video is the server's side, not the provider's.
class SimulatedRewardedVideo {
 public:
  enum class Ending { Completed, BrokenOff, NotShown };
  using Done = std::function<void(Ending ending, const std::string& transactionId)>;

  static SimulatedRewardedVideo& instance();

  // The network's name, which picks the server's confirmation call.
  const std::string& provider() const { return _provider; }
  void provider(std::string value) { _provider = std::move(value); }
  // A video is ready to be shown.
  bool& ready() { return _ready; }
  void nextEnding(Ending ending) { _ending = ending; }
  void hold(bool value) { _hold = value; }

  // Shows a video; `done` follows when it ends (now unless held). Without
  // a ready video it ends at once as never shown.
  void show(Done done);
  // Ends the video on screen; false when none is.
  bool finish();
  bool showing() const { return static_cast<bool>(_onScreen); }
  // Videos put on screen so far.
  int shown() const { return _shown; }
  // Back to a fresh provider: nothing ready, videos watched to the end.
  void reset();

 private:
  std::string _provider = "unityAds";
  bool _ready = false;
  bool _hold = false;
  Ending _ending = Ending::Completed;
  Done _onScreen;
  int _shown = 0;
};

}  // namespace host::system
