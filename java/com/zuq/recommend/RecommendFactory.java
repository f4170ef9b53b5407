package com.zuq.recommend;

import com.zuq.vorlenk.DesktopLog;

/** The wall of recommended games. The desktop has none to show, so it says so in the log. */
public final class RecommendFactory {
    private RecommendFactory() {}

    public static void showRecommend() {
        DesktopLog.info("RecommendFactory", "no recommendation wall on the desktop");
    }
}
