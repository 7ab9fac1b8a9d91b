/*
 * Carries a type, data and routing state from a sender to its listeners. The dispatcher writes the
 * target and current target, listeners read them and may raise the stop flags, and the dispatcher
 * tests the flags as it goes. Dispatching does not lower the flags, so an event sent a second time
 * keeps them unless reset is called in between.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace lumen::events {

class EventDispatcher;

// An event of the display list: type, target, current target and data, with
// the two stop flags. Events sent with dispatchEventWith come from a pool.
class Event : public foundation::Object {
 public:
  static constexpr const char* ADDED = "added";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* TRIGGERED = "triggered";
  static constexpr const char* FLATTEN = "flatten";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
  static constexpr const char* RENDER = "render";
  static constexpr const char* ROOT_CREATED = "rootCreated";
  static constexpr const char* REMOVE_FROM_JUGGLER = "removeFromJuggler";
  static constexpr const char* TEXTURES_RESTORED = "texturesRestored";
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SECURITY_ERROR = "securityError";
  static constexpr const char* PARSE_ERROR = "parseError";
  static constexpr const char* FATAL_ERROR = "fatalError";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* CANCEL = "cancel";
  static constexpr const char* SCROLL = "scroll";
  static constexpr const char* OPEN = "open";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* SELECT = "select";
  static constexpr const char* READY = "ready";

  explicit Event(std::string type, bool bubbles = false, foundation::Value data = foundation::Value());

  // The remaining listeners of the current dispatcher still run; only the ancestors further up the
  // chain are skipped.
  void stopPropagation() { mStopsPropagation = true; }
  // Raises both flags, because the walk up the chain must end too when the remaining listeners of
  // this dispatcher are skipped.
  void stopImmediatePropagation() { mStopsPropagation = mStopsImmediatePropagation = true; }

  // A plain pointer that does not keep the dispatcher alive.
  EventDispatcher* target() const { return mTarget; }
  EventDispatcher* currentTarget() const { return mCurrentTarget; }
  const std::string& type() const { return mType; }
  const foundation::Value& data() const { return mData; }
  bool bubbles() const { return mBubbles; }
  bool stopsPropagation() const { return mStopsPropagation; }
  bool stopsImmediatePropagation() const { return mStopsImmediatePropagation; }

  void setTarget(EventDispatcher* value) { mTarget = value; }
  void setCurrentTarget(EventDispatcher* value) { mCurrentTarget = value; }
  void setData(foundation::Value value) { mData = std::move(value); }

  virtual std::string toString() const { return "EVent !"; }

  // Type, bubbles and data set, targets and stop flags cleared.
  Event& reset(const std::string& type, bool bubbles = false, foundation::Value data = foundation::Value());

  static std::shared_ptr<Event> fromPool(const std::string& type, bool bubbles = false,
                                         foundation::Value data = foundation::Value());
  // The caller gives the event up. Returning the same event twice would let two dispatches share
  // it, each overwriting the other's type and data. Null is ignored.
  static void toPool(std::shared_ptr<Event> event);
  static std::size_t poolSize();

 protected:
  // For a bubbling event the target stays at the object it was sent to, while the current target
  // moves to each dispatcher whose listeners run.
  EventDispatcher* mTarget = nullptr;
  EventDispatcher* mCurrentTarget = nullptr;
  std::string mType;
  bool mBubbles = false;
  bool mStopsPropagation = false;
  bool mStopsImmediatePropagation = false;
  foundation::Value mData;

 private:
  static std::vector<std::shared_ptr<Event>>& sEventPool();
};

}  // namespace lumen::events
