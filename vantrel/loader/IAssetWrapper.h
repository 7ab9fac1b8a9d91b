#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::loader {

// File access to one bundle. Entry names are names inside the bundle, never
// paths on the device.
class IAssetWrapper {
 public:
  virtual ~IAssetWrapper() = default;

  virtual void dispose() = 0;
  virtual bool hasFile(std::string_view path) const = 0;
  // The entry's content; the empty text when the bundle lacks it.
  virtual std::string getText(std::string_view path) const = 0;
  virtual std::vector<std::string> getFileList() const = 0;
  // The entry's bytes; empty when the bundle lacks it.
  virtual std::string getBytes(std::string_view path) const = 0;
};

}  // namespace vantrel::loader
