#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace vantrel::ui {

// The registry of the game's bitmap font names. The engine's own knows no
// fonts; the title installs its subclass at start-up.
class BitmapFontsManager : public foundation::Object {
 public:
  ~BitmapFontsManager() override;

  // The installed registry; an engine registry until the title installs one.
  static BitmapFontsManager* getInstance();
  static void setInstance(std::shared_ptr<BitmapFontsManager> instance);

  // Both throw foundation::errors::Error "Override me" here.
  virtual std::string defaultFont() const;
  virtual std::string scoreTextFont() const;
};

}  // namespace vantrel::ui
