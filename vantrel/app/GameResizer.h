#pragma once
#include <map>
#include <string>

#include "foundation/events/EventDispatcher.h"

namespace vantrel::app {

// A screen to imitate: its size in pixels and whether it is a phone's.
struct GameScreenConfig {
  int width = 0;
  int height = 0;
  bool isMobile = false;
};

// The game's idea of the stage size: writes the size, the orientation and
// the two scales into the repository and announces them.
class GameResizer : public foundation::events::EventDispatcher {
 public:
  static constexpr const char* GAME_RESIZE_EVENT = "game_resize";
  static constexpr const char* GAME_RESIZE_FINISH_EVENT = "game_resize_finish";
  static constexpr int LUMEN_MIN_SIZE = 32;

  GameResizer();

  bool allowAutoResize = true;

  // Keeps the design size and resizes to the current stage.
  virtual void init(int swfWidth, int swfHeight);
  virtual void resize(int width, int height);
  virtual void resizeInternal(int width, int height);
  virtual void dispatchFinishEvents();
  // The console's screen imitation: a preset name or "WxH".
  virtual void resizeCommand(const std::string& resolution, float scale, bool isMobile);
  const std::map<std::string, GameScreenConfig>& getDevices() const { return _devices; }

  int swfWidth() const { return _swfWidth; }
  int swfHeight() const { return _swfHeight; }

 private:
  int _swfWidth = 0;
  int _swfHeight = 0;
  std::map<std::string, GameScreenConfig> _devices;
};

}  // namespace vantrel::app
