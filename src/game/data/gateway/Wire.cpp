/*
 * Sends requests through a worker and turns rows between the server's tagged JSON and the plain
 * text that records hold. Reading drops the tags, and writing tags every column as text.
 */
#include "game/data/gateway/Wire.h"

#include "backend/client/Client.h"
#include "base/Log.h"
#include "game/core/Platform.h"

using backend::Answer;
using backend::Json;

Task<Answer> Ask(backend::Request request, Workers::Lane lane) {
    // The client is looked up on the calling thread, and the request is moved into the closure, so
    // the worker uses nothing of the caller's.
    return OnWorker([&client = Platform::Get().Client(), request = std::move(request)] { return client.Send(request); },
                    lane);
}

std::string ColumnText(const Json& column) {
    // A tagged column is an object whose first member is the value, so both {"tag":"12"} and a
    // bare 12 give "12". The check for an empty object is needed because front requires a member.
    const Json& value = column.is_object() && !column.empty() ? column.front() : column;
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Row JsonDataToDic(const Json& row) {
    Row dic;
    for (const auto& [name, column] : row.items()) dic[name] = ColumnText(column);
    return dic;
}

Json DicToJsonData(const Row& row) {
    Json columns = Json::object();
    for (const auto& [name, text] : row) columns[name] = backend::TaggedText(text);
    return columns;
}

const Json& AnsweredRows(const Answer& answer) {
    // Static, so the reference stays valid after the return. Otherwise the result points into the
    // answer, which must outlive it.
    static const Json none = Json::array();
    return answer.IsSuccess() && !answer.value.empty() && answer.value.front().is_array() ? answer.value.front() : none;
}

void LogAnswer(std::string_view label, const Answer& answer) {
    Log::Debug("{} - {} : {}", label, answer.status, answer.message);
}
