/*
 * Records the colour to restore and clears the flash's timer and flag.
 */
#include "battle/hit_flash.h"

void HitFlash::reset(const engine::Node* body) {
    baseColour_ = body != nullptr ? body->colour() : engine::Rgb{};
    end();
}

void HitFlash::end() {
    flashTime_ = 0.0f;
    isColourNormal_ = true;
}
