/*
 * Shows frame rate and memory figures in a small panel. The object registers with the current
 * Juggler, whose advanceTime calls add up time and frames; once the interval is exceeded, the
 * panel is realigned, the text rewritten and both counters restarted. Alignment and figures
 * therefore change at the same moment.
 */
#include "display/display/StatsDisplay.h"

#include <cmath>

#include "display/animation/Juggler.h"
#include "display/display/Quad.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "host/engine/Heap.h"

namespace lumen::display {

namespace {
// Nearest whole number, halves to even.
std::string whole(double value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }
}  // namespace

StatsDisplay::StatsDisplay(Stage* stage) : BaseLayer("StatsDisplay"), mStage(stage) {
  mBuilder.reserve(128);
  mBackground = std::make_shared<Quad>(static_cast<float>(W), static_cast<float>(H), 0);
  addChild(mBackground);
  mTextField = std::make_shared<text::TextField>(48, 33, "", "mini", -1, 0xffffff);
  mTextField->x(2);
  mTextField->hAlign("left");
  mTextField->vAlign("top");
  addChild(mTextField);
  alignPosition("left", "top");
  mJuggler = animation::Juggler::current();
  if (mJuggler != nullptr) mJuggler->add(this);
}

StatsDisplay::~StatsDisplay() {
  // Removes itself only if the remembered juggler is still the current one, since the stored raw
  // pointer may otherwise be stale.
  if (mJuggler != nullptr && animation::Juggler::current() == mJuggler) mJuggler->remove(this);
}

// Stores the names; the move happens at the next refresh in advanceTime. A name not handled there
// leaves that axis where it is.
void StatsDisplay::alignPosition(std::string_view hAlign, std::string_view vAlign) {
  mHAlign.assign(hAlign.data(), hAlign.size());
  mVAlign.assign(vAlign.data(), vAlign.size());
}

void StatsDisplay::dispose() {
  if (mJuggler != nullptr && animation::Juggler::current() == mJuggler) mJuggler->remove(this);
  // Cleared so that the destructor does not remove the object a second time.
  mJuggler = nullptr;
  BaseLayer::dispose();
}

void StatsDisplay::advanceTime(float time) {
  mTotalTime += time;
  ++mFrameCount;
  if (mTotalTime <= UPDATE_INTERVAL) return;
  // Without a stage the size counts as 0, so centered or right alignment gives negative positions.
  const float sw = mStage != nullptr ? static_cast<float>(mStage->stageWidth) : 0;
  const float sh = mStage != nullptr ? static_cast<float>(mStage->stageHeight) : 0;
  if (mHAlign == "left")
    x(0);
  else if (mHAlign == "center")
    x((sw - W * scaleX()) * 0.5f);
  else if (mHAlign == "right")
    x(sw - W * scaleX());
  if (mVAlign == "top")
    y(0);
  else if (mVAlign == "center")
    y((sh - H * scaleY()) * 0.5f);
  else if (mVAlign == "bottom")
    y(sh - H * scaleY());
  // An average over the whole interval and not the last frame: 30 frames in 0.5 seconds give 60.
  mFps = mTotalTime > 0 ? static_cast<float>(mFrameCount) / mTotalTime : 0;
  mTotalMemory = static_cast<float>(static_cast<double>(host::engine::Heap::usedSize()) * 9.54e-7);
  mBuilder.clear();
  mBuilder += "FPS: " + whole(mFps);
  mBuilder += "\nHEAP: " + whole(mTotalMemory);
  mBuilder += "\nALC: " + whole(static_cast<double>(host::engine::Heap::managedUsedSize()) * 9.54e-7);
  mBuilder += "\nMONO: " + whole(static_cast<double>(host::engine::Heap::managedHeapSize()) * 9.54e-7);
  mTextField->text(mBuilder);
  mFrameCount = 0;
  mTotalTime = 0;
}

}  // namespace lumen::display
