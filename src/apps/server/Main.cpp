// zorvek-server: the game's service for several players, and the commands of whoever runs it. See docs/server.md.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "apps/server/HttpServer.h"
#include "backend/service/Operator.h"
#include "base/Format.h"

using namespace backend;

namespace {

// An empty certificate means plain HTTP.
struct ServeOptions {
    std::string listen = "127.0.0.1:7350";
    std::string certificate;
    std::string key;
};

// Beside the build folder, or under the prefix that the program was installed in.
std::filesystem::path DefaultContent() {
    // The link leads to the running program wherever it was started from. A program at
    // /usr/bin/zorvek-server gives the prefix /usr, and the installed folder wins over the one
    // beside the build folder.
    const auto prefix = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / "share/zorvek/assets/service";
    return std::filesystem::exists(installed) ? installed : prefix / "assets/service";
}

// Blocks until SIGTERM or SIGINT arrives, then stops the server and waits for its thread.
void Serve(Service& service, const ServeOptions& options) {
    // The last colon is the one before the port, since an IPv6 host has colons of its own:
    // [::1]:7350 splits into [::1] and 7350. Without a colon, npos + 1 wraps to 0 and the whole
    // text is tried as a port; the check below then refuses it.
    const std::size_t colon = options.listen.rfind(':');
    const auto port = TryInt(options.listen.substr(colon + 1));
    if (colon == std::string::npos || !port || *port < 0 || *port > UINT16_MAX)
        throw std::runtime_error("--listen takes HOST:PORT");
    const std::string host = options.listen.substr(0, colon);

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGTERM, SIGINT}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    HttpServer server(service, options.certificate, options.key);
    // The brackets only set an IPv6 host apart from its port, so they are taken off for binding.
    const int bound = server.Bind(Replaced(Replaced(host, "[", ""), "]", ""), *port);
    // Prints the port that was really bound, which is how a caller learns it after asking for port
    // 0. The flush gets the line out at once when the output is a pipe.
    fmt::print("listening on {}://{}:{}\n", options.certificate.empty() ? "http" : "https", host, bound);
    std::fflush(stdout);

    // Declared after the server, so it is joined before the server is destroyed. The join can end
    // only because Stop makes Run return.
    const std::jthread serving([&] { server.Run(); });
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
}

// Binds each option to a field and each command to a callback that reads those fields. The
// callbacks hold this, so the object must stay where it is while it parses.
class CommandLine {
public:
    CommandLine() {
        app.set_version_flag("--version", "zorvek-server " ZORVEK_VERSION);
        app.require_subcommand(1);
        AddServe();
        AddPost();
        AddCoupon();
        AddBlock("block", "Keeps a player out", true);
        AddBlock("unblock", "Lets a blocked player in again", false);
        Add("latest-version", "Sets the version below which the game offers an update",
            [this](Service& service) { Operator(service).SetLatestVersion(word); })
            ->add_option("version", word, "Such as 1.2")
            ->required();
    }

    int Run(int argc, char** argv) {
        // The macro prints help and usage errors and returns their exit code from Run. Exceptions
        // of other kinds, such as those a command throws, go on to main.
        CLI11_PARSE(app, argc, argv);
        return 0;
    }

private:
    // Gives every command the database and content options. The service is created inside the
    // callback, once the options have been parsed, and lives only as long as that command runs.
    CLI::App* Add(const std::string& name, const std::string& help, std::function<void(Service&)> run) {
        CLI::App* command = app.add_subcommand(name, help);
        command->add_option("--db", options.database, "A SQLite file or a postgresql:// address")
            ->envname("ZORVEK_DB")
            ->capture_default_str();
        command->add_option("--content", options.contentFolder, "The folder of the charts and draws")->type_name("DIR");
        return command->callback([this, name, run] {
            // A mistyped path must not look like a command that worked.
            if (name != "serve" && options.database.find("://") == std::string::npos &&
                !std::filesystem::exists(options.database))
                throw std::runtime_error("there is no database " + options.database);
            Service service(options);
            for (const std::string& notice : service.database.Notices())
                fmt::print(stderr, "zorvek-server: {}\n", notice);
            run(service);
        });
    }

    void AddServe() {
        CLI::App* command =
            Add("serve", "Serves players until SIGTERM", [this](Service& service) { Serve(service, serve); });
        command->add_option("--listen", serve.listen, "Port 0 takes any free one")
            ->type_name("HOST:PORT")
            ->capture_default_str();
        CLI::Option* certificate = command->add_option("--cert", serve.certificate, "The certificate chain, as PEM");
        // Each of the two needs the other, so a certificate without its key is refused while
        // parsing, and so is a key alone.
        certificate->needs(command->add_option("--key", serve.key, "Its private key")->needs(certificate));
    }

    void AddPost() {
        CLI::App* command =
            Add("post", "Sends a post with goods", [this](Service& service) { Operator(service).SendPost(post); });
        command->add_option("title", post.title)->required();
        command->add_option("--text", post.content, "The letter");
        command->add_option("--item", post.item, "10000 coins, 10001 credits, 10002 premium coins, or an item")
            ->required();
        command->add_option("--quantity", post.quantity)->required();
        command->add_option("--to", post.recipient, "An account code or a nickname; otherwise everybody");
        command->add_option("--days", post.days, "Until it expires")->capture_default_str();
    }

    void AddCoupon() {
        CLI::App* command = Add("coupon", "Creates a coupon", [this](Service& service) {
            Operator(service).CreateCoupon(word, credits, couponDays);
        });
        command->add_option("code", word)->required();
        command->add_option("--credits", credits)->required();
        command->add_option("--days", couponDays, "Until it expires")->capture_default_str();
    }

    void AddBlock(const std::string& name, const std::string& help, bool isBlocked) {
        // The flag is captured by value, because the callback runs long after this method has
        // returned.
        Add(name, help, [=, this](Service& service) { Operator(service).SetBlocked(word, isBlocked); })
            ->add_option("player", word, "An account code or a nickname")
            ->required();
    }

    CLI::App app{"Zorvek's shared server.", "zorvek-server"};
    Service::Options options{.database = "zorvek-server.db", .contentFolder = DefaultContent()};
    ServeOptions serve;
    Post post;
    // Commands can share this field because exactly one of them is accepted per call.
    std::string word;  // the chosen command's code, player or version
    int credits = 0;
    int couponDays = 30;
};

}  // namespace

int main(int argc, char** argv) try {
    // Otherwise a write to a connection that the other side has closed could end the whole
    // process; now the write just fails.
    std::signal(SIGPIPE, SIG_IGN);
    return CommandLine().Run(argc, argv);
} catch (const std::exception& error) {
    // The try covers the whole of main, the building of the command line included, so such errors
    // end as one line and exit code 1.
    fmt::print(stderr, "zorvek-server: {}\n", error.what());
    return 1;
}
