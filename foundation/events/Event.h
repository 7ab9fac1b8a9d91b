/*
 * Carries a type string, two flags, a phase and the target objects to the listeners.
 * EventDispatcher picks listeners by the type's text, fills in the targets that are still null and
 * looks at cancelNowFlag after each listener it calls. The targets are raw pointers that the event
 * does not own, so those objects must outlive their use through it.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace foundation::events {

// A string-named application event. Dispatchers are flat: `bubbles` and the
// phase are carried for the listeners' information only.
class Event : public Object {
 public:
  // Types are matched by their characters, so a string with equal text names the same event as the
  // constant.
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* ADDED = "added";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* CANCEL = "cancel";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CONNECT = "connect";
  static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
  static constexpr const char* CONTEXT3D_LOST = "context3DLost";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ID3 = "id3";
  static constexpr const char* INIT = "init";
  static constexpr const char* OPEN = "open";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* RENDER = "render";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* SCROLL = "scroll";
  static constexpr const char* SELECT = "select";
  static constexpr const char* SOUND_COMPLETE = "soundComplete";
  static constexpr const char* TAB_CHILDREN_CHANGE = "tabChildrenChange";
  static constexpr const char* TAB_ENABLED_CHANGE = "tabEnabledChange";
  static constexpr const char* TAB_INDEX_CHANGE = "tabIndexChange";
  static constexpr const char* UNLOAD = "unload";
  static constexpr const char* VIDEO_FRAME = "videoFrame";
  static constexpr const char* MOUSE_LEAVE = "mouseLeave";

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
  ~Event() override;

  virtual std::string ToString() const { return toString(); }
  virtual Object* target() const { return _target; }
  // A dispatcher calls this only while the target is null, so an event passed on to a second
  // dispatcher keeps the first one's target.
  virtual void target(Object* value) { _target = value; }
  virtual Object* currentTarget() const { return _currentTarget; }
  virtual void currentTarget(Object* value) { _currentTarget = value; }
  // A new event of the same class, type and flags; targets, phase and cancel
  // flags are not copied.
  virtual std::shared_ptr<Event> clone() const;
  virtual bool getIsCancelled() const { return cancelFlag; }
  virtual bool getIsCancelledNow() const { return cancelNowFlag; }
  // EventDispatcher calls a listener only if its useCapture agrees with the phase being
  // CAPTURING_PHASE. Under the initial AT_TARGET, listeners added with useCapture are skipped.
  virtual void setPhase(int phase) { _eventPhase = phase; }
  // Ends the dispatcher's walk once the current listener returns.
  virtual void stopImmediatePropagation() { cancelFlag = cancelNowFlag = true; }
  // Leaves cancelNowFlag alone, so the remaining listeners of the same dispatcher still run.
  virtual void stopPropagation() { cancelFlag = true; }
  virtual std::string toString() const;
  virtual bool bubbles() const { return _bubbles; }
  virtual bool cancelable() const { return _cancelable; }
  virtual int eventPhase() const { return _eventPhase; }

  const std::string& type() const { return _type; }

  bool cancelFlag = false;
  // Read after a listener returns, so an event dispatched with this already set still reaches one
  // listener. No method here clears it; a clone starts with it false.
  bool cancelNowFlag = false;

 protected:
  // "type=… bubbles=… cancelable=…", shared by the subclasses' text forms.
  std::string baseFields() const;

  bool _bubbles;
  bool _cancelable;
  Object* _currentTarget = nullptr;
  int _eventPhase;
  Object* _target = nullptr;
  std::string _type;
};

using EventPtr = std::shared_ptr<Event>;

// The event as the subclass a listener knows it to be.
template <class E>
E& eventAs(Event& e) {
  // The cast is unchecked: E must be the event's real class or a base of it, otherwise the
  // behaviour is undefined.
  return static_cast<E&>(e);
}

}  // namespace foundation::events
