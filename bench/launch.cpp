// Starts the program named by its arguments with the moment of starting in
// the environment, to the nanosecond, for the start-up probes' clock.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [arguments]\n", argv[0]);
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const std::string at = std::to_string(now.tv_sec * 1000000000LL + now.tv_nsec);
    setenv("VELORAN_LAUNCHED_AT_NS", at.c_str(), 1);
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
