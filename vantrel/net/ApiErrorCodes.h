/*
 * Gives names to integer error codes so that a number from a server reply can be compared with a
 * constant. It holds compile-time values only, with no state and no lookup from a number back to a
 * name. The values fall into three runs, 400 to 492, 500 to 514 and 700 to 705, with gaps inside
 * the first, and two of the values carry two names each.
 */
#pragma once

namespace vantrel::net {

// The codes the game server puts into "error" -> "code".
struct ApiErrorCodes {
  static constexpr int UNKNOWN_ERROR = 400;
  static constexpr int INVALID_TOKEN = 401;
  static constexpr int NO_TOKEN = 402;
  static constexpr int USER_NOT_FOUND = 404;
  static constexpr int SIGNATURE_MISMATCH = 405;
  static constexpr int INVALID_SIGNED_REQUEST = 406;
  static constexpr int INVALID_SIGNED_REQUEST_PARSING = 407;
  static constexpr int CLIENT_VERSION_MISMATCH = 409;
  static constexpr int STATIC_VERSION_MISMATCH = 410;
  static constexpr int INVALID_PARAMETER_TYPE = 415;
  static constexpr int INVALID_PARAMETER_VALUE = 416;
  static constexpr int SERIALIZE_RECURSION_MAX_LEVEL_EXCEEDED = 417;
  static constexpr int INVALID_LOGIN_PARAMETERS = 418;
  static constexpr int INVALID_JSON_DATA = 419;
  static constexpr int METHOD_IS_NOT_OVERRIDDEN = 420;
  // Shares 420 with METHOD_IS_NOT_OVERRIDDEN, so the number alone cannot tell the two apart, and a
  // switch with a case for both names does not compile because the labels are equal.
  static constexpr int USER_PERMISSION_ERROR = 420;
  static constexpr int INVALID_VALUE = 421;
  static constexpr int USER_NO_LIVES_ERROR = 430;
  static constexpr int MAP_LEVEL_NOT_FOUND = 440;
  static constexpr int USER_LEVEL_NOT_OPENED = 441;
  // Same value as USER_LEVEL_NOT_OPENED: a reply with 441 equals both constants, so a test for
  // either one also accepts the other.
  static constexpr int USER_LEVEL_NOT_COMPLETED = 441;
  static constexpr int USER_LEVEL_NOT_FOUND = 442;
  static constexpr int MAP_LOCATION_NOT_FOUND = 450;
  static constexpr int USER_LOCATION_NOT_FOUND = 451;
  static constexpr int QUEST_NOT_COMPLETED = 460;
  static constexpr int BILLING_ITEM_NOT_FOUND = 470;
  static constexpr int BILLING_OFFER_NOT_FOUND = 471;
  static constexpr int BILLING_OFFER_NOT_FOR_FREE = 472;
  static constexpr int USER_OFFER_NOT_FOUND = 480;
  static constexpr int USER_OFFER_PROCESSED_ALREADY = 481;
  static constexpr int USER_OFFER_HAVE_NO_LEVEL = 482;
  static constexpr int USER_MAIL_NOT_FOUND = 490;
  static constexpr int USER_MAIL_REQUEST_NOT_FOUND = 491;
  static constexpr int USER_MAIL_GIFT_NOT_FOUND = 492;
  static constexpr int OS_ERROR = 500;
  static constexpr int DB_ERROR = 501;
  static constexpr int FB_TIMEOUT = 502;
  static constexpr int PACK_RESPONSE_ERROR = 503;
  static constexpr int WRONG_REQUEST_TYPE = 504;
  static constexpr int RETURN_REF_ERROR = 505;
  static constexpr int COPYING_DATA_FORBIDDEN = 506;
  static constexpr int NO_CLONED_REQUEST = 507;
  static constexpr int METHOD_FORBIDDEN = 508;
  static constexpr int REQUEST_CANCELED = 509;
  static constexpr int LOG_DIRECTORY_NOT_FOUND = 510;
  static constexpr int MULTIPART_DATA_NOT_FOUND = 511;
  static constexpr int LOG_ITEM_NOT_FOUND = 512;
  static constexpr int LOG_ITEM_INVALID = 513;
  static constexpr int RESPONSE_ERROR = 514;
  // The purchase codes sit apart from the 5xx run, so among the constants here a test such as code
  // >= 700 matches exactly these six.
  static constexpr int IN_APP_VERIFICATION_PURCHASE_FAILURE = 700;
  static constexpr int GOOGLE_PLAY_VERIFICATION_PURCHASE_FAILURE = 701;
  static constexpr int APP_STORE_VERIFICATION_PURCHASE_FAILURE = 702;
  static constexpr int FB_STORE_VERIFICATION_PURCHASE_FAILURE = 703;
  static constexpr int FB_STORE_VERIFICATION_PURCHASE_SKIP_PROCESSING = 704;
  static constexpr int IN_APP_VERIFICATION_PURCHASE_ALREADY_PROCESSED = 705;
};

}  // namespace vantrel::net
