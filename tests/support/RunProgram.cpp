/*
 * Runs built programs as child processes for tests. PlaceProgram and HeadlessEnv prepare a folder
 * and an environment for a run. StartedProgram forks and execs the child with the parent's
 * environment merged with the given one, pins it to processors, and sends its output to an unnamed
 * temporary file. Wait and Kill reap the child and read that file back. RunProgram starts a
 * program and waits for it.
 */
#include "tests/support/RunProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/win/Process.h"

// The parent's environment is copied from here into the child's.
extern char** environ;

namespace testsupport {

std::string BinDir() { return NURIHA_BIN_DIR; }

bool PlaceProgram(const std::string& dir) {
    namespace fs = std::filesystem;
    // Both files are copied, and the first failure ends the call with false.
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
    // Entries in `extra` are assigned after the defaults, so {"SDL_VIDEODRIVER", "x11"} replaces
    // "offscreen".
    for (const auto& [k, v] : extra) env[k] = v;
    return env;
}

StartedProgram::StartedProgram(const std::string& program, const std::vector<std::string>& args,
                               const std::map<std::string, std::string>& env, const std::string& workdir,
                               const std::vector<int>& processors) {
    // Everything the child needs is made before the fork: a child of a process that may run threads
    // calls nothing that allocates before exec.
    std::vector<int> cpus = processors;
    // A claim is made only when no processors are given; it is held until Wait reaps the child.
    if (cpus.empty()) {
        claim_ = std::make_unique<ProcessorClaim>();
        if (claim_->Processor() >= 0) cpus.push_back(claim_->Processor());
    }
    // A bare name such as "nuriha" becomes BinDir() + "/nuriha", while anything with a slash is
    // used as given.
    const std::string path = program.find('/') == std::string::npos ? BinDir() + "/" + program : program;
    std::vector<char*> argv;
    // execve takes non-const pointers; these point into `path`, `args` and `settings`, which
    // outlive the exec in the child.
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> settings;
    for (const auto& [k, v] : env) settings.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        // A parent entry is dropped when `env` names the same variable, so every key appears once
        // in the child's environment.
        if (!env.contains(std::string(entry.substr(0, entry.find('='))))) envp.push_back(*e);
    }
    for (std::string& s : settings) envp.push_back(s.data());
    envp.push_back(nullptr);

    // The output goes to an unnamed file rather than a pipe, so that a program left running while the
    // test looks at it never blocks on output nobody reads yet.
    FILE* out = std::tmpfile();
    if (!out) return;
    // The duplicate keeps the unnamed file open after fclose. Close-on-exec keeps this descriptor
    // out of the child, which gets the file only as its standard output and error.
    output_ = ::fcntl(::fileno(out), F_DUPFD_CLOEXEC, 0);
    std::fclose(out);
    if (output_ < 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(output_, 1);
        ::dup2(output_, 2);
        // Exit codes 125, 126 and 127 tell a failed pin, a failed folder change and a failed exec
        // apart.
        if (!cpus.empty() && !plat::win::SetThreadProcessors(cpus.data(), cpus.size())) _exit(125);
        if (!workdir.empty() && ::chdir(workdir.c_str()) != 0) _exit(126);
        ::execve(path.c_str(), argv.data(), envp.data());
        _exit(127);
    }
}

StartedProgram::~StartedProgram() {
    // A child still running is killed, and so reaped, before its output file is closed.
    if (pid_ > 0 && !ended_) Kill();
    if (output_ >= 0) ::close(output_);
}

RunResult StartedProgram::Wait() {
    RunResult result;
    if (pid_ <= 0) return result;
    if (!ended_) {
        // An interrupted wait is retried; any other error ends the loop.
        while (::waitpid(pid_, &status_, 0) < 0) {
            if (errno != EINTR) break;
        }
        ended_ = true;
        // The processor is freed as soon as the child is reaped.
        claim_.reset();
    }
    // A child ended by a signal leaves exitCode at -1.
    if (WIFEXITED(status_)) result.exitCode = WEXITSTATUS(status_);
    char buf[4096];
    ssize_t n;
    off_t at = 0;
    // Reading at explicit offsets from 0 ignores the file position the child's writes moved, so
    // every call returns the whole output.
    while ((n = ::pread(output_, buf, sizeof buf, at)) > 0) {
        result.output.append(buf, static_cast<size_t>(n));
        at += n;
    }
    return result;
}

void StartedProgram::Kill() {
    if (pid_ <= 0 || ended_) return;
    ::kill(pid_, SIGKILL);
    Wait();
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env, const std::string& workdir) {
    // The temporary is destroyed after Wait, so its destructor finds the child already ended.
    return StartedProgram(program, args, env, workdir).Wait();
}

}  // namespace testsupport
