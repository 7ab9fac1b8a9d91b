/*
 * Resolves a user's display name, looking firstName up as a text id before using it verbatim.
 */
#include "vantrel/social/SocialUser.h"

#include "vantrel/resources/T.h"

namespace vantrel::social {

std::string SocialUser::getName() const {
  if (!firstName.empty() && resources::T::existsId(firstName)) return resources::T::text(firstName);
  return firstName;
}

}  // namespace vantrel::social
