#pragma once

// The pieces that every scenario of crumbleton-backend-bench shares: the store it fills before the server opens it,
// the server and the other programs it starts, a client that posts and times, and the tallies that it sums up.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Bench {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using std::chrono::milliseconds;

double millisecondsBetween(Clock::time_point from, Clock::time_point to);
double secondsSince(Clock::time_point from);

// The store.

/// Of every record that the bench fills: the largest that the service takes.
constexpr int fieldsPerRecord = 4700;
/// Everyone's, so that one hash serves every account.
constexpr std::string_view password = "open sesame";

std::string playerName(int index);
/// The accounts whose records are still empty, for a first save.
std::string newcomerName(int index);

/// Makes the store afresh in the schema that the service has always had: the players' records each hold their name, an
/// unlocked level and every field at round 0, and the newcomers' hold nothing. Password hashes are of the light cost,
/// so that the log-ins that open sessions cost the server little.
void makeStore(const std::string& file, int players, int newcomers);

/// The fields of the largest record as a JSON object, every one of them holding 1000 and the round.
std::string fieldsOfRound(int round);
/// The round that all of a record's fields hold, or -1 when any is missing or holds another.
int roundOf(const Json& record);
/// The highest round whose fields still fit in the largest record.
constexpr int lastRound = 8999;

std::string logFileOf(const std::string& store);
/// 0 for a file that is not there.
std::uintmax_t sizeOf(const std::string& file);

// Programs that run beside the bench.

/// A program whose standard input comes from the bench, and whose standard output goes back to it or into a file.
class Child final {
public:
    /// With no `outputFile`, the output comes back through a pipe.
    explicit Child(const std::vector<std::string>& arguments, const std::string& outputFile = "");
    /// Asks it to end with SIGTERM, and after five seconds with SIGKILL.
    ~Child() { end(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t id() const { return process_; }
    void write(std::string_view text) const;
    void closeInput();
    /// The next line of its output, or nothing when it has ended or the deadline passed first.
    std::optional<std::string> readLine(Clock::time_point deadline) const;
    /// Whether it had ended by the deadline. The first to see it end collects it.
    bool waitUntil(Clock::time_point deadline);
    void kill();
    void end();

private:
    pid_t process_ = -1;
    int input_ = -1;
    int output_ = -1;
};

/// The server under test on a free loopback port, with the store it was given.
class ServerProcess final {
public:
    ServerProcess(const std::string& program, const std::string& store);

    int port() const { return port_; }
    pid_t id() const { return child_.id(); }
    /// From its start to its word that it listens, which is the time it took to open the store.
    double openMilliseconds() const { return openMilliseconds_; }
    /// VmHWM: the most memory it has held at once so far.
    double peakMebibytes() const;
    /// With SIGKILL, as a crash would.
    void kill() { child_.kill(); }
    /// With SIGTERM, and SIGKILL after five seconds.
    void stop() { child_.end(); }

private:
    Clock::time_point started_ = Clock::now();
    Child child_;
    int port_ = 0;
    double openMilliseconds_ = 0;
};

// A client on loopback.

struct Answer {
    /// The HTTP status, or one of those below when no answer came.
    int status = 0;
    std::string body;
    double milliseconds = 0;
};

/// Instead of a status: the server hung up without answering, as when it pushes out a connection still coming in.
constexpr int hungUp = 0;
constexpr int couldNotConnect = -1;
/// The client's patience ran out first.
constexpr int timedOut = -2;

/// An HTTP request that posts the JSON to the operation.
std::string postRequest(std::string_view operation, std::string_view body);
/// A plain event, which the server answers in a few milliseconds when nothing holds it up.
const std::string& plainEventRequest();

/// One connection to the server, which answers one request on each.
class Connection final {
public:
    Connection(int port, Clock::time_point deadline);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return socket_ >= 0; }
    /// False when the server hung up, or the deadline came, before all was sent.
    bool send(std::string_view bytes, Clock::time_point deadline) const;
    /// What the server sends until it has sent the whole answer, hangs up, or the deadline comes.
    std::string receive(Clock::time_point deadline) const;
    /// The status of what has come so far, left unread; `hungUp` when nothing has come.
    int peekStatus() const;

private:
    int socket_ = -1;
};

/// Connects, sends the request and reads the answer, timed from the connection to the answer's last byte.
Answer exchange(int port, std::string_view request, milliseconds patience = std::chrono::seconds(30));
Answer post(int port, std::string_view operation, std::string_view body,
            milliseconds patience = std::chrono::seconds(30));
/// The new session of the player. Throws when the server does not let them in.
std::string logIn(int port, const std::string& name);

// Tallies.

struct Sample {
    /// When the request began, in seconds since the scenario began.
    double at;
    double milliseconds;
    int status;
};

/// The requests of one kind, noted from any thread.
class Tally final {
public:
    explicit Tally(Clock::time_point zero) : zero_(zero) {}
    /// Times the exchange and notes it.
    Answer exchange(int port, std::string_view request, milliseconds patience = std::chrono::seconds(30));
    /// Those that began within [from, to), in seconds since the scenario began.
    std::vector<Sample> samples(double from = 0, double to = 1e9) const;

private:
    Clock::time_point zero_;
    mutable std::mutex mutex_;
    std::vector<Sample> samples_;
};

struct Summary {
    std::size_t count = 0;
    double median = 0, p99 = 0, best = 0, worst = 0;
};

/// Of the samples with that status, or of all of them when it is 0.
Summary summarise(const std::vector<Sample>& samples, int onlyStatus = 0);
Summary summarise(std::vector<double> milliseconds);
std::map<int, int> statusesOf(const std::vector<Sample>& samples);
std::string describe(const Summary& summary);
std::string describe(const std::map<int, int>& statuses);
Json toJson(const Summary& summary);
Json toJson(const std::map<int, int>& statuses);
double rounded(double value);

/// The size of the store's log ten times a second, kept with the moment of each, from its start until it is stopped or
/// `longest` has passed.
class LogSampler final {
public:
    LogSampler(std::string logFile, Clock::time_point zero, std::chrono::seconds longest);
    void stop() { thread_.request_stop(); }

    /// The largest size within [from, to), in seconds since the scenario began.
    std::uintmax_t peak(double from = 0, double to = 1e9) const;
    /// The size at the last sample before the moment.
    std::uintmax_t sizeAt(double moment) const;
    /// The first moment from `from` on at which it was smaller than that.
    std::optional<double> firstUnder(std::uintmax_t bytes, double from) const;

private:
    std::string logFile_;
    Clock::time_point zero_;
    mutable std::mutex mutex_;
    std::vector<std::pair<double, std::uintmax_t>> samples_;
    std::jthread thread_;
};

/// Calls `work` once a period until `end` on this thread. One that runs late pushes back those after it, so that it is
/// never called more often than that.
void everyPeriod(milliseconds period, Clock::time_point end, const std::function<void()>& work);

/// Hands `work` to one of a few threads once a period until `end`, so that one slow answer does not stop the pace. A
/// beat at which they are all busy is skipped and counted.
class PacedCrowd final {
public:
    PacedCrowd(milliseconds period, int threads, Clock::time_point end, std::function<void()> work);
    /// Waits for the pace to end and for the work under way.
    ~PacedCrowd() { join(); }
    void join();
    int skipped() const { return skipped_; }

private:
    void pace(milliseconds period, Clock::time_point end);
    void serve();

    std::function<void()> work_;
    std::mutex mutex_;
    std::condition_variable handedOut_;
    int idle_;
    int due_ = 0;
    int skipped_ = 0;
    bool ended_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace Bench
