#include "vantrel/EmbedManager.h"

#include "host/system/EmbeddedTexts.h"

namespace vantrel {

std::string EmbedManager::getText(const std::string& name) {
  auto text = host::system::EmbeddedTexts::getText(name);
  return text ? *text : std::string();
}

}  // namespace vantrel
