package com.zuq.vorlenk;

import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * A stand-in for the app's Tool in the identity tests: it counts every call, answers slowly so
 * that callers on two threads overlap, and gives null where the real one gives a text.
 */
public final class Tool {
    private static final ConcurrentHashMap<String, AtomicInteger> calls = new ConcurrentHashMap<>();

    private Tool() {}

    public static int calls(String method) {
        AtomicInteger count = calls.get(method);
        return count == null ? 0 : count.get();
    }

    private static String answer(String method, String property) {
        calls.computeIfAbsent(method, m -> new AtomicInteger()).incrementAndGet();
        try {
            Thread.sleep(50);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return System.getProperty(property, "");
    }

    public static String getImei() { return answer("getImei", "vorlenk.imei"); }

    public static String getImsi() { return answer("getImsi", "vorlenk.imsi"); }

    public static String getPhoneType() {
        calls.computeIfAbsent("getPhoneType", m -> new AtomicInteger()).incrementAndGet();
        return null;
    }
}
