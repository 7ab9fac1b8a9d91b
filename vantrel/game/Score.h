#pragma once
#include <cstdint>
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game {

class ScoreType;

// One priced amount, kept on the explosion that earned it so that the score
// layer can show it at the stone.
class Score : public foundation::Object {
 public:
  Score(std::int32_t value, const ScoreType* scoreType);
  ~Score() override;

  virtual std::int32_t value() const { return _value; }
  virtual void value(std::int32_t v) { _value = v; }
  virtual const ScoreType* scoreType() const { return _scoreType; }
  virtual void scoreType(const ScoreType* v) { _scoreType = v; }

 private:
  std::int32_t _value;
  const ScoreType* _scoreType;
};

using ScorePtr = std::shared_ptr<Score>;

}  // namespace vantrel::game
