/*
 * Builds the three fixed banners, each with score 0 and colour 0; text() looks the wording up at
 * each call, keeping no copy.
 */
#include "vantrel/graphics/layers/ComplementData.h"

#include "vantrel/resources/T.h"

namespace vantrel::graphics::layers {

const ComplementData ComplementData::USER_TURN(6, 0, "5", 0);
const ComplementData ComplementData::BOSS_TURN(5, 0, "6", 0);
const ComplementData ComplementData::WELL_PLAYED(7, 0, "7", 0);

std::string ComplementData::text() const { return resources::T::domainText(TRANSLATION_DOMAIN, _textId); }

}  // namespace vantrel::graphics::layers
