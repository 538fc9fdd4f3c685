// SHA-256 (FIPS 180-4), small and self-contained: used to verify a downloaded setup program
// against the digest published beside it on the update site.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace qb {

class Sha256 {
 public:
  Sha256();
  void Update(const void* data, size_t size);
  // Finish and return the digest as 64 lower-case hexadecimal digits. Call once.
  std::string FinishHex();

 private:
  void Block(const unsigned char* block);
  uint32_t State_[8];
  unsigned char Buffer_[64];
  size_t Used_ = 0;
  uint64_t Length_ = 0;
};

// Digest of a byte string as 64 lower-case hexadecimal digits.
std::string Sha256Hex(const std::string& bytes);

}  // namespace qb
