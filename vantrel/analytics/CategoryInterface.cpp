#include "vantrel/analytics/CategoryInterface.h"

#include <utility>

#include "vantrel/analytics/Analytics.h"

namespace vantrel::analytics {

CategoryInterface::KeySource& CategoryInterface::keySource() {
  static KeySource source;
  return source;
}

void CategoryInterface::setKeySource(KeySource source) { keySource() = std::move(source); }

std::string CategoryInterface::prefix() {
  const KeySource& source = keySource();
  return "Interface: " + (source ? source() : std::string()) + ":";
}

void CategoryInterface::buttonClickDialog(const std::string& button, const std::string& area) {
  Analytics::trackDesign(prefix() + button, 1, area);
}

void CategoryInterface::buttonGenerateDialog(const std::string& button, const std::optional<std::string>& area,
                                             std::optional<double> value) {
  Analytics::trackDesign(prefix() + button, value.value_or(1), area.value_or(std::string()));
}

}  // namespace vantrel::analytics
