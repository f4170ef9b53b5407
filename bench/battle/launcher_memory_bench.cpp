// The launcher's own peak resident memory (VmHWM) over the level-15 road of the CI roads: the
// real launcher, headless, from the start screen through the menus, the whole battle and the
// result pop-up back to the main menu, with the road's save file and settings.
//
// The peak is read from the launcher process itself just before it ends: it runs traced, and
// the trace stops it at its exit, while its memory is still there to read. (A child's
// ru_maxrss would count the forked copy of this process too, and a battle replayed in a fork
// of this process misses what the launcher itself holds.)
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kRoad[] = "level15";
constexpr int kNotTraced = 126;

// In a forked child: becomes the command, its output thrown away.
[[noreturn]] void becomeQuietly(const std::vector<std::string>& command) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// Runs a command to its end with its output thrown away; its exit status, or -1.
int runQuietly(const std::vector<std::string>& command) {
    const pid_t child = fork();
    if (child == 0) {
        becomeQuietly(command);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// The VmHWM line of /proc/PID/status, in kB.
std::optional<long> peakResidentKb(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return std::nullopt;
}

struct TracedRun {
    int exitStatus = -1;
    std::optional<long> peakKb;
};

// Runs the command traced and reads its peak at its exit; signals pass through untouched.
TracedRun runTraced(const std::vector<std::string>& command) {
    TracedRun run;
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(kNotTraced);  // untraced, the stop below would wait for ever
        }
        raise(SIGSTOP);  // waits for the tracer's options
        becomeQuietly(command);
    }
    if (child < 0) {
        return run;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    ptrace(PTRACE_SETOPTIONS, child, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
    ptrace(PTRACE_CONT, child, nullptr, nullptr);
    bool execStopSeen = false;
    while (waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status)) {
            run.exitStatus = WEXITSTATUS(status);
            break;
        }
        if (WIFSIGNALED(status)) {
            break;
        }
        int passOn = WSTOPSIG(status);
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            run.peakKb = peakResidentKb(child);
            passOn = 0;
        } else if (passOn == SIGTRAP && !execStopSeen) {
            execStopSeen = true;  // the stop that follows the exec of a traced process
            passOn = 0;
        }
        ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(static_cast<long>(passOn)));
    }
    return run;
}

void LauncherPeakMemoryInTheLevel15Road(benchmark::State& state) {
    const fs::path work =
        fs::temp_directory_path() / ("vorlenk-memory-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "shots");
    const std::string plan = (work / "plan.txt").string();
    const std::string script = (work / "script.txt").string();
    std::ostringstream writeRoad;
    writeRoad << "import sys; sys.path.insert(0, '" << VORLENK_ROADS_DIR << "'); import roads; "
              << "road = roads.ROADS['" << kRoad << "']; "
              << "open('" << plan << "', 'w').write(road.plan_text()); "
              << "open('" << script << "', 'w').write(road.script('" << (work / "shots").string()
              << "').text())";
    if (runQuietly({VORLENK_PYTHON, "-c", writeRoad.str()}) != 0) {
        state.SkipWithError("the road's script could not be written");
        return;
    }
    for (auto _ : state) {
        const std::string data = (work / "data").string();
        fs::remove_all(data);
        if (runQuietly({VORLENK_ROAD_PREPARE, data, plan}) != 0) {
            state.SkipWithError("the road's save file could not be prepared");
            break;
        }
        const TracedRun run = runTraced(
            {VORLENK_LAUNCHER, "--headless", "--no-java", "--data-dir", data, "--script", script});
        if (run.exitStatus == kNotTraced && !run.peakKb) {
            state.SkipWithError("this process may not trace the launcher (ptrace refused)");
            break;
        }
        if (run.exitStatus != 0 || !run.peakKb) {
            state.SkipWithError("the launcher did not run the road to its end");
            break;
        }
        state.counters["peak_MB"] = static_cast<double>(*run.peakKb) / 1024.0;
    }
    fs::remove_all(work);
}
BENCHMARK(LauncherPeakMemoryInTheLevel15Road)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
