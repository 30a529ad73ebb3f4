#include "tests/support/monkeywatchdog.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The step under way, where a signal handler can read it without taking a lock.
char crashStep[1024];
struct sigaction previous[NSIG];

void OnFatalSignal(int signal)
{
    static const char prefix[] = "FATAL SIGNAL during ";
    (void)!write(STDERR_FILENO, prefix, sizeof prefix - 1);
    (void)!write(STDERR_FILENO, crashStep, strnlen(crashStep, sizeof crashStep));
    (void)!write(STDERR_FILENO, "\n", 1);
    // On to the test library's handler, which prints the stack.
    sigaction(signal, &previous[signal], nullptr);
    raise(signal);
}

} // namespace

MonkeyWatchdog::MonkeyWatchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); })
{
    crashStep[0] = '\0';
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    // A stack overflow leaves only the alternate stack, if the test library set one up.
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : FatalSignals)
        sigaction(signal, &action, &previous[signal]);
}

MonkeyWatchdog::~MonkeyWatchdog()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    for (const int signal : FatalSignals)
        sigaction(signal, &previous[signal], nullptr);
}

void MonkeyWatchdog::Arm(std::string step)
{
    {
        std::lock_guard lock(mutex_);
        step_ = std::move(step);
        std::strncpy(crashStep, step_.c_str(), sizeof crashStep - 1);
        deadline_ = std::chrono::steady_clock::now() + limit_;
        armed_ = true;
    }
    wake_.notify_one();
}

void MonkeyWatchdog::Disarm()
{
    std::lock_guard lock(mutex_);
    armed_ = false;
}

void MonkeyWatchdog::Watch()
{
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (!armed_) {
            wake_.wait(lock);
            continue;
        }
        const auto deadline = deadline_;
        if (wake_.wait_until(lock, deadline) == std::cv_status::timeout && armed_ && deadline_ == deadline) {
            std::fprintf(stderr, "HANG: %s has not finished after %lld s\n", step_.c_str(),
                         static_cast<long long>(limit_.count()));
            std::fflush(stderr);
            std::abort();
        }
    }
}
