#include "platform/workers.h"

#include <algorithm>
#include <utility>

#include "platform/sdl.h"

namespace book {

unsigned Workers::chosenCount() {
  constexpr unsigned most = 24;
  return std::clamp(std::thread::hardware_concurrency() + 2, 1U, most);
}

Workers::Workers(Log& log, unsigned count, ThreadStart start)
    : log_(log),
      count_(count),
      start_(start ? std::move(start) : [](std::function<void()> body) { return std::thread(std::move(body)); }) {
  threads_.reserve(count_);  // so that keeping a thread that has started allocates nothing, and cannot fail
}

void Workers::stop() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    line_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

std::size_t Workers::started() const {
  const std::scoped_lock lock(mutex_);
  return threads_.size();
}

std::size_t Workers::waiting() const {
  const std::scoped_lock lock(mutex_);
  return line_.size();
}

// A worker is started only when none is free, so a session that decodes little starts few.
void Workers::enqueue(std::shared_ptr<std::function<void()>> task) {
  std::unique_lock lock(mutex_);
  line_.push_back(std::move(task));
  if (stopping_ || idle_ >= line_.size() || threads_.size() >= count_) {
    lock.unlock();
    wake_.notify_one();
    return;
  }
  try {
    threads_.push_back(start_([this] {
      const Started errorTexts(0, SDL_TLSCleanup, {});  // SDL frees them by itself only on threads of its own
      // While memory is there, so that SDL has its error text on this thread: where it must make one as the first of
      // its allocations fails, its error path fails in turn, over and over until the stack overflows.
      SDL_ClearError();
      work();
    }));
  } catch (const std::exception& error) {
    // Under a limit of threads or of memory. The jobs then run in the frame that needs them, and a thread is started
    // again with the next job.
    if (!std::exchange(cannotStartReported_, true)) {
      log_.warn(std::string("cannot start a thread to decode on for now: ") + error.what() +
                "; pictures and sounds are decoded when they are needed until one starts");
    }
  }
}

bool Workers::takeBack(const std::shared_ptr<std::function<void()>>& task) {
  const std::scoped_lock lock(mutex_);
  const auto found = std::find(line_.begin(), line_.end(), task);
  if (found == line_.end()) return false;
  line_.erase(found);
  return true;
}

void Workers::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !line_.empty(); });
    --idle_;
    if (stopping_) return;
    const std::shared_ptr<std::function<void()>> task = std::move(line_.front());
    line_.pop_front();
    lock.unlock();
    (*task)();
    lock.lock();
  }
}

}  // namespace book
