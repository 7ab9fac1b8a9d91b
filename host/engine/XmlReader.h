#pragma once
#include <memory>
#include <string_view>

namespace host::engine {

// A forward-only XML reader: the element nodes of a text in document order
// (whitespace, comments, processing instructions and text skipped), each with
// its attributes in document order. A text that is not well-formed throws
// vantrel::misc::XMLParseError (the parser's description and offset) from the
// constructor, before any element is read.
class XmlReader {
 public:
  explicit XmlReader(std::string_view xml);
  ~XmlReader();
  XmlReader(const XmlReader&) = delete;
  XmlReader& operator=(const XmlReader&) = delete;

  // Moves to the next element; false at the end.
  bool read();
  // The current element's name, and the part after a namespace prefix.
  std::string_view name() const;
  std::string_view localName() const;
  int depth() const;
  // Attributes of the current element: moves to the first/next one; false
  // when there is none left.
  bool moveToFirstAttribute();
  bool moveToNextAttribute();
  std::string_view attributeName() const;
  std::string_view attributeValue() const;
  // The value of the named attribute of the current element, or null.
  const char* getAttribute(std::string_view name) const;
  void close();

 private:
  struct State;
  std::unique_ptr<State> _s;
};

}  // namespace host::engine
