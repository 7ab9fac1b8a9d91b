/*
 * Declares a lifecycle that holds one state string and one transition object per operation.
 * Handler registration returns the object itself, so calls can be chained, and event calls end at
 * _dispatcher, which is either the target or the lifecycle's own. LifecycleTransition is a friend
 * and moves the state through the private methods, so the two classes depend on each other's order
 * of calls.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "mvc/framework/api/ILifecycle.h"

namespace foundation::events {
class EventDispatcher;
}

namespace mvc::framework::impl {

class LifecycleTransition;

// The states of a context and the transitions between them. Lifecycle
// events go out on the target when it is a dispatcher (a context always is).
class Lifecycle : public foundation::Object, public api::ILifecycle {
 public:
  explicit Lifecycle(foundation::Object* target);
  // Defined in the source file, because the unique_ptr members need the complete types that are
  // only forward declared here.
  ~Lifecycle() override;
  // The transitions hold a raw pointer to the lifecycle that created them, so in a copy they would
  // drive the wrong object.
  Lifecycle(const Lifecycle&) = delete;
  Lifecycle& operator=(const Lifecycle&) = delete;

  const std::string& state() const override { return _state; }
  foundation::Object* target() const override { return _target; }
  bool uninitialized() const override;
  bool initialized() const override;
  bool active() const override;
  bool suspended() const override;
  bool destroyed() const override;

  // An operation whose final state is already reached calls back at once with a null error; for
  // example, resume on an ACTIVE lifecycle succeeds without any event.
  void initialize(const api::LifecycleCallback& callback = nullptr) override;
  void suspend(const api::LifecycleCallback& callback = nullptr) override;
  void resume(const api::LifecycleCallback& callback = nullptr) override;
  void destroy(const api::LifecycleCallback& callback = nullptr) override;

  Lifecycle& beforeInitializing(const api::Handler& handler) override;
  Lifecycle& whenInitializing(const api::Handler& handler) override;
  Lifecycle& afterInitializing(const api::Handler& handler) override;
  Lifecycle& beforeSuspending(const api::Handler& handler) override;
  Lifecycle& whenSuspending(const api::Handler& handler) override;
  Lifecycle& afterSuspending(const api::Handler& handler) override;
  Lifecycle& beforeResuming(const api::Handler& handler) override;
  Lifecycle& whenResuming(const api::Handler& handler) override;
  Lifecycle& afterResuming(const api::Handler& handler) override;
  Lifecycle& beforeDestroying(const api::Handler& handler) override;
  Lifecycle& whenDestroying(const api::Handler& handler) override;
  Lifecycle& afterDestroying(const api::Handler& handler) override;

  // A listener with priority 0 for a reversed event type gets the next
  // reverse priority, so that later registrations run first.
  void addEventListener(const std::string& type, const foundation::events::EventListener& listener,
                        bool useCapture = false, int priority = 0, bool useWeakReference = false) override;
  void removeEventListener(const std::string& type, const foundation::events::EventListener& listener,
                           bool useCapture = false) override;
  bool dispatchEvent(foundation::events::Event& event) override;
  bool hasEventListener(const std::string& type) const override;
  bool willTrigger(const std::string& type) const override;

 private:
  friend class LifecycleTransition;
  void setCurrentState(const std::string& state);
  void addReversedEventTypes(std::initializer_list<std::string> types);
  void reportError(const std::string& message);
  void addSyncListener(const std::string& type, const api::Handler& handler, bool once);

  std::string _state;
  // Not owned; if it is the dispatcher in use, it must outlive any event call made here.
  foundation::Object* _target;
  // Only true is ever stored, so being in the map is what marks a type as reversed.
  std::map<std::string, bool> _reversedEventTypes;
  int _reversePriority = 0;
  std::unique_ptr<LifecycleTransition> _initialize;
  std::unique_ptr<LifecycleTransition> _suspend;
  std::unique_ptr<LifecycleTransition> _resume;
  std::unique_ptr<LifecycleTransition> _destroy;
  // Refers either to _target or to _ownDispatcher, which stays null in the first case.
  foundation::events::EventDispatcher* _dispatcher;
  std::unique_ptr<foundation::events::EventDispatcher> _ownDispatcher;
};

}  // namespace mvc::framework::impl
