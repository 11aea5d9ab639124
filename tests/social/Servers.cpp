/*
 * Gives the tests servers to talk to over loopback and a way to wait for them. The servers work in
 * real time, in another process or on their own threads, while eventually steps the game between
 * short sleeps. A mutex guards what the request handlers share with the test.
 */
#include "Servers.h"

#include <httplib.h>

#include <fstream>

#include "platform/Device.h"
#include "support/PlatformTest.h"

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        PlatformTest::step();
    }
    return true;
}

BackendProcess::BackendProcess()
    : program_(builtProgram("crumbleton-backend") + " --port=0 --db=" + Device::dataFolder() + "/server.db") {
    const std::string greeting = program_.readLine();
    // The port is not known beforehand, so the address is read from the greeting, from http to the
    // end of the line.
    address = greeting.substr(greeting.find("http"));
}

int BackendProcess::peakMebibytes() const {
    std::ifstream status("/proc/" + std::to_string(program_.id()) + "/status");
    // A line such as "VmHWM: 20480 kB" gives 20. Without such a line the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stoi(line.substr(6)) / 1024;  // in KiB
    return 0;
}

CannedServer::CannedServer(std::string body, int status, Manner manner) : server_(std::make_unique<httplib::Server>()) {
    const auto answer = [=, this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        targets_.push_back(request.target);
        // Waiting gives up the mutex, so targets can still be read while a request hangs.
        if (manner == Manner::Hangs) released_.wait(lock, [this] { return closing_; });

        response.status = status;
        if (manner != Manner::BreaksOff) return response.set_content(body, "text/plain");
        // Announces one byte more than it sends and then gives up, so the client sees a partial
        // transfer.
        response.set_content_provider(body.size() + 1, "text/plain", [body](auto, auto, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            return false;
        });
    };
    server_->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    address = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

CannedServer::~CannedServer() {
    {
        // A hanging handler has to be woken first, or the join below would wait for it for good.
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
}

std::vector<std::string> CannedServer::targets() {
    const std::lock_guard lock(mutex_);
    return targets_;
}
