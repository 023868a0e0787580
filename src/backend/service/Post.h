#pragma once

#include <string>

#include "backend/Protocol.h"

namespace backend {

class Transaction;

// A letter with goods attached, which each of its recipients can claim once.
struct Post {
    std::string title;
    std::string content;
    int item = 0;
    int quantity = 0;
    std::string recipient = {};  // an account; empty for everybody
    int days = 30;               // until it expires
    int finalRank = 0;           // above 0 for a ranking reward
};

void AddPost(Transaction& sql, UnixTime now, const Post& post);

}  // namespace backend
