#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain::tutorial {

class TutorialData;

// The "tutorialConfig" array of the game configuration, one entry per element.
// An element that is not an object is logged and left out.
class TutorialConfig : public foundation::Object {
 public:
  using List = std::vector<std::shared_ptr<TutorialData>>;

  explicit TutorialConfig(const foundation::Value& data = foundation::Value());
  ~TutorialConfig() override;

  void parseData(const foundation::Value& data);
  const List& listData() const { return _listData; }
  // The largest level of every entry, enabled or not.
  int lastLevelWithTutorial() const { return _lastLevelWithTutorial; }

 private:
  List _listData;
  int _lastLevelWithTutorial = 0;
};

}  // namespace vantrel::domain::tutorial
