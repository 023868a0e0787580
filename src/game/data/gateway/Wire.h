// What the gateway's source files share: asking the service, and the form of rows on the wire.
#pragma once

#include "backend/client/Requests.h"
#include "engine/time/Workers.h"
#include "game/data/records/Row.h"

// Lets a worker carry the request.
Task<backend::Answer> Ask(backend::Request request, Workers::Lane lane = Workers::Lane::InOrder);

// The text of a tagged column, whatever its tag.
std::string ColumnText(const backend::Json& column);
Row JsonDataToDic(const backend::Json& row);
// Every column as text.
backend::Json DicToJsonData(const Row& row);

// The list that is the answer's first member. It is empty when the request failed or the answer holds no such list.
const backend::Json& AnsweredRows(const backend::Answer& answer);

// Writes the label, the status code and the message as a debug line.
void LogAnswer(std::string_view label, const backend::Answer& answer);
