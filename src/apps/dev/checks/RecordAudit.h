#pragma once

#include "game/data/facade/DBHelper.h"

// Tests one record against the rules that the game leans on, and logs each that it breaks under the record's name.
class RecordAudit {
public:
    // The facade of the launched game, made on first use.
    static DBHelper& Registry();

    explicit RecordAudit(std::string subject) : subject(std::move(subject)) {}

    // Answers whether it holds.
    bool Require(bool holds, std::string_view rule) const;
    void RequireResource(int index) const;
    // Anywhere but in the store, a premium coin would be taken for an item.
    void RequireGoods(int index) const;
    // A price is drawn anew between its test and its payment, so its bounds must be equal.
    void RequirePrice(const List<ResourcesData>& price) const;

private:
    std::string subject;
};
