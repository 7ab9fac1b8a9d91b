/*
 * Holds the numbers behind the counter together with the background and text objects that belong
 * to it. The setters for frame rate, memory and draw count only store a value; none of them
 * touches the text itself. The background and text are held by shared pointers, whereas the stage
 * and the juggler are plain pointers that keep nothing alive.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "display/animation/IAnimatable.h"
#include "display/display/BaseLayer.h"

namespace lumen::animation {
class Juggler;
}
namespace lumen::text {
class TextField;
}

namespace lumen::display {

class Quad;
class Stage;

// A small counter of frame rate and memory in a corner of the stage,
// refreshed twice a second.
class StatsDisplay : public BaseLayer, public animation::IAnimatable {
 public:
  static constexpr float UPDATE_INTERVAL = 0.5f;
  static constexpr int W = 50;
  static constexpr int H = 33;

  explicit StatsDisplay(Stage* stage);
  ~StatsDisplay() override;

  void advanceTime(float time) override;
  void alignPosition(std::string_view hAlign, std::string_view vAlign);
  void dispose() override;

  float fps() const { return mFps; }
  void fps(float value) { mFps = value; }
  float memory() const { return mTotalMemory; }
  void memory(float value) { mTotalMemory = value; }
  int drawCount() const { return mDrawCount; }
  void drawCount(int value) { mDrawCount = value; }
  // Dereferences without a check, so the text field must exist when this is called.
  text::TextField& textField() const { return *mTextField; }

 private:
  std::shared_ptr<Quad> mBackground;
  std::shared_ptr<text::TextField> mTextField;
  int mFrameCount = 0;
  float mTotalTime = 0;
  float mFps = 0;
  float mTotalMemory = 0;
  int mDrawCount = 0;
  Stage* mStage = nullptr;
  std::string mBuilder;
  std::string mHAlign, mVAlign;
  animation::Juggler* mJuggler = nullptr;
};

}  // namespace lumen::display
