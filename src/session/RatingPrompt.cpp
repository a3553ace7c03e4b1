/*
 * Routes callers to an installed prompt through one static pointer, or to a logging object when
 * that pointer is null.
 */
#include "session/RatingPrompt.h"

#include "platform/Log.h"

namespace {
RatingPrompt*& installed() {
    static RatingPrompt* prompt = nullptr;
    return prompt;
}
}  // namespace

RatingPrompt& RatingPrompt::current() {
    static RatingPrompt logging;
    return installed() ? *installed() : logging;
}

void RatingPrompt::install(RatingPrompt* prompt) {
    installed() = prompt;
}

void RatingPrompt::showDialog() {
    Log::info("rating prompt offered");
}
