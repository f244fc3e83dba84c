// What a reader finds wrong on a printed document.
#include "LetturaDocumenti.h"

#include "LetturaPdf.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QPair>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr long TESTO_SUPERFICIE_TOTALE = 187130;

// A printed text as the texts of the language are compared: blanks made
// single, the colon or point that closes a caption dropped.
QString NormaleStampato(QString testo)
{
    testo = testo.simplified();
    while (testo.endsWith(QLatin1Char(':')) || testo.endsWith(QLatin1Char('.')))
        testo.chop(1);
    return testo.trimmed();
}

// The columns of a printed line: what two blanks or more part.
QStringList Colonne(const QString& riga)
{
    static const QRegularExpression spazi(QStringLiteral("\\s{2,}"));
    QStringList colonne;
    for (const QString& c : riga.split(spazi, Qt::SkipEmptyParts))
        if (const QString n = NormaleStampato(c); !n.isEmpty())
            colonne << n;
    return colonne;
}

// The number a printed value starts with ("144,58 m²"); 0 when it starts
// with none.
double ValoreIniziale(const QString& testo)
{
    static const QRegularExpression numero(QStringLiteral("^-?\\d+([.,]\\d+)?"));
    return numero.match(testo).captured(0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

QString Intorno(const QString& testo, qsizetype inizio, qsizetype lunghezza)
{
    const qsizetype da = std::max<qsizetype>(0, inizio - 25);
    return testo.mid(da, lunghezza + (inizio - da) + 25).simplified();
}

// The texts of `lingua` by id, from the build's template of the language database.
QHash<long, QString> TestiPerId(const QString& lingua)
{
    QHash<long, QString> testi;
    if (lingua != QLatin1String("Italiano") && lingua != QLatin1String("English"))
        return testi;
    const QString nome = QStringLiteral("lettura_documenti");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(QStringLiteral(PLUVINA_TEMPLATE_DIR "/nimblang.db"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT IDDESCR, DESCR FROM %1").arg(lingua)));
        while (q.next())
            testi.insert(static_cast<long>(q.value(0).toLongLong()), q.value(1).toString());
    }
    QSqlDatabase::removeDatabase(nome);
    return testi;
}

} // namespace

CLettoreDocumenti::CLettoreDocumenti(const QString& lingua) : m_lingua(lingua)
{
    const QHash<long, QString> testi = TestiPerId(lingua);
    for (const QString& t : testi)
        if (const QString n = NormaleStampato(t); !n.isEmpty())
            m_testi.insert(n);
    m_testiOrdinati = QStringList(m_testi.begin(), m_testi.end());
    m_testiOrdinati.sort();

    // Which texts the layouts print as row captions (those beside a value
    // the report works out), headings, units and footer.
    static const QRegularExpression cella(QStringLiteral("^cella\\s+(\\d+)\\s+(\\d+)\\s+(.*)\"(.*)\"\\s*$"));
    static const QRegularExpression stile(QStringLiteral("stile=(\\w+)"));
    static const QRegularExpression etichetta(QStringLiteral("^/d(\\d+)$"));
    QDirIterator it(QStringLiteral(PLUVINA_REPORT_DIR), {QStringLiteral("*.ogl")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QHash<QPair<int, int>, QString> stili;
        QList<QPair<QPair<int, int>, QString>> etichette;
        QTextStream righe(&file);
        while (!righe.atEnd()) {
            const QRegularExpressionMatch m = cella.match(righe.readLine());
            if (!m.hasMatch())
                continue;
            const QPair<int, int> dove{m.captured(1).toInt(), m.captured(2).toInt()};
            const QString tipo = stile.match(m.captured(3)).captured(1);
            const QString contenuto = m.captured(4);
            stili.insert(dove, tipo);
            const QRegularExpressionMatch id = etichetta.match(contenuto);
            const QString testo = id.hasMatch() ? NormaleStampato(testi.value(id.captured(1).toLong())) : QString();
            if (tipo == QLatin1String("unita") && !contenuto.startsWith(QLatin1Char('/')))
                m_unita.insert(NormaleStampato(contenuto));
            if (testo.isEmpty())
                continue;
            if (tipo == QLatin1String("etichetta"))
                etichette.append({dove, testo});
            else if (tipo == QLatin1String("sezione") || tipo == QLatin1String("titolo"))
                m_titoli.insert(testo);
            else if (tipo == QLatin1String("piede") && m_piede.isEmpty())
                m_piede = testo;
            else if (tipo == QLatin1String("unita"))
                m_unita.insert(testo);
        }
        for (const auto& [dove, testo] : etichette)
            if (stili.value({dove.first, dove.second + 1}) == QLatin1String("valore"))
                m_didascalie.insert(testo);
    }
    // What every coil has: a surface.
    m_maiNulli.insert(NormaleStampato(testi.value(TESTO_SUPERFICIE_TOTALE)));
    // A caption that is also a heading somewhere reads as a heading.
    m_didascalie -= m_titoli;
    EXPECT_FALSE(m_didascalie.isEmpty() || m_titoli.isEmpty() || m_piede.isEmpty())
        << "the report layouts name no captions, headings or footer";
}

QStringList CLettoreDocumenti::Pdf(const QString& file) const
{
    const QString testo = LeggiPdf({QStringLiteral("-layout"), file, QStringLiteral("-")});
    const QString scatole = LeggiPdf({QStringLiteral("-bbox"), file, QStringLiteral("-")});
    return NumeriFuoriLingua(testo) + DateFuoriForma(testo) + RigheSenzaValore(testo) + Impaginazione(scatole)
           + TestiTroncati(testo);
}

QStringList CLettoreDocumenti::Libro(const QStringList& testi) const
{
    const QString testo = testi.join(QLatin1Char('\n'));
    return NumeriFuoriLingua(testo) + DateFuoriForma(testo) + TestiTroncati(testo) + CelleDaRivedere(testi);
}

QStringList CLettoreDocumenti::DateFuoriForma(const QString& testo) const
{
    // Every document dates itself day/month/year in figures ("17/12/2026"),
    // whatever its language: a month by name ("17 dic 2026", "Dec 17, 2026"),
    // a year first ("2026-12-17") or a year of two figures is another form.
    static const QRegularExpression altre(QStringLiteral(
        "\\b(\\d{1,2}\\.? (gen|feb|mar|apr|mag|giu|lug|ago|set|ott|nov|dic|jan|may|jun|jul|aug|sep|oct|dec)\\w*\\.? \\d{4}"
        "|(jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)\\w*\\.? \\d{1,2},? \\d{4}"
        "|\\d{4}-\\d{2}-\\d{2}"
        "|\\d{1,2}/\\d{1,2}/\\d{2}(?![\\d/]))\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList trovate;
    for (QRegularExpressionMatchIterator it = altre.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        trovate << QStringLiteral("date not written dd/mm/yyyy: \"%1\" in \"%2\"")
                       .arg(m.captured(0), Intorno(testo, m.capturedStart(), m.capturedLength()));
    }
    return trovate;
}

QStringList CLettoreDocumenti::NumeriFuoriLingua(const QString& testo) const
{
    // A number: digits with points or commas between them, not part of a
    // code or a word ("D16.1", "R134a", "2.0pa"), nor an article of a law
    // ("Art. 4.3").
    static const QRegularExpression numero(
        QStringLiteral("(?<![\\p{L}\\d.,_])(?<!Art\\. )\\d[\\d.,]*\\d(?![\\d\\p{L}])"));
    // A coil's designation ("5/8-AL-O-Zn 1.5 P40AR 4R-24T-1200A-2.0pa") is a
    // code, the same in every language.
    static const QRegularExpression designazione(QStringLiteral("(\\S+ ){0,3}\\d+R-\\d+T-\\d+A(-[\\d.,]+pa)?"));
    QList<QPair<qsizetype, qsizetype>> codici;
    for (QRegularExpressionMatchIterator it = designazione.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        codici.append({m.capturedStart(), m.capturedEnd()});
    }
    const auto inUnCodice = [&codici](qsizetype posizione) {
        return std::any_of(codici.cbegin(), codici.cend(),
                           [posizione](const auto& c) { return posizione >= c.first && posizione < c.second; });
    };
    const bool italiano = m_lingua == QLatin1String("Italiano");
    // Groups of thousands only in money, which always has its cents: "1.013"
    // in Italian is a pressure written with a decimal point, not a thousand.
    static const QRegularExpression italianoValido(QStringLiteral("^(\\d+(,\\d+)?|\\d{1,3}(\\.\\d{3})+,\\d+)$"));
    static const QRegularExpression ingleseValido(QStringLiteral("^(\\d+(\\.\\d+)?|\\d{1,3}(,\\d{3})+\\.\\d+)$"));
    QStringList trovati;
    for (QRegularExpressionMatchIterator it = numero.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString n = m.captured(0);
        if (inUnCodice(m.capturedStart()))
            continue;
        const qsizetype punti = n.count(QLatin1Char('.')), virgole = n.count(QLatin1Char(','));
        // A version or a code written with points alone ("6.5.0") is no number.
        if ((punti == 0 && virgole == 0) || (virgole == 0 && punti > 1) || (punti == 0 && virgole > 1))
            continue;
        if (!(italiano ? italianoValido : ingleseValido).match(n).hasMatch())
            trovati << QStringLiteral("number not in %1 form: \"%2\" in \"%3\"")
                           .arg(m_lingua, n, Intorno(testo, m.capturedStart(), n.size()));
    }
    return trovati;
}

QStringList CLettoreDocumenti::RigheSenzaValore(const QString& testo) const
{
    // The columns of each line with where they start, so that a value written
    // on two lines beside its caption (on the line above or below) counts.
    struct Colonna {
        qsizetype inizio, fine;
        QString testo;
    };
    static const QRegularExpression spazi(QStringLiteral("\\S+(\\s\\S+)*"));
    QList<QList<Colonna>> righe;
    const QStringList linee = testo.split(QRegularExpression(QStringLiteral("[\\n\\f]")));
    for (const QString& riga : linee) {
        QList<Colonna> colonne;
        for (QRegularExpressionMatchIterator it = spazi.globalMatch(riga); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (const QString n = NormaleStampato(m.captured(0)); !n.isEmpty())
                colonne.append(Colonna{m.capturedStart(), m.capturedEnd(), n});
        }
        righe.append(colonne);
    }
    const auto valoreAccanto = [&righe](qsizetype r, qsizetype dopo) {
        if (r < 0 || r >= righe.size())
            return false;
        return std::any_of(righe[r].cbegin(), righe[r].cend(), [dopo](const Colonna& c) { return c.inizio > dopo; });
    };
    QStringList trovate;
    for (qsizetype r = 0; r < righe.size(); ++r) {
        const QList<Colonna>& colonne = righe[r];
        // A table's column titles: captions side by side, their values in the rows below.
        const auto testi = std::count_if(colonne.cbegin(), colonne.cend(),
                                         [this](const Colonna& c) { return m_testi.contains(c.testo); });
        if (testi >= 3)
            continue;
        for (qsizetype i = 0; i < colonne.size(); ++i) {
            if (!m_didascalie.contains(colonne[i].testo))
                continue;
            const bool ultima = i + 1 == colonne.size();
            const bool vuota = ultima ? !valoreAccanto(r - 1, colonne[i].fine) && !valoreAccanto(r + 1, colonne[i].fine)
                                      : m_didascalie.contains(colonne[i + 1].testo) || m_unita.contains(colonne[i + 1].testo);
            if (vuota)
                trovate << QStringLiteral("\"%1\" printed without its value: \"%2\"").arg(colonne[i].testo, linee[r].simplified());
            else if (!ultima && m_maiNulli.contains(colonne[i].testo) && ValoreIniziale(colonne[i + 1].testo) == 0.0)
                trovate << QStringLiteral("\"%1\" printed as nothing: \"%2\"").arg(colonne[i].testo, linee[r].simplified());
        }
    }
    return trovate;
}

QStringList CLettoreDocumenti::Impaginazione(const QString& scatole) const
{
    // The words of each page where they stand (pdftotext -bbox), in points.
    struct Parola {
        double sinistra, alto, destra, basso;
        QString testo;
    };
    struct Pagina {
        double larghezza = 0.0, altezza = 0.0;
        QList<Parola> parole;
    };
    QList<Pagina> pagine;
    for (QXmlStreamReader xml(scatole); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = [&xml](const char* nome) { return xml.attributes().value(QLatin1String(nome)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            pagine.append(Pagina{a("width"), a("height"), {}});
        } else if (xml.name() == QLatin1String("word") && !pagine.isEmpty()) {
            // The place first: reading the text moves the reader past the attributes.
            Parola p{a("xMin"), a("yMin"), a("xMax"), a("yMax"), {}};
            p.testo = xml.readElementText();
            pagine.back().parole.append(p);
        }
    }
    // The lines of a page, top to bottom: the words within half a word's
    // height of each other, left to right.
    const auto righe = [](QList<Parola> parole) {
        std::sort(parole.begin(), parole.end(), [](const Parola& a, const Parola& b) { return a.alto < b.alto; });
        QList<QList<Parola>> linee;
        for (const Parola& p : parole) {
            if (linee.isEmpty() || p.alto > linee.back().front().alto + 0.5 * (p.basso - p.alto))
                linee.append(QList<Parola>());
            linee.back().append(p);
        }
        for (QList<Parola>& linea : linee)
            std::sort(linea.begin(), linea.end(), [](const Parola& a, const Parola& b) { return a.sinistra < b.sinistra; });
        return linee;
    };
    const auto testoDi = [](const QList<Parola>& linea) {
        QStringList parole;
        for (const Parola& p : linea)
            parole << p.testo;
        return parole.join(QLatin1Char(' '));
    };
    // What no printer prints whole: a word closer to the sheet's edge than this (pt).
    constexpr double BORDO = 8.0;
    QStringList trovate;
    for (qsizetype n = 0; n < pagine.size(); ++n) {
        const Pagina& pagina = pagine[n];
        QList<QList<Parola>> contenuto;
        double piede = -1.0; // where the page's footer ends
        for (const QList<Parola>& linea : righe(pagina.parole)) {
            if (!NormaleStampato(testoDi(linea)).startsWith(m_piede))
                contenuto.append(linea);
            else
                piede = linea.front().basso;
            // Words of two cells drawn over each other: one of them is cut.
            for (qsizetype k = 1; k < linea.size(); ++k)
                if (linea[k - 1].destra > linea[k].sinistra + 0.5)
                    trovate << QStringLiteral("\"%1\" runs into \"%2\" on page %3")
                                   .arg(linea[k - 1].testo, linea[k].testo)
                                   .arg(n + 1);
            for (const Parola& p : linea)
                if (p.sinistra < BORDO || p.destra > pagina.larghezza - BORDO)
                    trovate << QStringLiteral("\"%1\" at the edge of page %2").arg(p.testo).arg(n + 1);
        }
        if (contenuto.isEmpty()) {
            trovate << QStringLiteral("page %1 of %2 holds only its footer").arg(n + 1).arg(pagine.size());
            continue;
        }
        // A heading on the last fifth of a page with nothing of its own
        // under it, its rows on the next; rows under the footer, which belong
        // to the next sheet.
        const auto titolo = [this, &testoDi](const QList<Parola>& linea) {
            return m_titoli.contains(NormaleStampato(testoDi(linea)));
        };
        for (qsizetype k = 0; k < contenuto.size(); ++k) {
            const QList<Parola>& linea = contenuto[k];
            const bool soloTitoliSotto = std::all_of(contenuto.cbegin() + k, contenuto.cend(), titolo);
            if (n + 1 < pagine.size() && soloTitoliSotto && linea.front().basso > 0.8 * pagina.altezza)
                trovate << QStringLiteral("heading \"%1\" alone at the foot of page %2").arg(testoDi(linea)).arg(n + 1);
            if (piede > 0.0 && linea.front().alto > piede)
                trovate << QStringLiteral("\"%1\" under the footer of page %2").arg(testoDi(linea)).arg(n + 1);
        }
    }
    return trovate;
}

QStringList CLettoreDocumenti::TestiTroncati(const QString& testo) const
{
    static const QRegularExpression lettera(QStringLiteral("\\p{L}"));
    QStringList trovati;
    for (const QString& riga : testo.split(QRegularExpression(QStringLiteral("[\\n\\f]"))))
        for (const QString& c : Colonne(riga)) {
            if (c.size() < 4 || !c.contains(lettera) || m_testi.contains(c))
                continue;
            const auto dopo = std::lower_bound(m_testiOrdinati.cbegin(), m_testiOrdinati.cend(), c);
            if (dopo != m_testiOrdinati.cend() && dopo->startsWith(c) && dopo->size() > c.size()
                && dopo->at(c.size()).isLetter() && c.back().isLetter() && !trovati.contains(c))
                trovati << QStringLiteral("\"%1\" cut (\"%2\")").arg(c, *dopo);
        }
    return trovati;
}

QStringList CLettoreDocumenti::CelleDaRivedere(const QStringList& testi) const
{
    static const QRegularExpression numero(QStringLiteral("^\\s*-?\\d+([.,]\\d+)?\\s*$"));
    QStringList trovate;
    QHash<QString, int> volte;
    for (const QString& t : testi) {
        if (numero.match(t).hasMatch())
            trovate << QStringLiteral("a number written as a text: \"%1\"").arg(t);
        if (m_didascalie.contains(NormaleStampato(t)) && ++volte[NormaleStampato(t)] == 2)
            trovate << QStringLiteral("caption written twice: \"%1\"").arg(t);
    }
    return trovate;
}
