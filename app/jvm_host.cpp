/*
 * Finds a Java VM library, loads it at run time, starts the VM and binds native functions to Java
 * classes. startJavaPart turns the launcher's options into JvmStartOptions; startJavaVM then
 * searches, loads, creates the VM, hands it to JniHelper and registers the natives, in that order.
 * From then on Java can call keepScreenOn, windowPixelSize and writeLog, which pass the request on
 * to the engine. A failure before the VM runs ends in a log line and false; a later one, such as a
 * missing class, is only logged.
 */
#include "app/jvm_host.h"

#include <dlfcn.h>
#include <jni.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <sstream>

#include "engine/jni/jni_helper.h"
#include "engine/platform/log.h"
#include "engine/platform/screen_saver.h"
#include "engine/platform/window_size.h"
#include "vorlenk/build_config.h"

namespace vorlenk {
namespace {

constexpr const char* kTag = "jvm";

namespace fs = std::filesystem;

bool isFile(const fs::path& path) {
    // The error_code overload does not throw, so a missing path or an unreadable folder simply
    // counts as no file.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// libjvm.so inside a JDK or JRE folder: the layout since Java 9, then the older JRE ones.
std::optional<std::string> jvmInHome(const fs::path& home) {
    for (const char* relative :
         {"lib/server/libjvm.so", "jre/lib/server/libjvm.so", "jre/lib/amd64/server/libjvm.so"}) {
        fs::path candidate = home / relative;
        if (isFile(candidate)) {
            return candidate.string();
        }
    }
    return std::nullopt;
}

// The home of the first `java` on PATH, following links (/usr/bin/java is usually a chain of
// links into the JDK's bin folder).
std::optional<fs::path> javaHomeOnPath(const std::string& path) {
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // A doubled colon, as in "/a::/b", gives an empty entry; it is skipped, not taken as the
        // current folder.
        if (folder.empty()) {
            continue;
        }
        fs::path java = fs::path(folder) / "java";
        if (!isFile(java) || ::access(java.c_str(), X_OK) != 0) {
            continue;
        }
        std::error_code error;
        fs::path real = fs::canonical(java, error);
        // A `java` whose links cannot be resolved ends the search; later folders are not tried.
        if (error) {
            return std::nullopt;
        }
        // Drops the file name and the bin folder: /opt/jdk/bin/java gives /opt/jdk, the form
        // jvmInHome expects.
        return real.parent_path().parent_path();
    }
    return std::nullopt;
}

// An unset variable reads as empty text, because a std::string must not be built from a null
// pointer. findJvmLibrary treats both alike.
std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Native methods of the Java part.

void JNICALL keepScreenOn(JNIEnv*, jclass, jboolean on) {
    engine::setKeepScreenOn(on == JNI_TRUE);
}

jstring JNICALL windowPixelSize(JNIEnv* env, jclass) {
    std::string text;
    // Without an open window the text stays empty; a window of 480 by 800 pixels gives "480x800".
    if (auto size = engine::openWindowPixelSize()) {
        text = std::to_string(size->width) + "x" + std::to_string(size->height);
    }
    return engine::JniHelper::utf8ToJstring(env, text);
}

void JNICALL writeLog(JNIEnv* env, jclass, jint level, jstring tag, jstring text) {
    std::string tagText = engine::JniHelper::jstringToUtf8(env, tag);
    std::string lineText = engine::JniHelper::jstringToUtf8(env, text);
    engine::LogLevel logLevel = level >= 2 ? engine::LogLevel::Warn : engine::LogLevel::Info;
    // The Java text is passed as an argument of "%s", so a percent sign in it is not read as a
    // format directive.
    engine::logMessage(logLevel, tagText.c_str(), "%s", lineText.c_str());
}

void registerNatives(JNIEnv* env, const char* classPath, const JNINativeMethod* methods,
                     std::size_t count) {
    jclass classID = env->FindClass(classPath);
    // A failed FindClass leaves a Java exception pending, and most JNI calls are not allowed until
    // it is cleared. Only this class is given up: the caller goes on with the next one.
    if (classID == nullptr) {
        env->ExceptionClear();
        ENGINE_LOGW(kTag, "no Java class %s: its native methods are not registered", classPath);
        return;
    }
    if (env->RegisterNatives(classID, methods, static_cast<jint>(count)) != JNI_OK) {
        engine::JniHelper::clearException(env, classPath);
        ENGINE_LOGW(kTag, "cannot register the native methods of %s", classPath);
    }
    // This thread entered from native code, so no return to Java would free the local reference
    // for us.
    env->DeleteLocalRef(classID);
}

void registerNativeMethods(JNIEnv* env, const std::vector<engine::JavaNative>& gameNatives) {
    // Each signature must match both the Java declaration and the C++ parameters after the env and
    // the class: "(Z)V" is one boolean in, nothing out. JNI cannot check the C++ side, as the
    // function is passed as a plain pointer.
    static const JNINativeMethod toolMethods[] = {
        {const_cast<char*>("keepScreenOn"), const_cast<char*>("(Z)V"),
         reinterpret_cast<void*>(&keepScreenOn)},
        {const_cast<char*>("windowPixelSize"), const_cast<char*>("()Ljava/lang/String;"),
         reinterpret_cast<void*>(&windowPixelSize)},
    };
    registerNatives(env, "com/zuq/vorlenk/Tool", toolMethods, std::size(toolMethods));

    static const JNINativeMethod logMethods[] = {
        {const_cast<char*>("nativeWrite"),
         const_cast<char*>("(ILjava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&writeLog)},
    };
    registerNatives(env, "com/zuq/vorlenk/DesktopLog", logMethods, std::size(logMethods));

    // Registered one by one, since each entry names its own class; one that fails does not hold
    // back the rest.
    for (const engine::JavaNative& entry : gameNatives) {
        const JNINativeMethod method{const_cast<char*>(entry.name),
                                     const_cast<char*>(entry.signature), entry.function};
        registerNatives(env, entry.classPath, &method, 1);
    }
}

using CreateJavaVM = jint(JNICALL*)(JavaVM**, void**, void*);

}  // namespace

JvmSearch jvmSearchFromEnvironment() {
    return JvmSearch{environmentValue("JAVA_HOME"), environmentValue("PATH"),
                     VORLENK_CONFIGURED_JVM};
}

std::optional<std::string> findJvmLibrary(const JvmSearch& search) {
    // A JAVA_HOME without a VM library in it is no error: the search falls through to PATH.
    if (!search.javaHome.empty()) {
        if (auto library = jvmInHome(search.javaHome)) {
            return library;
        }
    }
    if (auto home = javaHomeOnPath(search.path)) {
        if (auto library = jvmInHome(*home)) {
            return library;
        }
    }
    // This value names the library itself, not a home folder. It dates from configure time, so the
    // file may be gone by now.
    if (!search.configuredJvm.empty() && isFile(search.configuredJvm)) {
        return search.configuredJvm;
    }
    return std::nullopt;
}

bool startJavaVM(const JvmStartOptions& options) {
    static std::mutex startMutex;
    std::lock_guard<std::mutex> lock(startMutex);
    // Checked under the lock, so two threads cannot both create a VM. A repeated call reports
    // success without applying its own options.
    if (engine::JniHelper::javaVM() != nullptr) {
        return true;
    }

    std::optional<std::string> library = findJvmLibrary(options.search);
    if (!library) {
        ENGINE_LOGW(kTag, "no Java VM found (set JAVA_HOME to a JDK): going on without Java");
        return false;
    }
    // The VM stays loaded until the process ends; the handle is deliberately never closed.
    void* handle = ::dlopen(library->c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (handle == nullptr) {
        ENGINE_LOGW(kTag, "cannot load %s (%s): going on without Java", library->c_str(),
                    ::dlerror());
        return false;
    }
    // Looked up by name at run time, so the program itself need not be linked against libjvm and
    // can run on a machine without Java.
    auto create = reinterpret_cast<CreateJavaVM>(::dlsym(handle, "JNI_CreateJavaVM"));
    if (create == nullptr) {
        ENGINE_LOGW(kTag, "%s is not a Java VM: going on without Java", library->c_str());
        return false;
    }

    // -Xrs leaves SIGINT, SIGTERM and friends to the game; JAVA_TOOL_OPTIONS is read by the VM.
    std::vector<std::string> texts = {"-Djava.class.path=" + options.classPath, "-Xrs"};
    texts.insert(texts.end(), options.extraOptions.begin(), options.extraOptions.end());
    std::vector<JavaVMOption> vmOptions;
    // JavaVMOption keeps bare pointers into these strings. So `texts` must be complete before this
    // loop, and must stay unchanged and alive until the VM has been created.
    for (std::string& text : texts) {
        vmOptions.push_back(JavaVMOption{text.data(), nullptr});
    }
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = static_cast<jint>(vmOptions.size());
    arguments.options = vmOptions.data();
    // An option the VM does not know makes the creation fail, so a mistyped entry in extraOptions
    // means running without Java.
    arguments.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    // On success the calling thread is attached to the VM, and `env` is valid on this thread only.
    jint status = create(&vm, reinterpret_cast<void**>(&env), &arguments);
    if (status != JNI_OK) {
        ENGINE_LOGW(kTag, "the Java VM of %s did not start (%d): going on without Java",
                    library->c_str(), static_cast<int>(status));
        return false;
    }
    // Comes before the static call below, which is given no env of its own. The natives are
    // registered before that call too, since Java code that reaches an unregistered native method
    // fails with an UnsatisfiedLinkError.
    engine::JniHelper::setJavaVM(vm);
    registerNativeMethods(env, options.gameNatives);
    ENGINE_LOGI(kTag, "Java VM started from %s", library->c_str());
    // A missing watcher is only logged; the VM is running, so the result is still true.
    if (options.watchNetwork &&
        !engine::JniHelper::callStaticVoidMethod("com/zuq/vorlenk/VorLenk", "startNetworkWatch")) {
        ENGINE_LOGW(kTag, "the Java part has no network watcher");
    }
    return true;
}

bool startJavaPart(const LauncherOptions& launcher, std::vector<engine::JavaNative> gameNatives) {
    if (launcher.noJava) {
        ENGINE_LOGI(kTag, "running without Java (--no-java)");
        return false;
    }
    // The size the window is asked for, until it is open (the design size unless given).
    WindowSize window = launcher.window.value_or(WindowSize{480, 800});
    // Constructing the options already reads JAVA_HOME and PATH, through the default value of
    // `search`.
    JvmStartOptions options;
    options.classPath = build::kJavaClassPath;
    options.extraOptions.push_back("-Dvorlenk.windowSize=" + std::to_string(window.width) + "x" +
                                   std::to_string(window.height));
    options.gameNatives = std::move(gameNatives);
    // watchNetwork keeps its default of true, so the launcher's start also starts the network
    // watcher.
    return startJavaVM(options);
}

}  // namespace vorlenk
