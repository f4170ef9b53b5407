#include "bosses/boss_table.h"

#include "bosses/boss.h"
#include "bosses/boss_four.h"
#include "bosses/boss_three.h"
#include "bosses/boss_two.h"

BaseBoss* createBossByNumber(int number) {
    switch (number) {
        case 1:
            return CBoss::createBoss(BOSS_FIRST_LEVEL);
        case 2:
            return CBossTwo::createBoss();
        case 3:
            return CBossThree::createBoss();
        case 4:
            return CBossFour::createBoss();
        case 8:
            return Boss8::createBoss();
        case 9:
            return Boss9::createBoss();
        case 10:
            return Boss10::createBoss();
        case 14:
            return Boss14::createBoss();
        case 15:
            return Boss15::createBoss();
        default:
            // The gun-turret, twin-gun and drone-carrier bosses (5 to 7, 11 to 13) are not
            // built yet.
            return nullptr;
    }
}
