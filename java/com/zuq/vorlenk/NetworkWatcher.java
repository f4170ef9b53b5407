package com.zuq.vorlenk;

import java.net.NetworkInterface;
import java.net.SocketException;
import java.util.Collections;
import java.util.Set;
import java.util.TreeSet;

/**
 * Polls the machine's network interfaces on a daemon thread and reports every change of the set
 * of usable ones (up, not loopback, with an address). The first poll always reports, as a phone
 * reports the network state once when the app starts listening. It comes a moment after the
 * start (the property vorlenk.networkSettleMillis, 3 s by default), once the game has opened its
 * save file, so that this first report can already send what is stored.
 */
final class NetworkWatcher extends Thread {
    private static final long POLL_MILLIS = 5000;
    private static final long SETTLE_MILLIS = Long.getLong("vorlenk.networkSettleMillis", 3000);

    private final Runnable onChange;

    NetworkWatcher(Runnable onChange) {
        super("vorlenk-network");
        this.onChange = onChange;
        setDaemon(true);
    }

    @Override
    public void run() {
        try {
            Thread.sleep(Math.max(0, SETTLE_MILLIS));
        } catch (InterruptedException e) {
            return;
        }
        Set<String> last = null;
        while (true) {
            Set<String> current = usableInterfaces();
            if (!current.equals(last)) {
                last = current;
                try {
                    onChange.run();
                } catch (RuntimeException e) {
                    DesktopLog.warn("VorLenk", "network notice failed: " + e);
                }
            }
            try {
                Thread.sleep(POLL_MILLIS);
            } catch (InterruptedException e) {
                return;
            }
        }
    }

    static Set<String> usableInterfaces() {
        Set<String> names = new TreeSet<>();
        try {
            for (NetworkInterface nif : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (nif.isUp() && !nif.isLoopback() && nif.getInetAddresses().hasMoreElements()) {
                    names.add(nif.getName());
                }
            }
        } catch (SocketException | NullPointerException e) {
            // getNetworkInterfaces gives null when the machine has no interface at all.
        }
        return names;
    }
}
