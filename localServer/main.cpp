#include <fmt/format.h>
#include <httplib.h>

#include <unistd.h>

#include <charconv>
#include <CLI/CLI.hpp>

#include "data/settings.h"
#include "engine/io/files.h"
#include "frame/sharedServer.h"
#include "frame/logStore.h"

namespace tavorin::server {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t largestRequest = std::size_t{16} << 20;
constexpr std::size_t listenerThreads = 128;

struct Arguments {
    std::string dataFolder;
    std::string settingsFile;
    int port = 0;
};

int bindPort(httplib::Server& listener, int port) {
    socket_t listening = INVALID_SOCKET;
    // The library's default would let a second server share the port unnoticed.
    listener.set_socket_options([&listening](socket_t socket) {
        const int isOn = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof isOn);
        listening = socket;
    });
    const int bound = port == 0                               ? listener.bind_to_any_port(loopback)
                      : listener.bind_to_port(loopback, port) ? port
                                                              : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    // The library queues five connections, which a burst of players overflows; the system's limit holds them all.
    if (::listen(listening, SOMAXCONN) != 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    return bound;
}

/// Keys that the user has added to the file, such as `device` or `patchPublicKey`, stay.
void writeSettings(const Path& file, const Json& ours) {
    const std::optional<std::string> text = files::read(file, largestSettingsFile);
    if (!text && files::exists(file)) {
        throw std::runtime_error(
            fmt::format("cannot read {}, or it is larger than {} bytes", file.string(), largestSettingsFile));
    }
    Json settings = Json::parse(text.value_or("")).value_or(Json::object());
    settings.merge(ours);
    if (!files::replace(file, settings.dump() + '\n', files::Access::ownerOnly)) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

/// The world is kept there, so a folder that cannot hold it stops the server before it takes a request.
void prepareDataFolder(const Path& folder) {
    if (folder.empty()) throw std::runtime_error("the data folder must be named");
    if (!files::makeFolder(folder, files::Access::ownerOnly) || ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        throw std::runtime_error(fmt::format("cannot use {} as the data folder", folder.string()));
}

void serve(const Arguments& arguments) {
    prepareDataFolder(arguments.dataFolder);
    httplib::Server listener;
    const std::string origin = fmt::format("http://{}:{}", loopback, bindPort(listener, arguments.port));
    const SystemClock clock;
    const Server::UploadLimits uploadLimits;
    Server server({.clock = clock,
                   .origin = origin,
                   .dataFolder = arguments.dataFolder,
                   .seed = std::random_device()(),
                   .uploadLimits = uploadLimits});

    SharedServer shared(server);
    const auto respond = [&](const httplib::Request& request, std::string body, httplib::Response& response) {
        const Response answer = shared.handle({.method = request.method,
                                               .path = request.target,
                                               .body = std::move(body),
                                               .info = request.get_header_value("info")});
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    listener.Get(".*",
                 [&](const httplib::Request& request, httplib::Response& response) { respond(request, {}, response); });
    // Read by hand, because the library would take the body for a form and refuse a long one.
    listener.Post(
        ".*", [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            // A log is refused as soon as it is known to be too large, and nothing that was cut short goes on.
            const std::size_t largest = request.target == logUploadPath ? uploadLimits.largestLog : largestRequest;
            std::string body;
            const auto append = [&](const char* bytes, std::size_t count) {
                return body.append(bytes, count).size() <= largest;
            };
            if (request.is_multipart_form_data()) return respond(request, {}, response);
            if (!read(append)) {
                // The library reads nothing of a body whose stated length is over its own limit.
                std::size_t stated = 0;
                const std::string length = request.get_header_value("Content-Length");
                std::from_chars(length.data(), length.data() + length.size(), stated);
                const bool isTooLarge = body.size() > largest || stated > largest;
                response.status = isTooLarge ? 413 : 400;
                response.set_content(isTooLarge ? "the body is too large" : "the body was cut short", "text/plain");
                return;
            }
            respond(request, std::move(body), response);
        });
    listener.set_payload_max_length(largestRequest);
    // A thread for each player that keeps its connection open, as the client does: the library's few would leave
    // the others waiting for a connection to close, though the world is free most of the time.
    listener.new_task_queue = [] { return new httplib::ThreadPool(listenerThreads); };
    listener.set_tcp_nodelay(true);

    writeSettings(arguments.settingsFile, server.clientSettings());
    fmt::print("Listening on {}\n", origin);
    std::fflush(stdout);
    listener.listen_after_bind();
}

}  // namespace
}  // namespace tavorin::server

int main(int argc, char** argv) {
    tavorin::server::Arguments arguments;
    CLI::App options("The local stand-in for Tavorin's servers. It listens on this machine only.", "tavorin-server");
    options.add_option("--data-dir", arguments.dataFolder, "Where the world is kept")->required()->type_name("DIR");
    options.add_option("--port", arguments.port, "By default, any free port")->check(CLI::Range(0, 65535));
    options
        .add_option("--write-settings", arguments.settingsFile, "Gets the client's settings once the server listens")
        ->required()
        ->type_name("FILE");
    try {
        options.parse(argc, argv);
        tavorin::server::serve(arguments);
    } catch (const CLI::Success& help) {
        return options.exit(help);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "tavorin-server: {}\n", fault.what());
        return 1;
    }
}
