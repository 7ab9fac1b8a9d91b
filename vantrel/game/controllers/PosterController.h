#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class FieldTable;
class GameCell;
class GameField;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::data {
class Poster;
}
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

// Places the level's posters without overlap under ice at set-up, from the
// candidates the level offers, and blows a poster away once the ice over all
// of its cells is broken. The "poster" goal counts cleaned posters.
class PosterController : public foundation::Object {
 public:
  using PosterList = std::vector<std::shared_ptr<data::Poster>>;

  static constexpr const char* CHANNEL = "Poster";
  static constexpr double POSTER_EXPLOSION_DELAY = 0.4;
  static constexpr int MAX_CREATE_ITERATIONS = 10;

  PosterController();
  ~PosterController() override;

  // The candidate of every poster cell of the whole board, column by column.
  static PosterList getPosters(FieldTable& table);
  static bool isObjectOverlappingObjectsInVector(const data::Poster& poster, const PosterList& list);

  virtual void init();
  virtual void setupSource();
  virtual bool isLimitedSelected() const;
  virtual int addedSum() const;
  virtual void selectedPostersToDeploy(const PosterList& candidates);
  virtual void anomalySelectPostersToDeploy(const PosterList& candidates);
  virtual bool validPosterCount(const data::Poster& poster);
  virtual void setPostersToField();
  virtual void removeDeadObjects();
  virtual double getCompletionProgress() const;
  virtual int getCountDirtyPosters() const;
  virtual int getNumCleanedPoster() const;
  virtual const PosterList& allPosters() const { return _allPosters; }
  virtual void hitPostersAtCell(GameCell* cell);
  virtual void spawnBlockerToCell(GameCell* cell);
  // The board copy's controller takes the level's posters (placed, hit and
  // covered again in play) before a trial move, on the copy's own cells.
  virtual void copyStateFrom(const PosterController& real);

  int numPostersForWin() const { return _numPostersForWin; }

 protected:
  INJECT_DECLARE();

  const std::map<std::string, std::int32_t, std::less<>>* limits() const;

  FieldBuilderDO* _pBuilderDO = nullptr;
  FieldTable* _fieldTable = nullptr;
  GameField* _field = nullptr;
  LevelCounter* _counter = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  generators::RandomGenerator* _random = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;

  PosterList _allPosters;
  int _numPostersForWin = 0;
  // Placed per size key; never cleared.
  std::map<std::string, int, std::less<>> _postersAdded;
};

}  // namespace vantrel::game::controllers
