/*
 * Concatenates the values' texts in list order, with no separator and the salt last, so reordering
 * a caller's list changes the signature.
 */
#include "vantrel/net/SignatureUtil.h"

#include "foundation/misc/Md5Extension.h"
#include "vantrel/domain/LocalDataProcessor.h"

namespace vantrel::net {

const std::string& SignatureUtil::salt() { return domain::LocalDataProcessor::KEY(); }

std::string SignatureUtil::make(const std::vector<foundation::Value>& values) {
  std::string text;
  for (const auto& value : values) text += value.toString();
  text += salt();
  return misc::Md5Extension::encode(text);
}

}  // namespace vantrel::net
