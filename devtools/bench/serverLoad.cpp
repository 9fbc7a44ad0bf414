/*
 * Plays many veterans against a server at once and gathers how long each answer took. runLoad
 * gives each player a thread, an HTTP client and a LoadPlayer, holds them at a latch until all
 * have tried to log in, then lets them send requests back to back until the time is up. Each
 * thread keeps its own times and merges them under a lock at the end. slowestPercent reads the
 * slow tail from the merged figures, and runLoadCommand wraps a run for the command line.
 */
#include "bench/serverLoad.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <latch>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "bench/measure.h"
#include "engine/io/files.h"

namespace tavorin::bench {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::string_view areaPath = "/game/22";
constexpr std::size_t mostRequestsPerPlayer = 100'000;
constexpr int logInAttempts = 5;
constexpr int firstHint = 100'000;  // Above those that a veteran has seen already.

/// What a veteran does in the late features: mostly looks, and now and then writes. A hint is saved once a round.
const std::vector<Json>& round() {
    // Initialised once even when many player threads arrive together, and only read afterwards, so
    // it needs no lock.
    static const std::vector<Json> commands = [] {
        std::vector<Json> list;
        for (const char* cmd : {"130100", "190100", "091600", "091300", "090700", "180500", "180000", "090500",
                                "090000", "090001", "180900", "120100", "130108", "091304", "180800", "190109"}) {
            list.push_back(Json::object({{"cmd", cmd}, {"type", 1}, {"rankType", 1}, {"activeID", 1}}));
        }
        return list;
    }();
    return commands;
}

}  // namespace

LoadPlayer::LoadPlayer(Post post, Codec codec, int number) : post_(std::move(post)), codec_(std::move(codec)) {
    // Logging in is not measured, and a request that a crowd of new connections loses is sent again: as a login, in
    // case the registration went through.
    const std::string name = fmt::format("load{:04}", number);
    // Two stages, each kept once it succeeds: a guid from the account, then a session from the
    // role. When only the second fails, the next attempt goes straight to it. Five attempts with
    // 200 ms between them sleep 800 ms at most, besides the requests themselves.
    for (int attempt = 0; attempt < logInAttempts && session_.empty(); ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (guid_.empty()) {
            Json account = Json::object({{"cmd", attempt == 0 ? "Register" : "Login"}, {"userName", name}});
            for (const char* field : {"firstPwd", "secondPwd", "passWord"}) account.set(field, "password1");
            guid_ = ask("/account", std::move(account), Encoding::enciphered)["info"].text(1);
        }
        if (guid_.empty()) continue;
        const Json role = ask(
            std::string(areaPath),
            Json::object(
                {{"cmd", "010101_N"}, {"guid", guid_}, {"nickName", fmt::format("試者{}", number)}, {"figureID", 1}}),
            Encoding::compressed);
        session_ = role.text("session");
    }
    if (session_.empty()) throw std::runtime_error(fmt::format("{} could not log in", name));
}

bool LoadPlayer::playOne() {
    const auto& commands = round();
    // The list has 16 commands, so a round is 17 requests: next_ from 0 to 15 picks a command and
    // 16 saves hint 100001. The next hint, 100002, goes out when next_ is 33.
    Json message = next_ % (commands.size() + 1) == commands.size()
                       ? Json::object({{"cmd", "010105"}, {"sceneID", firstHint + ++nextHint_}})
                       : commands[next_ % (commands.size() + 1)];
    ++next_;
    message.set("session", session_);
    message.set("guid", guid_);
    message.set("hmVer", -999);
    const bool isHint = message.text("cmd") == "010105";
    const Json reply = ask(std::string(areaPath), std::move(message), Encoding::compressed);
    // Noted only on the server's confirmation. An unconfirmed hint leaves a gap, as its number is
    // not used again.
    if (isHint && reply.integer("stat") == 1) keptHints_.push_back(firstHint + nextHint_);
    return reply.has("stat");
}

Json LoadPlayer::ask(const std::string& path, Json message, Encoding encoding) {
    // A copy, as the encoding differs from call to call: enciphered for the account, compressed
    // for the game.
    Codec codec = codec_;
    codec.encoding = encoding;
    return codec.decode(post_(path, codec.encodeRequest(message))).value_or(Json());
}

double slowestPercent(LoadFigures& figures) {
    // An answer that never came is slower than any.
    std::vector<double>& times = figures.answerMs;
    // This changes the caller's figures, so a second call would add the unanswered ones again.
    times.insert(times.end(), figures.unanswered, std::numeric_limits<double>::infinity());
    std::ranges::sort(times);
    // The index rounds down: 200 times give 198, so the two slowest lie from there on. With 297
    // answers and 3 unanswered it is 297, the first infinity.
    return times.empty() ? std::nan("") : times[times.size() * 99 / 100];
}

LoadFigures runLoad(const LoadRun& run) {
    LoadFigures figures;
    std::mutex figuresLock;
    std::ofstream kept;
    if (!run.keptFile.empty()) kept.open(run.keptFile);
    // The players start together, once all have logged in.
    std::latch ready(run.players);

    const auto play = [&](int number) {
        httplib::Client client(loopback, run.port);
        // A connection to each request, as the game client makes them.
        client.set_tcp_nodelay(true);
        client.set_read_timeout(60);
        const Post post = [&](const std::string& path, const std::string& body) {
            const auto result = client.Post(path, body, "text/plain");
            return result && result->status == 200 ? result->body : std::string();
        };
        std::vector<double> times;
        int unanswered = 0;
        std::optional<LoadPlayer> player;
        try {
            player.emplace(post, run.codec, number);
        } catch (const std::exception&) {
            // A failed login must not end the thread here: the latch counts every player, and one
            // that did not arrive would hold the others for ever.
            ++unanswered;
        }
        ready.arrive_and_wait();
        if (number == 0) run.onStart();
        const auto end = std::chrono::steady_clock::now() + run.length;
        // The clock is checked between requests, so one already under way at the end is still
        // waited for and, if answered, counted.
        while (player && std::chrono::steady_clock::now() < end && times.size() < mostRequestsPerPlayer) {
            bool isAnswered = false;
            times.push_back(millisecondsOf([&] { isAnswered = player->playOne(); }));
            if (!isAnswered) {
                // A server that drops a request, or has gone, is not asked again by this player.
                times.pop_back();
                ++unanswered;
                break;
            }
        }
        const std::scoped_lock lock(figuresLock);
        figures.answerMs.insert(figures.answerMs.end(), times.begin(), times.end());
        figures.unanswered += unanswered;
        if (kept.is_open() && player) {
            for (const int hint : player->keptHints()) kept << player->guid() << ' ' << hint << '\n';
            kept.flush();
        }
    };
    std::vector<std::jthread> players;
    for (int number = 0; number < run.players; ++number) players.emplace_back(play, number);
    players.clear();  // Each has given its figures once it is joined.
    return figures;
}

int runLoadCommand(const char* settingsFile, const char* seconds, const char* players, const char* keptFile) {
    const Json settings = Json::parse(files::read(settingsFile).value_or("")).value_or(Json());
    const std::string lineUrl = settings.text("lineUrl");
    const auto colon = lineUrl.rfind(':');
    // Takes the digits after the last colon: a lineUrl ending in :8080/x gives 8080, as stoi stops
    // at the slash. Without a number it throws, and main exits with 1.
    LoadRun run{.port = std::stoi(lineUrl.substr(colon + 1)),
                .codec = {.key = settings.text("cipherKey"), .iv = settings.text("cipherIv")},
                .players = std::stoi(players),
                .length = std::chrono::seconds(std::stoi(seconds)),
                .keptFile = keptFile,
                .onStart = [] {
                    fmt::print("playing\n");
                    // Flushed at once, so that a program waiting for this word through a pipe
                    // learns of it now and not when the run ends.
                    std::fflush(stdout);
                }};
    LoadFigures figures = runLoad(run);
    // The count and the median are taken before slowestPercent puts infinities among the times.
    const std::size_t answered = figures.answerMs.size();
    const double middle = answered == 0 ? std::nan("") : median(figures.answerMs);
    fmt::print("answered {}, unanswered {}, median {:.2f} ms, slowest 1% from {:.1f} ms\n", answered,
               figures.unanswered, middle, slowestPercent(figures));
    return 0;
}

}  // namespace tavorin::bench
