#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// A few threads, parked between jobs, that share one job at a time with the thread that runs it: each index
// of the job goes to whichever thread is free first.
class WorkerPool {
 public:
  // `threads` counts the caller, so 1 starts no thread and runs every job on the caller. Fewer threads
  // than asked for are used when the system refuses more.
  explicit WorkerPool(int threads);
  // Wakes the parked workers and waits for them to end.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int threads() const { return static_cast<int>(workers_.size()) + 1; }
  // Calls task(i) once for each i in [0, count), the caller taking part; returns when every call has.
  void run(int count, const std::function<void(int)>& task);

 private:
  using Task = std::function<void(int)>;
  void work();
  void takeIndices(uint32_t job, int count, const Task* task);

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  // The running job's number (high half) and its next index (low half) in one word, so that a worker that
  // comes late to a finished job cannot take an index of the next one.
  std::atomic<uint64_t> next_{0};
  // The job to join, under the mutex.
  uint32_t job_ = 0;
  int count_ = 0;
  const Task* task_ = nullptr;
  int busy_ = 0;  // workers that joined a job and have not left it
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace eng
