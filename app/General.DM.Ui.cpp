#include "General.DM.Ui.h"

#include "Vexl.VCL.UICtrl.h"

#include <QApplication>
#include <QFile>
#include <QPalette>

// The resources are compiled into the static library: the linker keeps them only when they
// are registered by name.
static void InitQuillonResources() {
    Q_INIT_RESOURCE(quillon);
}

namespace quillon {

QColor ToQColor(vexl::TColor Color) {
    const uint32_t Rgb = vexl::ColorBits(vexl::ColorToRGB(Color));
    return QColor(static_cast<int>(Rgb & 0xFF), static_cast<int>((Rgb >> 8) & 0xFF),
                  static_cast<int>((Rgb >> 16) & 0xFF));
}

namespace {

QString BaseStyleSheet() {
    // One read per run: the sheet is compiled in and does not change.
    static const QString Sheet = [] {
        InitQuillonResources();
        QFile File(QStringLiteral(":/styles/default.qss"));
        if (!File.open(QIODevice::ReadOnly)) return QString();
        return QString::fromUtf8(File.readAll());
    }();
    return Sheet;
}

} // namespace

QString StyleSheetFor(const TGeneralDM& DM) {
    const QColor Display = ToQColor(DM.DefUICtrl->ColorSettings().ReadOnlyColor());
    QString Sheet = BaseStyleSheet();
    Sheet += QStringLiteral("\nQLabel#ValueDisplay, QLabel#MemoryDisplay { background: %1; }\n")
                 .arg(Display.name());
    return Sheet;
}

void UpdateStyle(const TGeneralDM& DM) {
    // Setting a sheet repolishes every widget and drops the fonts set on them: only a
    // changed sheet is set.
    auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!App) return;
    const QString Sheet = StyleSheetFor(DM);
    if (App->styleSheet() != Sheet) App->setStyleSheet(Sheet);
}

void UpdateHints(const TGeneralDM& DM) {
    // Qt keeps its own tool-tip timings; the look follows the palette of tool tips.
    const THintLook& Look = DM.DS().HintLook;
    QPalette Palette = QApplication::palette("QToolTip");
    Palette.setColor(QPalette::ToolTipBase, ToQColor(Look.Color));
    Palette.setColor(QPalette::ToolTipText, ToQColor(Look.FontColor));
    QApplication::setPalette(Palette, "QToolTip");
}

} // namespace quillon
