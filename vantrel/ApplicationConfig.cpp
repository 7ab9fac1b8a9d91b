#include "vantrel/ApplicationConfig.h"

namespace vantrel {

ApplicationConfig* ApplicationConfig::getInstance() {
  static ApplicationConfig instance;
  return &instance;
}

}  // namespace vantrel
