#pragma once

#include <functional>
#include <optional>
#include <string>

/// From now on no more than so many processes run at once, however many cores there are.
void limitProcesses(int most);

/// Runs jobs 0 to `count` - 1, each in a forked process of its own and as many at once as there are cores.
/// `finished` gets each job's short answer in the order of the jobs; nothing when it crashed, hung or threw.
void runInProcesses(int count, const std::function<std::string(int job)>& work,
                    const std::function<void(int job, const std::optional<std::string>& answer)>& finished);
