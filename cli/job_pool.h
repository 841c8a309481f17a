#pragma once

#include <cstddef>
#include <functional>

// The most threads a batch runs on, whatever --jobs asks. A case waits on nothing but a
// processor, so threads beyond the processors only cost memory; the bound keeps a large --jobs
// from asking the system for thousands.
inline constexpr unsigned kMaxJobThreads = 256;

// Runs task(0) to task(count - 1), each once, on a pool of at most `jobs` threads (the calling
// thread among them), never more than there are tasks nor kMaxJobThreads. Each thread takes the
// next task from a shared counter until none is left. When the system refuses to start another
// thread, the tasks run on the threads already there. The first exception that a task throws is
// thrown again once every task has run.
void RunJobs(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& task);
