/*
 * Defines the constant first-run player, plane, project and service records; constinit makes the
 * compiler reject an initialiser that would need code at start-up.
 */
#include "store/init_db_config.h"

#include "vorlenk/build_config.h"

constinit const UserStruct userStruct[USERNUM] = {
    {2, 2, 40, 1000, 1, "1"},
};

constinit const PlaneStruct planeStruct[PLANENUM] = {
    {"1", 1, 0, 5, 5, 5, 5}, {"2", 0, 1, 5, 5, 5, 5}, {"3", 0, 2, 5, 5, 5, 5},
    {"4", 0, 3, 5, 5, 5, 5}, {"5", 0, 4, 5, 5, 5, 5}, {"6", 0, 5, 5, 5, 5, 5},
};

constinit const ProjectStruct projectStruct = {"017", "001"};

constinit const ServiceStruct serviceStruct = {vorlenk::build::kStatsHost, 8016};
