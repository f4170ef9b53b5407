package com.brundo.kelbrinu;

import com.zuq.vorlenk.DesktopLog;

/**
 * The app's activity as the older screens see it. On the desktop there is no store page or app
 * list to open, so each call is logged.
 */
public final class QuellinBrightOrchard {
    private QuellinBrightOrchard() {}

    public static void startGame() {
        DesktopLog.info("QuellinBrightOrchard", "a new game starts");
    }

    public static void rateGame() {
        DesktopLog.info("QuellinBrightOrchard", "no store page to rate the game on the desktop");
    }

    public static void moreGame() {
        DesktopLog.info("QuellinBrightOrchard", "no list of more games on the desktop");
    }

    public static void exitGame() {
        DesktopLog.info("QuellinBrightOrchard", "the game is closing");
    }
}
