/*
 * Sends the sample query right after the sign-up call, without checking its outcome, and logs 0
 * for a record that has no integer level1.
 */
#include "social/backendSample.h"

#include "platform/Log.h"

void backendSample::start() {
    Backend::client().signUp(*this, testAccount);
    Backend::client().find(*this, {.className = "BigObject", .having = "level1"}, [](const std::vector<Record>& found) {
        Log::info("results:::{}", found.size());
        for (const Record& record : found) {
            Log::info("foreachhhhhh");
            Log::info("myNumber:::{}", record.integer("level1").value_or(0));
        }
    });
}
