#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "device/Preferences.h"

namespace device {

// A product as a purchase reports it.
struct Product {
    std::string id;
    std::string title;          // in the player's language
    std::string transactionId;  // of a completed purchase
};

// The practice store. It behaves like a phone's app store but charges no money: its screen asks the player, and
// reports through Complete or Fail.
class Store {
public:
    // An entry of assets/device/store.json.
    struct Offer {
        std::string id;
        std::string titleKey;
        std::string picture;
        std::string price;  // what a real store might ask; only shown
        int renewalDays = 0;
        int renewalMonths = 0;
        std::string replaces;  // the subscription that buying this ends

        bool IsSubscription() const { return renewalDays > 0 || renewalMonths > 0; }
    };

    using OnCompleted = std::function<void(const Product& product)>;
    // `reason` is "UserCancelled", "PaymentDeclined", "ProductUnavailable" or "ExistingPurchasePending".
    using OnFailed = std::function<void(const Product& product, const std::string& reason)>;

    // `stateFile` remembers which subscriptions renew.
    Store(const std::filesystem::path& catalogue, const std::filesystem::path& stateFile);

    const std::vector<Offer>& Offers() const { return offers; }
    const Offer* Find(const std::string& id) const;

    // Exactly one of the two is called, once, from a later Deliver.
    void Purchase(const std::string& id, OnCompleted onCompleted, OnFailed onFailed);

    // For a subscription that ran out at `expiry`: the end of the period that `now` lies in, or nothing when it does
    // not renew.
    std::optional<DateTime> RenewedUntil(const std::string& id, DateTime expiry, DateTime now) const;

    // For the store's screen: the offer that waits for the player's word, if any.
    const Offer* Asking() const { return order ? Find(order->id) : nullptr; }
    void Complete(bool isRenewing);
    void Fail(const std::string& reason);

    // Call once a frame.
    void Deliver();

    // A completed purchase stays owed, also across restarts, until the game says that its goods are safely granted.
    std::vector<Product> Unfinished() const;
    void Finish(const std::string& transactionId);

    std::function<std::string(const std::string& key)> translate = [](const std::string& key) { return key; };

private:
    struct Order {
        std::string id;
        OnCompleted onCompleted;
        OnFailed onFailed;
    };

    Product Describe(const std::string& id) const;
    void Refuse(const Order& refused, const std::string& reason);

    std::vector<Offer> offers;
    Preferences state;
    std::optional<Order> order;
    std::vector<std::function<void()>> answers;
};

}  // namespace device
