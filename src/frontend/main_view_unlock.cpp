// The unlock step that the upgrade-or-unlock, endless and mission buttons share.
#include <string>

#include "engine/platform/log.h"
#include "frontend/main_view.h"
#include "frontend/plane_showcase_tables.h"
#include "state/global_data.h"
#include "store/airplane_info_bean.h"
#include "store/db_util.h"
#include "store/user_info_bean.h"

namespace {

constexpr const char* kLogTag = "MainView";

// The unlock failed after the price was debited: the player gets the gold back.
void refund(UserInfoBean* user, int gold, int planeNumber) {
    if (user->updategoldValue(gold) == 0) {
        ENGINE_LOGW(kLogTag, "the save file refused to unlock plane %d; the gold was given back",
                    planeNumber);
    } else {
        ENGINE_LOGE(kLogTag, "the save file refused to unlock plane %d and to give back its price",
                    planeNumber);
    }
}

}  // namespace

bool MainView::unlockShownPlane(bool refresh) {
    AirplaneInfoBean* plane = shownPlane();
    if (plane == nullptr) {
        return false;
    }
    const int p = curSelectAircraftIndex;
    UserInfoBean* user = CGlobalData::shareUserInfo();
    const int gold = user->getgoldValue();
    const int price = unlockChargs[p - 1].price;  // always in gold, whatever the icon says
    if (gold < price) {
        return false;
    }
    if (user->updategoldValue(gold - price) != 0) {
        return false;
    }
    const std::string id = plane->getPlaneID();
    if (DBUtil::UnlockIsUserable(id) != 0 || DBUtil::getPlaneInfoByID(id, plane) != 0 ||
        plane->getIsUserable() != 1) {
        refund(user, gold, p);
        return false;
    }
    if (refresh) {
        updateTop();
        updateUpAndBuyBtn(p);
        updatePlaneNameAndChargNum();
    }
    return true;
}
