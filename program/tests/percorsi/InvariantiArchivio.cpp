/*
 * Checks stored databases and printed documents by comparing ids, links and header tags, knowing
 * nothing of the steps that wrote them. CArchivi mirrors the databases of a folder in memory as
 * rows of text, and Rileggi has to run before Tabella can give any rows, and again after the
 * stores change. Archivi follows the ids through that mirror, from links to projects, results,
 * revisions and offers, while Documenti picks numbers and tags out of printed text and looks up
 * the rows they name. Both return what they found as Differenza entries, an empty vector meaning
 * nothing was found. Impronta turns a row into one text, and that text decides whether two rows
 * are alike.
 */
#include "InvariantiArchivio.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace cammino {

namespace {

// The calculation tables and the kind their links and side rows name them by.
const std::pair<const char*, int> CALCOLI[] = {{"CALCOLI", 1}, {"CALCOLIEVAP", 2}, {"CALCOLICOND", 3}};
// Databases are named as CArchivi keys them, by file name without the ".db".
const QString ZOZA = QStringLiteral("zoza");
const QString RECUPERI = QStringLiteral("hrecprj");

// The tables checked here, and so read: a table a screen writes must be one of them.
const QSet<QString> LETTE = {
    QStringLiteral("zoza/CALCOLI"), QStringLiteral("zoza/CALCOLIEVAP"), QStringLiteral("zoza/CALCOLICOND"),
    QStringLiteral("zoza/PROGETTI"), QStringLiteral("zoza/CALCOLI PER PROGETTO"), QStringLiteral("zoza/REVISIONI"),
    QStringLiteral("zoza/RISULTATI"), QStringLiteral("zoza/STANDARD"), QStringLiteral("zoza/MISCELA"),
    QStringLiteral("zoza/QUOTE"), QStringLiteral("zoza/RACCORDI"), QStringLiteral("zoza/OFFERTE_TESTA"),
    QStringLiteral("zoza/OFFERTE_RIGHE_MONO"), QStringLiteral("zoza/STAMPATEMP"), QStringLiteral("hrecprj/PROGETTI"),
    QStringLiteral("hrecprj/BATTERIE DI MANDATA"), QStringLiteral("hrecprj/BATTERIE DI RIPRESA"),
};

// Exactly three digits with a word boundary on both sides: "K012" is a tag, "K12", "K0123" and
// "XK012" are not.
const QRegularExpression ETICHETTA(QStringLiteral("\\bK\\d{3}\\b"));

// Reads an id or kind back from its text. A missing column, a null or a text that is no number all
// give 0.
qint64 Intero(const Campi& riga, const char* colonna)
{
    // Goes through double because TestoValore may write a large number with an exponent: "1.5e+10"
    // reads as 15000000000 here, while an integer parse would reject it.
    return riga.value(QLatin1String(colonna)).toDouble();
}

// A row as one text, without the columns named.
QString Impronta(const Campi& riga, const QSet<QString>& senza = {})
{
    // QMap walks its keys in sorted order, so two rows with the same values give the same text
    // whatever the order of their columns. A null still leaves its "NAME=" in the text, so {A: 1,
    // B: null} becomes "A=1|B=".
    QStringList parti;
    for (auto it = riga.begin(); it != riga.end(); ++it)
        if (!senza.contains(it.key()))
            parti << it.key() + QLatin1Char('=') + it.value();
    return parti.join(QLatin1Char('|'));
}

// The named columns of a row for a message, in the order asked for. A column the row lacks is left
// out, while one that is there but empty shows as "NAME=".
QString Breve(const Campi& riga, const QStringList& colonne)
{
    QStringList parti;
    for (const QString& c : colonne)
        if (riga.contains(c))
            parti << c + QLatin1Char('=') + riga.value(c);
    return parti.join(QStringLiteral(", "));
}

// The header columns. They describe a row in messages, and Documenti also searches them for the
// tags a page should carry, so a change here changes what counts as a match there.
const QStringList INTESTAZIONE = {QStringLiteral("CLIENTE"), QStringLiteral("RIFERIMENTO"), QStringLiteral("POSIZIONE")};

} // namespace

QString TestoValore(const QVariant& v)
{
    // A null and an empty text become the same empty string, so later comparisons cannot tell them
    // apart.
    if (v.isNull())
        return {};
    // Ten significant digits make an integer 3 and a real 3.0 both "3", and 0.1 + 0.2 becomes
    // "0.3". Without this, a value stored under another numeric type would look like a changed
    // row. Numbers held in text columns keep their spelling.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return QString::number(v.toDouble(), 'g', 10);
    return v.toString();
}

QSet<QString> Etichette(const QString& testo)
{
    // A set, so a tag printed several times counts once and pages compare without regard to order.
    QSet<QString> trovate;
    for (auto m = ETICHETTA.globalMatch(testo); m.hasNext();)
        trovate.insert(m.next().captured(0));
    return trovate;
}

// ------------------------------------------------------------------ reading

CArchivi::CArchivi(QString cartella) : m_cartella(std::move(cartella)) {}

QStringList CArchivi::Rileggi()
{
    // Changed tables are named "database/table", the form LETTE uses, so that Archivi can look
    // them up directly.
    QStringList cambiate;
    // Names met in this pass; whatever m_file holds beyond them is dropped at the end.
    QSet<QString> viste;
    QDirIterator it(m_cartella, {QStringLiteral("*.db")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The base name is the key that Tabella is asked for: "zoza.db" is kept as "zoza",
        // whichever subfolder it lies in.
        const QString nome = info.completeBaseName();
        viste.insert(nome);
        // A name not seen before gets a fresh entry whose size is -1. No real file has that size,
        // so the comparison below fails and the file is read.
        File& f = m_file[nome];
        // Writes go to the write-ahead log first and reach the file later.
        const QFileInfo registro(info.filePath() + QStringLiteral("-wal"));
        const qint64 dimensione = info.size() + (registro.exists() ? registro.size() : 0);
        const QDateTime modificato = std::max(info.lastModified(), registro.exists() ? registro.lastModified() : QDateTime());
        // Size and time both have to match for the file to be skipped. Its tables then stay as
        // they were and none of them is reported.
        if (f.dimensione == dimensione && f.modificato == modificato)
            continue;
        f.dimensione = dimensione;
        f.modificato = modificato;
        // The new contents are built apart from the old ones, which are still needed for the
        // comparison after the reading.
        std::map<QString, Righe> tabelle;
        {
            // The handle and the queries on it live in this inner block so that they are destroyed
            // before removeDatabase. Qt requires that no query is open on a connection being
            // removed, and the same connection name is used again for the next file.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("invarianti"));
            db.setDatabaseName(info.filePath());
            // Read only, so that looking at a store cannot alter the data being checked.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                for (const QString& t : db.tables(QSql::Tables)) {
                    if (t.startsWith(QLatin1String("sqlite_")))
                        continue;
                    QSqlQuery q(db);
                    // The brackets are needed for names with spaces, such as "CALCOLI PER
                    // PROGETTO". The row id is asked for first and so sits in column 0. A table
                    // that has none makes the query fail and is passed over.
                    if (!q.exec(QStringLiteral("SELECT rowid, * FROM [%1]").arg(t)))
                        continue;
                    // Creates the entry before any row is fetched, so an empty table is still
                    // known to exist and is not taken for one that was dropped.
                    Righe& righe = tabelle[t];
                    while (q.next()) {
                        Campi c;
                        const QSqlRecord r = q.record();
                        // Starts at 1 because column 0 is the row id, which becomes the key.
                        // Column names are put in capitals, so the lookups by "IDCALC" and the
                        // like work whatever case the table was declared with.
                        for (int i = 1; i < r.count(); ++i)
                            c[r.fieldName(i).toUpper()] = TestoValore(q.value(i));
                        righe[q.value(0).toLongLong()] = std::move(c);
                    }
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("invarianti"));
        // A table counts as changed when it is new, even if empty, or when any row was added,
        // removed or altered. A file rewritten with the same rows reports nothing.
        for (const auto& [t, righe] : tabelle) {
            const auto prima = f.tabelle.find(t);
            if (prima == f.tabelle.end() || prima->second != righe)
                cambiate << nome + QLatin1Char('/') + t;
        }
        // Tables that were there at the last reading and are gone now count as changed too.
        for (const auto& [t, righe] : f.tabelle)
            if (!tabelle.count(t))
                cambiate << nome + QLatin1Char('/') + t;
        f.tabelle = std::move(tabelle);
    }
    // Databases whose file has disappeared are forgotten, so Tabella then answers with no rows for
    // them. The erase returns the next element, which keeps the loop's iterator valid.
    for (auto f = m_file.begin(); f != m_file.end();)
        f = viste.contains(f->first) ? std::next(f) : m_file.erase(f);
    return cambiate;
}

const Righe& CArchivi::Tabella(const QString& file, const QString& tabella) const
{
    // One shared empty table, so that a reference can be returned even when nothing is found. A
    // reference to a real table points into m_file and must not be kept across a call to Rileggi.
    static const Righe nessuna;
    const auto f = m_file.find(file);
    if (f == m_file.end())
        return nessuna;
    const auto t = f->second.tabelle.find(tabella);
    return t == f->second.tabelle.end() ? nessuna : t->second;
}

// ------------------------------------------------------------------ the stores

std::vector<Differenza> CInvarianti::Archivi(const CArchivi& a, const QStringList& cambiate) const
{
    std::vector<Differenza> d;
    const auto differenza = [&d](const QString& tipo, const QString& dettaglio) { d.push_back({tipo, dettaglio}); };
    for (const QString& t : cambiate)
        if (!LETTE.contains(t))
            differenza(QStringLiteral("archivio scritto che il cammino non legge: %1").arg(t), t);

    const Righe& progetti = a.Tabella(ZOZA, QStringLiteral("PROGETTI"));
    const Righe& legami = a.Tabella(ZOZA, QStringLiteral("CALCOLI PER PROGETTO"));
    const Righe& risultati = a.Tabella(ZOZA, QStringLiteral("RISULTATI"));
    const Righe& revisioni = a.Tabella(ZOZA, QStringLiteral("REVISIONI"));

    // (kind, id) of every calculation, and what links, results and revisions say of each.
    std::map<std::pair<int, qint64>, const Campi*> calcoli;
    // Ids are counted separately in the three tables, so an id alone is ambiguous: calculation 5
    // may exist in all three, and only the pair with the kind tells them apart. The pointers lead
    // into the rows held by `a`.
    for (const auto& [tabella, tipo] : CALCOLI)
        for (const auto& [id, riga] : a.Tabella(ZOZA, QLatin1String(tabella)))
            calcoli[{tipo, id}] = &riga;
    std::map<std::pair<int, qint64>, QSet<qint64>> progettiDi;
    QSet<qint64> progettiUsati;
    QSet<QString> legamiVisti;
    // Links are checked first, because the results, the projects and the search for copies below
    // all rely on the sets filled here.
    for (const auto& [id, l] : legami) {
        const int tipo = static_cast<int>(Intero(l, "TIPO"));
        const qint64 calcolo = Intero(l, "IDCALC"), progetto = Intero(l, "IDPROGETTO");
        if (!calcoli.count({tipo, calcolo}))
            differenza(QStringLiteral("legame a un calcolo che non c'è"), QStringLiteral("CALCOLI PER PROGETTO %1: %2").arg(id).arg(Impronta(l)));
        if (!progetti.count(progetto))
            differenza(QStringLiteral("legame a un progetto che non c'è"), QStringLiteral("CALCOLI PER PROGETTO %1: %2").arg(id).arg(Impronta(l)));
        // Kind, calculation and project together, such as "1/12/4". The same calculation in two
        // projects is therefore no repetition; a second row with all three equal is.
        const QString chiave = QStringLiteral("%1/%2/%3").arg(tipo).arg(calcolo).arg(progetto);
        if (legamiVisti.contains(chiave))
            differenza(QStringLiteral("legame ripetuto"), QStringLiteral("CALCOLI PER PROGETTO %1: %2").arg(id).arg(Impronta(l)));
        legamiVisti.insert(chiave);
        // Recorded even when one end of the link is missing. The broken link has been reported
        // already, and its project is not reported again as one without calculations.
        progettiDi[{tipo, calcolo}].insert(progetto);
        progettiUsati.insert(progetto);
    }
    for (const auto& [id, p] : progetti)
        if (!progettiUsati.contains(id))
            differenza(QStringLiteral("progetto senza calcoli"), QStringLiteral("PROGETTI %1: %2").arg(id).arg(Breve(p, INTESTAZIONE)));
    // Results have to name a calculation that exists and a project it is linked to. The brackets
    // on progettiDi may add an empty set for an unknown calculation, which does no harm, as the
    // later loop asks only for those in calcoli.
    std::map<std::pair<int, qint64>, QSet<qint64>> risultatiDi;
    for (const auto& [id, r] : risultati) {
        const int tipo = static_cast<int>(Intero(r, "TIPOTABELLA"));
        const qint64 calcolo = Intero(r, "IDCALCOLI"), progetto = Intero(r, "IDPROGETTO");
        if (!calcoli.count({tipo, calcolo}) || !progettiDi[{tipo, calcolo}].contains(progetto))
            differenza(QStringLiteral("risultati di un calcolo che non c'è nel loro progetto"),
                       QStringLiteral("RISULTATI %1: calcolo %2/%3, progetto %4").arg(id).arg(calcolo).arg(tipo).arg(progetto));
        // Noted whatever the project, so results filed under the wrong one are reported here and
        // do not also make their calculation appear to have none.
        risultatiDi[{tipo, calcolo}].insert(progetto);
    }
    std::map<std::pair<int, qint64>, QString> revisioneDi;
    // Both the calculation and the first one of its chain must exist under the same kind, and the
    // revision number must not be empty.
    for (const auto& [id, r] : revisioni) {
        const int tipo = static_cast<int>(Intero(r, "TIPOCALCOLO"));
        const qint64 calcolo = Intero(r, "IDCALCOLI"), primo = Intero(r, "IDCALCOLIFIRST");
        if (!calcoli.count({tipo, calcolo}) || !calcoli.count({tipo, primo}) || r.value(QStringLiteral("REVNO")).isEmpty())
            differenza(QStringLiteral("revisione senza il suo calcolo"), QStringLiteral("REVISIONI %1: %2").arg(id).arg(Impronta(r)));
        // Collects "first.revision" texts, for instance "12.1 " for revision 1 of calculation 12.
        // They become part of the fingerprint below, so a revision is not mistaken for a copy of
        // the calculation it came from.
        revisioneDi[{tipo, calcolo}] += QStringLiteral("%1.%2 ").arg(primo).arg(r.value(QStringLiteral("REVNO")));
    }
    // Rows kept beside a calculation, by IDCALCOLO and TIPOCALCOLO.
    for (const char* tabella : {"STANDARD", "MISCELA", "QUOTE", "RACCORDI"})
        for (const auto& [id, r] : a.Tabella(ZOZA, QLatin1String(tabella)))
            if (!calcoli.count({static_cast<int>(Intero(r, "TIPOCALCOLO")), Intero(r, "IDCALCOLO")}))
                differenza(QStringLiteral("righe di %1 di un calcolo che non c'è").arg(QLatin1String(tabella)),
                           QStringLiteral("%1 %2: calcolo %3/%4").arg(QLatin1String(tabella)).arg(id).arg(r.value(QStringLiteral("IDCALCOLO")), r.value(QStringLiteral("TIPOCALCOLO"))));

    // Every calculation in a project, with its results; no two alike but for their ids.
    // When and by whom a row was written, and how often, says nothing of the calculation.
    static const QSet<QString> INCIDENTALI = {QStringLiteral("IDCALCOLI"), QStringLiteral("DATA"), QStringLiteral("ANNO"),
                                              QStringLiteral("ORASALVATAGGIO"), QStringLiteral("TIMBRO")};
    // The first calculation found for each fingerprint. calcoli is ordered by kind and then id, so
    // that is the one with the lowest id.
    std::map<QString, std::pair<int, qint64>> uguali;
    for (const auto& [chiave, riga] : calcoli) {
        const auto& [tipo, id] = chiave;
        const QSet<qint64>& suoi = progettiDi[chiave];
        const QString nome = QStringLiteral("%1/%2 (%3)").arg(id).arg(tipo).arg(Breve(*riga, INTESTAZIONE));
        // A calculation without a project is reported for that alone; missing results are looked
        // for only once it has one. Results under one project are enough, even if it is linked to
        // several.
        if (suoi.isEmpty())
            differenza(QStringLiteral("calcolo senza il suo progetto"), nome);
        else if (!risultatiDi.count(chiave))
            differenza(QStringLiteral("calcolo senza i suoi risultati"), nome);
        // A QSet has no fixed order, so the projects are sorted to make equal sets give equal
        // texts.
        QList<qint64> elenco(suoi.begin(), suoi.end());
        std::sort(elenco.begin(), elenco.end());
        QStringList testi;
        for (qint64 p : elenco)
            testi << QString::number(p);
        // Kind, projects, revisions and the row without its incidental columns: kind 1 in projects
        // 4 and 7 begins "1#4,7#". Two equal rows in different projects thus differ and are not
        // reported.
        const QString impronta = QStringLiteral("%1#%2#%3#%4").arg(tipo).arg(testi.join(QLatin1Char(',')), revisioneDi[chiave], Impronta(*riga, INCIDENTALI));
        // emplace leaves an existing entry alone, so a third copy is also compared with the first.
        // If either of the two was registered through Digitato, the pair is accepted.
        const auto [gia, nuovo] = uguali.emplace(impronta, chiave);
        if (!nuovo && !m_digitati.count(chiave) && !m_digitati.count(gia->second))
            differenza(QStringLiteral("due calcoli uguali ma per l'id"),
                       QStringLiteral("%1 e %2/%3, progetti %4").arg(nome).arg(gia->second.second).arg(tipo).arg(testi.join(QLatin1Char(','))));
    }

    // Offers: each line in its offer, no offer without lines, no line stored
    // twice in one offer (two offers may well quote the same coil, as two
    // projects may hold the same calculation).
    const Righe& teste = a.Tabella(ZOZA, QStringLiteral("OFFERTE_TESTA"));
    QSet<qint64> offerteUsate;
    QMap<QString, qint64> righeUguali;
    static const QSet<QString> INCIDENTALI_OFFERTA = {QStringLiteral("IDCALCOLI"), QStringLiteral("DATA"), QStringLiteral("ANNO")};
    for (const auto& [id, r] : a.Tabella(ZOZA, QStringLiteral("OFFERTE_RIGHE_MONO"))) {
        const qint64 offerta = Intero(r, "IDOFFER");
        if (!teste.count(offerta))
            differenza(QStringLiteral("riga d'offerta senza la sua offerta"), QStringLiteral("OFFERTE_RIGHE_MONO %1: offerta %2").arg(id).arg(offerta));
        offerteUsate.insert(offerta);
        // IDOFFER stays in the fingerprint, which is what limits the search for repeated lines to
        // a single offer.
        const QString impronta = Impronta(r, INCIDENTALI_OFFERTA);
        if (const auto gia = righeUguali.constFind(impronta); gia != righeUguali.constEnd())
            differenza(QStringLiteral("due righe d'offerta uguali ma per l'id"),
                       QStringLiteral("OFFERTE_RIGHE_MONO %1 e %2 (%3)").arg(*gia).arg(id).arg(Breve(r, INTESTAZIONE)));
        // Replaces the id kept for this fingerprint, so a third equal line is reported together
        // with the second.
        righeUguali.insert(impronta, id);
    }
    for (const auto& [id, t] : teste)
        if (!offerteUsate.contains(id))
            differenza(QStringLiteral("offerta senza righe"), QStringLiteral("OFFERTE_TESTA %1: %2").arg(id).arg(Impronta(t)));

    // Heat-recovery projects: each with its coils, no two alike but for their ids.
    const Righe& recuperi = a.Tabella(RECUPERI, QStringLiteral("PROGETTI"));
    std::map<qint64, QStringList> batterieDi;
    for (const char* tabella : {"BATTERIE DI MANDATA", "BATTERIE DI RIPRESA"}) {
        // Made anew for each of the two tables, because a project needs a coil in both. One with a
        // row only in "BATTERIE DI MANDATA" is reported for the other table.
        QSet<qint64> conBatterie;
        for (const auto& [id, b] : a.Tabella(RECUPERI, QLatin1String(tabella))) {
            const qint64 progetto = Intero(b, "IDPROGETTO");
            if (!recuperi.count(progetto))
                differenza(QStringLiteral("batteria di recupero senza il suo progetto"), QStringLiteral("%1 %2: progetto %3").arg(QLatin1String(tabella)).arg(id).arg(progetto));
            conBatterie.insert(progetto);
            batterieDi[progetto] << QLatin1String(tabella) + Impronta(b, {QStringLiteral("IDBATTERIA"), QStringLiteral("IDPROGETTO")});
        }
        for (const auto& [id, p] : recuperi)
            if (!conBatterie.contains(id))
                differenza(QStringLiteral("progetto di recupero senza %1").arg(QString::fromLatin1(tabella).toLower()),
                           QStringLiteral("PROGETTI %1: %2").arg(id).arg(Breve(p, {QStringLiteral("CLIENTE"), QStringLiteral("DESCR")})));
    }
    // A heat-recovery pair is its own project: stored again as a new project at
    // the user's choice, it may well equal another but for its id, as a coil
    // calculation may stand in two projects. A reprint's copy is the model's to see.
    return d;
}

// ------------------------------------------------------------------ documents

std::vector<CInvarianti::Numero> CInvarianti::NumeriStampati(const QString& testo) const
{
    // "User-1-00001/3": project 1, calculation 1 of kind 3; the project and the kind may be left out.
    const QRegularExpression numero(QStringLiteral("\\b%1-(?:(\\d+)-)?(\\d{4,6})(?:/([123])\\b)?").arg(QRegularExpression::escape(m_utente)));
    // The user name is escaped in the pattern because it may hold characters with a meaning there.
    // "User-00012" gives id 12 with project -1 and kind 0, and "User-2024-00012" gives project
    // 2024 and id 12.
    std::vector<Numero> numeri;
    for (auto m = numero.globalMatch(testo); m.hasNext();) {
        const QRegularExpressionMatch n = m.next();
        Numero x;
        x.progetto = n.captured(1).isEmpty() ? -1 : n.captured(1).toLongLong();
        x.id = n.captured(2).toLongLong();
        x.tipo = n.captured(3).isEmpty() ? 0 : n.captured(3).toInt();
        // Kept once each, in order of appearance. Documenti takes the size of this list as the
        // number of calculations on a page, so a number repeated in a footer must not add to it.
        if (std::find(numeri.begin(), numeri.end(), x) == numeri.end())
            numeri.push_back(x);
    }
    return numeri;
}

// Splits the documents into parts, finds the stored rows each printed number may stand for, and
// compares the tags in those rows with the tags on the part. It adds to m_stampe, so its calls
// should follow the order in which the steps printed.
std::vector<Differenza> CInvarianti::Documenti(const CArchivi& a, const QStringList& documenti, bool recupero)
{
    std::vector<Differenza> d;
    const Righe& legami = a.Tabella(ZOZA, QStringLiteral("CALCOLI PER PROGETTO"));
    // A calculation's pages: from one that prints a header to the next that does.
    QStringList parti;
    for (const QString& documento : documenti) {
        // Begins empty for each document, so pages of two documents are never joined.
        QString parte;
        for (const QString& pagina : documento.split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
            // A page with tags opens a new part, and one without continues the part before it.
            // Pages tagged K001, none and K002 give two parts: the first two pages, then the
            // third.
            if (!parte.isEmpty() && !Etichette(pagina).isEmpty()) {
                parti << parte;
                parte.clear();
            }
            parte += pagina + QLatin1Char('\f');
        }
        if (!parte.isEmpty())
            parti << parte;
    }
    for (const QString& pagina : parti) {
        const std::vector<Numero> numeri = NumeriStampati(pagina);
        // Without a number there is nothing to look up, so the part is not judged at all.
        if (numeri.empty())
            continue;
        const QSet<QString> stampate = Etichette(pagina);
        // The tags accounted for by the numbers of this part, compared after the loop with those
        // actually printed.
        QSet<QString> diTutti;
        for (const Numero& n : numeri) {
            // The number as messages show it, with only the pieces that were printed and no
            // leading zeros: "User-1-00001/3" becomes "1-1/3".
            const QString nome = QStringLiteral("%1%2%3").arg(n.progetto >= 0 ? QStringLiteral("%1-").arg(n.progetto) : QString()).arg(n.id).arg(n.tipo > 0 ? QStringLiteral("/%1").arg(n.tipo) : QString());
            // The calculations the number may name: of its kind, in its project.
            std::vector<std::pair<int, const Campi*>> nominati;
            if (recupero) {
                const Righe& progetti = a.Tabella(RECUPERI, QStringLiteral("PROGETTI"));
                // A heat recovery number is the id of its project and nothing more. One printed
                // with a project or a kind finds no row and is reported below.
                if (const auto p = progetti.find(n.id); p != progetti.end() && n.tipo == 0 && n.progetto < 0)
                    nominati.push_back({0, &p->second});
            }
            for (const auto& [tabella, tipo] : CALCOLI) {
                if (recupero)
                    break;
                // A printed kind limits the search to its own table. Without one, the same id may
                // be found in up to three tables, and each row found is a candidate.
                if (n.tipo > 0 && n.tipo != tipo)
                    continue;
                const Righe& righe = a.Tabella(ZOZA, QLatin1String(tabella));
                const auto riga = righe.find(n.id);
                if (riga == righe.end())
                    continue;
                // A number without a project accepts the calculation wherever it is. With one, a
                // link row must join this kind, id and project.
                const bool nelProgetto = n.progetto < 0 || std::any_of(legami.begin(), legami.end(), [&](const auto& l) {
                    return Intero(l.second, "TIPO") == tipo && Intero(l.second, "IDCALC") == n.id && Intero(l.second, "IDPROGETTO") == n.progetto;
                });
                if (nelProgetto)
                    nominati.push_back({tipo, &riga->second});
            }
            if (nominati.empty()) {
                d.push_back({QStringLiteral("il documento porta il numero di un calcolo che non c'è"),
                             QStringLiteral("%1 stampato per %2").arg(nome, QStringList(stampate.values()).join(QLatin1Char(' ')))});
                continue;
            }
            // The number names a calculation whose header the page prints.
            bool suo = false;
            QStringList intestazioni;
            for (const auto& [tipo, riga] : nominati) {
                // The tags the stored row would print, from the header columns and DESCR. A row
                // with none fits a part printing no tags, and it always fits a part with several
                // numbers.
                QSet<QString> proprie;
                for (const QString& c : INTESTAZIONE + QStringList{QStringLiteral("DESCR")})
                    proprie.unite(Etichette(riga->value(c)));
                intestazioni << Breve(*riga, INTESTAZIONE);
                // A page of one calculation prints its header and no other; a page of several, each one's.
                if (numeri.size() == 1 ? proprie == stampate : stampate.contains(proprie)) {
                    suo = true;
                    diTutti.unite(proprie);
                    // The same number printed before for another calculation whose row is as it was then.
                    const QString impronta = Impronta(*riga, {QStringLiteral("DATA"), QStringLiteral("ANNO")});
                    Numero chiave = n;
                    // The kind of the row found replaces the printed one, so a number with its
                    // kind left out shares its history with the full form. Heat recoveries use -1,
                    // which keeps project 5 apart from calculation 5.
                    chiave.tipo = recupero ? -1 : tipo;
                    std::vector<Stampa>& prima = m_stampe[chiave];
                    for (const Stampa& s : prima)
                        if (s.riga == impronta && numeri.size() == 1 && !s.etichette.isEmpty() && !stampate.isEmpty() && s.etichette != stampate)
                            d.push_back({QStringLiteral("due documenti di calcoli diversi con un numero"),
                                         QStringLiteral("%1 stampato per %2 e per %3").arg(nome, QStringList(s.etichette.values()).join(QLatin1Char(' ')),
                                                                                             QStringList(stampate.values()).join(QLatin1Char(' ')))});
                    if (numeri.size() == 1)
                        prima.push_back({stampate, impronta});
                }
            }
            // None of the candidates fits. With one number printed, a page tagged K007 whose
            // number leads to a row tagged K003 ends here, and the message shows the headers of
            // all the candidates.
            if (!suo)
                d.push_back({QStringLiteral("il documento porta il numero di un altro calcolo"),
                             QStringLiteral("%1 stampato per %2, memorizzato per %3").arg(nome, QStringList(stampate.values()).join(QLatin1Char(' ')), intestazioni.join(QStringLiteral("; ")))});
        }
        // A page of several calculations prints the headers of those it numbers.
        if (numeri.size() > 1 && !diTutti.isEmpty() && !diTutti.contains(stampate))
            d.push_back({QStringLiteral("il documento porta l'intestazione di un calcolo che non numera"),
                         QStringLiteral("stampa %1, i suoi numeri sono di %2").arg(QStringList(stampate.values()).join(QLatin1Char(' ')), QStringList(diTutti.values()).join(QLatin1Char(' ')))});
    }
    return d;
}

} // namespace cammino
