#pragma once

namespace backend {

class Transaction;

// Makes whichever of the service's tables are missing.
void CreateSchema(Transaction& sql);

}  // namespace backend
