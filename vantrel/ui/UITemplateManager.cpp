/*
 * Keeps the registered asset libraries by name and hands out template objects and raw template
 * text from them. A library has to be registered before getTemplateData or getTemplateJson is
 * called, since both throw for an unknown name, while the query methods answer false or null.
 * Template objects are cached per library and file, so callers asking for the same pair share one
 * object. Libraries and cache live in a single lazily made instance and go together when destroy
 * drops it.
 */
#include "vantrel/ui/UITemplateManager.h"

#include "foundation/errors/Error.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/ui/constructor/TemplateData.h"

namespace vantrel::ui {
namespace {
// A function-local static is built on the first call, so use from another static initialiser does
// not depend on link order.
std::shared_ptr<UITemplateManager>& slot() {
  static std::shared_ptr<UITemplateManager> instance;
  return instance;
}
}  // namespace

UITemplateManager* UITemplateManager::getInstance() {
  if (!slot()) slot() = std::make_shared<UITemplateManager>();
  return slot().get();
}

// The slot is empty before the instance dies, so a later getInstance makes a fresh manager with no
// libraries. A raw pointer from getInstance should not be kept past this call.
void UITemplateManager::destroy() {
  // The caller may be the instance itself: keep it alive to the end.
  auto self = std::move(slot());
}

void UITemplateManager::registerTemplateLibAsset(std::shared_ptr<loader::IAssetWrapper> lib,
                                                 const std::string& libName) {
  if (_templateLibs.count(libName))
    throw foundation::errors::Error("Multiple registration of same lib with name " + libName);
  _templateLibs[libName] = std::move(lib);
}

bool UITemplateManager::hasLib(const std::string& libName) const { return _templateLibs.count(libName) > 0; }

std::shared_ptr<constructor::TemplateData> UITemplateManager::getTemplateData(const std::string& libName,
                                                                             const std::string& fileName) {
  if (!hasLib(libName)) throw foundation::errors::Error("No lib with name " + libName + " was registred");
  // operator[] creates a null entry on the first request, and the reference lets the next line
  // fill it in place. If the constructor throws, the entry stays null and the next call tries
  // again.
  auto& slot = _templateCache[libName][fileName];
  if (!slot) slot = std::make_shared<constructor::TemplateData>(libName, fileName);
  return slot;
}

std::string UITemplateManager::getTemplateJson(const std::string& libName, const std::string& fileName) const {
  auto lib = getTemplateLib(libName);
  if (!lib) throw foundation::errors::Error("No lib with name " + libName + " was registred");
  if (!lib->hasFile(fileName))
    throw foundation::errors::Error("Library " + libName + " doesn't have template with name " + fileName);
  return lib->getText(fileName);
}

bool UITemplateManager::hasTemplateJson(const std::string& libName, const std::string& fileName) const {
  auto lib = getTemplateLib(libName);
  return lib && lib->hasFile(fileName);
}

std::shared_ptr<std::vector<std::string>> UITemplateManager::getTemplateLibFilesList(const std::string& libName) const {
  auto lib = getTemplateLib(libName);
  // The list is a new vector on each call, so a caller may sort or trim it without touching the
  // library.
  return lib ? std::make_shared<std::vector<std::string>>(lib->getFileList()) : nullptr;
}

std::shared_ptr<loader::IAssetWrapper> UITemplateManager::getTemplateLib(const std::string& libName) const {
  auto it = _templateLibs.find(libName);
  return it == _templateLibs.end() ? nullptr : it->second;
}

}  // namespace vantrel::ui
