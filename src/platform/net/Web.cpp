/*
 * Builds requests for TransferThread and ties their callbacks to the life of the asker. A download
 * adds a step on the main loop between the answer and the caller: the content is judged, then
 * written, then reported.
 */
#include "platform/net/Web.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/net/TransferThread.h"
#include "platform/storage/Files.h"

namespace {

constexpr int requestSeconds = 15;
constexpr int downloadSeconds = 120;

template <class Argument>
std::function<void(Argument)> whileAlive(Referable& asker, std::function<void(Argument)> call) {
    // The asker is checked when the call is due, not when the request starts. The returned
    // function is never empty, so an optional callback can be wrapped unchecked.
    return [asker = Ref<Referable>(&asker), call = std::move(call)](Argument argument) {
        if (asker && call) call(argument);
    };
}

void finishDownload(const Web::Download& download, WebResponse response) {
    // Each step runs only if nothing has failed so far: after a 404 the content is neither judged
    // nor written. isUsable must be set, as it is called unchecked, unlike onDone.
    if (response.ok() && !download.isUsable(response.body)) response.error = "the content cannot be read";
    if (response.ok() && !Files::replace(download.file, response.body))
        response.error = "cannot write " + download.file;
    if (download.onDone) download.onDone(response);
}

}  // namespace

void Web::get(Referable& asker, std::string address, Completion onDone) {
    TransferThread::start(
        {.address = std::move(address), .seconds = requestSeconds, .onDone = whileAlive(asker, std::move(onDone))});
}

void Web::postJson(Referable& asker, std::string address, std::string json, Completion onDone) {
    TransferThread::start({.address = std::move(address),
                           .json = std::move(json),
                           .seconds = requestSeconds,
                           .onDone = whileAlive(asker, std::move(onDone))});
}

void Web::download(Referable& asker, Download download) {
    // Wrapped in whileAlive() below as a whole, so if the asker is gone the file is not replaced
    // either.
    Completion finish = [download](const WebResponse& response) { finishDownload(download, response); };
    TransferThread::start({.address = download.address,
                           .seconds = downloadSeconds,
                           .onProgress = whileAlive(asker, download.onProgress),
                           .onDone = whileAlive(asker, std::move(finish))});
}

std::string Web::encode(std::string_view value) {
    constexpr std::string_view unreservedMarks = "-._~";
    std::string encoded;
    for (const char character : value) {
        // isalnum() is undefined for negative values, which a plain char may have. Bytes from 0x80
        // up are always escaped, whatever the locale: "a é" in UTF-8 becomes "a%20%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        if ((byte < 0x80 && std::isalnum(byte)) || unreservedMarks.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}
