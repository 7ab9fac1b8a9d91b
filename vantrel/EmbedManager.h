#pragma once
#include <string>

namespace vantrel {

// Resources built into the application. So far only texts.
class EmbedManager {
 public:
  EmbedManager() = delete;

  // The text of the resource, empty (logged) when there is none.
  static std::string getText(const std::string& name);
};

}  // namespace vantrel
