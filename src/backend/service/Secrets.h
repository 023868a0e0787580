#pragma once

#include <string>

// Random keys and one-way hashes. Nothing that lets somebody in is ever stored as it is.
namespace backend::Secrets {

enum class Strength {
    Chosen,    // a passphrase that a person thought of: the hash must be slow
    Generated  // a guest's random password, which nobody could guess at any speed
};

std::string HashPassword(const std::string& password, Strength strength);
bool VerifyPassword(const std::string& hash, const std::string& password);
// A hash of the strength that no password matches, to spend the same time on a name that does not exist.
const std::string& UnusableHash(Strength strength);

std::string NewToken();
std::string HashToken(const std::string& token);

// A key that a person can read out: "7K3M-9QXA-T2BD-55WE".
std::string NewKey();
// A random UUID.
std::string NewUniqueId();

}  // namespace backend::Secrets
