#pragma once

#include <optional>

#include "platform/net/Web.h"

/// The one thread on which all web transfers run side by side. It starts with the first transfer,
/// and at exit it drops whatever is still under way, so a silent server cannot hold up quitting.
namespace TransferThread {

struct Request {
    std::string address;
    std::optional<std::string> json{};  ///< the body of a POST; none for a GET
    int seconds = 0;                    ///< the limit for the whole transfer
    std::function<void(DownloadProgress)> onProgress{};
    Web::Completion onDone;
};

/// The request's callbacks run on the main loop. A request without an address fails unsent.
void start(Request request);

}  // namespace TransferThread
