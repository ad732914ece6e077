/*
 * Encrypts or decrypts a whole buffer in one call through OpenSSL's EVP interface. Both directions
 * share Run, which sets up a context, feeds the input, finishes the last block and trims the
 * output; a failure on the way yields std::nullopt, not partial data.
 */
#include "engine/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace engine {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using ContextPointer = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

std::optional<Bytes> Run(std::span<const uint8_t> input, const AesCbc::Key& key,
                         const AesCbc::Iv& iv, bool encrypt) {
    // The library counts lengths in int, so the input plus one block of padding must still fit.
    if (input.size() > static_cast<size_t>(INT_MAX - static_cast<int>(AesCbc::kBlockSize))) {
        return std::nullopt;
    }
    const ContextPointer context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex2(context.get(), EVP_aes_256_cbc(), key.data(), iv.data(),
                                       encrypt ? 1 : 0, nullptr) != 1) {
        return std::nullopt;
    }
    Bytes output(input.size() + AesCbc::kBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int finished = 0;
    // When decrypting, the padding is checked here, so a wrong key usually shows up only now.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finished) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(written) + static_cast<size_t>(finished));
    return output;
}

}  // namespace

std::optional<Bytes> AesCbc::Encrypt(std::span<const uint8_t> plain, const Key& key, const Iv& iv) {
    return Run(plain, key, iv, true);
}

std::optional<Bytes> AesCbc::Decrypt(std::span<const uint8_t> cipher, const Key& key,
                                     const Iv& iv) {
    // Padding is added even to full blocks: 16 plain bytes become 32 and empty input becomes 16,
    // so valid ciphertext is never empty.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        return std::nullopt;
    }
    return Run(cipher, key, iv, false);
}

}  // namespace engine
