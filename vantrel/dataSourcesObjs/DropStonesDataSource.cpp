/*
 * Keeps one cell's drop sequence and sorts it in place on request; the comparator dereferences the
 * items, so list must hold no null when sortList runs.
 */
#include "vantrel/dataSourcesObjs/DropStonesDataSource.h"

#include "foundation/misc/ArrayUtils.h"
#include "vantrel/dataSourcesObjs/DropStoneItem.h"

namespace vantrel::dataSourcesObjs {

DropStonesDataSource::DropStonesDataSource(int posX, int posY) : posX(posX), posY(posY) {}

DropStonesDataSource::~DropStonesDataSource() = default;

void DropStonesDataSource::sortList() { misc::ArrayUtils::sortFunc(list, &DropStoneItem::compare); }

}  // namespace vantrel::dataSourcesObjs
