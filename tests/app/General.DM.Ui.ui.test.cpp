#include "General.DM.Ui.h"

#include "MainTestSupport.h"
#include "Vexl.VCL.Edits.Numeric.h"
#include "Vexl.VCL.UICtrl.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QImage>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

// WCAG contrast ratio of two colours (1 to 21).
double Contrast(const QColor& A, const QColor& B) {
    auto Channel = [](double C) {
        return C <= 0.03928 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
    };
    auto Luminance = [&](const QColor& C) {
        return 0.2126 * Channel(C.redF()) + 0.7152 * Channel(C.greenF()) +
               0.0722 * Channel(C.blueF());
    };
    const double L1 = Luminance(A), L2 = Luminance(B);
    return (std::max(L1, L2) + 0.05) / (std::min(L1, L2) + 0.05);
}

QMap<QString, QColor> Colours(int Style) {
    QMap<QString, QColor> Result;
    for (const auto& [Name, Value] : DisplayStyleColours(Style))
        if (QColor::isValidColorName(Value)) Result[Name] = QColor::fromString(Value);
    return Result;
}

// The colour in the middle of a widget as painted.
QColor Painted(QWidget* W) {
    const QImage Image = W->grab().toImage();
    return Image.pixelColor(Image.width() / 2, Image.height() / 4);
}

} // namespace

TEST(DisplayStyles, EveryStyleFillsEveryColourOfTheBase) {
    QSet<QString> Sheets;
    for (int Style = 0; Style < DisplayStyleCount; ++Style) {
        const QString Sheet = DisplayStyleSheet(Style);
        ASSERT_FALSE(Sheet.isEmpty()) << Style;
        EXPECT_FALSE(Sheet.contains(QLatin1Char('@'))) << "a colour left unnamed in " << Style;
        for (const char* Role : {"digit", "operator", "function", "memory", "clear", "tool"})
            EXPECT_TRUE(Sheet.contains(QStringLiteral("[role=\"%1\"]").arg(Role))) << Role;
        EXPECT_TRUE(Sheet.contains(QStringLiteral("QPushButton[acColour=\"true\"]")));
        Sheets.insert(Sheet);
    }
    EXPECT_EQ(Sheets.size(), DisplayStyleCount); // fourteen different looks
    for (int Outside : {-1, 14, 99}) EXPECT_EQ(DisplayStyleSheet(Outside), DisplayStyleSheet(1));
}

// Text on its background reads in every style: at least 4.5:1 for key captions, menus,
// selections and edits (the WCAG level for normal text).
TEST(DisplayStyles, TextAndBackgroundsHaveEnoughContrast) {
    const std::pair<const char*, const char*> Pairs[] = {{"text", "window"},
                                                         {"keyText", "keyTop"},
                                                         {"keyText", "keyBottom"},
                                                         {"digitText", "digitTop"},
                                                         {"digitText", "digitBottom"},
                                                         {"operatorText", "operatorTop"},
                                                         {"operatorText", "operatorBottom"},
                                                         {"functionText", "functionTop"},
                                                         {"memoryText", "memoryBottom"},
                                                         {"clearText", "clearBottom"},
                                                         {"toolText", "toolBottom"},
                                                         {"equalsText", "equalsTop"},
                                                         {"pressedText", "pressedTop"},
                                                         {"menuText", "menu"},
                                                         {"selectionText", "selection"},
                                                         {"inputText", "input"},
                                                         {"tipText", "tip"}};
    for (int Style = 0; Style < DisplayStyleCount; ++Style) {
        const QMap<QString, QColor> C = Colours(Style);
        for (const auto& [Fore, Back] : Pairs) {
            ASSERT_TRUE(C.contains(Fore) && C.contains(Back)) << Style << " " << Fore << Back;
            EXPECT_GE(Contrast(C[Fore], C[Back]), 4.5)
                << "style " << Style << ": " << Fore << " on " << Back;
        }
        // Disabled keys are dimmer but still visible.
        EXPECT_GE(Contrast(C["disabledText"], C["disabledBg"]), 2.5) << Style;
    }
}

class StyleWindowTest : public apptest::MainFormTest {
protected:
    void Apply(int Style, bool AcColour = false) {
        DS->Preferences.WindowStyle = Style;
        DS->Preferences.AllowACBtnColour = AcColour;
        for (const char* Name : {"AllClearBtn", "ClearBtn"}) {
            QPushButton* Btn = Form->Button(Name);
            Btn->setProperty("acColour", AcColour);
            Btn->style()->unpolish(Btn);
            Btn->style()->polish(Btn);
        }
        UpdateStyle(*DM);
        QCoreApplication::processEvents();
    }
};

// A chosen style reaches the open window at once: dark keys in "Black", light in "White".
TEST_F(StyleWindowTest, TheWindowFollowsTheStyleAtOnce) {
    QPushButton* Seven = Form->Button("SevenBtn");
    ASSERT_NE(Seven, nullptr);
    Apply(8);
    EXPECT_LT(Painted(Seven).lightnessF(), 0.35);
    Apply(9);
    EXPECT_GT(Painted(Seven).lightnessF(), 0.8);
}

// "Allow AC Btn Colour": the AC and C keys are red in a light and in a dark style alike,
// and look like the other clear keys without it.
TEST_F(StyleWindowTest, AllowAcBtnColourMakesAcAndCRedInEveryStyle) {
    for (int Style : {2, 8, 13}) {
        Apply(Style, true);
        for (const char* Name : {"AllClearBtn", "ClearBtn"}) {
            const QColor C = Painted(Form->Button(Name));
            EXPECT_GT(C.red(), 150) << Style << Name;
            EXPECT_LT(C.green(), 100) << Style << Name;
        }
        Apply(Style, false);
        EXPECT_GT(Painted(Form->Button("AllClearBtn")).green(), 30) << Style;
    }
}

// The edit colours of the preferences show under the display style (whose sheet outranks
// a palette): the focus, read-only and hot colours paint the edits, with text that reads on
// them; a plain edit keeps the style's input colour and a disabled one the style's disabled
// colour, in a light and in a dark style.
TEST_F(StyleWindowTest, EditColoursShowUnderEveryStyle) {
    // The colour inside an edit: the commonest along its middle row, inside the border.
    auto Inside = [](QWidget* W) {
        const QImage Image = W->grab().toImage();
        QMap<QRgb, int> Count;
        for (int X = 3; X < Image.width() - 3; ++X) ++Count[Image.pixel(X, Image.height() / 2)];
        QRgb Commonest = 0;
        for (auto It = Count.cbegin(); It != Count.cend(); ++It)
            if (It.value() > Count.value(Commonest)) Commonest = It.key();
        return QColor(Commonest);
    };
    vexl::TVexlColorSettings& Colours = DM->DefUICtrl->ColorSettings();
    Colours.SetHotColor(0x80FF80);
    Colours.SetShowHotTracking(true);
    for (int Style : {2, 8}) {
        SCOPED_TRACE(Style);
        Apply(Style);
        const QMap<QString, QColor> Named = ::Colours(Style);
        QWidget Window;
        auto* Layout = new QVBoxLayout(&Window);
        auto Edit = [&] {
            auto* E = new vexl::TVexlFloatEdit(&Window);
            E->SetUICtrl(DM->DefUICtrl);
            Layout->addWidget(E);
            return E;
        };
        vexl::TVexlFloatEdit* Plain = Edit();
        vexl::TVexlFloatEdit* Focused = Edit();
        vexl::TVexlFloatEdit* ReadOnly = Edit();
        vexl::TVexlFloatEdit* Disabled = Edit();
        vexl::TVexlFloatEdit* Hot = Edit();
        ReadOnly->SetReadOnly(true);
        Disabled->setEnabled(false);
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Focused->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Focused->hasFocus(); }));
        // The pointer comes over the edit.
        const QPointF Over(5, Hot->height() / 2);
        QEnterEvent Enter(Over, Over, Hot->mapToGlobal(Over));
        QCoreApplication::sendEvent(Hot, &Enter);

        EXPECT_EQ(Inside(Plain), Named["input"]);
        EXPECT_EQ(Inside(Focused), ToQColor(Colours.FocusColor()));
        EXPECT_EQ(Inside(ReadOnly), ToQColor(Colours.ReadOnlyColor()));
        EXPECT_EQ(Inside(Hot), ToQColor(0x80FF80));
        EXPECT_EQ(Inside(Disabled), Named["disabledBg"]);
        // Digits on a colour of the edit's own are dark on these light colours.
        Focused->SetAsFloat(8888888);
        const QImage Image = Focused->grab().toImage();
        int Darkest = 255;
        for (int X = Image.width() / 2; X < Image.width() - 4; ++X)
            Darkest = std::min(Darkest, Image.pixelColor(X, Image.height() / 2).lightness());
        EXPECT_LT(Darkest, 100);
    }
}

// Check boxes and radio buttons show their marks in every style, also unchecked: the box or
// circle stands out from the window in the text colour of the style.
TEST_F(StyleWindowTest, CheckBoxAndRadioMarksShowInEveryStyle) {
    for (int Style : {2, 8, 13}) {
        SCOPED_TRACE(Style);
        Apply(Style);
        const QMap<QString, QColor> Named = ::Colours(Style);
        QWidget Window;
        auto* Layout = new QVBoxLayout(&Window);
        auto* Check = new QCheckBox(QStringLiteral("Trim"), &Window);
        auto* Radio = new QRadioButton(QStringLiteral("Sample"), &Window);
        auto* Checked = new QCheckBox(QStringLiteral("On"), &Window);
        Checked->setChecked(true);
        for (QWidget* W : {static_cast<QWidget*>(Check), static_cast<QWidget*>(Radio),
                           static_cast<QWidget*>(Checked)})
            Layout->addWidget(W);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        // Pixels of the mark: inside the indicator, far from the window's colour.
        auto MarkPixels = [&](QAbstractButton* B, QStyle::SubElement Indicator) {
            QStyleOptionButton Option;
            Option.initFrom(B);
            const QRect Area = B->style()
                                   ->subElementRect(Indicator, &Option, B)
                                   .translated(B->mapTo(&Window, QPoint(0, 0)));
            const QImage Image = Window.grab().toImage();
            const QColor Background = Named["window"];
            int Count = 0;
            for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
                for (int X = Area.left(); X <= Area.right(); ++X) {
                    const QColor C = Image.pixelColor(X, Y);
                    if (std::abs(C.lightness() - Background.lightness()) > 60) ++Count;
                }
            return Count;
        };
        const int Unchecked = MarkPixels(Check, QStyle::SE_CheckBoxIndicator);
        EXPECT_GE(Unchecked, 12);
        EXPECT_GE(MarkPixels(Radio, QStyle::SE_RadioButtonIndicator), 12);
        EXPECT_GT(MarkPixels(Checked, QStyle::SE_CheckBoxIndicator), Unchecked);
    }
}

// ---------------------------------------------------------------------------------------
// Tool-tip timings: the pointer rests on keys of the active window and the tips come and go
// by "Hint Pause", "Hint Hide Pause" and "Hint Short Pause" (Qt's own are 700 ms, about ten
// seconds and 20 ms, each far from the figures used here).

namespace {

class HintTimingTest : public apptest::MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    void TearDown() override {
        QToolTip::hideText();
        MainFormTest::TearDown();
    }
    void Timings(int Pause, int HidePause, int ShortPause) {
        DS->Preferences.HintPause = Pause;
        DS->Preferences.HintHidePause = HidePause;
        DS->Preferences.HintShortPause = ShortPause;
        UpdateHints(*DM);
    }
    // Two moves: Qt starts a tip's wait on a move, and a new window's first one may land
    // where the last window's pointer was.
    static void RestOn(QWidget* W) {
        QTest::mouseMove(W, W->rect().center() - QPoint(2, 2));
        QTest::mouseMove(W, W->rect().center());
    }
    static bool TipOf(QWidget* W) {
        return QToolTip::isVisible() && QToolTip::text() == W->toolTip();
    }
    static bool Within(int Ms, const std::function<bool()>& Condition) {
        return QTest::qWaitFor(Condition, Ms);
    }
};

TEST_F(HintTimingTest, ATipWaitsForTheHintPause) {
    Timings(3000, 5000, 50);
    QPushButton* Sin = Form->Button("SinBtn");
    RestOn(Sin);
    QTest::qWait(1000);
    EXPECT_FALSE(TipOf(Sin));
    EXPECT_TRUE(Within(8000, [&] { return TipOf(Sin); }));
}

TEST_F(HintTimingTest, ATipGoesAfterTheHintHidePause) {
    Timings(100, 400, 50);
    QPushButton* Sin = Form->Button("SinBtn");
    RestOn(Sin);
    ASSERT_TRUE(Within(8000, [&] { return TipOf(Sin); }));
    EXPECT_TRUE(Within(5000, [] { return !QToolTip::isVisible(); }));
}

// While a tip shows, the next key's tip waits the short pause, not the whole one.
TEST_F(HintTimingTest, TheNextTipWaitsTheShortPause) {
    Timings(100, 20000, 2500);
    QPushButton* Sin = Form->Button("SinBtn");
    QPushButton* Cos = Form->Button("CosBtn");
    RestOn(Sin);
    ASSERT_TRUE(Within(8000, [&] { return TipOf(Sin); }));
    Timings(30000, 20000, 2500);
    RestOn(Cos);
    QTest::qWait(800);
    EXPECT_FALSE(TipOf(Cos));
    EXPECT_TRUE(Within(10000, [&] { return TipOf(Cos); }));
}

// A tip held for the short pause is dropped when the pointer moves off its key first.
TEST_F(HintTimingTest, AHeldTipIsDroppedWhenThePointerMovesOn) {
    Timings(100, 20000, 1500);
    QPushButton* Sin = Form->Button("SinBtn");
    QPushButton* Cos = Form->Button("CosBtn");
    RestOn(Sin);
    ASSERT_TRUE(Within(8000, [&] { return TipOf(Sin); }));
    Timings(30000, 20000, 1500);
    RestOn(Cos);
    QTest::qWait(200);
    RestOn(Form->ValueDisplay);
    QTest::qWait(2500);
    EXPECT_FALSE(TipOf(Cos));
}

} // namespace
