package com.zuq.vorlenk;

/**
 * The Java part's log. Lines go to the game's own log when the launcher has registered the
 * native writer, else to standard error.
 */
public final class DesktopLog {
    // The same levels as the engine's log.
    static final int INFO = 1;
    static final int WARN = 2;

    private DesktopLog() {}

    public static void info(String tag, String text) {
        write(INFO, tag, text);
    }

    public static void warn(String tag, String text) {
        write(WARN, tag, text);
    }

    private static void write(int level, String tag, String text) {
        try {
            nativeWrite(level, tag, text);
        } catch (UnsatisfiedLinkError e) {
            System.err.println((level == WARN ? "W " : "I ") + tag + ": " + text);
        }
    }

    private static native void nativeWrite(int level, String tag, String text);
}
