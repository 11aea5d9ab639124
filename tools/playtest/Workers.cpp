/*
 * Spreads numbered jobs over forked processes and passes their answers back in the order of the
 * jobs. Each worker writes its answer into a pipe and exits; the parent waits for any of them to
 * end, reads that pipe and starts the next job.
 */
#include "playtest/Workers.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <iostream>
#include <map>
#include <thread>

#include "playtest/Sandbox.h"

namespace {

// The first catches an endless loop however busy the machine is, the second a process that sleeps for ever.
constexpr rlimit processorSeconds{120, 120};
constexpr unsigned wallSeconds = 1800;

// `hardware_concurrency` may return 0 when the number is unknown, and with no worker allowed no
// job would ever start.
std::size_t mostAtOnce = std::max(1u, std::thread::hardware_concurrency());

struct Worker {
    int job;
    int answerPipe;
};

// An answer fits into the pipe's buffer, so the worker can end before anybody reads it.
[[noreturn]] void workAndExit(const std::function<std::string(int)>& work, int job, int answerPipe) {
    setrlimit(RLIMIT_CPU, &processorSeconds);
    alarm(wallSeconds);
    try {
        const std::string answer = work(job).substr(0, PIPE_BUF);
        // `_exit` skips the exit handlers and output buffers copied from the parent, which would
        // otherwise run or be written a second time.
        _exit(write(answerPipe, answer.data(), answer.size()) < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        _exit(EXIT_FAILURE);
    }
}

std::pair<pid_t, Worker> startWorker(const std::function<std::string(int)>& work, int job) {
    std::array<int, 2> ends{};
    const pid_t process = pipe(ends.data()) == 0 ? fork() : -1;
    if (process < 0) throw PlaytestFailure("cannot start another process");
    if (process == 0) workAndExit(work, job, ends[1]);
    // With the parent's writing end closed, reading from a worker that died without an answer
    // meets the end of the pipe and does not block.
    close(ends[1]);
    return {process, {job, ends[0]}};
}

std::optional<std::string> takeAnswer(const Worker& worker, int status) {
    std::string answer(PIPE_BUF, '\0');
    const ssize_t length = read(worker.answerPipe, answer.data(), answer.size());
    close(worker.answerPipe);
    // A worker killed by a signal, as when it hits a time limit, has not exited normally and
    // yields no answer. A length of 0 with a good exit is a valid, empty answer.
    if (length < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) return std::nullopt;
    answer.resize(static_cast<std::size_t>(length));
    return answer;
}

}  // namespace

void limitProcesses(int most) {
    mostAtOnce = static_cast<std::size_t>(most);
}

void runInProcesses(int count, const std::function<std::string(int)>& work,
                    const std::function<void(int, const std::optional<std::string>&)>& finished) {
    std::map<pid_t, Worker> running;
    std::map<int, std::optional<std::string>> answers;

    for (int started = 0, reported = 0; reported < count;) {
        while (started < count && running.size() < mostAtOnce) running.insert(startWorker(work, started++));

        int status = 0;
        if (const auto ended = running.extract(wait(&status)))
            answers[ended.mapped().job] = takeAnswer(ended.mapped(), status);
        // If job 1 ends before job 0, its answer waits here; once job 0 is done, both are
        // reported, 0 first. `finished` runs in the parent, so it can change the caller's
        // variables, which `work` cannot.
        for (; answers.contains(reported); ++reported) finished(reported, answers.extract(reported).mapped());
    }
}
