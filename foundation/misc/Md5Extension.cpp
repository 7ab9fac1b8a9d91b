#include "foundation/misc/Md5Extension.h"

// MD5 through the digest functions themselves, not the provider layer: a
// process that checks one level file would otherwise spend more on loading
// the default provider than on the digest.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <cctype>
#include <memory>

#include "foundation/errors/Error.h"

namespace vantrel::misc {

namespace {

// Entry b holds the two upper-case hexadecimal characters of the byte b.
const std::array<std::array<char, 2>, 256> _lookup32 = [] {
  static const char digits[] = "0123456789ABCDEF";
  std::array<std::array<char, 2>, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = {digits[b >> 4], digits[b & 0xF]};
  return table;
}();

struct MacDeleter {
  void operator()(EVP_MAC* m) const { EVP_MAC_free(m); }
};
struct MacCtxDeleter {
  void operator()(EVP_MAC_CTX* c) const { EVP_MAC_CTX_free(c); }
};

[[noreturn]] void hashFailed(const char* what) {
  throw foundation::errors::Error(std::string(what) + " failed");
}

}  // namespace

std::string Md5Extension::encode(std::string_view text) {
  MD5_CTX ctx;
  unsigned char digest[MD5_DIGEST_LENGTH];
  const unsigned int length = MD5_DIGEST_LENGTH;
  if (MD5_Init(&ctx) != 1 || MD5_Update(&ctx, text.data(), text.size()) != 1 || MD5_Final(digest, &ctx) != 1)
    hashFailed("MD5");
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    for (char c : _lookup32[digest[i]]) hex += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return hex;
}

std::string Md5Extension::hmacSha256(std::string_view data, std::string_view key) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  std::size_t length = 0;
  {
    // Both handles are released on every path, before the result is built
    // or the error is passed on.
    std::unique_ptr<EVP_MAC, MacDeleter> hmac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    std::unique_ptr<EVP_MAC_CTX, MacCtxDeleter> ctx(hmac ? EVP_MAC_CTX_new(hmac.get()) : nullptr);
    char digestName[] = "SHA256";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string("digest", digestName, 0),
                                 OSSL_PARAM_construct_end()};
    // A non-null pointer, so that an empty key is taken as a key.
    static const unsigned char emptyKey = 0;
    const auto* keyBytes = key.empty() ? &emptyKey : reinterpret_cast<const unsigned char*>(key.data());
    if (!ctx || EVP_MAC_init(ctx.get(), keyBytes, key.size(), params) != 1 ||
        EVP_MAC_update(ctx.get(), reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1 ||
        EVP_MAC_final(ctx.get(), mac, &length, sizeof mac) != 1) {
      hashFailed("HMAC-SHA256");
    }
  }
  std::string out(4 * ((length + 2) / 3) + 1, '\0');  // with room for the terminator
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), mac, static_cast<int>(length));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

}  // namespace vantrel::misc
