#pragma once
#include <map>
#include <string>

#include "foundation/Value.h"

namespace foundation::events {
class IEventDispatcher;
}

namespace mvc::framework::impl {

// Keeps detained instances alive until they are released. Instances are told
// apart by their text form.
class Pin {
 public:
  explicit Pin(foundation::events::IEventDispatcher* dispatcher);

  void detain(const foundation::Value& instance);
  void release(const foundation::Value& instance);
  void releaseAll();

 private:
  // Text form -> the instance first detained under it, so that a release
  // event carries the instance itself.
  std::map<std::string, foundation::Value> _instances;
  foundation::events::IEventDispatcher* _dispatcher;
};

}  // namespace mvc::framework::impl
