/*
 * Runs all web transfers on one background thread with curl's multi interface. start() hands a
 * request to the Worker, which wraps it in a Transfer, queues it under a lock and wakes the
 * thread; the thread moves it to its running set, drives it and posts progress and the result to
 * the main loop. Apart from the locked queue, the stop flag and the wake-up call, the curl state
 * belongs to the thread until it has been joined.
 */
#include "platform/net/TransferThread.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/scene/MainLoop.h"

namespace {

using TransferThread::Request;

constexpr long connectSeconds = 8;
constexpr long mostRedirects = 4;
// 16 MiB, held in memory as one string.
constexpr std::size_t largestAnswer = 16 << 20;
constexpr int idleMilliseconds = 60'000;
constexpr int firstUnsuccessfulStatus = 300;

/// One request under way. Its callbacks hold scene handles, so the thread only passes them along:
/// they are called and destroyed on the main loop.
class Transfer final {
public:
    // The handle keeps `this` for receive(), so a Transfer must stay at one address; the Worker
    // therefore holds it by unique_ptr. Seconds left at 0 would mean no time limit to curl.
    explicit Transfer(Request request) : request_(std::make_shared<Request>(std::move(request))) {
        set(CURLOPT_URL, request_->address.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_CONNECTTIMEOUT, connectSeconds);
        set(CURLOPT_TIMEOUT, static_cast<long>(request_->seconds));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // or a slow name look-up would be waited for
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (request_->json) {
            sendJson(*request_->json);
        } else {
            followRedirects();
        }
    }

    CURL* handle() const { return curl_.get(); }

    // To be called once, as it moves the request and the body away.
    void finish(CURLcode result) {
        long status = 0;
        if (result == CURLE_OK) curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);

        WebResponse response{static_cast<int>(status), std::move(body_), {}};
        if (result != CURLE_OK) response.error = curl_easy_strerror(result);
        // Redirects that were not followed count as failures too: a POST answered with 302 ends
        // here. The body is passed on all the same.
        if (status >= firstUnsuccessfulStatus) response.error = "HTTP status " + std::to_string(status);
        // Moved, not copied: a reference left on this thread could be the last one and destroy the
        // callbacks here.
        MainLoop::post([request = std::move(request_), response = std::move(response)] { request->onDone(response); });
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so numbers must be passed as long, hence
    // 1L and the casts.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    // A POST follows no redirect: its body may hold a password.
    void sendJson(const std::string& json) {
        // curl copies neither this list nor the JSON text, so both live in members until the
        // transfer is over.
        headers_.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(json.size()));
        set(CURLOPT_POSTFIELDS, json.data());
    }

    // A request that starts with https is never led down to plain http.
    void followRedirects() {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, request_->address.starts_with("https:") ? "https" : "http,https");
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
        auto& transfer = *static_cast<Transfer*>(receiver);
        // Returning less than `count` makes curl end the transfer with a write error, which
        // finish() then reports.
        if (transfer.body_.size() + count > largestAnswer) return 0;
        transfer.body_.append(bytes, count);
        if (transfer.request_->onProgress) transfer.reportProgress();
        return count;
    }

    void reportProgress() {
        curl_off_t total = 0;
        curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // curl gives -1 for an unknown length, which becomes 0 here.
        const DownloadProgress progress{static_cast<std::int64_t>(body_.size()), total > 0 ? total : 0};
        MainLoop::post([request = request_, progress] { request->onProgress(progress); });
    }

    std::shared_ptr<Request> request_;
    std::string body_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the headers it points to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
};

class Worker final {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, as run() uses multi_ at once.
        thread_ = std::thread([this] { run(); });
    }

    ~Worker() {
        // The order matters: the thread must have ended before its transfers are touched, and curl
        // wants the easy handles removed before they and the multi handle are cleaned up.
        // Unfinished requests get no onDone.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
        running_.clear();
        curl_multi_cleanup(multi_);
    }

    void add(Request request) {
        auto transfer = std::make_unique<Transfer>(std::move(request));
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // A wake-up sent while the thread is not polling makes its next poll return at once, so no
        // new request is left to sleep.
        curl_multi_wakeup(multi_);
    }

private:
    void run() {
        while (!stopping_) {
            startWaiting();
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            finishEnded();
            // Sleeps until there is network activity, a curl timeout or a wake-up, at most a
            // minute.
            curl_multi_poll(multi_, nullptr, 0, idleMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : waiting_) {
            CURL* handle = transfer->handle();
            curl_multi_add_handle(multi_, handle);
            running_[handle] = std::move(transfer);
        }
        waiting_.clear();
    }

    void finishEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            CURL* handle = message->easy_handle;
            // The message is no longer valid once its handle is removed, so the result is used
            // first.
            running_.at(handle)->finish(message->data.result);
            curl_multi_remove_handle(multi_, handle);
            running_.erase(handle);
        }
    }

    CURLM* multi_ = nullptr;
    std::mutex mutex_;  // guards waiting_
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace

void TransferThread::start(Request request) {
    if (request.address.empty()) {
        // Posted like any other result, so that the caller meets failure the same way.
        MainLoop::post([onDone = std::move(request.onDone)] { onDone({0, {}, "no address is set"}); });
        return;
    }
    // Created by the first request that has an address, and destroyed at exit.
    static Worker worker;
    worker.add(std::move(request));
}
