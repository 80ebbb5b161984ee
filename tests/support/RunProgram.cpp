#include "tests/support/RunProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace testsupport {

std::string BinDir() { return NURIHA_BIN_DIR; }

bool PlaceProgram(const std::string& dir) {
    namespace fs = std::filesystem;
    for (const char* file : {"nuriha", "libKantrel.so"}) {
        const fs::path from = fs::path(BinDir()) / file;
        std::error_code ec;
        fs::copy_file(from, fs::path(dir) / file, fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    const fs::path run = fs::path(dir) / "run";
    std::error_code ec;
    fs::create_directories(run, ec);
    fs::permissions(run, fs::perms::owner_all, ec);
    return !ec;
}

std::map<std::string, std::string> HeadlessEnv(const std::string& dir, const std::string& home,
                                               const std::map<std::string, std::string>& extra) {
    std::map<std::string, std::string> env = {{"XDG_RUNTIME_DIR", dir + "/run"},
                                              {"XDG_DATA_HOME", dir + "/" + home},
                                              {"SDL_VIDEODRIVER", "offscreen"},
                                              {"SDL_AUDIODRIVER", "dummy"}};
    for (const auto& [k, v] : extra) env[k] = v;
    return env;
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env, const std::string& workdir) {
    RunResult result;
    int pipefd[2];
    if (pipe(pipefd) != 0) return result;
    pid_t pid = fork();
    if (pid < 0) return result;
    if (pid == 0) {
        dup2(pipefd[1], 1);
        dup2(pipefd[1], 2);
        close(pipefd[0]);
        close(pipefd[1]);
        for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
        if (!workdir.empty() && chdir(workdir.c_str()) != 0) _exit(126);
        std::string path = program.find('/') == std::string::npos ? BinDir() + "/" + program : program;
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(pipefd[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(pipefd[0], buf, sizeof buf)) > 0) result.output.append(buf, static_cast<size_t>(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace testsupport
