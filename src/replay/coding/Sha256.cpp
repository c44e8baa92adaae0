/*
 * Hashes a buffer in one OpenSSL EVP call; a failed call, or a digest that is not 32 bytes,
 * throws.
 */
#include "replay/coding/Sha256.h"

#include <openssl/evp.h>

#include <new>

namespace corvane {

Sha256Digest sha256(std::string_view bytes) {
  Sha256Digest digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
      size != digest.size()) {
    throw std::bad_alloc();
  }
  return digest;
}

}  // namespace corvane
