/*
 * Shows one pop-up picture that animates by itself: creation takes the picture and position from
 * the record and starts a scaling sequence, whose last step removes the sprite from its parent.
 */
#include "battle/assess.h"

#include <cstdio>

#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"

CAssess* CAssess::createAssess(ASSESS_DATA data) {
    return engine::createAutoReleased<CAssess>(data);
}

bool CAssess::init(const ASSESS_DATA& data) {
    data_ = data;
    createSprite();
    return true;
}

// It swells to 1.5 times its size, settles at its own size and leaves: 0.3 s in all.
void CAssess::createSprite() {
    prefix_ = "CN_";
    char name[64];
    // Pictures count from 1, so kind 0 shows "CN_Assess01.png".
    std::snprintf(name, sizeof name, "%sAssess%02d.png", prefix_.c_str(), data_.kind + 1);
    initWithFrameName(name);
    setScale(0.6f);
    setPosition(data_.pos);
    runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.5f),
                                        engine::ScaleTo::create(0.2f, 1.0f),
                                        engine::CallBack::method(this, &CAssess::removeCallback)}));
}

void CAssess::removeCallback() {
    removeFromParent(true);
}
