#pragma once
#include <string>

#include "foundation/events/IEventDispatcher.h"
#include "mvc/framework/api/Handlers.h"

namespace mvc::framework::api {

// A lifecycle: states, the four transitions and their handler registrations.
class ILifecycle : public foundation::events::IEventDispatcher {
 public:
  virtual const std::string& state() const = 0;
  virtual foundation::Object* target() const = 0;
  virtual bool uninitialized() const = 0;
  virtual bool initialized() const = 0;
  virtual bool active() const = 0;
  virtual bool suspended() const = 0;
  virtual bool destroyed() const = 0;

  virtual void initialize(const LifecycleCallback& callback = nullptr) = 0;
  virtual void suspend(const LifecycleCallback& callback = nullptr) = 0;
  virtual void resume(const LifecycleCallback& callback = nullptr) = 0;
  virtual void destroy(const LifecycleCallback& callback = nullptr) = 0;

  virtual ILifecycle& beforeInitializing(const Handler& handler) = 0;
  virtual ILifecycle& whenInitializing(const Handler& handler) = 0;
  virtual ILifecycle& afterInitializing(const Handler& handler) = 0;
  virtual ILifecycle& beforeSuspending(const Handler& handler) = 0;
  virtual ILifecycle& whenSuspending(const Handler& handler) = 0;
  virtual ILifecycle& afterSuspending(const Handler& handler) = 0;
  virtual ILifecycle& beforeResuming(const Handler& handler) = 0;
  virtual ILifecycle& whenResuming(const Handler& handler) = 0;
  virtual ILifecycle& afterResuming(const Handler& handler) = 0;
  virtual ILifecycle& beforeDestroying(const Handler& handler) = 0;
  virtual ILifecycle& whenDestroying(const Handler& handler) = 0;
  virtual ILifecycle& afterDestroying(const Handler& handler) = 0;
};

}  // namespace mvc::framework::api
