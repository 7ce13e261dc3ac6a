/*
 * Shares the indices of one job between the calling thread and parked workers. A posted run
 * publishes the job under the mutex and wakes the workers; both sides then claim indices from one
 * atomic word without the lock, and run returns once busy_ is back to 0. There is one job slot, so
 * posted runs must not overlap or nest.
 */
#include "worker_pool.h"

#include <system_error>

namespace eng {

namespace {

constexpr uint64_t kIndexMask = 0xFFFFFFFFu;

uint64_t firstIndexOf(uint32_t job) { return uint64_t{job} << 32; }

}  // namespace

WorkerPool::WorkerPool(int threads) {
  for (int i = 1; i < threads; ++i) {
    try {
      workers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      break;
    }
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void WorkerPool::run(int count, const Task& task) {
  if (workers_.empty() || count <= 1) {
    for (int i = 0; i < count; ++i) task(i);
    return;
  }
  uint32_t job = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job = ++job_;
    count_ = count;
    task_ = &task;
    next_.store(firstIndexOf(job));
  }
  wake_.notify_all();
  takeIndices(job, count, &task);
  // Every index is taken; the workers that took one are still busy with it.
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return busy_ == 0; });
}

void WorkerPool::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  // A thread that gets here after a job was posted sits that job out; the caller claims what is
  // left.
  uint32_t seen = job_;
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
    if (stopping_) return;
    seen = job_;
    const int count = count_;
    const Task* task = task_;
    // Joining under the lock that guards the job's fields keeps run waiting until this worker
    // leaves.
    ++busy_;
    lock.unlock();
    takeIndices(seen, count, task);
    lock.lock();
    if (--busy_ == 0) idle_.notify_all();
  }
}

// The task is only called, and so only touched, while its job still has indices to give.
void WorkerPool::takeIndices(uint32_t job, int count, const Task* task) {
  uint64_t next = next_.load();
  while (static_cast<uint32_t>(next >> 32) == job && static_cast<int>(next & kIndexMask) < count) {
    // A failed exchange reloads next, so job and count are checked again. With count 2, claiming
    // index 1 stores 2 and ends the loop.
    if (next_.compare_exchange_weak(next, next + 1)) {
      (*task)(static_cast<int>(next & kIndexMask));
      next = next_.load();
    }
  }
}

}  // namespace eng
