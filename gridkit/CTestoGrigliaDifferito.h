#pragma once
#include <QMimeData>
#include <future>
#include <memory>

#include "CFileGriglia.h"

// A grid for the clipboard as its user reads it: the texts shown (formats,
// choices, header numbers), a tab between the cells of a row and a line a
// row, the column headers first. The text is made on a thread of its own
// from a copy of the grid and waited for only when something reads the
// clipboard, so that copying a long grid costs its screen no time.
class CTestoGrigliaDifferito : public QMimeData {
    Q_OBJECT
public:
    explicit CTestoGrigliaDifferito(CFileGriglia::Contenuto griglia);
    // From a copy of the grid that others read too (none changes it).
    explicit CTestoGrigliaDifferito(std::shared_ptr<const CFileGriglia::Contenuto> griglia);
    ~CTestoGrigliaDifferito() override;

    QStringList formats() const override;
    bool hasFormat(const QString& tipo) const override;

    // The text of `griglia` as above.
    static QString Testo(const CFileGriglia::Contenuto& griglia);

protected:
    QVariant retrieveData(const QString& tipo, QMetaType richiesto) const override;

private:
    mutable std::future<QString> m_testo;
    mutable QString m_fatto;
};
