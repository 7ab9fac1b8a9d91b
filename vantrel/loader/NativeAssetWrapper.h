#pragma once
#include "foundation/Object.h"
#include "vantrel/loader/IAssetWrapper.h"

namespace vantrel::loader {

// Stands for a loaded item that is no bundle: it holds no files.
class NativeAssetWrapper : public foundation::Object, public IAssetWrapper {
 public:
  void dispose() override {}
  bool hasFile(std::string_view) const override { return false; }
  std::string getText(std::string_view) const override { return {}; }
  std::vector<std::string> getFileList() const override { return {}; }
  std::string getBytes(std::string_view) const override { return {}; }
  void getBitmapData(std::string_view, const BitmapCallback& callback) const override { callback(nullptr); }
};

}  // namespace vantrel::loader
