/*
 * Plays the part of an app store: Purchase opens an order, Complete or Fail closes it, and Deliver
 * later calls back. Results wait in `answers`, so no callback runs inside the call that caused it.
 * Only one order can be open at a time. Renewals, the purchase counter and the purchases still
 * owed live in `state`; a completed purchase is listed there until Finish is called with its
 * transaction id.
 */
#include "device/Store.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/Clock.h"

namespace device {
namespace {

using namespace std::chrono;

// Holds a JSON array written out as text, since Preferences stores only texts.
constexpr const char* unfinishedKey = "unfinished";

// The prefix keeps offer ids apart from the other keys in the same file.
std::string RenewalKey(const std::string& id) {
    return "renews " + id;
}

// A month after 31 January is the last day of February.
DateTime AddPeriods(DateTime time, const Store::Offer& offer, int count) {
    // The calendar works on whole days. Only the difference in days is added to `time` at the end,
    // so the time of day survives.
    const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(time.UnixMilliseconds())));
    year_month_day date = year_month_day(day) + months(offer.renewalMonths * count);
    // 31 January 2023 plus one month gives 31 February, which does not exist and becomes the 28th.
    if (!date.ok()) date = date.year() / date.month() / last;
    return time.AddDays((sys_days(date) - day).count() + offer.renewalDays * count);
}

std::vector<Store::Offer> ReadCatalogue(const std::filesystem::path& path) try {
    std::vector<Store::Offer> offers;
    // The first four fields are required and the rest have defaults. One bad entry rejects the
    // whole catalogue, with its path in the message.
    for (const auto& entry : nlohmann::json::parse(std::ifstream(path), nullptr, true, /*ignore_comments=*/true))
        offers.push_back({entry.at("id"), entry.at("title"), entry.at("picture"), entry.at("price"),
                          entry.value("renewalDays", 0), entry.value("renewalMonths", 0), entry.value("replaces", "")});
    return offers;
} catch (const std::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
}

}  // namespace

Store::Store(const std::filesystem::path& catalogue, const std::filesystem::path& stateFile)
    : offers(ReadCatalogue(catalogue)), state(stateFile) {}

const Store::Offer* Store::Find(const std::string& id) const {
    const auto found = std::ranges::find(offers, id, &Offer::id);
    return found == offers.end() ? nullptr : &*found;
}

void Store::Purchase(const std::string& id, OnCompleted onCompleted, OnFailed onFailed) {
    Order asked{id, std::move(onCompleted), std::move(onFailed)};
    // A refusal is queued like any other answer, and leaves an order that is already open as it
    // was.
    if (!Find(id))
        Refuse(asked, "ProductUnavailable");
    else if (order)
        Refuse(asked, "ExistingPurchasePending");
    else
        order = std::move(asked);
}

void Store::Complete(bool isRenewing) {
    // Points into `offers`, not into the order, so it stays valid once the order is cleared below.
    const Offer* offer = Asking();
    if (!offer) return;
    // Stored as 1 or 0. RenewedUntil reads a missing key as 0 too, so deleting the key of the
    // replaced subscription ends its renewal.
    if (offer->IsSubscription()) state.SetInt(RenewalKey(offer->id), isRenewing);
    state.Delete(RenewalKey(offer->replaces));
    const int number = state.GetInt("purchases") + 1;
    state.SetInt("purchases", number);

    Product product = Describe(offer->id);
    // The time keeps the ids apart after this file is lost, as the game refuses an id that it has granted before.
    product.transactionId = fmt::format("PRACTICE-{:06}-{:x}", number, Clock::UtcNow().UnixMilliseconds());
    auto unfinished = nlohmann::json::parse(state.GetText(unfinishedKey, "[]"));
    unfinished.push_back({{"id", product.id}, {"transactionId", product.transactionId}});
    state.SetText(unfinishedKey, unfinished.dump());
    // Saved before the answer is queued: if the game ends before Deliver, Unfinished still lists
    // the purchase.
    state.Save();
    // bind keeps its own copy of the product, and the exchange frees the store for the next order.
    answers.push_back(std::bind(std::exchange(order, std::nullopt)->onCompleted, product));
}

void Store::Fail(const std::string& reason) {
    if (order) Refuse(*std::exchange(order, std::nullopt), reason);
}

void Store::Refuse(const Order& refused, const std::string& reason) {
    // Copies the callback and the product, because `refused` may be a temporary that is gone by
    // the time Deliver runs.
    answers.push_back(std::bind(refused.onFailed, Describe(refused.id), reason));
}

void Store::Deliver() {
    // Takes the whole list out first. A callback may call Purchase and queue a new answer, which
    // then waits for the next Deliver instead of changing the list being walked.
    for (const auto& answer : std::exchange(answers, {})) answer();
}

std::vector<Product> Store::Unfinished() const {
    std::vector<Product> products;
    for (const auto& entry : nlohmann::json::parse(state.GetText(unfinishedKey, "[]"))) {
        products.push_back(Describe(entry.at("id")));
        products.back().transactionId = entry.at("transactionId");
    }
    return products;
}

void Store::Finish(const std::string& transactionId) {
    auto left = nlohmann::json::array();
    // An unknown id drops nothing; the text then stays equal and Save has nothing to write.
    for (auto& entry : nlohmann::json::parse(state.GetText(unfinishedKey, "[]")))
        if (entry.at("transactionId") != transactionId) left.push_back(std::move(entry));
    state.SetText(unfinishedKey, left.dump());
    state.Save();
}

Product Store::Describe(const std::string& id) const {
    const Offer* offer = Find(id);
    // An id that is not in the catalogue serves as its own title, so a refused purchase can still
    // be reported.
    return {id, offer ? translate(offer->titleKey) : id, ""};
}

std::optional<DateTime> Store::RenewedUntil(const std::string& id, DateTime expiry, DateTime now) const {
    const Offer* offer = Find(id);
    // The subscription test also protects the loop below: periods of no length would never reach
    // `now`.
    if (!offer || !offer->IsSubscription() || state.GetInt(RenewalKey(id)) == 0) return std::nullopt;
    int periods = 1;
    while (AddPeriods(expiry, *offer, periods) < now) ++periods;
    return AddPeriods(expiry, *offer, periods);
}

}  // namespace device
