#include "vantrel/ui/BitmapFontsManager.h"

#include "foundation/errors/Error.h"

namespace vantrel::ui {
namespace {
std::shared_ptr<BitmapFontsManager>& slot() {
  static std::shared_ptr<BitmapFontsManager> instance;
  return instance;
}
}  // namespace

BitmapFontsManager::~BitmapFontsManager() = default;

BitmapFontsManager* BitmapFontsManager::getInstance() {
  if (!slot()) slot() = std::make_shared<BitmapFontsManager>();
  return slot().get();
}

void BitmapFontsManager::setInstance(std::shared_ptr<BitmapFontsManager> instance) { slot() = std::move(instance); }

std::string BitmapFontsManager::defaultFont() const { throw foundation::errors::Error("Override me"); }

std::string BitmapFontsManager::scoreTextFont() const { throw foundation::errors::Error("Override me"); }

}  // namespace vantrel::ui
