#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/log.h"

namespace book {

// The few threads that decode pictures and sounds while the frame loop goes on. A job waits in line until a worker
// is free, and reads its file only then. One that is waited for before a worker took it runs on the thread that
// waits, and so does every job while no worker can be started.
class Workers {
 public:
  using ThreadStart = std::function<std::thread(std::function<void()>)>;

  // Two more than the cores, so that a page's last pictures decode beside its first rather than after them, and
  // 24 at most: each holds the pixels of one picture at a time, up to 16 MB.
  static unsigned chosenCount();

  explicit Workers(Log& log, unsigned count = chosenCount(), ThreadStart start = {});
  ~Workers() { stop(); }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Drops the jobs that wait, and returns when those that run have ended. No worker starts after it, and a job that
  // it dropped cannot be finished.
  void stop();

  template <class Result>
  struct Job {
    std::shared_ptr<std::function<void()>> task;
    std::future<Result> result;

    bool valid() const { return result.valid(); }
    bool ready() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  };

  // Whatever `work` throws is thrown again when the job is finished.
  template <class Work>
  Job<std::invoke_result_t<Work&>> add(Work work) {
    auto packaged = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
    Job<std::invoke_result_t<Work&>> job{std::make_shared<std::function<void()>>([packaged] { (*packaged)(); }),
                                         packaged->get_future()};
    enqueue(job.task);
    return job;
  }

  // Runs the job here if no worker has taken it yet.
  template <class Result>
  void runHere(Job<Result>& job) {
    if (takeBack(job.task)) (*job.task)();
  }

  // Waits for the job, and runs it here if no worker has taken it yet.
  template <class Result>
  Result finish(Job<Result>& job) {
    runHere(job);
    job.task.reset();
    return job.result.get();
  }

  // Takes a job out of the line, unless a worker took it already; tells whether it did.
  template <class Result>
  bool drop(Job<Result>& job) {
    return takeBack(job.task);
  }

  std::size_t started() const;
  std::size_t waiting() const;

 private:
  void enqueue(std::shared_ptr<std::function<void()>> task);
  bool takeBack(const std::shared_ptr<std::function<void()>>& task);
  void work();

  Log& log_;
  const unsigned count_;
  ThreadStart start_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<std::function<void()>>> line_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
  bool cannotStartReported_ = false;
};

}  // namespace book
