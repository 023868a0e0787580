#pragma once

#include <string>

#include "backend/service/Post.h"

namespace backend {

class Service;

// What the people who run the service can do. None of it can be reached by a request. A `player` is an account code or
// a nickname. Bad input throws one line.
class Operator {
public:
    explicit Operator(Service& service) : service(service) {}

    // The post's recipient is a player, or empty for everybody.
    void SendPost(Post post);
    // Codes are not case-sensitive. Each player can redeem a coupon once.
    void CreateCoupon(const std::string& code, int credits, int days);
    // Blocking also takes the player out of the week's rankings.
    void SetBlocked(const std::string& player, bool isBlocked);
    // "major.minor", with or without a third part.
    void SetLatestVersion(const std::string& version);

private:
    Service& service;
};

}  // namespace backend
