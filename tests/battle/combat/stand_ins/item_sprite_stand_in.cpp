/*
 * Builds an item that carries its kind as its user value.
 */
#include "battle/item_sprite.h"

CItemSprite* CItemSprite::createItem(ITEM_KINDS kind) {
    auto* item = new CItemSprite();
    item->setUserValue(kind);
    return engine::autoReleased(item);
}
