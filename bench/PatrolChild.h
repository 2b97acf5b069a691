#pragma once
// The game program started as a child process for the benchmarks that run it whole: on core 0,
// its account read from a pipe, its log dropped (it would only flood the report).

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zrbench {

struct PatrolChild {
    pid_t pid = -1;
    FILE* account = nullptr;  // the program's standard output; null when it could not start
};

inline PatrolChild StartPatrol(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return {};
    }
    if (pid == 0) {
        cpu_set_t oneCore;
        CPU_ZERO(&oneCore);
        CPU_SET(0, &oneCore);
        (void)sched_setaffinity(0, sizeof(oneCore), &oneCore);
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(ZR_PATROL_PROGRAM)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(ZR_PATROL_PROGRAM, argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    return {pid, fdopen(pipeEnds[0], "r")};
}

}  // namespace zrbench
