#pragma once
#include <string>

#include "foundation/Value.h"

namespace foundation::events {
class IEventDispatcher;
}

namespace vantrel::loader::resourceDecoders {

// What a loader hands a loaded library to.
class IResourceDecoder {
 public:
  virtual ~IResourceDecoder() = default;

  virtual void decode(const foundation::Value& item, const std::string& libId) = 0;
  virtual void failed(const std::string& libId) = 0;
  virtual bool isInstantCompletion() const = 0;
  virtual bool isCompleted() const = 0;
  virtual foundation::events::IEventDispatcher* getEventDispatcher() = 0;
  // Why the last decode refused what it was given; empty when it took it.
  // Outside data ends here, logged, instead of unwinding through the loader.
  virtual std::string lastError() const { return {}; }
};

}  // namespace vantrel::loader::resourceDecoders
