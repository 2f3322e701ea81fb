// The pool of workers where any one allocation fails. This program replaces the global operator new, so that a test
// can make one allocation of its own thread fail.
#include "platform/workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/recorded_log.h"

namespace {

thread_local long allocationsLeft = -1;  // before one fails; -1 while none is to fail

}  // namespace

void* operator new(std::size_t bytes) {
  if (allocationsLeft == 0) {
    allocationsLeft = -1;
    throw std::bad_alloc();
  }
  if (allocationsLeft > 0) --allocationsLeft;
  if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace book {
namespace {

// Each job keeps its worker busy until the test lets it go, so that each of the three starts a worker of its own.
TEST(Workers, AnAllocationThatFailsAnywhereInAddingJobsAbortsNothingAndEveryJobAddedIsDone) {
  for (long passing = 0;; ++passing) {
    RecordedLog recorded;
    Workers workers(recorded.log);
    std::atomic<bool> letGo = false;
    std::vector<std::pair<int, Workers::Job<int>>> added;
    added.reserve(3);
    allocationsLeft = passing;
    for (int job = 0; job < 3; ++job) {
      try {
        added.emplace_back(job, workers.add([&letGo, job] {
          letGo.wait(false);
          return job;
        }));
      } catch (const std::bad_alloc&) {  // before the job was added, or any worker started for it
      }
    }
    const bool noneFailed = allocationsLeft > 0;
    allocationsLeft = -1;
    letGo = true;
    letGo.notify_all();
    for (auto& [job, work] : added) EXPECT_EQ(workers.finish(work), job) << passing;
    if (noneFailed) break;
  }
}

}  // namespace
}  // namespace book
