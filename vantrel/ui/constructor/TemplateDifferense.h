#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::ui::constructor {

// A set of layer paths that remembers the order they were added in, so a
// build walks them the same way every run.
class TemplatePathSet {
 public:
  bool add(const std::string& path) {
    if (!_has.insert(path).second) return false;
    _order.push_back(path);
    return true;
  }
  bool contains(const std::string& path) const { return _has.count(path) != 0; }
  std::size_t size() const { return _order.size(); }
  bool empty() const { return _order.empty(); }
  const std::vector<std::string>& paths() const { return _order; }
  void clear() {
    _has.clear();
    _order.clear();
  }

 private:
  std::unordered_set<std::string> _has;
  std::vector<std::string> _order;
};

// What a switch from one template to another must remove, create and update.
class TemplateDifferense : public foundation::Object {
 public:
  virtual void reset() {
    layersToRemove.clear();
    layersToCreate.clear();
    layersToUpdate.clear();
  }

  TemplatePathSet layersToRemove;
  TemplatePathSet layersToCreate;
  TemplatePathSet layersToUpdate;
};

}  // namespace vantrel::ui::constructor
