#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel {

namespace dataSourcesObjs {
class FieldCellDataSource;
class LevelSizeDataSource;
}  // namespace dataSourcesObjs

// The parsed description of one level. So far only the board's cell records
// and sizes; the parsers fill the rest.
class DataSources : public foundation::Object {
 public:
  using CellList = std::vector<std::shared_ptr<dataSourcesObjs::FieldCellDataSource>>;

  DataSources();
  ~DataSources() override;

  // Null when the level data holds no cell records.
  const std::shared_ptr<CellList>& levelData() const { return _levelData; }
  const std::shared_ptr<dataSourcesObjs::LevelSizeDataSource>& levelSize() const { return _levelSize; }

 protected:
  std::shared_ptr<CellList> _levelData;
  std::shared_ptr<dataSourcesObjs::LevelSizeDataSource> _levelSize;
};

}  // namespace vantrel
