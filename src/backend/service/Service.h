#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>

#include "backend/Protocol.h"
#include "backend/service/Content.h"
#include "backend/storage/Database.h"

namespace backend {

struct Operation;

// Answers players' requests, from any number of threads. Everything that it knows about players is in the database, so
// several services may share one. The operations live in the files beside this one, by topic (see Operation.h).
class Service {
public:
    struct Options {
        std::string database;  // a SQLite file or a "postgresql://" address
        std::filesystem::path contentFolder;
        // The ranking week turns on Monday at 04:00: in this machine's time zone, or else in UTC.
        bool isWeekLocal = false;
        unsigned drawSeed = std::random_device()();
    };

    // Throws one line when the content or the database cannot be used.
    explicit Service(Options options);
    ~Service();

    // Never throws: a request that is refused, or that the database fails on, changes nothing and gets an error answer.
    Answer Handle(const Request& request);

    // By Clock, which tests can set.
    static UnixTime Now();
    // Seconds east of UTC of the zone that the week turns in.
    int ZoneOffset() const;
    // A position in `weights`, each as likely as its weight.
    std::size_t DrawWeighted(const std::vector<int>& weights);

    const Content content;
    Database database;

private:
    Answer Run(const Operation& operation, const Request& request);

    Options options;
    std::vector<Operation> operations;
    std::mutex randomMutex;
    std::mt19937 random;
};

}  // namespace backend
