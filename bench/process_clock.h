#pragma once

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

// Milliseconds since this process was started, so start-up costs before
// main() (dynamic loading, static initialisers) are counted too. Started by
// veloran_launch, from the moment it handed over; otherwise from the kernel's
// start time, which counts in ticks of 10 ms and so adds up to 10 ms.
inline double millisecondsSinceProcessStart()
{
    if (const char* at = std::getenv("VELORAN_LAUNCHED_AT_NS")) {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - std::atof(at)) / 1e6;
    }
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        fields >> field;  // field 22: start time in clock ticks after boot
    const double startSeconds = std::stod(field) / sysconf(_SC_CLK_TCK);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec + now.tv_nsec / 1e9 - startSeconds) * 1000.0;
}

inline long peakMemoryKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
