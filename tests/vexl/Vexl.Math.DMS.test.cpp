#include "Vexl.Math.DMS.h"

#include "Vexl.Formatters.Numeric.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vexl;
using namespace vexl::test;

namespace {

const std::string Deg = "\u00B0";

class DMSAngle : public InvariantSettingsTest {};

TVexlDMSAngle FromFloat(Extended X) {
    TVexlDMSAngle A;
    A.SetAsFloat(X);
    return A;
}

void ExpectParts(const TVexlDMSAngle& A, Integer D, Integer M, Double S) {
    ASSERT_TRUE(A.IsNotNull());
    EXPECT_EQ(A.Degrees(), D);
    EXPECT_EQ(A.Minutes(), M);
    EXPECT_NEAR(A.Seconds(), S, 1e-9);
}

const std::string TooLarge = "Angle Magnitude Too Large";

} // namespace

TEST_F(DMSAngle, DecimalDegreesToParts) {
    struct Case {
        Extended X;
        Integer D, M;
        Double S;
    } Cases[] = {
        {12.5L, 12, 30, 0},
        {12 + 30 / 60.0L + 15 / 3600.0L, 12, 30, 15},
        {-10.5L, -10, 30, 0},
        {-0.5L, 0, -30, 0},
        {-1 / 3600.0L, 0, 0, -1},
        {0, 0, 0, 0},
        {359.999999L, 359, 59, 59.9964},
        {2147483646.5L, 2147483646, 30, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(static_cast<double>(C.X));
        TVexlDMSAngle A = FromFloat(C.X);
        ExpectParts(A, C.D, C.M, C.S);
        EXPECT_NEAR_EXT(A.AsFloat(), C.X, 1e-9L);
        EXPECT_EQ(A.Sign(), C.X > 0 ? 1 : C.X < 0 ? -1 : 0);
    }
    TVexlDMSAngle A = FromFloat(12.5L);
    EXPECT_EQ(A.AsMinutes(), 750);
    EXPECT_EQ(A.AsSeconds(), 45000);
    EXPECT_NEAR_EXT(A.AsRadians(), 0.21816615649929, 1e-13L);
}

TEST_F(DMSAngle, OtherSettersAndParts) {
    TVexlDMSAngle A;
    A.SetAsMinutes(90.5L);
    ExpectParts(A, 1, 30, 30);
    A.SetAsSeconds(-3725);
    ExpectParts(A, -1, 2, 5);
    A.SetAsRadians(12.5L); // 12.5 x 180 / pi
    EXPECT_NEAR_EXT(A.AsFloat(), 716.19724391352901, 1e-9L);

    ExpectParts(TVexlDMSAngle::Create(-10, 30, 15), -10, 30, 15);
    ExpectParts(TVexlDMSAngle::Create(0, -30, 0), 0, -30, 0);
    ExpectParts(TVexlDMSAngle::Create(0, 0, -5), 0, 0, -5);
    ExpectParts(TVexlDMSAngle::Create(0, 90, 75), 1, 31, 15);
    ExpectParts(TVexlDMSAngle::Create(1, -30, 0), 0, 30, 0); // 3600 - 1800 seconds
    ExpectParts(TVexlDMSAngle(7), 7, 0, 0);

    TVexlDMSAngle B = TVexlDMSAngle::Create(1, 0, 0);
    B.SetMinutes(75);
    ExpectParts(B, 2, 15, 0);
    B.SetSeconds(75);
    ExpectParts(B, 2, 16, 15);
    B.SetDegrees(-3);
    ExpectParts(B, -3, 16, 15);
    TVexlDMSAngle Null;
    Null.SetSeconds(0);
    ExpectParts(Null, 0, 0, 0);
}

TEST_F(DMSAngle, EqualValueLeavesThePartsAlone) {
    TVexlDMSAngle A = TVexlDMSAngle::Create(12, 30, 0);
    A.SetAsFloat(12.5L + 1e-19L);
    ExpectParts(A, 12, 30, 0);
    A.SetAsSeconds(45000);
    ExpectParts(A, 12, 30, 0);
}

TEST_F(DMSAngle, SignZeroNullAndCompare) {
    EXPECT_FALSE(TVexlDMSAngle::Create(0, 0, 0.00000001).IsZero());
    EXPECT_TRUE(TVexlDMSAngle::Create(0, 0, 0).IsZero());
    TVexlDMSAngle Null;
    EXPECT_FALSE(Null.IsZero());
    EXPECT_EQ(Null.Sign(), 0);
    EXPECT_EQ(Null.ToString(atDMS), "<empty>");
    for (auto Read : std::initializer_list<void (*)(const TVexlDMSAngle&)>{
             [](const TVexlDMSAngle& A) { (void)A.Degrees(); },
             [](const TVexlDMSAngle& A) { (void)A.Minutes(); },
             [](const TVexlDMSAngle& A) { (void)A.Seconds(); },
             [](const TVexlDMSAngle& A) { (void)A.AsFloat(); },
             [](const TVexlDMSAngle& A) { (void)A.AsRadians(); },
             [](const TVexlDMSAngle& A) { (void)(A < TVexlDMSAngle(1)); }}) {
        ExpectError<Exception>([&] { Read(Null); }, "Field is Null");
    }
    EXPECT_TRUE(FromFloat(-0.5L) < FromFloat(0.25L));
    EXPECT_FALSE(FromFloat(1) < FromFloat(1));
    TVexlDMSAngle FromNil = nullptr;
    EXPECT_TRUE(FromNil.IsNull());
    int X = 0;
    EXPECT_THROW(TVexlDMSAngle Bad(&X), Exception);
}

TEST_F(DMSAngle, MagnitudeBeyondTheDegreesRangeRaises) {
    TVexlDMSAngle A = TVexlDMSAngle::Create(1, 2, 3);
    ExpectError<EMathError>([&] { A.SetAsFloat(3e9L); }, TooLarge);
    ExpectError<EMathError>([&] { A.SetAsFloat(-2147483647.0L); }, TooLarge);
    ExpectError<EMathError>([&] { A.SetAsSeconds(1e30L); }, TooLarge);
    ExpectError<EMathError>([&] { A.SetAsMinutes(-1e4000L); }, TooLarge);
    ExpectError<EMathError>([&] { A.SetAsRadians(1e300L); }, TooLarge);
    ExpectError<EMathError>([&] { A.SetAsFloat(Inf); }, TooLarge);
    ExpectError<EMathError>([] { TVexlDMSAngle::Create(IntMax, 0, 0); }, TooLarge);
    ExpectError<EMathError>([] { TVexlDMSAngle::Create(IntMin, 0, 0); }, TooLarge);
    ExpectError<EMathError>([] { TVexlDMSAngle::Create(0, 0, 1e300); }, TooLarge);
    EXPECT_THROW(A.SetAsFloat(NaN), EInvalidOp);
    ExpectParts(A, 1, 2, 3);
    // Just inside: the carries of normalisation stay in range. (The total of 7.7e12
    // seconds keeps the seconds to about 1e-6.)
    TVexlDMSAngle Edge = TVexlDMSAngle::Create(IntMax - 1, 59, 59.999);
    EXPECT_EQ(Edge.Degrees(), IntMax - 1);
    EXPECT_EQ(Edge.Minutes(), 59);
    EXPECT_NEAR(Edge.Seconds(), 59.999, 1e-6);
}

TEST_F(DMSAngle, ParseReportsAnAngleBeyondTheRangeThroughItsResult) {
    // Parse does not raise: it says false and keeps the record as it was.
    TVexlFloatFormatter Formatter;
    struct Case {
        const char* Text;
        TVexlDMSAngleType Type;
    } Cases[] = {
        {"1e400", atDMS},
        {"1e400", atRadians},
        {"1e20", atDegrees},
        {"3e9", atDM},
        {"-3e9 0 0", atDMS},
        {"0 1e300", atDMS},           // minutes
        {"8e12\"", atDMS},            // seconds
        {"1e4000' -1e4000\"", atDMS}, // parts of opposite infinite totals
        {"1e9", atRadians},           // 5.7e10 degrees
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::string(C.Text) + " type " + std::to_string(+C.Type));
        TVexlDMSAngle Null;
        EXPECT_FALSE(Null.Parse(C.Text, C.Type));
        EXPECT_TRUE(Null.IsNull());
        TVexlDMSAngle A = TVexlDMSAngle::Create(1, 2, 3);
        EXPECT_FALSE(A.Parse(C.Text, C.Type));
        ExpectParts(A, 1, 2, 3);
        EXPECT_FALSE(A.Parse(C.Text, &Formatter, C.Type));
        ExpectParts(A, 1, 2, 3);
    }
    // Just inside, and unreadable text (0): true.
    for (const char* Text : {"2147483646", "abc", "", "12 30 15"}) {
        SCOPED_TRACE(Text);
        TVexlDMSAngle A;
        EXPECT_TRUE(A.Parse(Text));
        EXPECT_TRUE(A.Parse(Text, &Formatter, atDMS));
    }
    TVexlDMSAngle R;
    EXPECT_TRUE(R.Parse("1e7", atRadians)); // 5.7e8 degrees
    EXPECT_NEAR_EXT(R.AsFloat(), 572957795.13082321L, 1e-3L);
}

TEST_F(DMSAngle, TextWithoutFormatter) {
    struct Case {
        TVexlDMSAngle A;
        const char* DMS;
        const char* DM;
        const char* Degrees;
        const char* Radians;
    } Cases[] = {
        {FromFloat(12.5L), "12° 30' 0.0000\"", "12° 30.0000'", "12.5000°", "0.2182"},
        {TVexlDMSAngle::Create(12, 30, 15), "12° 30' 15.0000\"", "12° 30.2500'", "12.5042°",
         "0.2182"},
        {FromFloat(-0.5L), "-0° 30' 0.0000\"", "-0° 30.0000'", "-0.5000°", "-0.0087"},
        {FromFloat(-10.5L), "-10° 30' 0.0000\"", "-10° 30.0000'", "-10.5000°", "-0.1833"},
        {TVexlDMSAngle::Create(0, 0, 0), "0° 0' 0.0000\"", "0° 0.0000'", "0.0000°", "0.0000"},
        // 59.99999 seconds written with four decimals carries into the minutes.
        {TVexlDMSAngle::Create(1, 59, 59.99999), "2° 0' 0.0000\"", "2° 0.0000'", "2.0000°",
         "0.0349"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(C.A.ToString(atDMS), C.DMS);
        EXPECT_EQ(C.A.ToString(atDM), C.DM);
        EXPECT_EQ(C.A.ToString(atDegrees), C.Degrees);
        EXPECT_EQ(C.A.ToString(atRadians), C.Radians);
        EXPECT_EQ(C.A.ToString(nullptr, atDMS), C.DMS);
    }
    EXPECT_EQ(TVexlDMSAngle(0).ToString(atDMS, wzDisplayBlank), "");
    EXPECT_EQ(TVexlDMSAngle(1).ToString(atDegrees, wzDisplayBlank), "1.0000°");

    DefaultFormatSettings().DecimalSeparator = ",";
    DefaultFormatSettings().ThousandSeparator = ".";
    EXPECT_EQ(FromFloat(12.5L).ToString(atDM), "12° 30,0000'");
}

TEST_F(DMSAngle, Symbols) {
    TVexlDMSAngle A = FromFloat(12.5L);
    EXPECT_EQ(A.DegreeSymbol(), Deg);
    EXPECT_EQ(A.MinuteSymbol(), "'");
    EXPECT_EQ(A.SecondSymbol(), "\"");
    A.SetDegreeSymbol("h");
    A.SetMinuteSymbol("m");
    A.SetSecondSymbol("s");
    EXPECT_EQ(A.ToString(atDMS), "12h 30m 0.0000s");
    A.SetDegreeSymbol("H"); // equal ignoring case: unchanged
    EXPECT_EQ(A.DegreeSymbol(), "h");
    A.SetDegreeSymbol("");
    EXPECT_EQ(A.DegreeSymbol(), Deg);
    // The record's own symbols are read back.
    A.SetDegreeSymbol("h");
    A.Parse("3h 15m 30s");
    ExpectParts(A, 3, 15, 30);
}

TEST_F(DMSAngle, ParseWithoutFormatter) {
    struct Case {
        const char* Text;
        Integer D, M;
        Double S;
    } Cases[] = {
        {"12 30 15", 12, 30, 15},
        {"12° 30' 15\"", 12, 30, 15},
        {"12°30'15\"", 12, 30, 15},
        {"12d 30m 15s", 12, 30, 15},
        {"12 deg 30 min 15 sec", 12, 30, 15},
        {"12 DEGS 30 Mins 15 SECS", 12, 30, 15},
        {"12.5", 12, 30, 0},
        {"12°30", 12, 0, 30},   // text after the degree mark read as seconds
        {"12° 30'", 12, 30, 0}, // ... but here it does not read as a number
        {"0° -30'", 0, -30, 0},
        {"-0° 30'", 0, 30, 0},
        {"-12° 30'", -12, 30, 0},
        {"30'", 0, 30, 0},
        {"15\"", 0, 0, 15},
        {"1.5'", 0, 1, 30},
        {"12 30", 12, 30, 0},
        {"12 30 15 7", 12, 30, 0},  // the rest "15 7" does not read: 0 seconds
        {"12  30  15", 12, 30, 15}, // doubled blanks separate like single ones
        {" 1,234 ", 1234, 0, 0},
        {"abc", 0, 0, 0},
        {"", 0, 0, 0},
        {"'", 0, 0, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        TVexlDMSAngle A;
        A.Parse(C.Text, atDMS);
        ExpectParts(A, C.D, C.M, C.S);
        TVexlDMSAngle B;
        B.Parse(C.Text, atDegrees);
        ExpectParts(B, C.D, C.M, C.S);
    }
    TVexlDMSAngle R;
    R.Parse("12.5", atRadians);
    EXPECT_NEAR_EXT(R.AsFloat(), 716.19724391352901, 1e-9L);
}

TEST_F(DMSAngle, FormatterForms) {
    TVexlFloatFormatter Formatter;
    Formatter.SetDecimalPlaces(2);
    Formatter.SetTrimTrailingZeroes(false);
    TVexlDMSAngle A = TVexlDMSAngle::Create(12, 30, 15);
    EXPECT_EQ(A.ToString(&Formatter, atDMS), "12° 30' 15.00\"");
    EXPECT_EQ(A.ToString(&Formatter, atDM), "12° 30.25'");
    EXPECT_EQ(A.ToString(&Formatter, atDegrees), "12.50°");
    EXPECT_EQ(FromFloat(-0.5L).ToString(&Formatter, atDMS), "-0° 30' 0.00\"");
    EXPECT_EQ(TVexlDMSAngle(0).ToString(&Formatter, atDMS), "0° 0' 0.00\"");
    Formatter.SetBlankWhenZero(true);
    EXPECT_EQ(TVexlDMSAngle(0).ToString(&Formatter, atDMS), "");

    for (const char* Text : {"12 30 15", "12° 30' 15\"", "12d 30m 15s", "12 deg 30 min 15 sec"}) {
        TVexlDMSAngle P;
        P.Parse(Text, &Formatter, atDMS);
        ExpectParts(P, 12, 30, 15);
    }
    Formatter.Settings()->SetUseRegional(false);
    Formatter.Settings()->SetDecimalSeparator(",");
    Formatter.Settings()->SetThousandSeparator(".");
    TVexlDMSAngle P;
    P.Parse("1.234,5", &Formatter, atDegrees);
    ExpectParts(P, 1234, 30, 0);
    P.Parse("12° 30,5'", &Formatter, atDMS);
    ExpectParts(P, 12, 30, 30);
    P.Parse("12,5", &Formatter, atRadians);
    EXPECT_NEAR_EXT(P.AsFloat(), 716.19724391352901, 1e-9L);
    P.Parse("12 30", nullptr, atRadians); // no formatter: the plain reader with atDMS
    ExpectParts(P, 12, 30, 0);
}
