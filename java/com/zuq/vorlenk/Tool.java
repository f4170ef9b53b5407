package com.zuq.vorlenk;

/**
 * Device and install texts for the game, and keeping the screen on during a battle.
 *
 * <p>On the desktop every text comes from a system property ({@code -Dvorlenk.imei=...}, for
 * instance through JAVA_TOOL_OPTIONS), so that a player or a test can set it. A desktop has no
 * IMEI, IMSI or SIM, so those stay empty ("0" for the SIM) unless set; nothing personal is
 * invented. Every getter returns a string, never null.
 */
public final class Tool {
    private static final Object screenLock = new Object();
    private static boolean screenKeptOn;

    private Tool() {}

    public static String getImei() {
        return property("vorlenk.imei", "");
    }

    public static String getImsi() {
        return property("vorlenk.imsi", "");
    }

    public static String getBusinessID() {
        return property("vorlenk.businessID", "");
    }

    public static String getPackageID() {
        return property("vorlenk.packageID", "");
    }

    public static String getPhoneType() {
        return property("vorlenk.phoneType",
                System.getProperty("os.name", "") + " " + System.getProperty("os.arch", ""));
    }

    /**
     * The window's size in pixels, "WIDTHxHEIGHT": the open window's, else the size the launcher
     * asked for.
     */
    public static String getPhoneResolution() {
        String set = System.getProperty("vorlenk.phoneResolution");
        if (set != null) {
            return set;
        }
        try {
            String open = windowPixelSize();
            if (!open.isEmpty()) {
                return open;
            }
        } catch (UnsatisfiedLinkError e) {
            // Only the launcher provides the engine's window; fall back on the asked-for size.
        }
        return property("vorlenk.windowSize", "");
    }

    public static String getDBVersion() {
        return property("vorlenk.dbVersion", BuildInfo.DB_VERSION);
    }

    public static String getSimIsValid() {
        return property("vorlenk.simIsValid", "0");
    }

    /** From now on the desktop's screen saver stays off, until the lock is released. */
    public static void acquireWakeScreenLock() {
        setScreenKeptOn(true);
    }

    /** The screen saver may start again. Releasing a lock that is not held is harmless. */
    public static void releaseWakeScreenLock() {
        setScreenKeptOn(false);
    }

    /** Whether the screen is being kept on. */
    public static boolean isScreenKeptOn() {
        synchronized (screenLock) {
            return screenKeptOn;
        }
    }

    private static void setScreenKeptOn(boolean on) {
        synchronized (screenLock) {
            if (screenKeptOn == on) {
                return;
            }
            screenKeptOn = on;
            try {
                keepScreenOn(on);
            } catch (UnsatisfiedLinkError e) {
                // Only the launcher provides the engine's hook; elsewhere the wish is just kept.
                DesktopLog.warn("Tool", "no screen-saver hook in this process");
            }
        }
    }

    private static String property(String name, String fallback) {
        String value = System.getProperty(name);
        return value != null ? value : fallback;
    }

    /** Registered by the launcher: the open window's pixel size, or "" without a window. */
    private static native String windowPixelSize();

    /** Registered by the launcher: turns the desktop's screen saver off (true) or on again. */
    private static native void keepScreenOn(boolean on);
}
