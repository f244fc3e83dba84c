#pragma once
// The window the keys go to, as the GUI tests choose it. The widgets' active
// window is set at once, and the tests never wait for the window system to
// activate one: under the offscreen platform a window shown and closed
// before its events ran (the progress window of a run that ends at once on
// a busy machine) leaves its activation queued for a window that is gone;
// when it lands the process has no active window, and none is activated
// again however long a test waits.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <limits>

// The window of `w` made the active one: a field of it given the focus then
// has its focus-in at once and its focus-out when it loses it.
inline void Attiva(QWidget* w)
{
    QApplication::setActiveWindow(w->window());
}

// A window just shown, once the window system has shown it (the events its
// showing queued delivered), made the active one. However long a busy
// machine takes: a window never shown meets the test's time limit.
[[nodiscard]] inline bool MostrataEAttiva(QWidget* finestra)
{
    const bool esposta = QTest::qWaitForWindowExposed(finestra, std::numeric_limits<int>::max());
    Attiva(finestra);
    return esposta;
}
