#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Aborts the process when one step of a monkey run takes longer than its limit, so that a hang
// shows as a failure that names the step instead of a test timeout; names the step of a crash too.
class MonkeyWatchdog {
public:
    explicit MonkeyWatchdog(std::chrono::seconds limit);
    ~MonkeyWatchdog();

    MonkeyWatchdog(const MonkeyWatchdog &) = delete;
    MonkeyWatchdog &operator=(const MonkeyWatchdog &) = delete;

    // Starts timing a step; what is printed should it hang.
    void Arm(std::string step);
    void Disarm();

private:
    void Watch();

    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string step_;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool stop_ = false;
    std::thread thread_;
};
