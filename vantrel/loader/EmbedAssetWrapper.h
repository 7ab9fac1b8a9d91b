#pragma once
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/loader/IAssetWrapper.h"

namespace vantrel::loader {

// A bundle whose files ship as separate built-in resources: one entry of the
// built-in resource list, its "resource_path" prefix and its "files" table
// (file name -> what follows the prefix).
class EmbedAssetWrapper : public foundation::Object, public IAssetWrapper {
 public:
  explicit EmbedAssetWrapper(const foundation::Value& table);

  void dispose() override;
  bool hasFile(std::string_view path) const override;
  std::string getText(std::string_view path) const override;
  std::vector<std::string> getFileList() const override;
  std::string getBytes(std::string_view path) const override;
  // The image at the resource path with the one at resource path + "_a" as
  // its alpha channel; null when there is no image.
  void getBitmapData(std::string_view path, const BitmapCallback& callback) const override;
  std::shared_ptr<lumen::textures::NativeTextureWrapper> getBitmapDataTemp(std::string_view path) const;
  // The built-in audio at the resource path, decoded; null (logged) when it
  // is missing or does not decode.
  std::shared_ptr<sound::SoundExt> getSound(std::string_view path) const override;

 private:
  std::string resourcePath(std::string_view path) const;

  std::string mResourcePath;
  foundation::Value mFiles;
};

}  // namespace vantrel::loader
