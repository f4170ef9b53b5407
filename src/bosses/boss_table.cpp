/*
 * Turns a boss number into a newly built boss object through one switch, so that callers need only
 * BaseBoss and not the concrete classes.
 */
#include "bosses/boss_table.h"

#include "bosses/boss.h"
#include "bosses/boss_five.h"
#include "bosses/boss_four.h"
#include "bosses/boss_seven.h"
#include "bosses/boss_six.h"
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
        case 5:
            return CBossFive::createBoss();
        case 6:
            return CBossSix::createBoss();
        case 7:
            return CBossSeven::createBoss();
        // Of the repeats, 9, 12 and 13 are the bosses from six numbers earlier, while 15 is number
        // 3 once more with still higher hit points.
        case 8:
            return Boss8::createBoss();
        case 9:
            return Boss9::createBoss();
        case 10:
            return Boss10::createBoss();
        case 11:
            return Boss11::createBoss();
        case 12:
            return Boss12::createBoss();
        case 13:
            return Boss13::createBoss();
        case 14:
            return Boss14::createBoss();
        case 15:
            return Boss15::createBoss();
        // Covers 0, negative numbers and anything above 15, so the caller has to check for null.
        default:
            return nullptr;
    }
}
