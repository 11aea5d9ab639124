#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"

/// What came of a web request.
struct WebResponse {
    int status = 0;  ///< the HTTP status; 0 when no whole answer arrived
    std::string body;
    std::string error;  ///< why the request failed; empty when it did not

    bool ok() const { return error.empty(); }
};

/// How far a download has come.
struct DownloadProgress {
    std::int64_t received = 0;
    std::int64_t total = 0;  ///< 0 while the server has not told the size

    int percent() const { return total > 0 ? static_cast<int>(received * 100 / total) : 0; }
};

/// Web requests over http and https. No frame waits for one: each has a time limit, and its
/// completion runs on the main loop in a later frame, unless the asker is gone by then.
namespace Web {

using Completion = std::function<void(const WebResponse&)>;

struct Download {
    std::string address;
    std::string file;
    /// Judges the content before it may replace `file`.
    std::function<bool(const std::string& content)> isUsable;
    std::function<void(DownloadProgress)> onProgress;  ///< optional
    Completion onDone;
};

void get(Referable& asker, std::string address, Completion onDone);
void postJson(Referable& asker, std::string address, std::string json, Completion onDone);

/// Replaces a file with a fresh copy. A download that fails in any way leaves the old file alone.
void download(Referable& asker, Download download);

/// Percent-encodes one value of a query string.
std::string encode(std::string_view value);

}  // namespace Web
