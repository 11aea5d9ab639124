#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// The way from the backend client to the account service. Requests are served in the order they
/// were sent, so a later save is never overtaken by an earlier one.
class Transport {
public:
    /// Runs on the main loop in a later frame, with the JSON answer or, after any failure, nothing.
    using Completion = std::function<void(const std::optional<std::string>& answer)>;

    virtual ~Transport() = default;
    virtual void send(std::string operation, std::string json, Completion onDone) = 0;

    /// To a crumbleton-backend server.
    static std::unique_ptr<Transport> overHttp(std::string address);

    enum class Pace {
        Background,  ///< on a thread of its own, so that no frame waits for the disk
        Lockstep,    ///< answered by the next frame without fail, for runs that must repeat exactly
    };
    /// To a service inside this program, which keeps its accounts in `file`.
    static std::unique_ptr<Transport> inProcess(std::string file, Pace pace);
};
