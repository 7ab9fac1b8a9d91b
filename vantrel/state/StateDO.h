#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace vantrel::state {

class GameStateData;

// A state kept for a later return: its name and the data it was requested with.
class StateDO : public foundation::Object {
 public:
  StateDO(std::string stateId, std::shared_ptr<GameStateData> stateData);
  ~StateDO() override;

  const std::string& stateId() const { return _stateId; }
  const std::shared_ptr<GameStateData>& stateData() const { return _stateData; }

 private:
  std::string _stateId;
  std::shared_ptr<GameStateData> _stateData;
};

}  // namespace vantrel::state
