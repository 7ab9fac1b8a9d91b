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
};

}  // namespace vantrel::loader::resourceDecoders
