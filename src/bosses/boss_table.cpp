#include "bosses/boss_table.h"

#include "bosses/boss.h"

BaseBoss* createBossByNumber(int number) {
    switch (number) {
        case 1:
            return CBoss::createBoss(BOSS_FIRST_LEVEL);
        default:
            // The gun-turret, twin-gun and drone-carrier bosses (5 to 7, 11 to 13) are not
            // built yet.
            return nullptr;
    }
}
