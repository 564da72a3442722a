/*
 * One detached thread, started by the first hand-in, writes sets of files through writeFiles. A
 * shared slot holds the one set waiting, and a newer hand-in overwrites it. All state sits under
 * one mutex. writeInBackground fills the slot and wakes the thread. finishBackgroundWrites waits
 * until the slot is empty and no write runs. A failed set's error stays until
 * takeBackgroundWriteFailure takes it, and a later failure replaces it.
 */
#include "platform/background_writer.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {
namespace {

struct Writer {
    std::mutex m;
    std::condition_variable changed;
    std::optional<std::vector<FileJob>> waiting;
    bool writing = false;
    std::string failure;
    bool started = false;

    void run() {
        std::unique_lock<std::mutex> lock(m);
        for (;;) {
            changed.wait(lock, [this] { return waiting.has_value(); });
            std::vector<FileJob> jobs = std::move(*waiting);
            waiting.reset();
            writing = true;
            // The lock is released during the write so that a new set can be handed in meanwhile;
            // that set waits in the slot for the next turn of the loop.
            lock.unlock();
            const WriteResult r = writeFiles(jobs);
            lock.lock();
            writing = false;
            if (!r.ok) failure = r.error;
            changed.notify_all();
        }
    }
};

// Lives as long as the process: the thread may still wait on it while the
// program's statics are torn down.
Writer& writer() {
    static Writer* w = new Writer();
    return *w;
}

}  // namespace

void writeInBackground(std::vector<FileJob> jobs) {
    Writer& w = writer();
    std::lock_guard<std::mutex> lock(w.m);
    if (!w.started) {
        w.started = true;
        std::thread([&w] { w.run(); }).detach();
    }
    w.waiting = std::move(jobs);
    w.changed.notify_all();
}

void finishBackgroundWrites() {
    Writer& w = writer();
    std::unique_lock<std::mutex> lock(w.m);
    w.changed.wait(lock, [&w] { return !w.waiting.has_value() && !w.writing; });
}

std::string takeBackgroundWriteFailure() {
    Writer& w = writer();
    std::lock_guard<std::mutex> lock(w.m);
    std::string f;
    f.swap(w.failure);
    return f;
}

}  // namespace platform
