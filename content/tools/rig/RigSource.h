#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace contenttools {

// A broken source: the message names the file and line.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line of a skeleton source: `kind [name] key=value ...`, and the lines
// that belong to it. Kinds nest by what they are: armature and image under
// skeleton; bone, skin and animation under armature; slot under skin;
// display under slot; frame and timeline under animation; key under timeline.
struct SourceNode {
  std::string kind;
  std::string name;
  std::vector<std::pair<std::string, std::string>> attrs;
  std::vector<SourceNode> children;
  int line = 0;

  const std::string* get(const std::string& key) const;
  double number(const std::string& key, double fallback) const;
  std::vector<const SourceNode*> all(const std::string& childKind) const;
};

// Parses a source text; `where` names it in errors. The root is the
// "skeleton" line.
SourceNode parseRigSource(const std::string& text, const std::string& where);
SourceNode readRigSourceFile(const std::string& path);

}  // namespace contenttools
