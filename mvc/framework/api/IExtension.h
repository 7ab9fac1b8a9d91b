#pragma once

namespace mvc::framework::api {

class IContext;

// Something installed into a context once per class.
class IExtension {
 public:
  virtual ~IExtension() = default;
  virtual void extend(IContext& context) = 0;
};

}  // namespace mvc::framework::api
