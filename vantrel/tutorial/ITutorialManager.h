#pragma once

namespace vantrel::tutorial {

// Stands in for the tutorial manager; so far whether a tutorial runs.
class ITutorialManager {
 public:
  virtual ~ITutorialManager() = default;
  bool tutorialStarted = false;
};

}  // namespace vantrel::tutorial
