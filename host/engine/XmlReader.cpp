/*
 * Parses the whole text up front, then walks the finished tree one element per read. State holds
 * the cursor: the current element, the current attribute and the depth. Each read moves the
 * element and clears the attribute, so attribute calls belong between two reads.
 */
#include "host/engine/XmlReader.h"

#include <pugixml.hpp>

#include <cstring>
#include <string>

#include "foundation/misc/XMLParseError.h"

namespace host::engine {

struct XmlReader::State {
  pugi::xml_document doc;
  pugi::xml_node node;  // current element, or null before the first / at the end
  pugi::xml_attribute attribute;
  int depth = 0;
  // Tells a null node before the first read from a null node at the end.
  bool started = false;
};

namespace {
std::string_view localPart(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon ? std::string_view(colon + 1) : std::string_view(name);
}
}  // namespace

XmlReader::XmlReader(std::string_view xml) : _s(std::make_unique<State>()) {
  const pugi::xml_parse_result r = _s->doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) {
    throw vantrel::misc::XMLParseError(std::string(r.description()) + " at offset " + std::to_string(r.offset));
  }
}

XmlReader::~XmlReader() = default;

namespace {
// The node after n in document order, keeping the element depth.
pugi::xml_node successor(pugi::xml_node n, const pugi::xml_node& doc, int& depth) {
  // Depth follows each step down or up: a root holding b (with child c) and then d is read at
  // depths 0, 1, 2, 1.
  if (n.first_child()) {
    ++depth;
    return n.first_child();
  }
  while (n && n != doc) {
    if (n.next_sibling()) return n.next_sibling();
    n = n.parent();
    --depth;
  }
  return pugi::xml_node();
}
}  // namespace

bool XmlReader::read() {
  State& s = *_s;
  pugi::xml_node n;
  if (!s.started) {
    s.started = true;
    s.depth = 0;
    n = s.doc.first_child();
  } else if (!s.node) {
    // Once past the last element, further calls keep returning false instead of starting over.
    return false;
  } else {
    n = successor(s.node, s.doc, s.depth);
  }
  while (n && n.type() != pugi::node_element) n = successor(n, s.doc, s.depth);
  s.node = n;
  s.attribute = pugi::xml_attribute();
  return bool(n);
}

std::string_view XmlReader::name() const { return _s->node ? _s->node.name() : ""; }

std::string_view XmlReader::localName() const { return _s->node ? localPart(_s->node.name()) : ""; }

int XmlReader::depth() const { return _s->depth; }

bool XmlReader::moveToFirstAttribute() {
  _s->attribute = _s->node ? _s->node.first_attribute() : pugi::xml_attribute();
  return bool(_s->attribute);
}

bool XmlReader::moveToNextAttribute() {
  // With no current attribute this starts at the first one, so a loop can use it alone; a call
  // after it returned false begins again.
  if (!_s->attribute) return moveToFirstAttribute();
  _s->attribute = _s->attribute.next_attribute();
  return bool(_s->attribute);
}

std::string_view XmlReader::attributeName() const { return _s->attribute ? _s->attribute.name() : ""; }

std::string_view XmlReader::attributeValue() const { return _s->attribute ? _s->attribute.value() : ""; }

const char* XmlReader::getAttribute(std::string_view name) const {
  if (!_s->node) return nullptr;
  for (pugi::xml_attribute a = _s->node.first_attribute(); a; a = a.next_attribute()) {
    if (name == a.name()) return a.value();
  }
  return nullptr;
}

// Resetting the document frees its nodes, so names and values handed out earlier become invalid. A
// null node with started set makes later reads return false.
void XmlReader::close() {
  _s->doc.reset();
  _s->node = pugi::xml_node();
  _s->attribute = pugi::xml_attribute();
  _s->started = true;
}

}  // namespace host::engine
