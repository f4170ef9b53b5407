#pragma once

// The first-run rows of the save file and the statistics service's address. The records are
// constant data, initialised before any code runs (texts are plain C texts for that reason).
class InitDBConfig {
public:
    InitDBConfig() {}
    ~InitDBConfig() {}
};

struct UserStruct {
    int bloodVolume;
    int lifeValue;
    int goldValue;
    int dollarValue;
    int currentLevel;
    const char* currentPlan;
};

struct PlaneStruct {
    const char* planeID;
    int isUserable;
    int orderID;
    int speed;
    int defense;
    int bulletAttack;
    int SpecialWeaponAttack;
};

struct ProjectStruct {
    const char* projectID;
    const char* chargingID;
};

struct ServiceStruct {
    const char* host;
    int port;
};

inline constexpr int USERNUM = 1;
inline constexpr int PLANENUM = 6;

// The player's starting values.
extern const UserStruct userStruct[USERNUM];
// The six planes in id order: only the first can be flown at the start.
extern const PlaneStruct planeStruct[PLANENUM];
// This game's identifiers at the statistics server.
extern const ProjectStruct projectStruct;
// The statistics server: the host from the build, the port it listens on.
extern const ServiceStruct serviceStruct;
