/*
 * Makes password hashes, token hashes and random keys with libsodium. HashPassword and
 * VerifyPassword run their costly work through InTurn, so at most eight such hashes run at once in
 * the process. Random bytes and hashes are made only after Initialise has run.
 */
#include "backend/service/Secrets.h"

#include <sodium.h>

#include <array>
#include <semaphore>
#include <stdexcept>

namespace backend::Secrets {
namespace {

constexpr std::size_t lightMemory = 256 * 1024;

// A slow hash takes 64 MB while it runs, so a flood of sign-ins has to queue.
std::counting_semaphore<> hashingTurns(8);

// `hash` must report failure by its result rather than throw, because the turn is given back only
// after it returns.
auto InTurn(const auto& hash) {
    hashingTurns.acquire();
    const auto result = hash();
    hashingTurns.release();
    return result;
}

void Initialise() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

template <std::size_t Size>
std::array<unsigned char, Size> RandomBytes() {
    Initialise();
    std::array<unsigned char, Size> bytes;
    randombytes_buf(bytes.data(), Size);
    return bytes;
}

template <std::size_t Size>
std::string Hex(const std::array<unsigned char, Size>& bytes) {
    char text[Size * 2 + 1];
    return sodium_bin2hex(text, sizeof text, bytes.data(), Size);
}

}  // namespace

// The text carries its own random salt and limits, so VerifyPassword needs no Strength.
std::string HashPassword(const std::string& password, Strength strength) {
    Initialise();
    const bool isChosen = strength == Strength::Chosen;
    char hash[crypto_pwhash_STRBYTES];
    const std::size_t memory = isChosen ? crypto_pwhash_MEMLIMIT_INTERACTIVE : lightMemory;
    const auto makeHash = [&] {
        return crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE, memory);
    };
    if (InTurn(makeHash) != 0) throw std::runtime_error("out of memory while hashing a password");
    return hash;
}

bool VerifyPassword(const std::string& hash, const std::string& password) {
    Initialise();
    // A failure to hash, such as too little memory, also gives false.
    return InTurn([&] { return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()); }) == 0;
}

// The first call makes both hashes, once for all threads, and drops the random passwords behind
// them.
const std::string& UnusableHash(Strength strength) {
    static const std::string chosen = HashPassword(NewToken(), Strength::Chosen);
    static const std::string generated = HashPassword(NewToken(), Strength::Generated);
    return strength == Strength::Chosen ? chosen : generated;
}

std::string NewToken() {
    return Hex(RandomBytes<32>());
}

// Unsalted, unlike HashPassword, so the same token gives the same 64 digits each time.
std::string HashToken(const std::string& token) {
    Initialise();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::string NewKey() {
    constexpr std::string_view alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    std::string key;
    for (const unsigned char byte : RandomBytes<16>()) {
        // Hyphens go in at lengths 4, 9 and 14.
        if (key.size() % 5 == 4) key += '-';
        // 256 is a multiple of the 32 letters, so each is equally likely: byte 37 gives 37 % 32 =
        // 5, the letter '5'.
        key += alphabet[byte % alphabet.size()];
    }
    return key;
}

std::string NewUniqueId() {
    auto bytes = RandomBytes<16>();
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the standard variant
    std::string id = Hex(bytes);
    // Each position counts the hyphens already put in, so the order must be ascending.
    for (const std::size_t position : {8, 13, 18, 23}) id.insert(position, "-");
    return id;
}

}  // namespace backend::Secrets
