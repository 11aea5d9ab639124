/*
 * Keeps requests in a queue and posts the front one to the server. Its response comes to
 * `finishFirst`, which removes it and posts the next. The front request stays queued while it is
 * under way, so `send` starts a post only when its own request is the sole one.
 */
#include <deque>

#include "platform/backend/Transport.h"
#include "platform/net/Web.h"

namespace {

/// Posts one request at a time, which is what keeps them in order.
class HttpTransport final : public Transport, public Referable {
public:
    explicit HttpTransport(std::string address) : address_(std::move(address)) {}

    void send(std::string operation, std::string json, Completion onDone) override {
        queue_.push_back({std::move(operation), std::move(json), std::move(onDone)});
        if (queue_.size() == 1) postFirst();
    }

private:
    struct Request {
        std::string operation;
        std::string json;
        Completion onDone;
    };

    void postFirst() {
        const Request& request = queue_.front();
        Web::postJson(*this, address_ + "/api/" + request.operation, request.json,
                      [this](const WebResponse& response) { finishFirst(response); });
    }

    void finishFirst(const WebResponse& response) {
        const Completion onDone = std::move(queue_.front().onDone);
        queue_.pop_front();
        // This comes before the completion, which may call `send`: on an empty queue that call
        // would post its request, and a check made afterwards would post it again.
        if (!queue_.empty()) postFirst();
        onDone(response.ok() ? std::optional(response.body) : std::nullopt);
    }

    std::string address_;
    std::deque<Request> queue_;
};

}  // namespace

std::unique_ptr<Transport> Transport::overHttp(std::string address) {
    return std::make_unique<HttpTransport>(std::move(address));
}
