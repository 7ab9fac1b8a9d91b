#include "vantrel/DataSources.h"

#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"

namespace vantrel {

DataSources::DataSources() : _levelData(std::make_shared<CellList>()) {}

DataSources::~DataSources() = default;

}  // namespace vantrel
