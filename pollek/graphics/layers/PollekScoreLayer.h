#pragma once
#include <map>
#include <memory>
#include <string>

#include "vantrel/graphics/layers/ScoreLayer.h"

namespace pollek::graphics::layers {

class PollekComplement;

// The title's praise: four combo banners from 2500, 5000, 7500 and 10000
// points, drawn as skeletal banners, each built once per level. A layer the
// level's injector makes builds the combo banners as it is made, so that a
// level's first praise builds nothing in the middle of a move; the turn and
// well-played banners are built at their first show.
class PollekScoreLayer : public vantrel::graphics::layers::ScoreLayer {
 public:
  static constexpr std::uint32_t COMBO_COLOR = 0xCC66FF;
  // Children the layer has room for from the start.
  static constexpr std::size_t CHILD_ROOM = 16;

  PollekScoreLayer();
  ~PollekScoreLayer() override;

  void dispose() override;
  const Complements& getComplements() override;
  // Builds the combo banners not built yet (none in the editor, which shows no praise).
  void prepareComplements();
  // Whether the check build builds a banner beside the kept one at each show.
  static bool remakesBanners();
  void showComplementInternal(const vantrel::graphics::layers::ComplementData& data,
                              const foundation::geom::Point& start, const foundation::geom::Point& end,
                              float time) override;

  const std::map<std::string, std::shared_ptr<PollekComplement>>& complementCache() const { return _complementCache; }

 protected:
  // A new banner for the data; the cache calls it once per id.
  virtual std::shared_ptr<PollekComplement> createComplement(const vantrel::graphics::layers::ComplementData& data);

 private:
  // The data's banner, built at its first call.
  std::shared_ptr<PollekComplement>& cachedComplement(const vantrel::graphics::layers::ComplementData& data);

  std::map<std::string, std::shared_ptr<PollekComplement>> _complementCache;
};

}  // namespace pollek::graphics::layers
