#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/storage/Bytes.h"

namespace engine {

// AES-256 in cipher-block chaining mode with PKCS#7 padding. No header, no
// stored IV, no authentication: the output is the bare ciphertext, which is
// what other standard AES tools read and write with the same key and IV.
class AesCbc {
public:
    using Key = std::array<uint8_t, 32>;
    using Iv = std::array<uint8_t, 16>;
    static constexpr size_t kBlockSize = 16;

    // std::nullopt when the cipher cannot run (which the library reports).
    static std::optional<Bytes> Encrypt(std::span<const uint8_t> plain, const Key& key,
                                        const Iv& iv);
    // std::nullopt for input that is not whole blocks or whose padding is
    // wrong (a damaged file, another key): a padding check, not a proof of
    // integrity, so a wrong key may still give garbage now and then.
    static std::optional<Bytes> Decrypt(std::span<const uint8_t> cipher, const Key& key,
                                        const Iv& iv);
};

}  // namespace engine
