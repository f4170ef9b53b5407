/*
 * Prepares the first-run values for storage: each is enciphered under KEY and added to the
 * caller's DBInfo beside its column name. A null info leaves nothing done.
 */
#include "store/project_info_bean.h"

#include "store/db_info.h"
#include "store/db_util.h"

void ProjectInfoBean::transformationProjectInfo(const std::string& businessID,
                                                const std::string& packageID,
                                                const std::string& projectID,
                                                const std::string& chargingID,
                                                const std::string& DBVersion,
                                                const std::string& isSend, DBInfo* info) {
    if (info == nullptr) {
        return;
    }
    // SqlLinkBase::linkInsert writes a value without its column name, so this order has to stay
    // that of the columns in schema::kCreateProjectInfo.
    info->insert("businessID", DBUtil::DES_Encryption(KEY, businessID));
    info->insert("packageID", DBUtil::DES_Encryption(KEY, packageID));
    info->insert("projectID", DBUtil::DES_Encryption(KEY, projectID));
    info->insert("chargingID", DBUtil::DES_Encryption(KEY, chargingID));
    info->insert("DBVersion", DBUtil::DES_Encryption(KEY, DBVersion));
    info->insert("isSend", DBUtil::DES_Encryption(KEY, isSend));
}
