// Nullable values: a value together with a flag that tells whether it holds one.
#pragma once

#include "Vexl.Resources.Globals.h"
#include "Vexl.SysUtils.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexl {

// A value of type T that may be absent. FNull holds "N" when a value is present; any
// other content (a fresh value holds the empty text) means absent.
template <typename T>
struct Nullable {
    T FValue{};
    std::string FNull;

    // Absent.
    Nullable() = default;
    // Present values.
    Nullable(const T& Value) : FValue(Value), FNull("N") {}
    Nullable(T&& Value) : FValue(std::move(Value)), FNull("N") {}
    // A C string is a value of a text Nullable; a null C string is absent.
    Nullable(const char* Text) requires std::is_same_v<T, std::string> {
        if (Text) *this = Nullable(std::string(Text));
    }
    // nullptr gives an absent value.
    template <typename N>
    requires std::is_null_pointer_v<N> Nullable(N) {}
    // Any other pointer must be null: an absent value; otherwise raises "Pointer must be nil".
    template <typename P>
    requires(!std::is_convertible_v<P*, T> || std::is_arithmetic_v<T>) Nullable(P* Pointer) {
        if (Pointer) throw Exception(GlobalText(egtPointerMustBeNil));
    }

    static Nullable Create(const T& Value) { return Nullable(Value); }

    bool IsNotNull() const { return FNull == "N"; }
    bool IsNull() const { return !IsNotNull(); }
    // True makes the value absent (the stored value stays); false marks it present.
    void SetIsNull(bool Value) {
        if (Value)
            FNull.clear();
        else
            FNull = "N";
    }

    // The value; raises Exception "Field is Null" when absent.
    const T& Value() const {
        if (!IsNotNull()) throw Exception(GlobalText(egtFieldIsNull));
        return FValue;
    }
    operator T() const { return Value(); }
};

// The order of sorted Nullable<Extended> lists: absent before present; values equal within
// the strict relative tolerance 1e-17 compare equal. Returns -1, 0 or 1.
int CompareNullableExtended(const Nullable<Extended>& A, const Nullable<Extended>& B);

// Appends the present values of Source, in order, to Target (which is not cleared).
void CopyPresentValues(const std::vector<Nullable<Extended>>& Source,
                       std::vector<Extended>& Target);
// The same; creates Target first when it is empty.
void CopyPresentValues(const std::vector<Nullable<Extended>>& Source,
                       std::unique_ptr<std::vector<Extended>>& Target);

} // namespace vexl
