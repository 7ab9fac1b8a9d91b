#pragma once
#include <string_view>
#include <vector>

namespace host::engine {

class XmlDocument;

// One element of an XmlDocument; valid while the document lives.
class XmlElement {
 public:
  XmlElement() = default;
  explicit operator bool() const { return _node != nullptr; }
  std::string_view name() const;
  std::string_view localName() const;
  // The attribute's value, or null when absent.
  const char* getAttribute(std::string_view name) const;
  bool hasAttribute(std::string_view name) const { return getAttribute(name) != nullptr; }
  // The text directly inside the element.
  std::string_view innerText() const;
  std::vector<XmlElement> children() const;
  // Descendants with the tag name, in document order ("*" matches all).
  std::vector<XmlElement> getElementsByTagName(std::string_view name) const;

 private:
  friend class XmlDocument;
  explicit XmlElement(void* node) : _node(node) {}
  void* _node = nullptr;  // a pugixml node
};

}  // namespace host::engine
