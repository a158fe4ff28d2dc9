/*
 * Computes SHA-256 through OpenSSL's EVP calls: the constructor starts a digest, Add feeds it and
 * Hex closes it, so Hex is called once and last. Sha256OfFile runs a file through the same steps.
 */
#include "lab/core/sha256.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include <openssl/evp.h>

struct TSha256::TContext {
    EVP_MD_CTX* Digest = EVP_MD_CTX_new();
    ~TContext() { EVP_MD_CTX_free(Digest); }
};

TSha256::TSha256() : context_(std::make_unique<TContext>()) {
    if (context_->Digest == nullptr ||
        EVP_DigestInit_ex(context_->Digest, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 unavailable");
    }
}

// Defined here, where TContext is complete, as unique_ptr needs that to delete it.
TSha256::~TSha256() = default;

void TSha256::Add(std::string_view bytes) {
    EVP_DigestUpdate(context_->Digest, bytes.data(), bytes.size());
}

std::string TSha256::Hex() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->Digest, digest.data(), &length);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += Digits[digest[i] >> 4];
        hex += Digits[digest[i] & 0xF];
    }
    return hex;
}

std::string Sha256OfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "";
    }
    TSha256 digest;
    std::array<char, 1 << 16> buffer{};
    // The last, short read sets the fail state but still brings bytes: a file of 70000 comes as
    // 65536 and then 4464, which the gcount() test lets through.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        digest.Add(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
    }
    return in.bad() ? "" : digest.Hex();
}
