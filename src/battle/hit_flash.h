#pragma once

#include <initializer_list>

#include "engine/math/geometry.h"
#include "engine/scene/node.h"

// The red flash of a hit on an enemy, a boss, a drone or the player's plane: the flashing
// pictures turn red on a hit and get their own colour back once the flash has lasted more than
// 0.1 s. A hit during a flash does not lengthen it. Null pictures count as none.
//
// The pictures come with each call, as a braced list or a container of sprites, so the flash
// keeps no pointers to its owner's children.
class HitFlash {
public:
    // The flash is off; `body` lends the colour that ends a flash (white for none).
    void reset(const engine::Node* body);

    // Turns the pictures red unless a flash is on already; nothing when no picture is given.
    template <class Pictures>
    void start(const Pictures& flashing) {
        if (!isColourNormal_) {
            return;
        }
        for (engine::Node* picture : flashing) {
            if (picture != nullptr) {
                picture->setColour(kColour);
                isColourNormal_ = false;
            }
        }
    }
    void start(std::initializer_list<engine::Node*> flashing) { start<>(flashing); }

    // Counts the flash down; at its end the pictures get their colour back.
    template <class Pictures>
    void update(float dt, const Pictures& flashing) {
        if (isColourNormal_) {
            return;
        }
        flashTime_ += dt;
        if (flashTime_ > kSeconds) {
            restore(flashing);
            end();
        }
    }
    void update(float dt, std::initializer_list<engine::Node*> flashing) { update<>(dt, flashing); }

    // Gives the pictures their colour back before a show; the flash still counts as on until
    // update ends it.
    template <class Pictures>
    void restore(const Pictures& flashing) const {
        if (isColourNormal_) {
            return;
        }
        for (engine::Node* picture : flashing) {
            if (picture != nullptr) {
                picture->setColour(baseColour_);
            }
        }
    }
    void restore(std::initializer_list<engine::Node*> flashing) const { restore<>(flashing); }

    // Ends a flash at once, leaving the pictures' colours as they are: for a colour that
    // replaces the flash's.
    void end();

private:
    static constexpr engine::Rgb kColour{255, 0, 0};
    static constexpr float kSeconds = 0.1f;

    engine::Rgb baseColour_;
    float flashTime_ = 0.0f;
    bool isColourNormal_ = true;
};
