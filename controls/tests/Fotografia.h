#pragma once
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

// Saves what the widget shows into the screenshot folder of the build, for
// review; the picture must not be empty.
inline void Fotografa(QWidget& w, const QString& nome)
{
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    const QPixmap immagine = w.grab();
    ASSERT_FALSE(immagine.isNull()) << nome.toStdString();
    ASSERT_TRUE(immagine.save(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/%1.png").arg(nome))) << nome.toStdString();
}
