#include "Vexl.Nullables.h"

#include "Vexl.Math.Tools.h"

namespace vexl {

int CompareNullableExtended(const Nullable<Extended>& A, const Nullable<Extended>& B) {
    const bool HasA = A.IsNotNull(), HasB = B.IsNotNull();
    if (!HasA && !HasB) return 0;
    if (!HasA) return -1;
    if (!HasB) return 1;
    if (FloatSame(A.FValue, B.FValue, 1e-17L, true)) return 0;
    return A.FValue >= B.FValue ? 1 : -1;
}

void CopyPresentValues(const std::vector<Nullable<Extended>>& Source,
                       std::vector<Extended>& Target) {
    for (const Nullable<Extended>& Item : Source)
        if (Item.IsNotNull()) Target.push_back(Item.FValue);
}

void CopyPresentValues(const std::vector<Nullable<Extended>>& Source,
                       std::unique_ptr<std::vector<Extended>>& Target) {
    if (!Target) Target = std::make_unique<std::vector<Extended>>();
    CopyPresentValues(Source, *Target);
}

} // namespace vexl
