#pragma once
#include "vantrel/game/ICellLookup.h"

namespace vantrel::game {

// A board table that can be walked whole: what the counters that recount
// the board need of it.
class ICellTable : public ICellLookup {
 public:
  virtual int width() const = 0;
  virtual int height() const = 0;
};

}  // namespace vantrel::game
