// Sanitizer settings for every program that starts a Java VM (the launcher and the JVM tests).
//
// The VM turns its own faults into Java behaviour: it reads and writes guard pages on purpose
// and catches the SIGSEGV (and SIGBUS, SIGFPE, SIGILL) that follow, for null checks, stack
// overflow checks and safepoints. A sanitizer that takes those signals first reports a crash
// that is none, so it must leave them to the VM (handle_*=0) and let the VM install its handlers
// (allow_user_segv_handler=1). The leak check at exit cannot run beside the VM: it stops every
// thread and reads their memory, and faults on the VM's guard pages; so it is off in these
// programs (the tests without a VM still check for leaks). The thread checker sees the VM's
// calls into the C library but not the VM's own synchronisation, so what it reports inside the
// VM is noise: reports whose stack runs through the VM library are dropped.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLENK_ASAN 1
#endif
#if __has_feature(thread_sanitizer)
#define VORLENK_TSAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VORLENK_ASAN 1
#endif
#if defined(__SANITIZE_THREAD__)
#define VORLENK_TSAN 1
#endif

#if defined(VORLENK_ASAN)
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
           "allow_user_segv_handler=1:detect_leaks=0";
}
#endif

#if defined(VORLENK_TSAN)
extern "C" const char* __tsan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
           "allow_user_segv_handler=1";
}

extern "C" const char* __tsan_default_suppressions() {
    return "race:libjvm.so\n"
           "mutex:libjvm.so\n"
           "signal:libjvm.so\n"
           "deadlock:libjvm.so\n"
           "thread:libjvm.so\n";
}
#endif
