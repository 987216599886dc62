#pragma once

#include <cstdint>

// The process's media loads: every stream's and frame reader's opening (facts, support checks, thumbnails) runs on
// one of a few shared loader threads, in the order asked, rather than on a thread of its own. A project of thousands
// of clips asks for thousands of loads at once when it opens; each running load holds its file, its decoder and the
// decoder's threads, so only a few run at a time, and those waiting hold nothing but their place in the queue.
//
// Any thread.

using AVMediaLoadJob = void (*)(void *user);

// Queues job(user); the answer names it for AVMediaLoad_Withdraw (never 0).
uint64_t AVMediaLoad_Enqueue(AVMediaLoadJob job, void *user);

// Afterwards the job neither runs nor will run: a queued one is dropped (true), a running one is waited for
// (false, also when it has run already). Called from inside the job itself it returns false at once.
bool AVMediaLoad_Withdraw(uint64_t ticket);
