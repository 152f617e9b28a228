// The preferences dialog opened from the main window with the Options key: each page's
// controls write their preference and the main window shows it at once; the tool bar's
// "Save" (on disk before the message), "Factory", "Conservative", "Restore"; the proxy
// enabling; the restart after "Allow AC Btn Colour" changed; Enter handed back to the
// dialog when its message closes.
#include "Dlg.Preferences.h"
#include "General.DM.Ui.h"
#include "General.Dlg.Msg.h"
#include "General.Preferences.h"
#include "Main.Help.h"
#include "Main.Menus.h"
#include "MainTestSupport.h"
#include "UiTestSupport.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.Formatters.Numeric.h"
#include "Vexl.VCL.Edits.h"
#include "Vexl.VCL.SpinEdits.h"
#include "Vexl.VCL.UICtrl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolTip>

namespace {

using namespace apptest;
using namespace quillon;

// The fixture swaps RestartApplication for a counter, so a test can see a restart requested
// without one happening. TearDown puts the saved function back before the base teardown.
class PreferencesDialogTest : public MainFormTest {
protected:
    int Restarts = 0;
    std::function<void(TMainForm&)> SavedRestart;

    void SetUp() override {
        MainFormTest::SetUp();
        // The current function is saved before it is replaced, so that TearDown can restore it.
        SavedRestart = RestartApplication;
        RestartApplication = [this](TMainForm&) { ++Restarts; };
    }
    void TearDown() override {
        RestartApplication = SavedRestart;
        MainFormTest::TearDown();
    }

    // Opens the dialog with the Options key; Act runs while it is open, then "Done" closes
    // it (unless Act did).
    void WithDialog(std::function<void(TPrefForm*)> Act) {
        // Ran stays false if the Options key never opened the dialog, and the EXPECT after the
        // click then fails.
        bool Ran = false;
        uitest::WhenModal<TPrefForm>([&](TPrefForm* D) {
            Ran = true;
            Act(D);
            // Exit is clicked only if Act left the dialog open, so a test may close the dialog
            // itself.
            if (D->isVisible()) QTest::mouseClick(D->ExitBtn, Qt::LeftButton);
        });
        // The WhenModal handler must be in place before this click, since the click opens the
        // modal dialog.
        Click("OptionsBtn");
        EXPECT_TRUE(Ran);
    }
    template <typename T>
    static T* Find(QWidget* D, const char* Name) {
        T* W = D->findChild<T*>(QString::fromLatin1(Name));
        // A missing control is recorded with its name, but the null pointer is still returned.
        EXPECT_NE(W, nullptr) << Name;
        return W;
    }
    static void ClickOn(QWidget* W) {
        // The click lands 8 pixels from the left edge at mid-height, not at the widget's centre.
        QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(8, W->height() / 2));
    }
    // Types Text over the edit's content and leaves the edit, as the user does.
    static void Enter(vexl::TVexlBaseEdit* Edit, const char* Text) {
        Edit->setFocus();
        // Selecting all first makes the typed text replace the content. ExitNow then makes the
        // edit take its value as leaving it would.
        Edit->selectAll();
        QTest::keyClicks(Edit, QString::fromUtf8(Text));
        Edit->ExitNow();
    }
    TPreferences& Prefs() { return DS->Preferences; }
    // The value is read through the preference's key name, so the check goes through the same
    // lookup the store uses rather than a field.
    int PrefInt(const char* Key) { return FindPreference(Key)->GetInt(*DM); }
    // Closes the message dialog "Save" opens, keeping its header and text.
    void AnswerMessage(QString* Header, QString* Text, std::string* FileThen = nullptr) {
        // The pointers are captured by value and written when the message shows. When FileThen is
        // given, the file is read at that moment, which proves it was on disk before the message;
        // a missing file gives "".
        uitest::WhenModal<TMsgForm>([=, this](TMsgForm* M) {
            *Header = M->HeaderLbl->text();
            *Text = M->MsgLbl->text();
            if (FileThen) *FileThen = fs::exists(PrefsFile()) ? ReadFile(PrefsFile()) : "";
            QTest::mouseClick(M->OkBtn, Qt::LeftButton);
        });
    }
};

TEST_F(PreferencesDialogTest, OpensWithItsPagesFilledFromThePreferencesInForce) {
    // The store is changed before the dialog opens, so the spin showing 17 proves the pages are
    // filled from the preferences in force.
    Prefs().PaperLines = 17;
    WithDialog([&](TPrefForm* D) {
        EXPECT_EQ(D->windowTitle().toStdString(), "Quillon Pro Options");
        const char* Titles[] = {"Details", "Paper Trail", "Tool Tips (Hints)", "Updates", "Misc"};
        ASSERT_EQ(D->Pages->count(), 5);
        for (int I = 0; I < 5; ++I) EXPECT_EQ(D->Pages->tabText(I).toStdString(), Titles[I]);
        EXPECT_EQ(D->Pages->currentIndex(), ppDetails);
        EXPECT_EQ(Find<vexl::TVexlSpinEdit>(D, "PaperHeightSE")->Value(), 17);
        EXPECT_TRUE(Find<QRadioButton>(D, "StyleRG2")->isChecked());
        EXPECT_TRUE(Find<QRadioButton>(D, "ThousandsRG1")->isChecked());
        EXPECT_EQ(Find<QLabel>(D, "CurrentVersion")->text().toStdString(), "Quillon Pro v1.0.0");
        EXPECT_TRUE(Find<QLabel>(D, "VersionCheckLbl")->text().isEmpty());
    });
}

// Each box is clicked twice. The preference must flip and flip back, and where Shown is set, the
// window or engine must follow both times. Cases with a null Shown check only the stored value.
TEST_F(PreferencesDialogTest, CheckBoxesWriteTheirPreferenceAndTheCalculatorFollowsAtOnce) {
    struct TCase {
        const char* Name;
        const char* Key;
        std::function<bool()> Shown; // what the main window or calculator shows, if anything
    };
    const TCase Cases[] = {
        {"PrecedenceCB", "Precedence", [&] { return Engine().Precedence(); }},
        {"PrefixFnCB", "Prefix Functions", [&] { return Engine().PrefixFunctions(); }},
        {"BinaryPercentCB", "Binary Percent", [&] { return Engine().BinaryPercent(); }},
        {"OperatorSameLineCB", "Operator Same Line", [&] { return Engine().OperatorSameLine(); }},
        {"MemoryPaperCB", "Memory Paper", [&] { return Engine().MemoryHistory(); }},
        {"TrimTrailingCB", "Trim Trailing Zeroes",
         [&] { return DM->DefFormatter->FloatSettings()->TrimTrailingZeroes(); }},
        {"LeadingZeroesCB", "Leading Zeroes",
         [&] { return DM->DefFormatter->FloatSettings()->LeadingZeroes(); }},
        {"PaperCB", "Paper Visible", [&] { return Form->PaperPanel->isVisible(); }},
        {"UseMemoryCB", "Use Memory", nullptr},
        {"ACMemCB", "AC Memory", nullptr},
        {"UseTrayCB", "Use Tray Icon", nullptr},
        {"EscExitCB", "Esc as Exit", nullptr},
        {"UpdateCheckCB", "Update Check", nullptr},
        {"UseBrowserCB", "Browser Default", nullptr},
    };
    WithDialog([&](TPrefForm* D) {
        for (const TCase& C : Cases) {
            SCOPED_TRACE(C.Name);
            auto* Check = Find<QCheckBox>(D, C.Name);
            // The starting state is read from the store, so the test holds whatever the defaults
            // are.
            const bool Before = PrefInt(C.Key) != 0;
            EXPECT_EQ(Check->isChecked(), Before);
            Check->click();
            EXPECT_EQ(PrefInt(C.Key) != 0, !Before);
            if (C.Shown) EXPECT_EQ(C.Shown(), !Before);
            Check->click();
            EXPECT_EQ(PrefInt(C.Key) != 0, Before);
            if (C.Shown) EXPECT_EQ(C.Shown(), Before);
        }
    });
}

// The formatter takes the choice at once; the next value the calculator shows uses it.
TEST_F(PreferencesDialogTest, ThousandsSeparatorsReachTheCalculatorsFormat) {
    // For 1234567, no separators give "1234567". Lakh grouping puts a comma before the last three
    // digits, then every two, giving "12,34,567". Thousands give "1,234,567". The "=" after each
    // dialog redisplays the value in the new format.
    Type("1234567");
    const struct {
        const char* Item;
        bool Thousands, Lakh;
        const char* Shown;
    } Cases[] = {{"ThousandsRG0", false, false, "1234567 "},
                 {"ThousandsRG2", true, true, "12,34,567 "},
                 {"ThousandsRG1", true, false, "1,234,567 "}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Item);
        WithDialog([&](TPrefForm* D) {
            Find<QRadioButton>(D, C.Item)->click();
            EXPECT_EQ(PrefInt("Show Thousands") != 0, C.Thousands);
            EXPECT_EQ(PrefInt("Lakh Formatting") != 0, C.Lakh);
        });
        Type("=");
        EXPECT_EQ(Display(), C.Shown);
    }
}

TEST_F(PreferencesDialogTest, SpinsTakeTheirValueOnExitAndAtEachArrowClick) {
    const int ListHeight = Form->LB->height();
    WithDialog([&](TPrefForm* D) {
        Enter(Find<vexl::TVexlSpinEdit>(D, "DefSizeSE"), "14");
        EXPECT_EQ(Prefs().FontSize, 14);
        EXPECT_EQ(Form->font().pointSize(), 14);
        // UpClick applies at once without leaving the spin, taking 14 to 15.
        Find<vexl::TVexlSpinEdit>(D, "DefSizeSE")->UpClick();
        EXPECT_EQ(Form->font().pointSize(), 15);

        Enter(Find<vexl::TVexlSpinEdit>(D, "PaperFontSizeSE"), "13");
        EXPECT_EQ(Form->LB->font().pointSize(), 13);
        Enter(Find<vexl::TVexlSpinEdit>(D, "PaperHeightSE"), "30");
        EXPECT_EQ(Prefs().PaperLines, 30);
        // More paper lines make the trail list taller.
        EXPECT_GT(Form->LB->height(), ListHeight);

        // Bounded by the spin: 0..100 lines.
        Enter(Find<vexl::TVexlSpinEdit>(D, "PaperHeightSE"), "250");
        // 250 is clamped to the spin's maximum of 100 instead of being refused.
        EXPECT_EQ(Prefs().PaperLines, 100);

        Enter(Find<vexl::TVexlSpinEdit>(D, "PrinterFontSizeSE"), "12");
        EXPECT_EQ(Prefs().PrinterFontSize, 12);
        Enter(Find<vexl::TVexlSpinEdit>(D, "PauseSE"), "900");
        Enter(Find<vexl::TVexlSpinEdit>(D, "HidePauseSE"), "7000");
        Enter(Find<vexl::TVexlSpinEdit>(D, "ShortPauseSE"), "70");
        EXPECT_EQ(Prefs().HintPause, 900);
        EXPECT_EQ(Prefs().HintHidePause, 7000);
        EXPECT_EQ(Prefs().HintShortPause, 70);
    });
}

// A spin emptied with Ctrl+N is refused when left: the preference keeps its value and the
// spin shows it again.
TEST_F(PreferencesDialogTest, AnEmptiedSpinShowsTheValueInForceAgain) {
    struct TCase {
        const char* Spin;
        const char* Key;
    };
    const TCase Cases[] = {
        {"PauseSE", "Hint Pause"}, {"DefSizeSE", "FontSize"}, {"PaperHeightSE", "PaperLines"}};
    WithDialog([&](TPrefForm* D) {
        for (const TCase& C : Cases) {
            SCOPED_TRACE(C.Spin);
            auto* S = Find<vexl::TVexlSpinEdit>(D, C.Spin);
            const int Before = PrefInt(C.Key);
            S->setFocus();
            QTest::keyClick(S, Qt::Key_N, Qt::ControlModifier);
            ASSERT_TRUE(S->Null());
            S->ExitNow();
            EXPECT_EQ(PrefInt(C.Key), Before);
            EXPECT_FALSE(S->Null());
            EXPECT_EQ(S->Value(), Before);
        }
    });
}

TEST_F(PreferencesDialogTest, IntegerAndTextEditsTakeTheirValueOnExitWithinTheirRange) {
    WithDialog([&](TPrefForm* D) {
        auto* Top = Find<vexl::TVexlIntEdit>(D, "MarginTop");
        Enter(Top, "75");
        EXPECT_EQ(Prefs().MarginTop, 75);
        Enter(Find<vexl::TVexlIntEdit>(D, "MarginBottom"), "60");
        Enter(Find<vexl::TVexlIntEdit>(D, "MarginLeft"), "40");
        EXPECT_EQ(Prefs().MarginBottom, 60);
        EXPECT_EQ(Prefs().MarginLeft, 40);
        // Out of range: refused, the edit shows the value in force again.
        Enter(Top, "99999");
        EXPECT_EQ(Prefs().MarginTop, 75);
        EXPECT_EQ(Top->AsInteger(), 75);

        // The proxy edits are enabled only with the browser box off and the proxy box on, as the
        // proxy-enabling test below shows.
        Find<QCheckBox>(D, "UseBrowserCB")->setChecked(false);
        Find<QCheckBox>(D, "UseProxyCB")->setChecked(true);
        Enter(Find<vexl::TVexlEdit>(D, "ProxyName"), "proxy.example");
        Enter(Find<vexl::TVexlIntEdit>(D, "ProxyPort"), "3128");
        Enter(Find<vexl::TVexlEdit>(D, "ProxyUser"), "ann");
        Enter(Find<vexl::TVexlEdit>(D, "ProxyPassword"), "s3cret");
        EXPECT_EQ(Prefs().ProxyName, "proxy.example");
        EXPECT_EQ(Prefs().ProxyPort, 3128);
        EXPECT_EQ(Prefs().ProxyUser, "ann");
        EXPECT_EQ(Prefs().ProxyPassword, "s3cret");
        // Port 70000 is refused, and 3128 stays.
        Enter(Find<vexl::TVexlIntEdit>(D, "ProxyPort"), "70000");
        EXPECT_EQ(Prefs().ProxyPort, 3128);
        // A text the next start could not read back is refused, the one in force shown again.
        auto* User = Find<vexl::TVexlEdit>(D, "ProxyUser");
        // One character over MaxPreferenceTextLength is refused like an out-of-range number.
        User->SetText(std::string(MaxPreferenceTextLength + 1, 'a'));
        User->ExitNow();
        EXPECT_EQ(Prefs().ProxyUser, "ann");
        EXPECT_EQ(User->Text(), "ann");

        // The maximum 1e6 goes straight to the formatter's SciMax. After the dialog closes,
        // 12345678 is above it and shows with an "E".
        Enter(Find<vexl::TVexlFloatEdit>(D, "MaxValue"), "1000000");
        EXPECT_EQ(DM->DefFormatter->FloatSettings()->SciMax(), 1e6);
    });
    // 12345678 is above the new limit: the result is shown in scientific notation.
    Type("12345678=");
    EXPECT_NE(Display().find('E'), std::string::npos) << Display();
}

// A limit of the scientific range shows as a number that reads back as itself, also one
// below what nine decimal places can show.
TEST_F(PreferencesDialogTest, RangeLimitsShowTheirValue) {
    WithDialog([&](TPrefForm* D) {
        auto* Min = Find<vexl::TVexlFloatEdit>(D, "MinValue");
        EXPECT_EQ(Min->Text(), "0.0000001"); // as the formatter shows numbers
        // Each typed minimum, including 1e-10 and 2.5e-300 which are below nine decimals, must
        // show as text that parses back within a relative 1e-12 of the stored limit.
        for (const char* Typed : {"1e-10", "0.00000012345678912", "2.5e-300"}) {
            Enter(Min, Typed);
            const vexl::Extended Limit = DM->DefFormatter->FloatSettings()->SciMin();
            EXPECT_NEAR(static_cast<double>(DM->DefFormatter->StrToExtended(Min->Text())),
                        static_cast<double>(Limit), static_cast<double>(Limit) * 1e-12)
                << Typed << " shows as " << Min->Text();
        }
    });
}

// The style in use is the one chosen in the list, also for an index outside it ("Blue").
TEST_F(PreferencesDialogTest, AStyleIndexOutsideTheListShowsBlueChosen) {
    // Style index 20 lies outside the radio list. It shows Blue (index 1) as chosen, and it gets
    // the same style sheet as index 1.
    Prefs().WindowStyle = 20;
    WithDialog([&](TPrefForm* D) {
        auto* Blue = Find<QRadioButton>(D, "StyleRG1");
        EXPECT_TRUE(Blue->isChecked());
        EXPECT_EQ(DisplayStyleSheet(20), DisplayStyleSheet(1));
    });
}

// Focusing and leaving the range edits without typing must keep the defaults 1e-7 and 1e9 exactly.
TEST_F(PreferencesDialogTest, PassingThroughTheRangeEditsKeepsTheirValues) {
    WithDialog([&](TPrefForm* D) {
        for (const char* Name : {"MinValue", "MaxValue"}) {
            auto* E = Find<vexl::TVexlFloatEdit>(D, Name);
            E->setFocus();
            E->ExitNow();
        }
    });
    EXPECT_EQ(DM->DefFormatter->FloatSettings()->SciMin(), 1e-7);
    EXPECT_EQ(DM->DefFormatter->FloatSettings()->SciMax(), 1e9);
}

TEST_F(PreferencesDialogTest, StylesColoursAndTheColourDialogApplyAtOnce) {
    WithDialog([&](TPrefForm* D) {
        Find<QRadioButton>(D, "StyleRG8")->click();
        EXPECT_EQ(Prefs().WindowStyle, 8);

        auto* RO = Find<QComboBox>(D, "ROCCB");
        RO->setFocus();
        const int Before = RO->currentIndex();
        // Down in the combo picks the next colour. It reaches the read-only colour and the
        // application style sheet at once.
        QTest::keyClick(RO, Qt::Key_Down);
        ASSERT_NE(RO->currentIndex(), Before);
        const vexl::TColor Chosen = RO->currentData().toInt();
        EXPECT_EQ(DM->DefUICtrl->ColorSettings().ReadOnlyColor(), Chosen);
        EXPECT_TRUE(qApp->styleSheet().contains(ToQColor(Chosen).name(), Qt::CaseInsensitive));

        // Each colour dialog handler is registered before the click that opens it. Accept stores
        // 0x12, 0x34, 0x56 and sets the combo to "Custom". Reject leaves the stored colour as it
        // was.
        uitest::WhenModal<QColorDialog>([](QColorDialog* C) {
            C->setCurrentColor(QColor(0x12, 0x34, 0x56));
            C->accept();
        });
        ClickOn(Find<QPushButton>(D, "PickPaperColourBtn"));
        EXPECT_EQ(Prefs().PaperColour, vexl::RGBColor(0x12, 0x34, 0x56));
        EXPECT_EQ(Find<QComboBox>(D, "PaperCCB")->currentText().toStdString(), "Custom");
        EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#123456"), Qt::CaseInsensitive));

        // Cancelled: nothing changes.
        uitest::WhenModal<QColorDialog>([](QColorDialog* C) {
            C->setCurrentColor(QColor(0x65, 0x43, 0x21));
            C->reject();
        });
        ClickOn(Find<QPushButton>(D, "PickPaperColourBtn"));
        EXPECT_EQ(Prefs().PaperColour, vexl::RGBColor(0x12, 0x34, 0x56));

        auto* Tip = Find<QComboBox>(D, "HintCCB");
        Tip->setFocus();
        QTest::keyClick(Tip, Qt::Key_Up);
        // The tool-tip colour goes into both HintLook and the application palette for QToolTip.
        EXPECT_EQ(DS->HintLook.Color, Tip->currentData().toInt());
        EXPECT_EQ(QApplication::palette("QToolTip").color(QPalette::ToolTipBase),
                  ToQColor(DS->HintLook.Color));

        // The tool-tip font: the next tool tip shown is in it.
        auto* TipFont = Find<QFontComboBox>(D, "HintFCB");
        TipFont->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
        EXPECT_EQ(DS->HintLook.FontName, "DejaVu Serif");
        QToolTip::showText(D->mapToGlobal(QPoint(10, 10)), QStringLiteral("tip"), D);
        QWidget* Label = nullptr;
        // The shown tool tip is found among the top-level widgets by Qt's tool-tip label class
        // name. Only a visible one counts.
        for (QWidget* W : QApplication::topLevelWidgets())
            if (W->inherits("QTipLabel") && W->isVisible()) Label = W;
        ASSERT_NE(Label, nullptr);
        EXPECT_EQ(Label->font().family(), QStringLiteral("DejaVu Serif"));
        QToolTip::hideText();
    });
}

TEST_F(PreferencesDialogTest, ToolTipsFollowShowHintsInTheWindowAndTheDialog) {
    WithDialog([&](TPrefForm* D) {
        auto* Show = Find<QCheckBox>(D, "ShowHintCB");
        ASSERT_TRUE(Show->isChecked());
        EXPECT_FALSE(Form->Button("AddBtn")->toolTip().isEmpty());
        EXPECT_FALSE(D->SaveBtn->toolTip().isEmpty());
        // Turning hints off stores HintState 0 and empties the tool tips of both the main window
        // and the dialog. Turning them back on restores them.
        Show->click();
        EXPECT_EQ(Prefs().HintState, 0);
        EXPECT_TRUE(Form->Button("AddBtn")->toolTip().isEmpty());
        EXPECT_TRUE(D->SaveBtn->toolTip().isEmpty());
        Show->click();
        EXPECT_FALSE(Form->Button("AddBtn")->toolTip().isEmpty());
    });
}

TEST_F(PreferencesDialogTest, StartUpLinesAndHotKeyChoice) {
    WithDialog([&](TPrefForm* D) {
        // The two start-up boxes give sdPrefixFunctions | sdAngleMode. After the restart, the
        // trail has the angle mode and prefix function lines but no precedence line.
        Find<QCheckBox>(D, "StartupCG2")->click();
        Find<QCheckBox>(D, "StartupCG0")->click();
        EXPECT_EQ(Prefs().StartDisplay, sdPrefixFunctions | sdAngleMode);
        Find<QRadioButton>(D, "ShowCalcRG3")->click();
        EXPECT_EQ(Prefs().ShowCalcKey, 3);
    });
    Restart();
    const std::vector<std::string> T = Trail();
    const auto Has = [&](const std::string& Start) {
        // rfind(Start, 0) == 0 tests whether a line starts with Start.
        return std::any_of(T.begin(), T.end(),
                           [&](const std::string& L) { return L.rfind(Start, 0) == 0; });
    };
    EXPECT_TRUE(Has("Angle Mode: "));
    EXPECT_TRUE(Has("Prefix Functions are "));
    EXPECT_FALSE(Has("Precedence is "));
}

TEST_F(PreferencesDialogTest, ProxyControlsAreEnabledOnlyWithoutBrowserSettingsAndWithProxy) {
    // The proxy box is enabled only with the browser box off. The four proxy edits are enabled
    // only when, in addition, the proxy box is on. The stored preferences follow the boxes in
    // every case.
    struct {
        bool Browser, Proxy, ProxyBoxEnabled, EditsEnabled;
    } Cases[] = {
        {true, false, false, false},
        {true, true, false, false},
        {false, false, true, false},
        {false, true, true, true},
    };
    WithDialog([&](TPrefForm* D) {
        for (const auto& C : Cases) {
            SCOPED_TRACE(::testing::Message() << C.Browser << C.Proxy);
            // The proxy box first: it may be disabled by the browser box afterwards.
            Find<QCheckBox>(D, "UseBrowserCB")->setChecked(false);
            Find<QCheckBox>(D, "UseProxyCB")->setChecked(C.Proxy);
            Find<QCheckBox>(D, "UseBrowserCB")->setChecked(C.Browser);
            EXPECT_EQ(Find<QCheckBox>(D, "UseProxyCB")->isEnabled(), C.ProxyBoxEnabled);
            for (const char* Name : {"ProxyName", "ProxyPort", "ProxyUser", "ProxyPassword"})
                EXPECT_EQ(Find<QWidget>(D, Name)->isEnabled(), C.EditsEnabled) << Name;
            EXPECT_EQ(Prefs().BrowserDefault, C.Browser);
            EXPECT_EQ(Prefs().UseProxy, C.Proxy);
        }
    });
}

TEST_F(PreferencesDialogTest, SaveWritesTheFileToDiskBeforeSayingSo) {
    QString Header, Text;
    std::string FileWhenShown;
    WithDialog([&](TPrefForm* D) {
        // PaperLines 31 and Precedence 0 (toggled from on) are what must already be in the file
        // when the message shows.
        Enter(Find<vexl::TVexlSpinEdit>(D, "PaperHeightSE"), "31");
        Find<QCheckBox>(D, "PrecedenceCB")->click();
        AnswerMessage(&Header, &Text, &FileWhenShown);
        ClickOn(D->SaveBtn);
    });
    EXPECT_EQ(Header.toStdString(), "Information");
    EXPECT_TRUE(Text.contains(QStringLiteral("Preferences have been saved!")));
    const IniSections OnDisk = ParseIni(FileWhenShown);
    ASSERT_TRUE(OnDisk.count("Defaults"));
    EXPECT_EQ(OnDisk.at("Defaults").at("PaperLines"), "31");
    EXPECT_EQ(OnDisk.at("Defaults").at("Precedence"), "0");

    // A second run reading the file (while this one still runs) finds them.
    TGeneralDS OtherDS;
    TGeneralDM OtherDM(OtherDS);
    LoadPreferences(OtherDM);
    EXPECT_EQ(OtherDS.Preferences.PaperLines, 31);

    Restart();
    EXPECT_EQ(DS->Preferences.PaperLines, 31);
    EXPECT_FALSE(Engine().Precedence());
}

TEST_F(PreferencesDialogTest, AFailedSaveSaysSo) {
    // A folder where the preferences file should be: the file cannot be written.
    fs::remove(PrefsFile());
    fs::create_directories(PrefsFile());
    QString Header, Text;
    WithDialog([&](TPrefForm* D) {
        AnswerMessage(&Header, &Text);
        ClickOn(D->SaveBtn);
    });
    EXPECT_EQ(Header.toStdString(), "Warning");
    EXPECT_TRUE(Text.contains(QStringLiteral("could not be saved"))) << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("have been saved")));
    fs::remove_all(PrefsFile());
}

// F1 and "Help" open the preferences page, wherever the focus is in the dialog.
TEST_F(PreferencesDialogTest, HelpOpensThePreferencesPage) {
    WithDialog([&](TPrefForm* D) {
        Find<QCheckBox>(D, "PrecedenceCB")->setFocus();
        QTest::keyClick(Find<QCheckBox>(D, "PrecedenceCB"), Qt::Key_F1);
        ASSERT_NE(HelpWindow(), nullptr);
        EXPECT_TRUE(HelpWindow()->Browser()->source().toString().endsWith(
            QStringLiteral("preferences.html")))
            << HelpWindow()->Browser()->source().toString().toStdString();
        // The browser source is emptied between F1 and the Help button, so the second check proves
        // the button set the page again.
        HelpWindow()->Browser()->setSource(QUrl());
        ClickOn(D->HelpBtn);
        EXPECT_TRUE(HelpWindow()->Browser()->source().toString().endsWith(
            QStringLiteral("preferences.html")));
    });
    // The help window is deleted so later tests start without one.
    delete HelpWindow();
}

TEST_F(PreferencesDialogTest, EnterAfterTheSaveMessageClosesTheDialogNotTheCalculatorsEquals) {
    // "2+3" leaves "3 " on the display. Return at the message only closes the message. The next
    // Return, from a check box, closes the dialog without sending "=" to the calculator, and only
    // the Return after that computes 5.
    Type("2+3");
    const size_t LinesBefore = Trail().size();
    bool OpenAfterMessage = false;
    bool ClosedByEnter = false;
    WithDialog([&](TPrefForm* D) {
        uitest::WhenModal<TMsgForm>([](TMsgForm* M) { QTest::keyClick(M->OkBtn, Qt::Key_Return); });
        ClickOn(D->SaveBtn);
        OpenAfterMessage = D->isVisible();
        QTest::keyClick(Find<QCheckBox>(D, "PrecedenceCB"), Qt::Key_Return);
        ClosedByEnter = !D->isVisible();
    });
    EXPECT_TRUE(OpenAfterMessage);
    EXPECT_TRUE(ClosedByEnter);
    // No "=" reached the calculator.
    EXPECT_EQ(Trail().size(), LinesBefore);
    EXPECT_EQ(Display(), "3 ");
    // Back in the main window Enter is "=" again.
    Key(Qt::Key_Return);
    EXPECT_EQ(Display(), "5 ");
}

TEST_F(PreferencesDialogTest, PresetsThenRestoreBringBackTheStore) {
    WithDialog([&](TPrefForm* D) {
        QString Header, Text;
        // Save first, so that Restore brings back this state. Conservative sets style 8, no
        // separators, "Button Face" and Arial hints. Restore returns style 2 and thousands.
        // Factory turns thousands back on and shows "Azure" for read-only.
        AnswerMessage(&Header, &Text);
        ClickOn(D->SaveBtn);

        ClickOn(D->ConservativeBtn);
        EXPECT_EQ(Prefs().WindowStyle, 8);
        EXPECT_TRUE(Find<QRadioButton>(D, "StyleRG8")->isChecked());
        EXPECT_TRUE(Find<QRadioButton>(D, "ThousandsRG0")->isChecked());
        EXPECT_EQ(DM->DefUICtrl->ColorSettings().ReadOnlyColor(), vexl::clBtnFace);
        EXPECT_EQ(Find<QComboBox>(D, "ROCCB")->currentText().toStdString(), "Button Face");
        EXPECT_EQ(DS->HintLook.FontName, "Arial");

        ClickOn(D->RestoreBtn);
        EXPECT_EQ(Prefs().WindowStyle, 2);
        EXPECT_TRUE(Find<QRadioButton>(D, "StyleRG2")->isChecked());
        EXPECT_TRUE(Find<QRadioButton>(D, "ThousandsRG1")->isChecked());

        Find<QRadioButton>(D, "ThousandsRG0")->click();
        ClickOn(D->FactoryBtn);
        EXPECT_TRUE(Find<QRadioButton>(D, "ThousandsRG1")->isChecked());
        EXPECT_EQ(DM->DefUICtrl->ColorSettings().ReadOnlyColor(), 0xFFFFF0);
        EXPECT_EQ(Find<QComboBox>(D, "ROCCB")->currentText().toStdString(), "Azure");
    });
}

// "Restore" brings back the stored angle mode, and the angle key shows it.
TEST_F(PreferencesDialogTest, RestoreShowsTheRestoredAngleModeOnItsKey) {
    QString Header, Text;
    WithDialog([&](TPrefForm* D) {
        // The current angle mode is saved, then "m" must change it. Restore brings it back, and
        // the RadBtn key text shows it.
        AnswerMessage(&Header, &Text);
        ClickOn(D->SaveBtn);
    });
    const std::string Stored = Engine().GetAngleModeStr();
    Type("m");
    ASSERT_NE(Engine().GetAngleModeStr(), Stored);
    WithDialog([&](TPrefForm* D) { ClickOn(D->RestoreBtn); });
    EXPECT_EQ(Engine().GetAngleModeStr(), Stored);
    EXPECT_EQ(Form->Button("RadBtn")->text().toStdString(), Stored);
}

TEST_F(PreferencesDialogTest, ChangingTheACColourRestartsOnceItCloses) {
    WithDialog([&](TPrefForm* D) {
        // Two clicks in one opening leave the setting as it was, so no restart is requested. A
        // single click requests exactly one after the dialog closes.
        Find<QCheckBox>(D, "ColourACBtnCB")->click();
        Find<QCheckBox>(D, "ColourACBtnCB")->click();
    });
    EXPECT_EQ(Restarts, 0);
    WithDialog([&](TPrefForm* D) { Find<QCheckBox>(D, "ColourACBtnCB")->click(); });
    EXPECT_EQ(Restarts, 1);
    EXPECT_TRUE(Prefs().AllowACBtnColour);
}

TEST_F(PreferencesDialogTest, StayOnTopReachesTheWindowWhenTheDialogCloses) {
    // Stay-on-top reaches the main window when the dialog closes. The dialog itself opens with the
    // flag while the setting is on.
    WithDialog([&](TPrefForm* D) { Find<QCheckBox>(D, "StayOnTopCB")->click(); });
    EXPECT_TRUE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    WithDialog([&](TPrefForm* D) {
        EXPECT_TRUE(D->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        Find<QCheckBox>(D, "StayOnTopCB")->click();
    });
    EXPECT_FALSE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(PreferencesDialogTest, CheckForUpdatesOpensTheDialogOnItsUpdatesPage) {
    QMenu* Info = Form->Menus().InfoPM();
    QAction* Updates = Info->findChild<QAction*>(QStringLiteral("CheckUpdatesItem"));
    ASSERT_NE(Updates, nullptr);
    EXPECT_TRUE(Updates->isEnabled());
    int Page = -1;
    // The page is read after a 20 ms wait. It must be the updates page when the menu item opens
    // the dialog.
    uitest::WhenModal<TPrefForm>([&](TPrefForm* D) {
        QTest::qWait(20);
        Page = D->Pages->currentIndex();
    });
    Updates->trigger();
    EXPECT_EQ(Page, ppUpdates);
}

} // namespace
