#include "store/stats_reply.h"

namespace upload {

bool verdictAcknowledges(const std::string& verdict) {
    return verdict.rfind("true", 0) == 0;
}

}  // namespace upload
