#include "General.DS.h"

namespace quillon {

void TGeneralDS::AddResult(Extended Value) {
    ResultHistory.insert(ResultHistory.begin(), Value);
    if (ResultHistory.size() > MaxResultHistory) ResultHistory.resize(MaxResultHistory);
}

} // namespace quillon
