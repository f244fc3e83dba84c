#pragma once
#include <QString>
#include <QVariant>
#include <map>

// A file looked for and not found, with its folder, in the working language.
QString FileMancante(const QString& percorso);

// The cells of a workbook's first worksheet, read from an .xlsx file and
// written back to a new one: numbers as doubles, texts as strings, by cell
// name ("C4"). Of the formatting only a number's format ("#,##0.00") is
// read and written.
class CLibroExcel {
public:
    // False with the reason when the file is not a workbook or is damaged.
    bool Leggi(const QString& percorso, QString& errore);
    bool Scrivi(const QString& percorso, QString& errore) const;

    QVariant Valore(const QString& cella) const;
    // The cell's number as Value2 reads it: 0 for an empty cell or a text.
    double Numero(const QString& cella) const;
    void SetNumero(const QString& cella, double valore);
    void SetNumero(const QString& cella, double valore, const QString& formato);
    // The number format of a cell; empty for the general one.
    QString Formato(const QString& cella) const;
    void SetTesto(const QString& cella, const QString& valore);

    // Row (from 1) and column (from 0) of a cell name; false for a bad name.
    static bool Posizione(const QString& cella, int& riga, int& colonna);

private:
    std::map<std::pair<int, int>, QVariant> m_celle;
    std::map<std::pair<int, int>, QString> m_formati;
};
