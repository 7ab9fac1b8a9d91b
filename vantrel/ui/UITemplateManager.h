#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::loader {
class IAssetWrapper;
}

namespace vantrel::ui {
namespace constructor {
class TemplateData;
}

// The template libraries by name, and one shared template per library and
// file, parsed when a screen first builds from it.
class UITemplateManager : public foundation::Object {
 public:
  // Created on first use.
  static UITemplateManager* getInstance();

  virtual void destroy();
  // A name registered before throws "Multiple registration of same lib with name " + name.
  virtual void registerTemplateLibAsset(std::shared_ptr<loader::IAssetWrapper> lib, const std::string& libName);
  virtual bool hasLib(const std::string& libName) const;
  // Throws "No lib with name " + name + " was registred" for an unknown
  // library; a file the library lacks fails only when the template parses.
  virtual std::shared_ptr<constructor::TemplateData> getTemplateData(const std::string& libName,
                                                                     const std::string& fileName);
  // Throws "Library " + lib + " doesn't have template with name " + file.
  virtual std::string getTemplateJson(const std::string& libName, const std::string& fileName) const;
  virtual bool hasTemplateJson(const std::string& libName, const std::string& fileName) const;
  // Null when the library is not registered.
  virtual std::shared_ptr<std::vector<std::string>> getTemplateLibFilesList(const std::string& libName) const;
  std::shared_ptr<loader::IAssetWrapper> getTemplateLib(const std::string& libName) const;

 private:
  std::map<std::string, std::shared_ptr<loader::IAssetWrapper>> _templateLibs;
  std::map<std::string, std::map<std::string, std::shared_ptr<constructor::TemplateData>>> _templateCache;
};

}  // namespace vantrel::ui
