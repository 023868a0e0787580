// The columns in memory, the transactions that load and save them, and the pop-ups of those that fail.
#include "backend/Protocol.h"
#include "game/core/Platform.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/facade/Feedback.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/records/BDB.h"

namespace {

bool IsOffline() {
    return !Platform::Get().IsReachable();
}

// An unknown table name is logged and gives null. SaveDB then drops the value, and LoadDB returns
// its fallback.
BDB* FindRecord(const std::string& table, const std::string& column, const std::string& value) {
    BDB* record = BDB::GetBDBClass(table);
    if (!record) Log::Debug("ERROR : CHECK BDB TABLE NAME - {} : {} : {}", table, column, value);
    return record;
}

// An expired login has a pop-up of its own, which no other may replace.
void PopFailure(const std::string& textKey, PopInfo request) {
    if (SDB::isErr) return;
    // The text is filled in before the request is moved away. A request with a RETRY goes to
    // Insist, any other is an ordinary pop-up.
    Feedback::DescribeFailure(request, textKey);
    if (request.UA_RETRY)
        Feedback::Insist(std::move(request));
    else
        Feedback::Pop(std::move(request));
}

}  // namespace

// Changes memory only. The value reaches the server when its table is saved by one of the methods
// below.
void DBHelper::SaveDB(const std::string& table, const std::string& column, const std::string& value) {
    if (BDB* record = FindRecord(table, column, value)) record->Set(column, value);
}

std::string DBHelper::LoadDB(const std::string& table, const std::string& column, const std::string& fallback) {
    BDB* record = FindRecord(table, column, fallback);
    // An empty row may not be loaded yet, and a column added to it would cost a new player the row's defaults.
    if (!record || (record->Columns().empty() && !(SDB::BM && SDB::BM->CheckIntroStatus(IntroStatus::READY))))
        return fallback;
    return record->Get(column, fallback);
}

int DBHelper::LoadDBtoInt(const std::string& table, const std::string& column, const std::string& fallback) {
    return ToInt(LoadDB(table, column, fallback));
}

float DBHelper::LoadDBtoFloat(const std::string& table, const std::string& column, const std::string& fallback) {
    return ToFloat(LoadDB(table, column, fallback));
}

bool DBHelper::LoadDBtoBool(const std::string& table, const std::string& column, const std::string& fallback) {
    return BoolFromString(LoadDB(table, column, fallback));
}

// Reads, adds and writes back in memory. The fallback is the starting point of a missing column:
// "1" and a delta of 1 store 2.
void DBHelper::AddToColumn(const std::string& table, const std::string& column, const std::string& fallback,
                           int delta) {
    SaveDB(table, column, LoadDBtoInt(table, column, fallback) + delta);
}

Task<std::string> DBHelper::TR_LoadAsync(Tables tables) {
    if (IsOffline()) co_return SDB::error;
    // Memory holds the only copy of what failed to save.
    std::erase_if(tables, [&](const std::string& table) { return FailedTableList.Contains(table); });
    // With nothing left to ask for there is no request, and the columns in memory stand as the
    // loaded ones.
    if (tables.empty()) co_return SDB::success;
    co_return co_await WithSyncPanel(SDB::BM->TR_GetAsync(tables));
}

Task<std::string> DBHelper::TR_SaveAsync(Tables tables) {
    if (IsOffline()) co_return SDB::error;
    co_return co_await WithSyncPanel(SDB::BM->TR_SetAsync(tables));
}

// The arguments are taken by value because the coroutine may outlive the caller's strings while it
// waits.
Task<std::string> DBHelper::SaveDBAsync(std::string table, std::string column, std::string value) {
    Log::Debug("S A V E D B ASync : {} : {} : {}", table, column, value);
    if (IsOffline()) co_return SDB::error;
    co_return co_await WithSyncPanel(SDB::BM->SetAsync(table, column, value));
}

Task<std::string> DBHelper::SaveDBAsyncInt(std::string table, std::string column, int value) {
    Log::Debug("S A V E D B ASync : {} : {} : {}", table, column, value);
    if (IsOffline()) co_return SDB::error;
    co_return co_await WithSyncPanel(SDB::BM->SetAsyncInt(table, column, value));
}

Task<std::string> DBHelper::SaveDBTableAsync(std::string table) {
    Log::Debug("SAVEDBTableASync : {}", table);
    if (IsOffline()) co_return SDB::error;
    co_return co_await WithSyncPanel(SDB::BM->SetAsyncTable(table));
}

Task<std::string> DBHelper::LoadDBTableAsync(std::string table) {
    if (IsOffline()) co_return SDB::error;
    // A table that is still owed to the server counts as loaded, for the same reason as in
    // TR_LoadAsync.
    if (FailedTableList.Contains(table)) co_return SDB::success;
    co_return co_await WithSyncPanel(SDB::BM->GetAsyncTable(table));
}

Task<std::string> DBHelper::LoadNickAsync() {
    return WithSyncPanel(SDB::BM->GetNick());
}

Task<std::string> DBHelper::SaveNickAsync(std::string nick) {
    const std::string result = co_await WithSyncPanel(SDB::BM->SetNick(nick));
    Log::Debug("RESULT : {}", result);
    co_return result;
}

Task<bool> DBHelper::LoadOrReport(Tables tables) {
    const bool isLoaded = co_await TR_LoadAsync(tables) == SDB::success;
    if (!isLoaded) ShowSyncManagerLoadFail();
    co_return isLoaded;
}

// The list is handed on as a copy, because a failed save needs it again to queue the tables for
// RETRY.
Task<bool> DBHelper::SaveOrReport(Tables tables) {
    const bool isSaved = co_await TR_SaveAsync(tables) == SDB::success;
    if (!isSaved) ShowSyncManager(tables);
    co_return isSaved;
}

Task<bool> DBHelper::SaveTableOrReport(std::string table) {
    const bool isSaved = co_await SaveDBTableAsync(table) == SDB::success;
    if (!isSaved) ShowSyncManager({table});
    co_return isSaved;
}

// The value holds either way: RETRY sends it from memory.
Task<std::string> DBHelper::SaveColumnOrReport(std::string table, std::string column, std::string value) {
    if (co_await SaveDBAsync(table, column, value) == SDB::error) {
        SaveDB(table, column, value);
        ShowSyncManager({table});
    }
    // Success even after a failure, so the caller carries on with the value in memory; the error
    // is left to the pop-up.
    co_return SDB::success;
}

// Queues each table once, however often it fails, and runs the action after all of them are saved.
// An empty list just brings the pop-up back for what is already queued. After an expired login
// nothing is queued.
void DBHelper::ShowSyncManager(const Tables& tables, Action afterRetry) {
    if (SDB::isErr) return;
    for (const std::string& table : tables)
        if (!FailedTableList.Contains(table)) FailedTableList.push_back(table);
    if (afterRetry) afterRetryActions.push_back(std::move(afterRetry));
    PopFailure("NETWORK_DESC", {.UA_RETRY = [this] { RetrySync(); }, .UA_RESTART = [this] { RestartApplication(); }});
}

void DBHelper::ShowSyncManagerLoadFail() {
    // It must not take the place of a RETRY that is still owed.
    if (!FailedTableList.empty()) return ShowSyncManager({});
    PopFailure("NETWORK_LOAD_FAIL", {.UA_OK = PopControl::Empty});
}

// Joins the pending pop-up if saves are owed, so the action waits until they are through.
// Otherwise the pop-up offers RETRY alone, without a restart.
void DBHelper::ShowSyncManagerWithAction(Action retry) {
    if (!FailedTableList.empty()) return ShowSyncManager({}, std::move(retry));
    afterRetryActions.push_back(std::move(retry));
    PopFailure("NETWORK_DESC", {.UA_RETRY = [this] { RetrySync(); }});
}

// Sends the queue in groups that fit one transaction: with a limit of 10, 23 tables go as 10, 10
// and 3. A group leaves the queue only after it is saved, so a failure in the second still has 13
// tables to retry.
Task<> DBHelper::RetrySync() {
    SDB::POP->HidePop();
    while (!FailedTableList.empty()) {
        const Tables group(FailedTableList.begin(),
                           FailedTableList.begin() + std::min(FailedTableList.Count(), Table::MaxPerTransaction));
        if (co_await TR_SaveAsync(group) == SDB::error) co_return ShowSyncManager({});
        // Removed by name, not by position, since other failures may have joined the queue during
        // the wait.
        for (const std::string& table : group) FailedTableList.Remove(table);
    }
    // The list is emptied before the actions run. An action that fails again queues itself anew,
    // and clearing afterwards would lose it.
    for (const Action& action : std::exchange(afterRetryActions, {})) Guard(action);
}

void DBHelper::RestartApplication() {
    SDB::POP->HidePop();
    // Has to come before the restart: TR_LoadAsync skips the tables in the failed list, so they
    // would keep their old columns instead of being loaded.
    ForgetFailedSaves();
    SDB::BM->RestartUp();
}

// Gives up all that is still owed, namely unsaved tables, waiting actions, gains and claims, and
// ends the insisting pop-up that would offer to retry them.
void DBHelper::ForgetFailedSaves() {
    FailedTableList.clear();
    afterRetryActions.clear();
    gainsToRetry.clear();
    heldClaims.clear();
    Feedback::StopInsisting();
}

// Keeps a claim until the save of its table carries it. False means that one of the same kind and
// id is already waiting, so the caller must not grant it twice. The text must be JSON with both
// fields.
bool DBHelper::HoldClaim(const std::string& claim, const std::string& table) {
    if (claim.empty()) return true;  // made already
    const backend::Json fields = backend::Json::parse(claim);
    const std::string kind = fields.at("kind"), id = fields.at("id");
    if (IsClaimHeld(kind, id)) return false;
    // The subject is kind and id joined by a space; IsClaimHeld builds the same text, so the two
    // must change together.
    heldClaims.push_back({claim, kind + " " + id, table});
    return true;
}

bool DBHelper::IsClaimHeld(const std::string& kind, const std::string& id) const {
    return std::ranges::any_of(heldClaims, [&](const HeldClaim& held) { return held.subject == kind + " " + id; });
}

// Picks the claims whose table is part of the save; the others wait for a save of their own.
List<std::string> DBHelper::ClaimsSavedWith(const Tables& tables) const {
    List<std::string> claims;
    for (const HeldClaim& held : heldClaims)
        if (tables.Contains(held.table)) claims.push_back(held.claim);
    return claims;
}

// Compares the full text of the claims, so those that were added while the save was under way stay
// held.
void DBHelper::SettleClaims(const List<std::string>& claims) {
    std::erase_if(heldClaims, [&](const HeldClaim& held) { return claims.Contains(held.claim); });
}
