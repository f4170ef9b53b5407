package com.zuq.vorlenk;

/**
 * The app's side of the game's network-state notice: whenever the set of usable network
 * interfaces changes (and once when watching starts) it calls the game's native entry, which
 * starts sending the stored statistics.
 */
public final class VorLenk {
    private static final VorLenk instance = new VorLenk();
    private static NetworkWatcher watcher;
    private static boolean missingEntryLogged;

    private VorLenk() {}

    /** Starts the daemon thread that watches the network; later calls do nothing. */
    public static synchronized void startNetworkWatch() {
        if (watcher == null) {
            watcher = new NetworkWatcher(VorLenk::networkStateChanged);
            watcher.start();
        }
    }

    /** Tells the game that the network state changed. */
    public static void networkStateChanged() {
        try {
            instance.ConnectStateChangeHandle();
        } catch (UnsatisfiedLinkError e) {
            synchronized (VorLenk.class) {
                if (!missingEntryLogged) {
                    missingEntryLogged = true;
                    DesktopLog.warn("VorLenk",
                            "the game has no network-state entry; notices are dropped");
                }
            }
        }
    }

    // Implemented by the game.
    private native void ConnectStateChangeHandle();
}
