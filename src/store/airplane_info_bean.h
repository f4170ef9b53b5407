#pragma once

#include <string>

// One plane's row of table "airplaneInfo": id, usable flag, place in the plane list and the four
// upgrade levels. The texts hold the cells exactly as stored and every read deciphers again;
// orderID is a plain number. A change goes to the plane's row first and reaches the bean only
// when the file accepted it.
class AirplaneInfoBean {
public:
    AirplaneInfoBean() = default;

    // The plain id; empty for an empty field or a cell that fails its check.
    std::string getPlaneID() const;
    // 0 for an empty field, -1 for a cell that fails its check (which counts as locked).
    int getIsUserable() const;
    int getspeed() const;
    int getdefense() const;
    int getbulletAttack() const;
    int getSpecialWeaponAttack() const;

    int getorderID() const { return orderID; }
    void setorderID(int order) { orderID = order; }

    // Replace a field with a stored cell, unchecked.
    void setPlaneID(const std::string& cell) { planeID = cell; }
    void setIsUserable(const std::string& cell) { isUserable = cell; }
    void setspeed(const std::string& cell) { speed = cell; }
    void setdefense(const std::string& cell) { defense = cell; }
    void setbulletAttack(const std::string& cell) { bulletAttack = cell; }
    void setSpecialWeaponAttack(const std::string& cell) { SpecialWeaponAttack = cell; }

    // Store the new level: 0 when done, 1 when the file refused it (the field stays).
    int updatespeed(int level);
    int updatedefense(int level);
    int updatebulletAttack(int level);
    int updateSpecialWeaponAttack(int level);

    // Unlocks this plane in the file and, when that succeeded, in the bean.
    int UnlockPlane();

private:
    std::string planeID;
    std::string isUserable;
    int orderID = 0;
    std::string speed;
    std::string defense;
    std::string bulletAttack;
    std::string SpecialWeaponAttack;
};
