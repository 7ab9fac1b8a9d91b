/*
 * Declares the interface through which callers queue requests, start them and follow their
 * progress whichever loader serves them. It holds no state itself, and requests and items are only
 * forward declared, so an implementation must include their full headers.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/events/EventDispatcher.h"

namespace vantrel::net {
class RequestData;
}

namespace vantrel::loader::nativeLoaders {

class ILoadingItem;

// A queue of loading items of one origin.
class INativeLoader : public foundation::events::EventDispatcher {
 public:
  ~INativeLoader() override = default;

  virtual std::shared_ptr<ILoadingItem> addLoadItem(const std::shared_ptr<net::RequestData>& request) = 0;
  virtual bool isAllFinished() const = 0;
  virtual bool isLoading() const = 0;
  virtual void removeAll() = 0;
  virtual void clear() = 0;
  virtual void start(int withConnections) = 0;
  virtual bool hasLib(const std::string& libId) = 0;
  virtual std::string getLibVersion(const std::string& libId) = 0;
  virtual double getProgress() const = 0;
};

}  // namespace vantrel::loader::nativeLoaders
