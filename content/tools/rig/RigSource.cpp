/*
 * Reads the line-based skeleton source into a tree of SourceNode. parseRigSource() splits a line
 * with words(), turns it into a flat node and finds its owner through the table of parent kinds,
 * so nesting follows from the kinds and the order of lines, not from indentation. build() then
 * moves the flat nodes into the tree. Broken input ends in a SourceError; get(), number() and
 * all() query the finished nodes.
 */
#include "content/tools/rig/RigSource.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace contenttools {

// When a key is given twice the first value wins. The pointer aims into attrs and must not outlive
// that entry.
const std::string* SourceNode::get(const std::string& key) const {
  for (const auto& [k, v] : attrs)
    if (k == key) return &v;
  return nullptr;
}

// The fallback serves a missing key only: a present value must be a number to its last character,
// so "12px" and an empty value both throw.
double SourceNode::number(const std::string& key, double fallback) const {
  const std::string* text = get(key);
  if (!text) return fallback;
  double value = 0;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size())
    throw SourceError("line " + std::to_string(line) + ": \"" + key + "\" is not a number: " + *text);
  return value;
}

std::vector<const SourceNode*> SourceNode::all(const std::string& childKind) const {
  std::vector<const SourceNode*> out;
  for (const auto& c : children)
    if (c.kind == childKind) out.push_back(&c);
  return out;
}

namespace {

const std::map<std::string, std::string>& parentKinds() {
  static const std::map<std::string, std::string> kinds{
      {"armature", "skeleton"}, {"image", "skeleton"},    {"bone", "armature"},  {"skin", "armature"},
      {"animation", "armature"}, {"slot", "skin"},         {"display", "slot"},   {"frame", "animation"},
      {"timeline", "animation"}, {"key", "timeline"}};
  return kinds;
}

// Kinds whose second word is a name rather than a key=value pair.
bool named(const std::string& kind) { return kind != "frame" && kind != "key"; }

// Quotes may open anywhere in a word and are dropped, so a="b c" gives the one word a=b c. A #
// inside a word stays.
std::vector<std::string> words(const std::string& line, const std::string& where) {
  std::vector<std::string> out;
  std::string current;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      // Marks a word as begun even with nothing in it, so "" yields an empty word.
      any = true;
    } else if (!quoted && !any && c == '#') {  // a comment starts a word
      break;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (any) out.push_back(current);
      current.clear();
      any = false;
    } else {
      current.push_back(c);
      any = true;
    }
  }
  if (quoted) throw SourceError(where + ": unclosed quote");
  if (any) out.push_back(current);
  return out;
}

}  // namespace

namespace {

// Empties the slot it reads, so an index can be built once; that holds because a line is listed
// under one owner.
SourceNode build(std::vector<SourceNode>& nodes, const std::vector<std::vector<std::size_t>>& children, std::size_t at) {
  SourceNode node = std::move(nodes[at]);
  for (std::size_t c : children[at]) node.children.push_back(build(nodes, children, c));
  return node;
}

}  // namespace

SourceNode parseRigSource(const std::string& text, const std::string& where) {
  // Lines first, flat, each with its owner's index; the tree is built at the end.
  std::vector<SourceNode> nodes;
  // Runs parallel to nodes. Indices are kept because pointers would break when nodes grows.
  std::vector<std::vector<std::size_t>> children;
  // The open line of each kind, which the next line of a child kind joins.
  std::map<std::string, std::size_t> latest;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string at = where + ":" + std::to_string(number);
    std::vector<std::string> w = words(line, at);
    if (w.empty()) continue;
    SourceNode node;
    node.kind = w[0];
    node.line = number;
    std::size_t i = 1;
    if (named(node.kind) && i < w.size() && w[i].find('=') == std::string::npos) node.name = w[i++];
    for (; i < w.size(); ++i) {
      // The first = splits: a=b=c gives key a and value b=c. An empty value passes, an empty key
      // does not.
      const auto eq = w[i].find('=');
      if (eq == std::string::npos || eq == 0) throw SourceError(at + ": expected key=value, not " + w[i]);
      node.attrs.emplace_back(w[i].substr(0, eq), w[i].substr(eq + 1));
    }
    const std::size_t index = nodes.size();
    if (node.kind == "skeleton") {
      if (!nodes.empty()) throw SourceError(at + ": the skeleton line must come first, once");
    } else {
      auto parent = parentKinds().find(node.kind);
      if (parent == parentKinds().end()) throw SourceError(at + ": unknown line kind " + node.kind);
      auto owner = latest.find(parent->second);
      if (owner == latest.end()) throw SourceError(at + ": " + node.kind + " outside a " + parent->second);
      children[owner->second].push_back(index);
      // Lines of kinds below this one now belong to it, not to an earlier sibling.
      for (auto it = latest.begin(); it != latest.end();) {
        bool below = false;
        // Climbs from an open kind to the root. A new skin closes slot and display, so a display
        // straight after it throws instead of joining the previous skin's slot; animation stays
        // open.
        for (std::string k = it->first; parentKinds().count(k); k = parentKinds().at(k))
          if (parentKinds().at(k) == node.kind) below = true;
        it = below ? latest.erase(it) : std::next(it);
      }
    }
    latest[node.kind] = index;
    nodes.push_back(std::move(node));
    children.emplace_back();
  }
  if (nodes.empty()) throw SourceError(where + ": no skeleton line");
  // Index 0 is the skeleton line, since a line of another kind finds no owner before it.
  return build(nodes, children, 0);
}

SourceNode readRigSourceFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError("cannot read " + path);
  return parseRigSource(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), path);
}

}  // namespace contenttools
