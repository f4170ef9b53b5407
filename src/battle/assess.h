#pragma once

#include <string>

#include "engine/math/geometry.h"
#include "engine/sprites/sprite.h"

// One score pop-up: which picture (picture number kind + 1) and where it is centred, in the
// battle layer's coordinates.
struct ASSESS_DATA {
    int kind = 0;
    engine::Point pos;
};

// A short-lived score or item pop-up. Creators add it to the battle layer with z-order 58; it
// removes itself when its animation ends.
class CAssess : public engine::Sprite {
public:
    static CAssess* createAssess(ASSESS_DATA data);

private:
    CAssess() = default;
    template <class T, class... Args>
    friend T* engine::createAutoReleased(Args&&... args);
    bool init(const ASSESS_DATA& data);
    void createSprite();
    void removeCallback();

    ASSESS_DATA data_;
    std::string prefix_;
};
