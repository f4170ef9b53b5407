/*
 * Builds a pop-up that is just a picture at the given position, the frame number being the kind
 * plus one, so kind 3 shows CN_Assess04.png.
 */
#include <cstdio>

#include "battle/assess.h"

CAssess* CAssess::createAssess(ASSESS_DATA data) {
    auto* popUp = new CAssess();
    char name[32];
    std::snprintf(name, sizeof name, "CN_Assess%02d.png", data.kind + 1);
    popUp->initWithFrame(engine::frameOrLog(name));
    popUp->setPosition(data.pos);
    return engine::autoReleased(popUp);
}
