#pragma once
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/events/IEventDispatcher.h"
#include "foundation/matrix/Table.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"
#include "vantrel/graphics/layers/clipping/IVisibleClipLayer.h"

namespace lumen::display {
class Image;
}
namespace vantrel::game {
class FieldTable;
class ScoreController;
namespace controllers {
class PosterController;
}
namespace data {
class Poster;
}
namespace timeline {
class BaseAction;
class GameTimeline;
}  // namespace timeline
}  // namespace vantrel::game

namespace vantrel::graphics::layers {

class CellsLayer;
class ScoreLayer;

// One stretched picture per poster over the cells it covers. Knows which
// poster covers which cell, shows the posters the camera reaches, and when
// a poster is collected shows its score, takes its picture away and starts
// its flight to the goals panel.
class PostersLayer : public BaseCellLayer, public clipping::IVisibleClipLayer {
 public:
  using PosterPtr = std::shared_ptr<game::data::Poster>;
  using ImagePtr = std::shared_ptr<lumen::display::Image>;

  static constexpr const char* POSTER_REGION = "poster_3x6";

  PostersLayer();
  ~PostersLayer() override;

  lumen::display::DisplayObject* getView(int x, int y) override;
  DisplayObjectPtr getClone(lumen::display::DisplayObject* view) override;
  bool getRevert() override { return false; }
  void updateVisibility(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipVisibleItem() override;
  bool everyFrameUpdate() override { return false; }
  virtual void createdPostersView();
  // The table made again from the posters' present cells.
  virtual void synkPosterTable();
  virtual ImagePtr drawPoster(game::data::Poster& poster);
  // The margin in units taken off each long edge, by area in cells.
  virtual float getOffsetForPoster(int area);
  virtual void putPosterImageIntoMatrix(const PosterPtr& poster);
  virtual void onRemovePoster(foundation::events::Event& event);
  virtual std::shared_ptr<game::timeline::BaseAction> createFlyPosterAction(const PosterPtr& poster);
  virtual void hideAllPosters(int x1, int y1, int x2, int y2);
  void dispose() override;

  // The picture of a poster, or null once it is collected.
  lumen::display::Image* imageOf(const game::data::Poster* poster) const;
  // The poster covering (x, y), or null.
  game::data::Poster* posterAt(int x, int y) const;

  // Injected.
  game::controllers::PosterController* _controller = nullptr;
  game::ScoreController* _scoreController = nullptr;
  ScoreLayer* _score = nullptr;
  game::FieldTable* _fieldTable = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  CellsLayer* _grid = nullptr;
  game::timeline::GameTimeline* _gameTimeline = nullptr;

 private:
  INJECT_DECLARE();

  std::unique_ptr<vantrel::matrix::Table<PosterPtr>> _posterTable;
  // In drawing order; the index only finds an entry.
  std::vector<std::pair<PosterPtr, ImagePtr>> _posterImages;
  std::unordered_map<const game::data::Poster*, std::size_t> _imageIndex;
  foundation::events::EventListener _onRemove;
  bool _hasAnyPoster = false;
  bool _listening = false;
  // No slot of _posterTable holds a poster: a resync has nothing to let go.
  bool _tableBare = true;
};

}  // namespace vantrel::graphics::layers
