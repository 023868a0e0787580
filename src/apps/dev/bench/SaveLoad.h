#pragma once

#include "backend/client/Client.h"
#include "backend/client/Requests.h"

// A signed-in player whose five rows are about as large as those of a game well under way.
class SaveLoad {
public:
    static constexpr int RowCount = 5;

    // Throws when the service does not let the player in.
    explicit SaveLoad(backend::Transport& transport);

    // A row's columns; they differ from round to round.
    static backend::Json Columns(int round);

    bool Load();
    bool Save(int round);

private:
    backend::Client client;
    std::vector<backend::Requests::RowAddress> rows;
};

// The median time that bare SQLite takes to commit five such rows, as durably as the service does.
double BareCommitMilliseconds();
