#pragma once

#include <string>
#include <vector>

#include "app/jvm_host.h"

// Helpers for tests that run the app's Java part in a real VM. Each CTest test runs in its own
// process, and a process can start only one VM: a test starts it with the class path it needs.
namespace vorlenk::testing {

// The Java part's jar, as the build makes it.
std::string javaPartJar();

// Starts the process's VM with the host's search, the engine's native methods and the given
// game natives, without the network watcher.
bool startTestJvm(const std::string& classPath, const std::vector<std::string>& options = {},
                  const std::vector<engine::JavaNative>& gameNatives = {});

// Sets a Java system property to a UTF-8 text (set at run time, so that any byte survives).
void setJavaProperty(const std::string& name, const std::string& value);

// The number of live Java threads, attached native threads included.
int javaThreadCount();

}  // namespace vorlenk::testing
