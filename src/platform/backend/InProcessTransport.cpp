/*
 * Answers requests with an account service in this process, either inside `send` or on one worker
 * thread, as the pace asks. Both ways go through `serve`, which hands the completion to the main
 * loop instead of running it itself. The service is used by the serving thread alone, so the mutex
 * needs to guard just the queue.
 */
#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/backend/AccountService.h"
#include "platform/backend/Transport.h"
#include "platform/scene/MainLoop.h"

namespace {

class InProcessTransport final : public Transport {
public:
    InProcessTransport(std::string file, Pace pace) : file_(std::move(file)) {
        if (pace == Pace::Background) thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }

    void send(std::string operation, std::string json, Completion onDone) override {
        Request request{std::move(operation), std::move(json), std::move(onDone)};
        // Only the background pace starts a thread, so its absence means lockstep.
        if (!thread_.joinable()) return serve(std::move(request));

        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(request));
        arrived_.notify_one();
    }

private:
    struct Request {
        std::string operation;
        std::string json;
        Completion onDone;
    };

    // Empties the queue even when asked to stop: a save made just before quitting takes a moment only.
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // After a stop request the wait no longer blocks but returns whether anything is queued:
        // with two requests left, the loop turns twice more and then ends.
        while (arrived_.wait(lock, stop, [this] { return !queue_.empty(); })) {
            Request request = std::move(queue_.front());
            queue_.pop_front();
            // Unlocked while serving, so that `send` on the main loop never waits for the disk.
            lock.unlock();
            serve(std::move(request));
            lock.lock();
        }
    }

    void serve(Request request) {
        auto answer = ask(request);
        MainLoop::post([onDone = std::move(request.onDone), answer = std::move(answer)] { onDone(answer); });
    }

    std::optional<std::string> ask(const Request& request) {
        try {
            // Opened by the first request, on the thread that serves it. If that throws,
            // `service_` stays empty and the next request tries again.
            if (!service_) service_.emplace(file_, Secrets::Cost::Light);
        } catch (const DatabaseError&) {
            return std::nullopt;  // to the game this is a backend that is down
        }
        AccountService::Reply reply = service_->handle(request.operation, request.json);
        if (reply.status != AccountService::Ok) return std::nullopt;
        return std::move(reply.json);
    }

    std::string file_;
    std::optional<AccountService> service_;
    std::mutex mutex_;  // guards queue_
    std::condition_variable_any arrived_;
    std::deque<Request> queue_;
    std::jthread thread_;  // last, so that it ends before what it uses
};

}  // namespace

std::unique_ptr<Transport> Transport::inProcess(std::string file, Pace pace) {
    return std::make_unique<InProcessTransport>(std::move(file), pace);
}
