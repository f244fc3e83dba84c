#pragma once
#include "CFileInfoArray.h"

#include <QDialog>
#include <QString>

class CEditH;
class CLabel;
class QListWidget;

// The maintenance tool's window: find the data folders under a folder, pick
// one, and compact its databases, bring the calculation and heat-recovery
// databases in line with their templates, or register the shipped reports.
// The templates are looked for in ARCHIVI/ under the working folder.
//
// Controls: labels 1007, 1008, 1009; edits 1005 (where to search) and 1003
// (the chosen data folder); list 1000 (the data folders found); buttons 1004
// "Scan drive/dir", 1001 "Compact", 1002 "Check", 1006 "Update reports
// list" and 1 "Exit".
class CDravikDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDravikDlg(QWidget* genitore = nullptr);

    // The operations of the buttons.
    void Scansiona();
    void Compatta();
    void Controlla();
    void AggiornaReport();
    // Brings the database `nome` of the chosen folder in line with the
    // template `modello`; false after a message saying why it was not.
    bool SincronizzaDatabase(const QString& nome, const QString& modello);

    const QString& Cartella() const { return m_strCartella; }

protected:
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    void LeggiDati();
    void ScriviDati();
    void CartellaScelta();
    // The chosen folder's file of the database the program calls `nome`.
    QString FileDati(const QString& nome) const;
    // The chosen folder's coil database; empty, after asking for a folder
    // that has one, when it has none.
    QString FileBatterie();
    // The Data Link file beside the database `file` (zoza.udl by zoza.db),
    // which moves the program to the database it names: the local file is
    // then not in use. Empty when there is none.
    QString DataLink(const QString& file) const;
    QString MessaggioDataLink(const QString& file, const QString& dataLink) const;
    // Compacts the folder's databases but those in `lasciati`, which the
    // user or a failure left as they were.
    void CompattaTranne(const QStringList& lasciati);
    void MostraAbout();

    CLabel* m_lblOperazione;   // 1009
    CLabel* m_lblSelezione;    // 1008
    CLabel* m_lblRicerca;      // 1007
    CEditH* m_editCartella;    // 1003
    CEditH* m_editCerca;       // 1005
    QListWidget* m_lista;      // 1000
    QString m_strCerca = QStringLiteral("ARCHIVI/");
    QString m_strCartella;
    CFileInfoArray m_fileInfo;
    QString m_strResoconto; // the report of the last synchronisation
    bool m_bAnnullato = false; // the user cancelled the last synchronisation
    QStringList m_lasciati;    // files the last synchronisation left as they were
};
