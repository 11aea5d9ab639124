// crumbleton-backend-bench: measures a build of crumbleton-backend on a store that an earlier build would have written,
// so that an older build and a newer one can be held to the same figures. See docs/backend.md for what the server is
// meant to withstand. Each scenario prints its figures as a few lines, and all of them as one JSON line at the end.

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>

#include "BenchKit.h"
#include "platform/backend/AccountService.h"
#include "platform/backend/Wire.h"

namespace {

using namespace Bench;
using std::chrono::seconds;

/// Players that save twice a second in the scenarios with a steady load.
constexpr int savers = 10;
// With ten savers, this period asks for 20 saves a second altogether, the most that a phase of the
// steady load can show as answered for long.
constexpr milliseconds saverPeriod{500};
constexpr milliseconds plainEventPeriod{100};
/// A plain event answered later than this has kept its player waiting.
constexpr double longWait = 1000;
/// The log's length past which the server is meant to have emptied it again.
constexpr std::uintmax_t longLog = 8 << 20;

// Flushed line by line, so that a scenario's progress shows while it runs, even into a pipe or a
// file, where the C library would otherwise hold the text back. The format is checked against its
// values at compile time.
template <class... Values>
void say(fmt::format_string<Values...> format, Values&&... values) {
    fmt::print(format, std::forward<Values>(values)...);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Divides by 2^20 as a floating-point number, so that parts of a mebibyte are kept: 8388608 bytes
// give 8, and 1572864 give 1.5.
double mebibytes(std::uintmax_t bytes) {
    return rounded(static_cast<double>(bytes) / (1 << 20));
}

// What every scenario needs to know: which program to start, and the folder that holds its store.
// main creates the folder before a scenario runs.
struct Setup {
    std::string server;
    std::string folder;

    std::string store() const { return folder + "/accounts.db"; }
};

// Makes the store before any server runs on it, and adds the time and the size to the scenario's
// figures. Player numbers passed to playerName later must stay below `players`, and those passed
// to newcomerName below `newcomers`.
void populate(const Setup& setup, int players, int newcomers, Json& figures) {
    const auto began = Clock::now();
    makeStore(setup.store(), players, newcomers);
    const double took = secondsSince(began);
    const std::uintmax_t size = sizeOf(setup.store());
    say("store: {} players and {} newcomers made in {:.1f} s, {:.1f} MiB", players, newcomers, took, mebibytes(size));
    figures["populationSeconds"] = rounded(took);
    figures["storeMebibytes"] = mebibytes(size);
}

// The server is handed over by pointer so that the scenario decides when it goes: measureKills
// drops one and starts the next on the same store, and the others keep theirs until they return.
std::unique_ptr<ServerProcess> startServer(const Setup& setup, Json& figures) {
    auto server = std::make_unique<ServerProcess>(setup.server, setup.store());
    say("server: opened the store in {:.1f} ms", server->openMilliseconds());
    figures["openMilliseconds"] = rounded(server->openMilliseconds());
    return server;
}

// A peak only grows, so the scenarios call this after their load, while the server still runs.
// measureKills reads the peak itself before each kill instead, since every restart begins with a
// new process.
void reportMemory(const ServerProcess& server, Json& figures) {
    say("server: at most {:.1f} MiB held at once (VmHWM)", server.peakMebibytes());
    figures["peakMebibytes"] = rounded(server.peakMebibytes());
}

// Logs in one player after another and keeps their order: the session at index 3 is that of
// playerName(3). The store must hold at least `count` players, which the lower bounds of
// --accounts in main ensure.
std::vector<std::string> logInPlayers(int port, int count) {
    std::vector<std::string> sessions;
    for (int player = 0; player < count; ++player) sessions.push_back(logIn(port, playerName(player)));
    return sessions;
}

// Doubled braces stand for single ones in the format, so the body reads
// {"session":"...","fields":...}. The session is put in as it is, without escaping, and the fields
// are expected to be JSON already.
std::string saveRequest(const std::string& session, int round) {
    return postRequest("save", fmt::format(R"({{"session":"{}","fields":{}}})", session, fieldsOfRound(round)));
}

std::string queryRequest(const Json& query) {
    return postRequest("query", Wire::write(query));
}

/// The plain events of a steady load, timed.
Json reportPlainEvents(const std::vector<Sample>& events) {
    // The summary takes in each sample whatever its status, so a quick refusal counts as a quick
    // event here. The statuses beside it tell how many of the events were really accepted.
    const Summary summary = summarise(events);
    const auto late = std::ranges::count_if(events, [](const Sample& event) { return event.milliseconds > longWait; });
    const std::map<int, int> statuses = statusesOf(events);
    say("plain events: {}; {} over a second; {}", describe(summary), late, describe(statuses));
    // The summary's own members come first, and the two counts are added to the same object, so a
    // reader of the JSON finds them side by side.
    Json figures = toJson(summary);
    figures["overASecond"] = late;
    figures["statuses"] = toJson(statuses);
    return figures;
}

/// Events of that size, 64 KiB unless said otherwise: padded by a member that the service passes over, or with
/// whitespace alone.
std::string largeEventRequest(bool paddedWithWhitespace, std::size_t size) {
    // Both openings leave the JSON unfinished, and `end` closes it after the padding, so that the
    // body is valid JSON of exactly `size` bytes.
    std::string body = paddedWithWhitespace ? R"({"name":"x","dimensions":{})" : R"({"name":"x","dimensions":{},"p":")";
    const std::string_view end = paddedWithWhitespace ? "}" : "\"}";
    // For 64 bytes, the whitespace body has 27 characters before the padding and 1 after it, so 36
    // spaces go in; the other has 33 and 2, so 29 letters do. The subtraction is unsigned and
    // would wrap round for a size below 35, which is why --bytes begins at 64.
    body.append(size - body.size() - end.size(), paddedWithWhitespace ? ' ' : 'x').append(end);
    return postRequest("event", body);
}

/// Threads that each send one of the large events again and again until `end`, on a new connection each time.
void sendLargeEvents(std::vector<std::jthread>& threads, int connections, int port, Clock::time_point end,
                     Tally& paddedByMember, Tally& paddedWithWhitespace,
                     std::size_t size = AccountService::largestRequest) {
    // The threads go on after this function has returned, so the two bodies can't be its locals.
    // Sharing them also spares each of the hundreds of threads a copy of its own. The order
    // matters: index 0 is padded by the member and index 1 with whitespace, to suit the bool that
    // picks one below.
    const auto requests = std::make_shared<std::array<std::string, 2>>(
        std::array{largeEventRequest(false, size), largeEventRequest(true, size)});
    // The tallies are captured by reference, so a caller must declare them before `threads` or
    // outside its block. The time is checked between exchanges only, so a thread may run past
    // `end` by as long as its last exchange takes, which is allowed 10 seconds.
    for (int connection = 0; connection < connections; ++connection)
        threads.emplace_back([&, requests, connection, port, end] {
            // Even connections send the member and odd ones the whitespace, so 480 connections
            // make 240 of each kind, and a single connection sends the member alone.
            const bool whitespace = connection % 2 == 1;
            Tally& tally = whitespace ? paddedWithWhitespace : paddedByMember;
            while (Clock::now() < end) tally.exchange(port, (*requests)[whitespace], seconds(10));
        });
}

/// A thread that times a plain event every 100 ms until `end`, each on a new connection.
void timePlainEvents(std::vector<std::jthread>& threads, int port, Clock::time_point end, Tally& events) {
    // A thread apart from the load, so that the large requests and the saves don't hold these
    // events up on the bench's side. `events` is held by reference and must outlive the thread.
    threads.emplace_back(
        [&, port, end] { everyPeriod(plainEventPeriod, end, [&] { events.exchange(port, plainEventRequest()); }); });
}

/// Ten players, each saving their largest record with every field new twice a second, and a plain event every 100 ms.
void addSteadyLoad(std::vector<std::jthread>& threads, int port, const std::vector<std::string>& sessions,
                   Clock::time_point end, Tally& saves, Tally& events) {
    // `sessions` and `saves` are held by reference and must outlive the threads, and `sessions`
    // needs at least ten entries, since each thread takes the one at its own player's index.
    for (int player = 0; player < savers; ++player)
        threads.emplace_back([&, player, port, end] {
            // Belongs to this thread alone and is raised before use, so a player's first save is
            // round 1. At two saves a second, a run of 60 seconds takes it to about 120.
            int round = 0;
            everyPeriod(saverPeriod, end, [&] { saves.exchange(port, saveRequest(sessions[player], ++round)); });
        });
    timePlainEvents(threads, port, end, events);
}

// 1. Queries and saves one at a time, on a store of many of the largest records.

void measureQueries(const Setup& setup, int accounts) {
    // Each figure comes from few requests, sent one at a time, so it tells how long the server
    // works on one of them rather than how long it waits in a queue.
    constexpr int times = 10;
    constexpr int saves = 50;
    constexpr int newcomers = 5;
    // Long enough that a slow build gets its time measured on a large store, instead of having its
    // answer cut off and counted as a failure.
    constexpr milliseconds patience = std::chrono::minutes(5);
    Json figures = {{"scenario", "queries"}, {"accounts", accounts}};
    populate(setup, accounts, newcomers, figures);
    const auto server = startServer(setup, figures);
    const int port = server->port();
    // Player 0 asks all the queries and later sends the fifty saves, so a single log-in serves
    // both.
    const std::string session = logIn(port, playerName(0));

    // The hundred names are spread evenly over the store: with 2000 accounts they are those of
    // players 0, 20, 40 and so on up to 1980. At 100 accounts or more they all differ, which is
    // the least that --accounts takes. The product stays within an int, being at most 99 million.
    std::vector<std::string> friends;
    for (int friendIndex = 0; friendIndex < 100; ++friendIndex)
        friends.push_back(playerName(friendIndex * accounts / 100));
    // Three queries that narrow the same class differently: the first by a field and a list of
    // names, the second by a field alone, and the last not at all. The key of each is also its
    // name in the printed line and in the JSON.
    const std::pair<const char*, Json> queries[] = {
        {"friends",
         {{"session", session},
          {"class", "User"},
          {"having", "levelsUnlock_87"},
          {"where", "myname"},
          {"isOneOf", friends}}},
        {"nobody", {{"session", session}, {"class", "User"}, {"having", "nobody"}}},
        {"list", {{"session", session}, {"class", "User"}}},
    };
    for (const auto& [name, query] : queries) {
        // Built once and sent unchanged ten times, so that any difference between the answers
        // comes from the server.
        const std::string request = queryRequest(query);
        std::vector<double> milliseconds;
        std::map<int, int> statuses;
        // Holds one entry when all ten answers were alike. The answers themselves are dropped
        // after hashing, so ten long lists needn't be kept in memory.
        std::set<std::size_t> digests;
        std::size_t firstDigest = 0;
        std::size_t results = 0;
        for (int time = 0; time < times; ++time) {
            const Answer answer = exchange(port, request, patience);
            milliseconds.push_back(answer.milliseconds);
            ++statuses[answer.status];
            // The first answer is counted, and the others are only told apart from it: reading a list of the
            // largest records takes the bench longer than it takes the server to send it.
            const std::size_t answerDigest = std::hash<std::string>{}(answer.body);
            digests.insert(answerDigest);
            if (time > 0) continue;
            // Reached for the first answer alone. Parsing happens after the answer's time has been
            // taken, so it adds nothing to the figure.
            firstDigest = answerDigest;
            results = Wire::member(Wire::parse(answer.body), "results").size();
        }
        const Summary summary = summarise(milliseconds);
        // Always 16 digits, so a hash of 255 shows as 00000000000000ff. The value depends on the
        // standard library's std::hash, so digests of two server builds can be compared when the
        // same build of the bench printed them.
        const std::string digest = fmt::format("{:016x}", firstDigest);
        say("{:<8} query: median {:.1f} ms, min {:.1f}, max {:.1f}; {} results; answer {}{}; {}", name, summary.median,
            summary.best, summary.worst, results, digest, digests.size() == 1 ? " each time" : " and others",
            describe(statuses));
        figures[name] = {{"median", rounded(summary.median)},
                         {"min", rounded(summary.best)},
                         {"max", rounded(summary.worst)},
                         {"results", results},
                         {"digest", digest},
                         {"differentAnswers", digests.size()},
                         {"statuses", toJson(statuses)}};
    }

    // The saves come after the queries, so that the queries read the store before any save has
    // changed it, and their digests can be held against another build's.
    std::vector<double> saveTimes;
    int failed = 0;
    // Rounds count up from 1, so that each save brings other fields than the one before it.
    for (int round = 1; round <= saves; ++round) {
        const Answer answer = exchange(port, saveRequest(session, round), patience);
        saveTimes.push_back(answer.milliseconds);
        // Adds 1 for any status but 200. The save's time is kept either way, so the median is
        // worth reading only beside this count.
        failed += answer.status != 200;
    }
    const Summary saved = summarise(saveTimes);
    say("save of the largest record, every field new: median {:.1f} ms, p99 {:.1f} (of {}); {} failed", saved.median,
        saved.p99, saves, failed);
    figures["save"] = {{"median", rounded(saved.median)}, {"p99", rounded(saved.p99)}, {"failed", failed}};

    // A newcomer serves for one save only, because the record is no longer empty after it. That is
    // why populate was asked for as many newcomers as this loop uses.
    std::vector<double> firstSaves;
    int firstFailed = 0;
    for (int newcomer = 0; newcomer < newcomers; ++newcomer) {
        // The log-in is an argument, so it is finished before the exchange starts and isn't part
        // of the time measured.
        const Answer answer = exchange(port, saveRequest(logIn(port, newcomerName(newcomer)), 1), patience);
        firstSaves.push_back(answer.milliseconds);
        firstFailed += answer.status != 200;
    }
    const Summary first = summarise(firstSaves);
    say("first save of {} fields into an empty record: median {:.1f} ms (of {}); {} failed", fieldsPerRecord,
        first.median, newcomers, firstFailed);
    figures["firstSave"] = {{"median", rounded(first.median)}, {"failed", firstFailed}};
    // Comes last, so that the peak covers the queries as well as both kinds of save.
    reportMemory(*server, figures);
    say("{}", figures.dump());
}

// 2. A read held open on the store from outside the server, while players save.

/// A transaction on the store that has read and is not yet committed, by the bench's own connection or by another
/// program, as someone looking into the store by hand would hold one.
class OutsideRead final {
public:
    // Returns with the read already held, so a caller may take the time right after it as the
    // start of the read. "rw" and "ro" read through a connection in this process, while any other
    // name starts a program and talks to it through its input and an output file.
    OutsideRead(const std::string& reader, const std::string& store, const std::string& folder) {
        if (reader == "rw" || reader == "ro") {
            const int access = reader == "ro" ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
            if (sqlite3_open_v2(store.c_str(), &connection_, access, nullptr) != SQLITE_OK)
                throw std::runtime_error("cannot open the store from outside");
            // Lets SQLite wait up to 5 seconds for a lock that the server holds, where it would
            // otherwise give up at once.
            sqlite3_busy_timeout(connection_, 5000);
            // Captures nothing, since sqlite3_exec takes a plain function pointer; the string to
            // fill comes through the first argument instead. An SQL NULL arrives as a null pointer
            // and becomes an empty string.
            const auto noteCount = [](void* counted, int, char** values, char**) {
                *static_cast<std::string*>(counted) = values[0] ? values[0] : "";
                // Zero lets sqlite3_exec go on; any other value would make it stop with an error.
                return 0;
            };
            // BEGIN alone takes no lock in SQLite: the transaction starts to read at the SELECT,
            // and from then on it holds its view of the store. No COMMIT follows here, so the read
            // stays open until end().
            if (sqlite3_exec(connection_, "BEGIN; SELECT count(*) FROM events;", noteCount, &counted_, nullptr) ==
                SQLITE_OK)
                return;
            // Copied before the close, because the message belongs to the connection and goes with
            // it.
            const std::string error = sqlite3_errmsg(connection_);
            // No destructor runs for an object whose constructor throws, so the connection has to
            // be closed here.
            sqlite3_close(connection_);
            throw std::runtime_error("cannot read the store from outside: " + error);
        }
        const std::string output = folder + "/reader.txt";
        // What an earlier run left there would look like this program's count and end the wait
        // below before the read is held. A file that doesn't exist is no error.
        std::filesystem::remove(output);
        // Remembered for end(), which has to tell the two programs apart by what they wait for.
        // The command line admits no other names than shell and python here.
        isShell_ = reader == "shell";
        if (isShell_) {
            program_ = std::make_unique<Child>(std::vector<std::string>{"sqlite3", store}, output);
            // The shell gets no COMMIT yet and its input stays open, so it waits inside the
            // transaction for the next line.
            program_->write("BEGIN; SELECT count(*) FROM events;\n");
        } else {
            // It commits once the bench sends it a line, so that the bench decides how long the read is held.
            const std::string script =
                "import sqlite3, sys\n"
                "store = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                "store.execute('BEGIN')\n"
                "print(store.execute('SELECT count(*) FROM events').fetchone()[0], flush=True)\n"
                "sys.stdin.readline()\n"
                "store.execute('COMMIT')\n";
            // After -c, Python passes the store as sys.argv[1]. The script sets isolation_level to
            // None so that the module starts and ends no transactions by itself, and flushes its
            // count because output into a file would otherwise stay in the buffer while it waits
            // for the line.
            program_ = std::make_unique<Child>(std::vector<std::string>{"python3", "-c", script, store}, output);
        }
        // The read is held once the program has told its count.
        for (const auto deadline = Clock::now() + seconds(10); sizeOf(output) == 0 && Clock::now() < deadline;)
            std::this_thread::sleep_for(milliseconds(5));
        // If the program has told nothing within the 10 seconds, the count stays empty, and the
        // report shows it so.
        std::ifstream told(output);
        std::getline(told, counted_);
    }
    // Covers the case where the scenario leaves early by an exception. After an explicit end() it
    // finds nothing left to do.
    ~OutsideRead() { end(); }
    // A copy would share the connection, and both would close it.
    OutsideRead(const OutsideRead&) = delete;
    OutsideRead& operator=(const OutsideRead&) = delete;

    /// What its count of events said.
    const std::string& counted() const { return counted_; }

    // May be called more than once: each half leaves its member null, so a second call passes over
    // both. A caller that takes the time afterwards gets a moment at which the read is over.
    void end() {
        if (connection_) {
            sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(std::exchange(connection_, nullptr));
        }
        if (program_) {
            // The shell is told to commit and quit, while the Python script needs just one line,
            // since it commits by itself after reading it.
            program_->write(isShell_ ? "COMMIT;\n.quit\n" : "\n");
            // With its input at an end, a program that still reads finds nothing more to wait for.
            // One that hasn't ended after 5 seconds is killed, which ends its transaction too.
            program_->closeInput();
            if (!program_->waitUntil(Clock::now() + seconds(5))) program_->kill();
            program_.reset();
        }
    }

private:
    // One of this and `program_` is set while the read is held, and both are null once it has
    // ended.
    sqlite3* connection_ = nullptr;
    std::unique_ptr<Child> program_;
    bool isShell_ = false;
    std::string counted_;
};

// Runs the steady load for 45 seconds and holds the read from about the 10th to the 30th, then
// tells the saves, the events and the log's length apart by phase. What the log does after the
// read has ended is followed for another 15 seconds.
void measureOutsideRead(const Setup& setup, int accounts, const std::string& reader) {
    constexpr seconds before{10}, during{20}, after{15};
    Json figures = {{"scenario", "outside-read"}, {"accounts", accounts}, {"reader", reader}};
    populate(setup, accounts, 0, figures);
    const auto server = startServer(setup, figures);
    // Done before the clock starts, so that the log-ins don't count towards the first phase.
    const std::vector<std::string> sessions = logInPlayers(server->port(), savers);

    // The tallies, the log's sampler and the phases all count their seconds from this one moment,
    // which is what lets samples be matched with phases below.
    const auto zero = Clock::now();
    const auto end = zero + before + during + after;
    Tally saves(zero), events(zero);
    // Given 10 seconds more than the load, since the last exchanges may end after it does;
    // log.stop() ends it sooner.
    LogSampler log(logFileOf(setup.store()), zero, before + during + after + seconds(10));
    double readBegan = 0, readEnded = 0;
    std::string counted;
    {
        // Declared before the read, so at the end of the block the read goes first and the threads
        // are joined after it. Past the block no thread writes to the tallies any more, and their
        // samples can be read.
        std::vector<std::jthread> load;
        addSteadyLoad(load, server->port(), sessions, end, saves, events);
        std::this_thread::sleep_until(zero + before);
        OutsideRead read(reader, setup.store(), setup.folder);
        // Taken once the count is in, so the time that a program needs to start belongs to the
        // phase before the read.
        readBegan = secondsSince(zero);
        counted = read.counted();
        std::this_thread::sleep_until(zero + before + during);
        read.end();
        // Taken after end() has returned, so the commit itself, and the wait for a program to
        // leave, still count as the read.
        readEnded = secondsSince(zero);
    }
    log.stop();
    say("outside read by {}: held from {:.1f} s to {:.1f} s; it counted {} rows of events", reader, readBegan,
        readEnded, counted);

    const double endedAt = std::chrono::duration<double>(before + during + after).count();
    // The phases follow the moments measured and not the ones planned. If the read began at 10.2 s
    // and ended at 30.1 s, they run from 0 to 10.2, from there to 30.1, and on to 45.
    const std::tuple<const char*, double, double> phases[] = {
        {"before", 0, readBegan}, {"during", readBegan, readEnded}, {"after", readEnded, endedAt}};
    for (const auto& [phase, from, to] : phases) {
        const std::vector<Sample> phaseSaves = saves.samples(from, to);
        const std::map<int, int> statuses = statusesOf(phaseSaves);
        const int answered = statuses.contains(200) ? statuses.at(200) : 0;
        // Counts each save that got anything but a 200, including those that got no answer at all.
        const int failed = static_cast<int>(phaseSaves.size()) - answered;
        const Summary saved = summarise(phaseSaves);
        const Summary plain = summarise(events.samples(from, to));
        // Divided by the phase's real length, so phases of 10, 20 and 15 seconds can be compared:
        // 200 answered saves in 10.2 s make 19.6 a second.
        const double perSecond = answered / (to - from);
        say("{:<6} saves: {:.1f} answered a second, {} failed; worst {:.1f} ms, p99 {:.1f}; worst plain event "
            "{:.1f} ms; log at most {:.1f} MiB",
            phase, perSecond, failed, saved.worst, saved.p99, plain.worst, mebibytes(log.peak(from, to)));
        figures[phase] = {{"savesPerSecond", rounded(perSecond)},
                          {"savesFailed", failed},
                          {"saveStatuses", toJson(statuses)},
                          {"worstSave", rounded(saved.worst)},
                          {"p99Save", rounded(saved.p99)},
                          {"worstPlainEvent", rounded(plain.worst)},
                          {"logPeakMebibytes", mebibytes(log.peak(from, to))}};
    }
    // Empty when no sample after the read's end was under 8 MiB; the printed line then says never,
    // and the JSON holds null. Otherwise it counts from `zero`, so the read's end is subtracted to
    // tell how long the log took.
    const std::optional<double> shortAgain = log.firstUnder(longLog, readEnded);
    const std::uintmax_t atReadEnd = log.sizeAt(readEnded);
    // About the moment at which the load stops, so the log has been written to all the while.
    const std::uintmax_t afterwards = log.sizeAt(readEnded + std::chrono::duration<double>(after).count());
    say("log: at most {:.1f} MiB; {:.1f} MiB when the read ended; under 8 MiB {}; {:.1f} MiB 15 s later",
        mebibytes(log.peak()), mebibytes(atReadEnd),
        shortAgain ? fmt::format("{:.1f} s after it", *shortAgain - readEnded) : std::string("never"),
        mebibytes(afterwards));
    figures["logPeakMebibytes"] = mebibytes(log.peak());
    figures["logAtReadEndMebibytes"] = mebibytes(atReadEnd);
    figures["secondsUntilLogShort"] = shortAgain ? Json(rounded(*shortAgain - readEnded)) : Json();
    figures["log15sAfterMebibytes"] = mebibytes(afterwards);
    reportMemory(*server, figures);
    say("{}", figures.dump());
}

// 3. Saves, queries and events together, at a steady pace.

void measureMix(const Setup& setup, int accounts, int duration) {
    constexpr int mostOutstanding = 8;
    Json figures = {{"scenario", "mix"}, {"accounts", accounts}, {"seconds", duration}};
    populate(setup, accounts, 0, figures);
    const auto server = startServer(setup, figures);
    const int port = server->port();
    const std::vector<std::string> sessions = logInPlayers(port, savers);
    // The player after the ten savers, so that no saver's session is used for the queries. This is
    // why mix needs at least 11 accounts.
    const std::string asker = logIn(port, playerName(savers));
    const std::string nobodyRequest = queryRequest({{"session", asker}, {"class", "User"}, {"having", "nobody"}});
    const std::string listRequest = queryRequest({{"session", asker}, {"class", "User"}});

    const auto zero = Clock::now();
    const auto end = zero + seconds(duration);
    Tally saves(zero), events(zero), nobody(zero), list(zero);
    // The minute on top covers answers that come late and the idle 10 seconds at the end.
    LogSampler log(logFileOf(setup.store()), zero, seconds(duration + 60));
    int nobodySkipped = 0, listSkipped = 0;
    {
        std::vector<std::jthread> load;
        addSteadyLoad(load, port, sessions, end, saves, events);
        // One beat every 25 ms asks for 40 of these queries a second, and the list below, with one
        // every 100 ms, for 10. Beats that were skipped are reported, since they mean that the
        // server got less load than planned.
        PacedCrowd askingForNobody(milliseconds(25), mostOutstanding, end,
                                   [&] { nobody.exchange(port, nobodyRequest); });
        PacedCrowd askingForTheList(milliseconds(100), mostOutstanding, end, [&] { list.exchange(port, listRequest); });
        // Both crowds are joined before their skipped beats are read, so that the counts are
        // final.
        askingForNobody.join();
        askingForTheList.join();
        nobodySkipped = askingForNobody.skipped();
        listSkipped = askingForTheList.skipped();
    }
    // Taken when the last answer is in, which may be later than `end`. The log is still sampled
    // during the sleep that follows, so that its length 10 seconds on can be looked up.
    const double stopped = secondsSince(zero);
    std::this_thread::sleep_for(seconds(10));
    log.stop();

    const std::vector<Sample> saved = saves.samples();
    const std::map<int, int> saveStatuses = statusesOf(saved);
    const int savesFailed = static_cast<int>(saved.size()) - (saveStatuses.contains(200) ? saveStatuses.at(200) : 0);
    say("saves: {}; {} failed ({})", describe(summarise(saved)), savesFailed, describe(saveStatuses));
    figures["saves"] = toJson(summarise(saved));
    figures["saves"]["failed"] = savesFailed;
    figures["saves"]["statuses"] = toJson(saveStatuses);
    figures["plainEvents"] = reportPlainEvents(events.samples());
    for (const auto& [name, tally, skipped] :
         {std::tuple{"nobody", &nobody, nobodySkipped}, {"list", &list, listSkipped}}) {
        const std::vector<Sample> asked = tally->samples();
        const std::map<int, int> statuses = statusesOf(asked);
        const auto count = [&](int status) { return statuses.contains(status) ? statuses.at(status) : 0; };
        // What is neither answered nor turned away with a 503: of 600 queries with 570 at 200 and
        // 25 at 503, 5 are left.
        const int other = static_cast<int>(asked.size()) - count(200) - count(503);
        const Summary answered = summarise(asked, 200);
        say("{:<6} queries: 200: {}, 503: {}, other: {}; {} beats skipped; answered: {}", name, count(200), count(503),
            other, skipped, describe(answered));
        figures[name] = {{"ok", count(200)},   {"busy", count(503)},           {"other", other},
                         {"skipped", skipped}, {"statuses", toJson(statuses)}, {"answered", toJson(answered)}};
    }
    say("log: at most {:.1f} MiB; {:.1f} MiB when the load stopped, {:.1f} MiB 10 s later", mebibytes(log.peak()),
        mebibytes(log.sizeAt(stopped)), mebibytes(log.sizeAt(stopped + 10)));
    figures["logPeakMebibytes"] = mebibytes(log.peak());
    figures["logAtEndMebibytes"] = mebibytes(log.sizeAt(stopped));
    figures["log10sAfterMebibytes"] = mebibytes(log.sizeAt(stopped + 10));
    reportMemory(*server, figures);
    say("{}", figures.dump());
}

// 4. A crowd of the largest events, each on a connection of its own.

void measureEvents(const Setup& setup, int connections, int duration, std::size_t bytes) {
    Json figures = {{"scenario", "events"}, {"connections", connections}, {"seconds", duration}, {"bytes", bytes}};
    populate(setup, 0, 0, figures);
    const auto server = startServer(setup, figures);
    const int port = server->port();

    const auto zero = Clock::now();
    const auto end = zero + seconds(duration);
    // Declared outside the block below, whose end joins the threads that write to them.
    Tally paddedByMember(zero), paddedWithWhitespace(zero), events(zero);
    {
        std::vector<std::jthread> load;
        sendLargeEvents(load, connections, port, end, paddedByMember, paddedWithWhitespace, bytes);
        timePlainEvents(load, port, end, events);
    }
    figures["plainEvents"] = reportPlainEvents(events.samples());
    for (const auto& [name, tally] :
         {std::pair{"paddedByMember", &paddedByMember}, {"paddedWithWhitespace", &paddedWithWhitespace}}) {
        const std::map<int, int> statuses = statusesOf(tally->samples());
        say("events of {} bytes {}: {}", bytes, name, describe(statuses));
        figures[name] = toJson(statuses);
    }
    reportMemory(*server, figures);
    say("{}", figures.dump());
}

// 5. Every kind of crowd at once.

void measureEverything(const Setup& setup, int accounts) {
    constexpr seconds duration{10};
    // The first four crowds send one request each, 600 in all, while the 480 connections repeat
    // theirs until the time is up.
    constexpr int listers = 100, guessers = 100, saveCrowd = 200, fetchers = 200, largeEvents = 480;
    Json figures = {{"scenario", "everything"}, {"accounts", accounts}};
    populate(setup, accounts, 0, figures);
    const auto server = startServer(setup, figures);
    const int port = server->port();
    const std::vector<std::string> sessions = logInPlayers(port, savers);
    const std::string list = queryRequest({{"session", sessions[0]}, {"class", "User"}});
    // Signed up through the server, so that each wrong guess costs a hash at the server's own cost.
    post(port, "signup", R"({"username":"guessed","password":"open sesame"})");
    // The account exists and only the password is wrong, so the server can't turn the guess down
    // for an unknown name.
    const std::string guess = postRequest("login", R"({"username":"guessed","password":"a wrong guess"})");
    // Built before the clock starts. Ten of each kind serve crowds of 200 by the remainder of
    // their number, so each player gets 20 saves and 20 fetches.
    std::vector<std::string> saveRequests, fetchRequests;
    for (const std::string& session : sessions) {
        saveRequests.push_back(saveRequest(session, 1));
        fetchRequests.push_back(postRequest("fetch", Wire::write({{"session", session}})));
    }

    const auto zero = Clock::now();
    const auto end = zero + duration;
    Tally guesses(zero), saves(zero), fetches(zero), paddedByMember(zero), paddedWithWhitespace(zero), events(zero);
    // The costly crowds ask once each, all at once, and the lists' clients never read what comes. The large events go
    // on for the whole time, each on a new connection, so that the server holds close to its most connections.
    std::vector<std::unique_ptr<Connection>> idleListers;
    for (int lister = 0; lister < listers; ++lister) {
        // Each connection has 5 seconds of its own to open and to send its request, counted from
        // its turn.
        const auto deadline = Clock::now() + seconds(5);
        idleListers.push_back(std::make_unique<Connection>(port, deadline));
        // A connection that failed to open stays in the vector, so that the statuses below add up
        // to all the listers. The vector keeps the others open, with their answers unread, while
        // the rest of the load runs.
        if (idleListers.back()->isOpen()) idleListers.back()->send(list, deadline);
    }
    {
        std::vector<std::jthread> load;
        // The threads keep references to the tally and the request, so both must outlive `load`. A
        // temporary string must not be passed, nor may the vectors of requests change while the
        // threads run.
        const auto once = [&](Tally& tally, const std::string& request) {
            load.emplace_back([&, port] { tally.exchange(port, request, seconds(10)); });
        };
        for (int guesser = 0; guesser < guessers; ++guesser) once(guesses, guess);
        for (int saver = 0; saver < saveCrowd; ++saver) once(saves, saveRequests[saver % savers]);
        for (int fetcher = 0; fetcher < fetchers; ++fetcher) once(fetches, fetchRequests[fetcher % savers]);
        sendLargeEvents(load, largeEvents, port, end, paddedByMember, paddedWithWhitespace);
        timePlainEvents(load, port, end, events);
    }
    std::map<int, int> listStatuses;
    // Looks at the status only now that the load is over, so each list had the whole run to be
    // answered or refused. Those that never connected are counted under couldNotConnect.
    for (const auto& lister : idleListers) ++listStatuses[lister->isOpen() ? lister->peekStatus() : couldNotConnect];
    say("lists never read: {} (the status that the answer began with)", describe(listStatuses));
    figures["listsNeverRead"] = toJson(listStatuses);
    for (const auto& [name, tally] : {std::pair{"wrongLogIns", &guesses},
                                      {"saves", &saves},
                                      {"fetches", &fetches},
                                      {"largeEventsPaddedByMember", &paddedByMember},
                                      {"largeEventsPaddedWithWhitespace", &paddedWithWhitespace}}) {
        const std::map<int, int> statuses = statusesOf(tally->samples());
        say("{}: {}", name, describe(statuses));
        figures[name] = toJson(statuses);
    }
    figures["plainEvents"] = reportPlainEvents(events.samples());
    reportMemory(*server, figures);
    say("{}", figures.dump());
}

// 6. The server killed while players save, and started again on the same store.

std::string integrityOf(const std::string& store) {
    // Checks the file through a read-only connection of the bench's own, while the restarted
    // server has the store open, and returns "ok" or a text that tells what went wrong.
    sqlite3* connection = nullptr;
    std::string result;
    if (sqlite3_open_v2(store.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(connection, 5000);
        // Called once for each row: SQLite gives the single row "ok" for a sound store, and
        // otherwise one row for each problem. The rows are joined with spaces.
        const auto note = [](void* result, int, char** values, char**) {
            static_cast<std::string*>(result)->append(values[0] ? values[0] : "").append(" ");
            return 0;
        };
        if (sqlite3_exec(connection, "PRAGMA integrity_check", note, &result, nullptr) != SQLITE_OK)
            result = std::string("cannot check: ") + sqlite3_errmsg(connection);
    }
    // Needed after a failed open as well, since SQLite may hand out a connection even then.
    // Closing a null one does nothing.
    sqlite3_close(connection);
    // Cuts off the space that follows the last row: in "ok " the last other character is at index
    // 1, so 2 characters are kept. measureKills compares the result with "ok" exactly. Nothing
    // gathered at all is reported as a failure to open.
    return result.empty() ? "cannot open" : result.substr(0, result.find_last_not_of(' ') + 1);
}

// Checks after each kill that no answered save was lost and that the store is sound. The sessions
// from the one log-in at the start are used throughout, so they have to outlast the restarts for a
// check to pass.
void measureKills(const Setup& setup, int accounts, int times) {
    // Only a bound in reserve: the kill comes between 2 and 5 seconds into a run and stops the
    // savers sooner.
    constexpr seconds longestRun{10};
    Json figures = {{"scenario", "kills"}, {"accounts", accounts}, {"times", times}};
    populate(setup, accounts, 0, figures);
    auto server = startServer(setup, figures);
    const std::vector<std::string> sessions = logInPlayers(server->port(), savers);
    std::random_device seed;
    // Seeded afresh, so the moments differ from one run of the bench to the next; each is printed
    // with its kill.
    std::mt19937 random(seed());
    std::uniform_real_distribution<double> momentOfKill(2, 5);
    // Each player's rounds go on from one run to the next, so that a record that went back would show.
    std::vector<int> sent(savers, 0), answered(savers, 0);
    int allPassed = 0, allFailed = 0;
    double mostHeld = 0;

    for (int time = 1; time <= times; ++time) {
        const auto zero = Clock::now();
        // Asked for again in each run, as the server is another process by then.
        const int port = server->port();
        Tally saves(zero);
        LogSampler log(logFileOf(setup.store()), zero, longestRun);
        const double killedAt = momentOfKill(random);
        std::uintmax_t logAtKill = 0;
        double peakAtKill = 0;
        {
            // Declared before the threads so that it outlives them: they are joined at the end of
            // the block, before this goes. It is atomic because they read it while this thread
            // sets it.
            std::atomic<bool> killed = false;
            std::vector<std::jthread> saving;
            for (int player = 0; player < savers; ++player)
                saving.emplace_back([&, player, port] {
                    while (!killed && Clock::now() < zero + longestRun && sent[player] < lastRound) {
                        // Raised before the request leaves, so that a save whose answer the kill
                        // cut off still counts as sent. Each thread touches its own player's
                        // entries alone, so the vectors need no lock until the threads are joined.
                        const int round = ++sent[player];
                        if (saves.exchange(port, saveRequest(sessions[player], round), seconds(10)).status == 200)
                            answered[player] = round;
                    }
                });
            std::this_thread::sleep_until(zero + std::chrono::duration<double>(killedAt));
            // Read together with the server's peak before the kill, because the peak can't be
            // asked of a process that is gone.
            logAtKill = sizeOf(logFileOf(setup.store()));
            peakAtKill = server->peakMebibytes();
            mostHeld = std::max(mostHeld, peakAtKill);
            server->kill();
            // Set after the kill and not before it, so that the players are still saving when the
            // server dies.
            killed = true;
        }
        log.stop();
        const std::map<int, int> statuses = statusesOf(saves.samples());
        const int answeredSaves = statuses.contains(200) ? statuses.at(200) : 0;

        // The old process object goes before the new server starts on the same store. The
        // assignment alone would build the new one first and drop the old one after it.
        server.reset();
        server = std::make_unique<ServerProcess>(setup.server, setup.store());
        // Each kill makes 11 checks, one for each of the ten players and one for the store, so
        // five kills make 55.
        int passed = 0, failed = 0;
        Json players = Json::array();
        for (int player = 0; player < savers; ++player) {
            const Answer fetched =
                post(server->port(), "fetch", Wire::write({{"session", sessions[player]}}), seconds(10));
            const int round = roundOf(Wire::member(Wire::parse(fetched.body), "record"));
            // The record must be at least as new as the last save answered, and no newer than the
            // last one sent. With 12 answered and 13 sent, a fetched 12 or 13 passes, as the
            // server may have stored a save without getting to answer it; an 11 means that an
            // answered save was lost.
            const bool holds = fetched.status == 200 && round >= answered[player] && round <= sent[player];
            (holds ? passed : failed) += 1;
            players.push_back({{"answered", answered[player]}, {"sent", sent[player]}, {"fetched", round}});
        }
        // Done after the fetches, so the restarted server has already opened the store and read
        // from it.
        const std::string integrity = integrityOf(setup.store());
        (integrity == "ok" ? passed : failed) += 1;
        allPassed += passed;
        allFailed += failed;
        say("kill {}: at {:.2f} s, after {} answered saves ({}); log {:.1f} MiB then, at most {:.1f}; server held "
            "{:.1f} MiB at most; reopened in {:.1f} ms; checks: {} passed, {} failed; integrity: {}",
            time, killedAt, answeredSaves, describe(statuses), mebibytes(logAtKill), mebibytes(log.peak()), peakAtKill,
            server->openMilliseconds(), passed, failed, integrity);
        figures["kills"].push_back({{"killedAtSeconds", rounded(killedAt)},
                                    {"answeredSaves", answeredSaves},
                                    {"saveStatuses", toJson(statuses)},
                                    {"logAtKillMebibytes", mebibytes(logAtKill)},
                                    {"logPeakMebibytes", mebibytes(log.peak())},
                                    {"peakMebibytes", rounded(peakAtKill)},
                                    {"reopenMilliseconds", rounded(server->openMilliseconds())},
                                    {"passed", passed},
                                    {"failed", failed},
                                    {"integrity", integrity},
                                    {"players", players}});
    }
    say("all kills: {} checks passed, {} failed; the server held {:.1f} MiB at most before a kill (VmHWM)", allPassed,
        allFailed, mostHeld);
    figures["passed"] = allPassed;
    figures["failed"] = allFailed;
    // The highest peak of all the runs, each read just before its kill; the servers started
    // afterwards for the last checks aren't part of it.
    figures["peakMebibytes"] = rounded(mostHeld);
    say("{}", figures.dump());
}

/// A crowd of 480 clients and more needs as many open files.
void raiseOpenFileLimit() {
    // A process may raise its soft limit as far as the hard one without special rights. The hard
    // limit is read first and written back unchanged. Programs started later inherit the limit, so
    // this has to come before a scenario starts its server.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

// The handler belongs to the whole function, so an exception from a scenario ends here with a
// message and a failing exit status, after the scenario's own objects have been destroyed.
int main(int argc, char** argv) try {
    Setup setup;
    CLI::App options("Measures a build of crumbleton-backend on a store that an earlier build would have written.");
    options.add_option("--server", setup.server, "The crumbleton-backend program to measure")
        ->required()
        ->check(CLI::ExistingFile);
    options.add_option("--folder", setup.folder, "Where the store is made afresh; made when missing")->required();
    // Exactly one scenario for each run, so just one of the calls at the end is made, and one JSON
    // line is printed.
    options.require_subcommand(1);

    int queryAccounts = 2000;
    CLI::App* queries =
        options.add_subcommand("queries", "Queries and saves one at a time, on many of the largest records");
    // Below 100 accounts, the friends that measureQueries picks would repeat.
    queries->add_option("--accounts", queryAccounts)->capture_default_str()->check(CLI::Range(100, 1000000));

    int readAccounts = 100;
    std::string reader = "rw";
    CLI::App* outsideRead =
        options.add_subcommand("outside-read", "A read held open on the store from outside the server, while ten save");
    outsideRead->add_option("--accounts", readAccounts)->capture_default_str()->check(CLI::Range(savers, 1000000));
    // OutsideRead takes any name that it doesn't know for python, so the names have to be checked
    // here.
    outsideRead->add_option("--reader", reader, "Who holds the read: the bench, read-write or read-only, or a program")
        ->capture_default_str()
        ->check(CLI::IsMember({"rw", "ro", "shell", "python"}));

    int mixAccounts = 2000, mixSeconds = 60;
    CLI::App* mix = options.add_subcommand("mix", "Saves, queries and events together, at a steady pace");
    // Ten players save, and one more asks the queries.
    mix->add_option("--accounts", mixAccounts)->capture_default_str()->check(CLI::Range(savers + 1, 1000000));
    // Each saver's rounds must fit in the largest record.
    mix->add_option("--seconds", mixSeconds)->capture_default_str()->check(CLI::Range(1, 3600));

    int connections = 480, eventSeconds = 10;
    std::size_t eventBytes = AccountService::largestRequest;
    CLI::App* events =
        options.add_subcommand("events", "A crowd of the largest events, each on a connection of its own");
    events->add_option("--connections", connections)->capture_default_str()->check(CLI::Range(1, 5000));
    events->add_option("--seconds", eventSeconds)->capture_default_str()->check(CLI::Range(1, 3600));
    events->add_option("--bytes", eventBytes, "Of each event's body")
        ->capture_default_str()
        ->check(CLI::Range(std::size_t{64}, AccountService::largestRequest));

    int everythingAccounts = 100;
    CLI::App* everything = options.add_subcommand("everything", "Every kind of crowd at once");
    everything->add_option("--accounts", everythingAccounts)->capture_default_str()->check(CLI::Range(savers, 1000000));

    int killAccounts = 100, times = 5;
    CLI::App* kills = options.add_subcommand("kills", "The server killed while ten save, and started again");
    kills->add_option("--accounts", killAccounts)->capture_default_str()->check(CLI::Range(savers, 1000000));
    kills->add_option("--times", times)->capture_default_str()->check(CLI::Range(1, 100));
    // Returns from main by itself when the arguments are wrong or help is asked for, so nothing
    // below runs then and no store is touched.
    CLI11_PARSE(options, argc, argv);

    // A server that hangs up while the bench still sends must not end the bench.
    std::signal(SIGPIPE, SIG_IGN);
    raiseOpenFileLimit();
    // Makes missing parent folders too, and accepts a folder that already exists.
    std::filesystem::create_directories(setup.folder);
    // A subcommand converts to true when it was given on the command line.
    if (*queries) measureQueries(setup, queryAccounts);
    if (*outsideRead) measureOutsideRead(setup, readAccounts, reader);
    if (*mix) measureMix(setup, mixAccounts, mixSeconds);
    if (*events) measureEvents(setup, connections, eventSeconds, eventBytes);
    if (*everything) measureEverything(setup, everythingAccounts);
    if (*kills) measureKills(setup, killAccounts, times);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "The bench cannot go on: %s\n", error.what());
    return EXIT_FAILURE;
}
