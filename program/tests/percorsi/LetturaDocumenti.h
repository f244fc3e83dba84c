// What a reader finds wrong on a printed document, read back as the user
// reads it: a PDF's text (pdftotext) or the texts of a workbook, in the
// document's print language.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class CLettoreDocumenti {
public:
    // `lingua`: the print language ("Italiano", "English"). Reads the
    // language's texts and, from the report layouts, which of them are row
    // captions, headings and the page footer.
    explicit CLettoreDocumenti(const QString& lingua);

    // Every finding on the PDF `file`, each saying what and where.
    QStringList Pdf(const QString& file) const;
    // Every finding on the texts of a workbook.
    QStringList Libro(const QStringList& testi) const;

    // Numbers not written as the print language writes them: a decimal
    // point in Italian ("3.03", "1,043.00"), a decimal comma in English
    // ("0,06", "1.413,00").
    QStringList NumeriFuoriLingua(const QString& testo) const;
    // Dates written otherwise than every document writes them, day/month/year
    // in figures ("17/12/2026"): with a month's name, year first, or a year
    // of two figures.
    QStringList DateFuoriForma(const QString& testo) const;
    // A row caption of the layouts printed with no value: nothing after it,
    // only its unit, or the next caption; or with 0 where no coil has 0 (its
    // surface).
    QStringList RigheSenzaValore(const QString& testo) const;
    // From the words' places on the pages (pdftotext -bbox): pages that hold
    // only their footer, a heading left alone at the foot of a page with its
    // rows on the next, words drawn over each other (a cell's text cut by the
    // next) and words at the sheet's edge.
    QStringList Impaginazione(const QString& scatole) const;
    // Texts cut inside a word: the start of a text of the language ending
    // where that text goes on with a letter ("Posizion", "T aria ingress").
    QStringList TestiTroncati(const QString& testo) const;
    // Cells of a workbook that hold a number as a text ('7223), and captions
    // written twice.
    QStringList CelleDaRivedere(const QStringList& testi) const;

private:
    QString m_lingua;
    QStringList m_testiOrdinati;  // every text of the language, sorted, for the search of cut ones
    QSet<QString> m_testi;
    QSet<QString> m_didascalie;   // row captions of the layouts
    QSet<QString> m_titoli;       // headings of the layouts
    QSet<QString> m_unita;        // units the layouts print beside values
    QSet<QString> m_maiNulli;     // captions whose value is never 0 (a coil's surface)
    QString m_piede;              // the footer's caption
};
