#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "host/engine/XmlElement.h"

namespace host::engine {

// A parsed XML document with lookup of elements by tag name. A text that is
// not well-formed throws vantrel::misc::XMLParseError.
class XmlDocument {
 public:
  explicit XmlDocument(std::string_view xml);
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  XmlElement documentElement() const;
  std::vector<XmlElement> getElementsByTagName(std::string_view name) const;

 private:
  struct State;
  std::unique_ptr<State> _s;
};

}  // namespace host::engine
