#pragma once

#include <string>

class DBInfo;

// The install record, the one row of table "projectInfo", as plain texts: unlike the other
// beans it holds the deciphered values. DBVersion is not held.
class ProjectInfoBean {
public:
    ProjectInfoBean() = default;

    std::string getBusinessID() const { return businessID; }
    std::string getPackageID() const { return packageID; }
    std::string getProjectID() const { return projectID; }
    std::string getChargingID() const { return chargingID; }
    std::string getisSend() const { return isSend; }

    void setBusinessID(const std::string& text) { businessID = text; }
    void setPackageID(const std::string& text) { packageID = text; }
    void setProjectID(const std::string& text) { projectID = text; }
    void setChargingID(const std::string& text) { chargingID = text; }
    void setisSend(const std::string& text) { isSend = text; }

    // Adds the plain-form cells of the six first-run values to info, in the table's column
    // order, for an insert into "projectInfo".
    static void transformationProjectInfo(const std::string& businessID,
                                          const std::string& packageID,
                                          const std::string& projectID,
                                          const std::string& chargingID,
                                          const std::string& DBVersion, const std::string& isSend,
                                          DBInfo* info);

private:
    std::string businessID;
    std::string packageID;
    std::string projectID;
    std::string chargingID;
    std::string isSend;
};
