// Test support for the window units: acting on a modal dialog while the code under test
// waits in its exec(), and reading pixels of a rendered widget.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace uitest {

// Once a modal dialog of type T is shown, Act gets it (from inside the dialog's own event
// loop). A dialog still open after Act is closed (rejected), so a failed check never
// leaves a test waiting. Gives up, with a failure, when no such dialog appears in about
// five seconds.
template <typename T>
void WhenModal(std::function<void(T*)> Act) {
    auto* Timer = new QTimer();
    auto Tries = std::make_shared<int>(0);
    Timer->setInterval(10);
    QObject::connect(Timer, &QTimer::timeout, [Timer, Tries, Act] {
        auto* Dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (Dialog == nullptr || !Dialog->isVisible()) {
            if (++*Tries > 500) {
                Timer->stop();
                Timer->deleteLater();
                ADD_FAILURE() << "no modal dialog of the expected type appeared";
            }
            return;
        }
        Timer->stop();
        Timer->deleteLater();
        Act(Dialog);
        if (Dialog->isVisible()) {
            if (auto* D = qobject_cast<QDialog*>(Dialog))
                D->reject();
            else
                Dialog->close();
        }
    });
    Timer->start();
}

// Lets the event loop run until Condition holds or about TimeoutMs milliseconds have
// passed; returns whether it held.
inline bool WaitFor(const std::function<bool()>& Condition, int TimeoutMs = 3000) {
    for (int Waited = 0; Waited < TimeoutMs; Waited += 10) {
        if (Condition()) return true;
        QTest::qWait(10);
    }
    return Condition();
}

// The widget as drawn, one image pixel per device-independent pixel.
inline QImage Render(QWidget& Widget) {
    QImage Image(Widget.size(), QImage::Format_RGB32);
    Image.fill(Qt::magenta);
    Widget.render(&Image);
    return Image;
}

// Whether Pixel differs clearly from Background (anti-aliased ink counts).
inline bool IsInk(QRgb Pixel, QRgb Background) {
    const int D = std::abs(qRed(Pixel) - qRed(Background)) +
                  std::abs(qGreen(Pixel) - qGreen(Background)) +
                  std::abs(qBlue(Pixel) - qBlue(Background));
    return D > 90;
}

} // namespace uitest
