/*
 * Serves a bundle's entries out of the built-in resources. Each read first turns the entry name
 * into a resource name through resourcePath, then fetches the content: bytes, text and images come
 * through EmbedManager, sounds through BuiltinResources. hasFile and getFileList look only at the
 * name table, so they can list an entry whose resource turns out to be absent. A resource that is
 * not found gives an empty or null result.
 */
#include "vantrel/loader/EmbedAssetWrapper.h"

#include "display/textures/NativeTextureWrapper.h"
#include "foundation/Cc.h"
#include "host/audio/AudioDecoder.h"
#include "host/system/BuiltinResources.h"
#include "host/engine/Texture.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/sound/SoundExt.h"

namespace vantrel::loader {

EmbedAssetWrapper::EmbedAssetWrapper(const foundation::Value& table) {
  if (table["resource_path"].isString()) mResourcePath = table["resource_path"].asString();
  // Anything but a map becomes an empty map, because getFileList reads the table as one.
  mFiles = table["files"].isMap() ? table["files"] : foundation::Value::map();
}

void EmbedAssetWrapper::dispose() {
  mResourcePath.clear();
  mFiles = foundation::Value::map();
}

std::string EmbedAssetWrapper::resourcePath(std::string_view path) const {
  const foundation::Value& name = mFiles[path];
  // With the prefix "ui/" and the table entry "icon" -> "icon.png", the result is "ui/icon.png".
  // An unknown name is logged and gives the bare prefix, which the caller then tries to look up.
  if (!name.isString()) {
    Cc::errorch("Assets", mResourcePath, " doesn't exists !!!");
    return mResourcePath;
  }
  return mResourcePath + name.asString();
}

bool EmbedAssetWrapper::hasFile(std::string_view path) const { return mFiles.has(path); }

std::vector<std::string> EmbedAssetWrapper::getFileList() const { return mFiles.asMap().keys(); }

std::string EmbedAssetWrapper::getBytes(std::string_view path) const {
  const std::string resource = resourcePath(path);
  const auto bytes = EmbedManager::getBytes(resource);
  if (!bytes) {
    Cc::errorch("Assets", resource, " doesn't exists !!!");
    return {};
  }
  return std::string(bytes->begin(), bytes->end());
}

std::string EmbedAssetWrapper::getText(std::string_view path) const { return getBytes(path); }

std::shared_ptr<lumen::textures::NativeTextureWrapper> EmbedAssetWrapper::getBitmapDataTemp(
    std::string_view path) const {
  const std::string resource = resourcePath(path);
  const auto bytes = EmbedManager::getBytes(resource);
  auto main = bytes ? host::engine::Texture::fromImage(*bytes) : nullptr;
  if (!main) return nullptr;
  std::shared_ptr<host::engine::Texture> alpha;
  // The suffix follows the complete resource name, extension included: "ui/icon.png" pairs with
  // "ui/icon.png_a". Without that resource alpha stays null and the wrapper is made from the main
  // image alone.
  if (const auto alphaBytes = EmbedManager::getBytes(resource + "_a")) alpha = host::engine::Texture::fromImage(*alphaBytes);
  return lumen::textures::NativeTextureWrapper::getTextureWrapper(main, alpha);
}

void EmbedAssetWrapper::getBitmapData(std::string_view path, const BitmapCallback& callback) const {
  callback(getBitmapDataTemp(path));
}

std::shared_ptr<sound::SoundExt> EmbedAssetWrapper::getSound(std::string_view path) const {
  const std::string resource = resourcePath(path);
  const auto bytes = host::system::BuiltinResources::read(resource);
  if (!bytes) {
    Cc::errorch("Assets", resource, " doesn't exists !!!");
    return nullptr;
  }
  std::string error;
  auto clip = host::audio::AudioDecoder::decode(*bytes, std::string(path), &error);
  if (!clip) {
    Cc::errorch("Assets", "Sound refused: " + error);
    return nullptr;
  }
  return std::make_shared<sound::SoundExt>(std::move(clip));
}

}  // namespace vantrel::loader
