#pragma once

namespace engine {

// A native method that the app's Java part calls, registered with the Java VM when it starts.
// The function has the JNI signature the text names.
struct JavaNative {
    const char* classPath;  // e.g. "com/example/App"
    const char* name;
    const char* signature;
    void* function;
};

}  // namespace engine
