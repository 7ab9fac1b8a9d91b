/*
 * Parses the text once in the constructor and then hands out XmlElement handles that point into
 * the pugixml tree held by State.
 */
#include "host/engine/XmlDocument.h"

#include <pugixml.hpp>

#include <string>

#include "foundation/misc/XMLParseError.h"

namespace host::engine {

struct XmlDocument::State {
  pugi::xml_document doc;
};

XmlDocument::XmlDocument(std::string_view xml) : _s(std::make_unique<State>()) {
  // load_buffer parses its own copy, so the caller's text need not outlive the constructor.
  const pugi::xml_parse_result r = _s->doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) {
    throw vantrel::misc::XMLParseError(std::string(r.description()) + " at offset " + std::to_string(r.offset));
  }
}

// Defined here because unique_ptr needs State complete to delete it.
XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::documentElement() const { return XmlElement(_s->doc.document_element().internal_object()); }

std::vector<XmlElement> XmlDocument::getElementsByTagName(std::string_view name) const {
  // The document node holds the whole tree.
  return XmlElement(_s->doc.internal_object()).getElementsByTagName(name);
}

}  // namespace host::engine
