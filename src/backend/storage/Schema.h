#pragma once

namespace backend {

class Transaction;

// Makes whichever of the service's tables are missing, and brings a database of an earlier version up to date.
void CreateSchema(Transaction& sql);

}  // namespace backend
