#pragma once

// Damage of an item gun's shot: the base damage plus 5 % of it per bonus level (5 to 20). The
// product is an integer and the rest single precision, truncated, as the balance was tuned with.
inline int itemGunDamage(int baseDamage, int bonusLevel) {
    return static_cast<int>(static_cast<float>(baseDamage * bonusLevel) * 0.05f +
                            static_cast<float>(baseDamage));
}
