#pragma once

#include <httplib.h>

/// A web server that reads one request from each connection, and only so many bytes of it.
/// The library by itself would keep a request line or headers of any length in memory.
class FrugalServer final : public httplib::Server {
public:
    explicit FrugalServer(std::size_t mostBytes) : mostBytes_(mostBytes) {}

private:
    bool process_and_close_socket(socket_t socket) override;

    std::size_t mostBytes_;
};
