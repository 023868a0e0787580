// Making the service and the device misbehave, acting as an operator, and looking at what they did.
#include "apps/dev/Script.h"
#include "backend/client/FaultyTransport.h"
#include "backend/service/Operator.h"
#include "backend/service/Service.h"
#include "base/EnumNames.h"
#include "base/Format.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"
#include "game/data/gateway/BackendManager.h"

namespace {

using Fault = backend::FaultyTransport::Fault;
using Effect = backend::FaultyTransport::Effect;

// How many days a coupon made by `coupon` is given; a script cannot choose another number.
constexpr int couponDays = 30;

// "save", or "save:MONEY" for only the next one that names that table. An operation's own name works too.
Fault FaultOn(const std::string& what, Effect effect) {
    // One everyday word may cover several operations: "save" stands for both transaction.write and
    // row.update, so whichever the game sends can match. The empty list of "request" ties it to no
    // operation in particular.
    static const std::map<std::string, std::vector<std::string>> kinds = {
        {"request", {}},
        {"save", {"transaction.write", "row.update"}},
        {"load", {"transaction.read", "row.read"}},
        {"time", {"service.time"}},
        {"chart", {"chart.read"}},
        {"draw", {"chart.draw"}},
    };
    const List<std::string> parts = Split(what, ':');
    // The dot is looked for only before the colon. It marks an operation's own name, which skips
    // the check against the table, so a misspelt operation is not reported here.
    const bool isOperation = parts[0].find('.') != std::string::npos;
    if (!isOperation && !kinds.contains(parts[0]))
        throw std::runtime_error("expected request, save, load, time, chart, draw or an operation such as post.claim");
    // "save:MONEY" becomes the two save operations with "MONEY" to narrow them, and "post.claim"
    // becomes that one operation with nothing to narrow it. The check above ensures that kinds.at
    // finds its entry.
    return {effect, isOperation ? std::vector{parts[0]} : kinds.at(parts[0]), parts.HasIndex(1) ? parts[1] : ""};
}

// Built anew for each command straight on the local service, so what an operator does is not sent
// as a request of the player's.
backend::Operator AsOperator() {
    return backend::Operator(Platform::Get().LocalService());
}

const Command fail("fail next REQUEST",
                   "Fails the next save, load, time, chart, draw or request; save:MONEY narrows it to one table.",
                   [](Playthrough&, const Arguments& arguments) {
                       // This only lays the fault in wait. Nothing fails until the game sends a
                       // request that matches, so the line belongs before the action that is to go
                       // wrong.
                       Platform::Get().Faults().Plan(FaultOn(arguments[0], Effect::Fail));
                   });

// Takes the same words as `fail next`, and differs only in the effect.
const Command expire("expire next REQUEST", "Answers the next such request as an expired login.",
                     [](Playthrough&, const Arguments& arguments) {
                         Platform::Get().Faults().Plan(FaultOn(arguments[0], Effect::Expire));
                     });

const Command hang("hang next REQUEST SECONDS", "Holds the next such request up before it is sent.",
                   [](Playthrough&, const Arguments& arguments) {
                       Fault fault = FaultOn(arguments[0], Effect::Hang);
                       // FaultOn knows nothing of durations, so the seconds are filled in before
                       // the fault is planned. `hang next save:MONEY 5` holds the next save that
                       // names MONEY for five seconds.
                       fault.seconds = ToFloat(arguments[1]);
                       Platform::Get().Faults().Plan(fault);
                   });

const Command network("network STATE", "Switches the network on or off.", [](Playthrough&, const Arguments& arguments) {
    // Every word other than "on", even "On", switches the network off.
    Platform::Get().Faults().SetOnline(arguments[0] == "on");
});

const Command post("post TITLE ITEM QUANTITY [CONTENT]", "Sends everybody a post; the hub fetches mail as it starts.",
                   [](Playthrough&, const Arguments& arguments) {
                       // The optional content comes last in the command but second in the post,
                       // hence the jump from argument 0 to 3 and back to 1 and 2. Left out, it is
                       // empty.
                       AsOperator().SendPost({arguments[0], arguments.HasIndex(3) ? arguments[3] : "",
                                              ToInt(arguments[1]), ToInt(arguments[2])});
                   });

const Command coupon("coupon CODE CREDITS", "Creates a coupon.", [](Playthrough&, const Arguments& arguments) {
    AsOperator().CreateCoupon(arguments[0], ToInt(arguments[1]), couponDays);
});

// The account is whichever one SDB::inDate names when the line runs, so the player has to be
// logged in by then.
const Command block("block account", "Blocks the player's account.",
                    [](Playthrough&, const Arguments&) { AsOperator().SetBlocked(SDB::inDate, true); });

const Command version("latest version VERSION", "Sets the version that the service calls the latest.",
                      [](Playthrough&, const Arguments& arguments) { AsOperator().SetLatestVersion(arguments[0]); });

const Command adverts("adverts STATE", "Makes adverts available (on) or not (off).",
                      [](Playthrough&, const Arguments& arguments) {
                          // As with `network`, any word but "on" means off.
                          Platform::Get().adverts.isAvailable = arguments[0] == "on";
                      });

const Command advert("advert", "Plays an advert that nobody pays a reward for.", [](Playthrough&, const Arguments&) {
    device::Adverts& service = Platform::Get().adverts;
    // The service is set up before it is asked to show anything. The empty listener then takes the
    // place of the game's own, which is why no reward follows, and it is not put back afterwards.
    service.Initialise(Platform::Get().settings.Get("advertGameId"));
    service.SetListener({});
    service.Show("preview");
});

const Command purchase("purchase PRODUCT", "Asks the store for a product that nobody grants.",
                       [](Playthrough&, const Arguments& arguments) {
                           // Both callbacks are empty, so neither a success nor a failure has any
                           // effect on the player's rows from here.
                           Platform::Get().store.Purchase(arguments[0], [](auto&) {}, [](auto&, auto&) {});
                       });

// Acts on an advert that is already on, whether the game or `advert` started it.
const Command failAdvert("fail advert", "Breaks off the advert that is playing.", [](Playthrough&, const Arguments&) {
    Platform::Get().adverts.Close(device::Adverts::Result::Failed);
});

// The purchase has to be waiting for the store's answer, so this follows the line that asked for
// it.
const Command failPurchase("fail purchase", "Has the store decline the purchase that it is asking about.",
                           [](Playthrough&, const Arguments&) { Platform::Get().store.Fail("PaymentDeclined"); });

// Reads the gateway directly, so the game must have been started first.
const Probe startUp("startup", "How far the gateway's start-up has come: STARTUP ... READY.",
                    [](Playthrough&, const Arguments&) { return std::string(EnumName(SDB::BM->GetIntroStatus())); });

const Probe nickname("nickname", "The player's nickname.", [](Playthrough&, const Arguments&) { return SDB::nick; });

// The whole record comes back as one text, with a line break between entries.
const Probe desktop("desktop", "What the desktop was asked to do: notify, open, copy, awake and rumble lines.",
                    [](Playthrough&, const Arguments&) { return Join(Platform::Get().desktop.record, "\n"); });

}  // namespace
