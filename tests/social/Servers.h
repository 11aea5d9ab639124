#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/Programs.h"

namespace httplib {
class Server;
}

/// Steps the game, letting real time pass between frames, until the condition holds. False after ten seconds.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// The real crumbleton-backend program on a free loopback port, with its database in the data folder.
class BackendProcess final {
public:
    BackendProcess();

    /// The most memory that it has held at once so far.
    int peakMebibytes() const;

    std::string address;

private:
    BackgroundProgram program_;
};

/// A web server on a free loopback port that gives every request the same answer.
class CannedServer final {
public:
    enum class Manner { Answers, BreaksOff, Hangs };

    explicit CannedServer(std::string body, int status = 200, Manner manner = Manner::Answers);
    ~CannedServer();

    /// The path and query of each request so far.
    std::vector<std::string> targets();

    std::string address;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool closing_ = false;
    std::vector<std::string> targets_;
};
