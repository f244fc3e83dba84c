#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "CAmbienteReport.h"
#include "CCodiciCalcolo.h"

// The printed calculation as an Excel workbook of fixed layout, one value to
// a cell: the coil, the tube and air sides and the construction on the first
// sheet, each value beside its caption in the report language. Every export
// writes a new workbook in `<Installation>/excel` (the configuration's
// Path\Installation folder), named as the print's other outputs are
// ("Zoza-Rossi-S 3#1-42-MONO.xlsx"), in one step: a workbook of that name
// is replaced whole or kept whole. The workbook is then opened for the
// user.
class CEsportaExcel {
public:
    // One cell of the export: its name ("K9") and value (a text or a number).
    struct Cella {
        QString nome;
        QVariant valore;
    };

    // `nome`: the workbook's file name, made safe in the export folder.
    CEsportaExcel(const CFontiCodici& fonti, const CAmbienteReport& ambiente, const QString& nome);

    // Writes and opens the workbook `file` (File() when empty); false, after
    // telling the user why, when it could not be written.
    bool Esporta(QString file = {});
    // The cells the export writes, in order (a cell named twice keeps the
    // last value).
    std::vector<Cella> Celle() const;
    // Where the workbook goes.
    QString File() const;

    // Opens the written workbook for the user (the desktop's program for
    // the file); tests put their own.
    using Apritore = std::function<bool(const QString& file)>;
    static Apritore& ApriFile();

private:
    QString Profilo(const char* sezione, const char* valore, const QString& predefinito = {}) const;
    bool Scrivi(const QString& file, QString& errore) const;

    CFontiCodici m_fonti;
    CAmbienteReport m_ambiente;
    QString m_nome;
};
