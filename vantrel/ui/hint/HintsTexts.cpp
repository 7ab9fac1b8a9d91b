/*
 * Builds hint texts from an id: the caption under the id plus "_c", the description under the id
 * plus "_d", both through one helper that gives an empty string for a missing text. getHintText
 * joins the two first and fills the parameters afterwards, so one parameter list serves both
 * parts.
 */
#include "vantrel/ui/hint/HintsTexts.h"

#include "foundation/misc/StringUtils.h"
#include "vantrel/resources/T.h"

namespace vantrel::ui::hint {

namespace {
// A text the language lacks reads as its id, and one written as "null" as
// that word: neither is a text to show.
std::string domainTextOrEmpty(const std::string& id) {
  const std::string domain = HintsTexts::TRANSLATION_DOMAIN;
  // Either domain is enough: an id found only in "common" still goes on to domainText below.
  if (!resources::T::existsId(resources::T::createIdForDomain(domain, id)) &&
      !resources::T::existsId(resources::T::createIdForDomain("common", id)))
    return std::string();
  std::string text = resources::T::domainText(domain, id);
  return text == "null" ? std::string() : text;
}
}  // namespace

const std::vector<std::string>& HintsTexts::MEDAL_TAGS() {
  static const std::vector<std::string> tags = {"", "", "tree_bronzeMedal", "tree_silverMedal", "tree_goldMedal"};
  return tags;
}

std::string HintsTexts::captionWithDefault(const std::string& id) { return domainTextOrEmpty(id + "_c"); }

std::string HintsTexts::descriptionWithDefault(const std::string& id) { return domainTextOrEmpty(id + "_d"); }

std::string HintsTexts::getHintText(const std::string& id, const foundation::ValueArray& params) {
  const std::string caption = captionWithDefault(id);
  // Without a caption the description stands alone, with no empty line above it.
  std::string text = caption.empty() ? descriptionWithDefault(id) : caption + "\n" + descriptionWithDefault(id);
  if (!params.empty()) text = misc::StringUtils::format(text, params);
  return text;
}

}  // namespace vantrel::ui::hint
