// Stand-in for CEnemySprite until the real class is on main: stays at its start point.
#include "battle/combat_tags.h"
#include "battle/enemy_sprite.h"

CEnemySprite* CEnemySprite::createEnemy(ENEMY_KINDS, FLY_DATA spawn, ENEMY_WEAPON) {
    auto* enemy = new CEnemySprite();
    enemy->setTag(combat_tag::kEnemyPlane);
    enemy->setPosition(spawn.startPos);
    return engine::autoReleased(enemy);
}

void CEnemySprite::underAttack(int) {}

bool CEnemySprite::isCheck() {
    return true;
}
