#include "FrugalServer.h"

namespace {

/// A connection that seems to break once its ration has been read.
class RationedStream final : public httplib::Stream {
public:
    RationedStream(httplib::Stream& connection, std::size_t ration) : connection_(connection), ration_(ration) {}

    ssize_t read(char* bytes, std::size_t count) override {
        const ssize_t got = ration_ == 0 ? -1 : connection_.read(bytes, std::min(count, ration_));
        if (got > 0) ration_ -= static_cast<std::size_t>(got);
        return got;
    }

    ssize_t write(const char* bytes, std::size_t count) override { return connection_.write(bytes, count); }
    bool is_readable() const override { return connection_.is_readable(); }
    bool is_writable() const override { return connection_.is_writable(); }
    socket_t socket() const override { return connection_.socket(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        connection_.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        connection_.get_local_ip_and_port(ip, port);
    }

private:
    httplib::Stream& connection_;
    std::size_t ration_;
};

}  // namespace

bool FrugalServer::process_and_close_socket(socket_t socket) {
    // One request only: the unread rest of a refused one must not pass for the next.
    const auto serve = [this](auto& connection) {
        RationedStream ration(connection, mostBytes_);
        decltype(connection) rationed = ration;
        constexpr bool closeAfterwards = true;
        bool closedByPeer = false;
        // Later versions of the library also want both ends' addresses, for which the service has no use.
        if constexpr (requires { this->process_request(rationed, closeAfterwards, closedByPeer, nullptr); })
            return this->process_request(rationed, closeAfterwards, closedByPeer, nullptr);
        else
            return this->process_request(rationed, "", 0, "", 0, closeAfterwards, closedByPeer, nullptr);
    };
    // Despite its name, this only wraps a socket in a stream with time limits.
    const bool served = httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_,
                                                               write_timeout_sec_, write_timeout_usec_, serve);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}
