#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// A node of one texture whose children are sprites of that texture. The children keep their
// own z-order, updates and actions, and their bounding boxes are in the batch's space; the
// renderer draws a whole batch as one submission. A child of another texture is still drawn
// (logged once), at the price of extra submissions.
class SpriteBatch : public Node {
public:
    // The texture is loaded through the texture cache, so frames of the same sheet share it.
    static SpriteBatch* create(const std::string& texturePath);
    bool init(const std::string& texturePath);

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

protected:
    SpriteBatch() = default;
    template <class T, class... Args>
    friend T* createAutoReleased(Args&&... args);

private:
    TexturePtr texture_;
    bool reportedStranger_ = false;
};

}  // namespace engine
