#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/launcher_options.h"
#include "engine/jni/java_native.h"

namespace vorlenk {

// Where to look for the JVM library, in this order: JAVA_HOME, the `java` found on PATH, the
// JDK found when the build was configured.
struct JvmSearch {
    std::string javaHome;       // the JAVA_HOME environment value
    std::string path;           // the PATH environment value
    std::string configuredJvm;  // libjvm.so of the JDK found at configure time
};

// The search of the environment this process runs in.
JvmSearch jvmSearchFromEnvironment();

// The first libjvm.so that exists, in the order above; none when no JVM is on the machine.
std::optional<std::string> findJvmLibrary(const JvmSearch& search);

struct JvmStartOptions {
    JvmSearch search = jvmSearchFromEnvironment();
    std::string classPath;                  // the Java part's jar (or folders), ':'-separated
    std::vector<std::string> extraOptions;  // more VM options, e.g. "-Dvorlenk.windowSize=480x800"
    bool watchNetwork = true;               // start the Java part's network watcher
    std::vector<engine::JavaNative> gameNatives;  // besides the engine's own natives
};

// Starts the process's Java VM with the Java part on its class path, registers the engine's and
// the game's native methods and hands the VM to the engine's JNI bridge. A process has at most one
// VM, which lives until the process ends. Returns false, after one log line, when no JVM can be
// found or started: the game then goes on without Java (empty device texts).
bool startJavaVM(const JvmStartOptions& options);

// The launcher's start of the Java part: the VM with the built jar, the window size for the
// Java part's resolution text; nothing but a log line on --no-java. True when Java runs.
bool startJavaPart(const LauncherOptions& options, std::vector<engine::JavaNative> gameNatives);

}  // namespace vorlenk
