#pragma once

namespace backend {

class Connection;

// Makes whichever of the service's tables are missing, and brings a database of an earlier version up to date. Runs
// inside a transaction of the caller's.
void CreateSchema(Connection& connection);

// Whether a SQLite file holds the tables that every version of the service has made.
bool HasServiceTables(Connection& sqlite);

}  // namespace backend
