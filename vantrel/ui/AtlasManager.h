#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace vantrel::ui {

class AtlasArray;

// Finds the texture atlases of a loaded asset library by the library's name.
class AtlasManager : public foundation::Object {
 public:
  static AtlasManager* getInstance();

  virtual void destroy();
  // Throws "AtlasManager :: getAtlases ERROR! - cant find atlas " + name
  // (after the asset manager has logged its state) when the library is not
  // loaded; null when the library has no atlas.
  virtual std::shared_ptr<AtlasArray> getAtlases(const std::string& libName) const;
};

}  // namespace vantrel::ui
