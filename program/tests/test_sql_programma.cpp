// Every SQL statement the program's sources build, and every saved query and
// view of its databases, runs on the embedded SQLite databases and on the
// team's PostgreSQL server alike. The statements are found in the sources
// themselves (each string literal that begins a statement, adjacent literals
// joined as the compiler joins them), so that a statement added later is
// checked without anyone listing it here.
#include "ADOConn.h"
#include "EseguiLegata.h"
#include "Interazione.h"
#include "ServerProva.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

struct Istruzione {
    QString file; // relative to the sources
    int riga = 0;
    QString testo;
};

// The text of a C++ string literal whose opening quote is at `i`; `i` moves
// past its closing quote.
QString Letterale(const QString& s, qsizetype& i)
{
    QString testo;
    for (++i; i < s.size() && s[i] != QLatin1Char('"'); ++i) {
        if (s[i] != QLatin1Char('\\') || i + 1 >= s.size()) {
            testo += s[i];
            continue;
        }
        const QChar c = s[++i];
        testo += c == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : c == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : c;
    }
    ++i;
    return testo;
}

// Past blanks and comments from `i`.
qsizetype Salta(const QString& s, qsizetype i)
{
    while (i < s.size()) {
        if (s[i].isSpace()) {
            ++i;
        } else if (s.mid(i, 2) == QLatin1String("//")) {
            i = s.indexOf(QLatin1Char('\n'), i);
            if (i < 0)
                return s.size();
        } else if (s.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype fine = s.indexOf(QStringLiteral("*/"), i + 2);
            i = fine < 0 ? s.size() : fine + 2;
        } else {
            break;
        }
    }
    return i;
}

// The string literals of a source, adjacent ones joined, with their line.
std::vector<std::pair<int, QString>> Letterali(const QString& s)
{
    std::vector<std::pair<int, QString>> letterali;
    int riga = 1;
    qsizetype contate = 0;
    const auto rigaDi = [&](qsizetype pos) {
        riga += static_cast<int>(s.mid(contate, pos - contate).count(QLatin1Char('\n')));
        contate = pos;
        return riga;
    };
    for (qsizetype i = 0; i < s.size();) {
        const qsizetype dopo = Salta(s, i);
        if (dopo != i) {
            i = dopo;
            continue;
        }
        if (s[i] == QLatin1Char('\'')) {
            // A character literal: '"' is no string.
            i += s.mid(i, 4).startsWith(QLatin1String("'\\")) ? 4 : 3;
            continue;
        }
        if (s[i] == QLatin1Char('R') && i + 1 < s.size() && s[i + 1] == QLatin1Char('"')) {
            const qsizetype aperta = s.indexOf(QLatin1Char('('), i);
            const QString chiusura = QLatin1Char(')') + s.mid(i + 2, aperta - i - 2) + QLatin1Char('"');
            const qsizetype fine = s.indexOf(chiusura, aperta);
            i = fine < 0 ? s.size() : fine + chiusura.size();
            continue;
        }
        if (s[i] != QLatin1Char('"')) {
            ++i;
            continue;
        }
        const int inizio = rigaDi(i);
        QString testo = Letterale(s, i);
        for (qsizetype j = Salta(s, i); j < s.size() && s[j] == QLatin1Char('"'); j = Salta(s, i)) {
            i = j;
            testo += Letterale(s, i);
        }
        letterali.emplace_back(inizio, testo);
    }
    return letterali;
}

// Folders whose sources never speak to the program's databases, or speak
// only to files of their own: the maintenance tool works on SQLite files
// (a database moved to a server it leaves alone), tests and benchmarks make
// their own tables.
bool Escluso(const QString& relativo)
{
    static const QRegularExpression esclusi(
        QStringLiteral("(^|/)(tests|build[^/]*|bench|dravik|data|cmake|scripts|pavrel|ventilatori|fluids|engines|work)/"));
    // The administrator's tool builds and compares layouts in each engine's
    // own catalog; its statements are tested by the schema tests.
    static const QStringList strumenti{QStringLiteral("app/SchemaServer.cpp"), QStringLiteral("app/StrutturaServer.cpp"),
                                       QStringLiteral("app/DialettoSql.cpp")};
    return esclusi.match(relativo).hasMatch() || strumenti.contains(relativo);
}

std::vector<Istruzione> IstruzioniNeiSorgenti(const QString& radice)
{
    static const QRegularExpression inizio(
        QStringLiteral("^\\s*(SELECT\\s|INSERT\\s+INTO\\s|UPDATE\\s+\\S+\\s+SET\\s|DELETE\\s+FROM\\s)"));
    std::vector<Istruzione> istruzioni;
    QDirIterator it(radice, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        const QString relativo = QDir(radice).relativeFilePath(percorso);
        if (Escluso(relativo))
            continue;
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const auto& [riga, testo] : Letterali(QString::fromUtf8(f.readAll())))
            if (inizio.match(testo).hasMatch())
                istruzioni.push_back({relativo, riga, testo.trimmed()});
    }
    return istruzioni;
}

// Statements that name one engine's own catalog or functions run on that
// engine only; the code that sends them asks which engine it speaks to.
enum class Motore { Entrambi, SoloSqlite, SoloServer };

Motore MotoreDi(const QString& testo)
{
    static const QRegularExpression sqlite(QStringLiteral("\\b(sqlite_\\w+|pragma_\\w+)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression server(
        QStringLiteral("\\b(pg_\\w+|information_schema|nextval|lastval|current_schema)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return sqlite.match(testo).hasMatch() ? Motore::SoloSqlite
         : server.match(testo).hasMatch() ? Motore::SoloServer
                                          : Motore::Entrambi;
}

// The texts a statement stands for once its %1, %2 ... are filled in as the
// program fills them: a table's name where a table is named (every table
// and view of the database is tried), a condition after WHERE, AND and OR
// (a value when a comparison follows), the columns after SELECT, a
// parameter's number after "?", nothing where it is glued to the text
// before it (an optional clause), a value elsewhere. A text that ends where
// its table is added follows the same rule. Nothing when the statement's
// columns are built at run time from the table's own (the layer's generic
// writers).
std::optional<QStringList> Varianti(QString testo, const QStringList& tabelle)
{
    static const QRegularExpression generico(QStringLiteral("\\(%\\d\\)\\s*VALUES\\s*\\(%\\d\\)|\\bSET\\s+%\\d"));
    if (generico.match(testo).hasMatch())
        return std::nullopt;
    static const QRegularExpression finale(QStringLiteral("\\b(FROM|JOIN|INTO)\\s*$"));
    if (finale.match(testo).hasMatch())
        testo += QStringLiteral(" %9");
    static const QRegularExpression segnaposto(QStringLiteral("(\\?)?%(\\d)"));
    static const QRegularExpression tabella(QStringLiteral("\\b(FROM|JOIN|INTO|UPDATE)\\s*$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression condizione(QStringLiteral("\\b(WHERE|AND|OR|ON)\\s*$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression confronto(QStringLiteral("^\\s*(=|<|>|LIKE\\b|IN\\b)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression colonne(QStringLiteral("\\bSELECT\\s*$"), QRegularExpression::CaseInsensitiveOption);
    QStringList varianti{QString()};
    qsizetype da = 0;
    for (const auto& m : segnaposto.globalMatch(testo)) {
        const QString prima = testo.mid(da, m.capturedStart() - da);
        const QString finoA = testo.left(m.capturedStart());
        const QChar precedente = finoA.isEmpty() ? QChar() : finoA.back();
        QStringList scelte;
        if (!m.captured(1).isEmpty())
            scelte << QStringLiteral("?9");
        else if (precedente == QLatin1Char('['))
            scelte = tabelle;
        else if (tabella.match(finoA).hasMatch())
            for (const QString& t : tabelle)
                scelte << QLatin1Char('[') + t + QLatin1Char(']');
        else if (precedente.isLetterOrNumber() || precedente == QLatin1Char(']') || precedente == QLatin1Char(')'))
            scelte << QString();
        else if (condizione.match(finoA).hasMatch() && !confronto.match(testo.mid(m.capturedEnd())).hasMatch())
            scelte << QStringLiteral("1 = 1");
        else if (colonne.match(finoA).hasMatch())
            scelte << QStringLiteral("*");
        else
            scelte << QStringLiteral("1");
        QStringList nuove;
        for (const QString& v : varianti)
            for (const QString& s : scelte)
                nuove << v + prima + s;
        varianti = nuove;
        da = m.capturedEnd();
    }
    for (QString& v : varianti)
        v += testo.mid(da);
    return varianti;
}

// A value for each parameter: "?n" takes the n-th, a bare "?" the next.
QVariantList Valori(const QString& testo)
{
    static const QRegularExpression parametro(QStringLiteral("'[^']*'|\\[[^\\]]*\\]|\\?(\\d*)"));
    int numerati = 0, nudi = 0;
    for (const auto& m : parametro.globalMatch(testo)) {
        if (!m.captured(0).startsWith(QLatin1Char('?')))
            continue;
        if (m.captured(1).isEmpty())
            ++nudi;
        else
            numerati = std::max(numerati, m.captured(1).toInt());
    }
    return QVariantList(std::max(numerati, nudi), QVariant(1));
}

struct Esito {
    bool preparata = false; // the database knows every name and form in it
    QSqlError errore;
};

// Runs the statement with its values in a transaction rolled back after it.
Esito Esegui(const QSqlDatabase& db, const QString& testo)
{
    QSqlDatabase connessione = db;
    Esito esito;
    const bool server = connessione.driver()->dbmsType() == QSqlDriver::PostgreSQL;
    // SQLite prepares the text as the program writes it (it numbers its
    // parameters ?1, ?2 itself); the server's driver prepares the translated
    // text first, and says so when that fails.
    if (!server && !QSqlQuery(connessione).prepare(testo))
        return esito;
    connessione.transaction();
    {
        QSqlQuery q(connessione);
        esito.errore = EseguiLegata(q, testo, Valori(testo));
    }
    connessione.rollback();
    esito.preparata = !server || !esito.errore.isValid()
                   || !esito.errore.driverText().contains(QLatin1String("prepare"), Qt::CaseInsensitive);
    return esito;
}

// A refusal of the values, not of the statement: a key already taken, a
// value a column does not take.
bool RifiutoDeiValori(const QSqlError& errore)
{
    const QString codice = errore.nativeErrorCode();
    return codice.startsWith(QLatin1String("23")) || codice.startsWith(QLatin1String("22"));
}

// The program's databases: those a team shares on the server, and those
// each computer keeps (read there only). The maintenance tool's templates
// are copies of the shared ones.
const QStringList CONDIVISI{QStringLiteral("zoza"), QStringLiteral("miscele"), QStringLiteral("comp"),
                            QStringLiteral("hrecprj"), QStringLiteral("disegni")};
const QStringList LOCALI{QStringLiteral("batterie"), QStringLiteral("przinfo2"), QStringLiteral("przinfo3"),
                         QStringLiteral("nimblang"), QStringLiteral("testdb")};

// A copy of each template on SQLite, and of each shared one on the server.
class SqlDelProgramma : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_cartella = std::make_unique<QTemporaryDir>();
        for (const QString& nome : CONDIVISI + LOCALI) {
            const QString file = s_cartella->filePath(nome + QStringLiteral(".db"));
            // The regression-test database is complete only later in the build;
            // its empty layout is what statements are checked against.
            QFile::copy(QStringLiteral("%1/%2.db")
                            .arg(nome == QLatin1String("testdb") ? QStringLiteral(PLUVINA_TEMPLATE_VUOTI_DIR)
                                                                 : QStringLiteral(PLUVINA_TEMPLATE_DIR),
                                 nome),
                        file);
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sqlite-") + nome);
            db.setDatabaseName(file);
            db.open();
        }
        if (ServerProva::Motivo())
            return;
        ServerProva::UsaFilePassword();
        for (const QString& nome : CONDIVISI) {
            auto& server = s_server[nome];
            server.database = std::make_unique<ServerProva::Database>(nome);
            const QString udl = s_cartella->filePath(nome + QStringLiteral(".udl"));
            ServerProva::ScriviDataLink(udl, server.database->Nome());
            server.conn = std::make_unique<ADOConn>();
            server.conn->Open(udl);
        }
    }
    static void TearDownTestSuite()
    {
        s_server.clear();
        for (const QString& nome : CONDIVISI + LOCALI) {
            QSqlDatabase::database(QStringLiteral("sqlite-") + nome, false).close();
            QSqlDatabase::removeDatabase(QStringLiteral("sqlite-") + nome);
        }
        s_cartella.reset();
    }

    static QSqlDatabase Sqlite(const QString& nome) { return QSqlDatabase::database(QStringLiteral("sqlite-") + nome, false); }
    static QSqlDatabase Server(const QString& nome)
    {
        const auto it = s_server.find(nome);
        return it == s_server.end() || !it->second.conn ? QSqlDatabase() : it->second.conn->GetConnection();
    }

    static QStringList Tabelle(const QString& nome)
    {
        QSqlDatabase db = Sqlite(nome);
        QStringList tabelle = db.tables(QSql::Tables) + db.tables(QSql::Views);
        tabelle.removeIf([](const QString& t) { return t.startsWith(QLatin1String("sqlite_")); });
        return tabelle;
    }

    struct SulServer {
        std::unique_ptr<ServerProva::Database> database;
        std::unique_ptr<ADOConn> conn;
    };
    static inline std::unique_ptr<QTemporaryDir> s_cartella;
    static inline std::map<QString, SulServer> s_server;
    std::vector<MessaggioMostrato> m_mostrati;
    CSostituisciMessaggi m_messaggi{[this](const MessaggioMostrato& m) {
        m_mostrati.push_back(m);
        return IDOK;
    }};
};

// The search finds the statements wherever the program builds them: the
// print queue's, the lists' of stored calculations, the drawing register's,
// the recordset's own.
TEST_F(SqlDelProgramma, LeIstruzioniSiTrovanoNeiSorgenti)
{
    const auto istruzioni = IstruzioniNeiSorgenti(QStringLiteral(PLUVINA_SOURCE_DIR));
    const auto trovata = [&](const char* file, const char* inizio) {
        return std::any_of(istruzioni.begin(), istruzioni.end(), [&](const Istruzione& i) {
            return i.file == QLatin1String(file) && i.testo.startsWith(QLatin1String(inizio));
        });
    };
    EXPECT_TRUE(trovata("reports/CStampaTutti.cpp", "SELECT rowid AS RIGA, TIPOST, IDCALCOLI, LANGUAGE, REPORT, DATICALCOLO, IDCALCOLO, SIGLA FROM STAMPATEMP WHERE %1 ORDER BY rowid"));
    EXPECT_TRUE(trovata("reports/CStampaTutti.cpp", "DELETE FROM STAMPATEMP WHERE rowid = ?1"));
    EXPECT_TRUE(trovata("calculation/CElenchiCalcoli.cpp", "SELECT T.IDCALCOLI, REVNO, T.DATA, PROGETTI.CLIENTE"));
    EXPECT_TRUE(trovata("drawing/CRegistroDisegni.cpp", "UPDATE REVISIONI SET RANGHI = ?1"));
    EXPECT_TRUE(trovata("app/ADORecSet.cpp", "SELECT * FROM"));
    EXPECT_GT(istruzioni.size(), 150u);
    // A string that only speaks of a selection is no statement.
    EXPECT_TRUE(std::none_of(istruzioni.begin(), istruzioni.end(),
                             [](const Istruzione& i) { return i.testo.startsWith(QLatin1String("Select")); }));
}

// Each statement runs on every database it was written for: it is known to
// a database when SQLite prepares it there; the server's copy of a shared
// database then runs it too (in a transaction that is rolled back).
TEST_F(SqlDelProgramma, OgniIstruzioneGiraSuEntrambiGliArchivi)
{
    SALTA_SENZA_SERVER();
    QStringList senzaArchivio, rifiutate;
    int provate = 0;
    for (const Istruzione& istruzione : IstruzioniNeiSorgenti(QStringLiteral(PLUVINA_SOURCE_DIR))) {
        const QString dove = QStringLiteral("%1:%2: %3").arg(istruzione.file).arg(istruzione.riga).arg(istruzione.testo);
        const Motore motore = MotoreDi(istruzione.testo);
        bool conosciuta = false;
        for (const QString& nome : CONDIVISI + LOCALI) {
            const auto varianti = Varianti(istruzione.testo, Tabelle(nome));
            if (!varianti) {
                conosciuta = true;
                break;
            }
            for (const QString& testo : *varianti) {
                if (motore == Motore::SoloServer) {
                    if (CONDIVISI.contains(nome) && Esegui(Server(nome), testo).preparata)
                        conosciuta = true;
                    continue;
                }
                const Esito locale = Esegui(Sqlite(nome), testo);
                if (!locale.preparata)
                    continue;
                conosciuta = true;
                if (motore == Motore::SoloSqlite || !CONDIVISI.contains(nome))
                    continue;
                ++provate;
                const Esito server = Esegui(Server(nome), testo);
                if (server.errore.isValid() && !(locale.errore.isValid() && RifiutoDeiValori(server.errore)))
                    rifiutate << QStringLiteral("%1\n  on %2 as: %3\n  %4").arg(dove, nome, testo, server.errore.text());
            }
        }
        if (!conosciuta)
            senzaArchivio << dove;
    }
    EXPECT_GT(provate, 100);
    EXPECT_TRUE(rifiutate.isEmpty()) << rifiutate.size() << " refused by the server:\n"
                                     << rifiutate.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(senzaArchivio.isEmpty()) << "known to no database:\n" << senzaArchivio.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_mostrati.empty()) << m_mostrati.front().testo.toStdString();
}

// Every saved query (with a value for each parameter) and every view of each
// database runs on its SQLite template and, for the shared databases, on
// the server.
TEST_F(SqlDelProgramma, OgniQuerySalvataEVistaGiraSuEntrambiGliArchivi)
{
    QStringList rifiutate;
    for (const QString& nome : CONDIVISI + LOCALI) {
        std::vector<std::pair<QString, QString>> query; // name, text
        QSqlQuery elenco(Sqlite(nome));
        if (Sqlite(nome).tables().contains(QStringLiteral("QUERY_SALVATE"), Qt::CaseInsensitive)
            && elenco.exec(QStringLiteral("SELECT NOME, TESTO FROM QUERY_SALVATE")))
            while (elenco.next())
                query.emplace_back(elenco.value(0).toString(), elenco.value(1).toString());
        for (const QString& vista : Sqlite(nome).tables(QSql::Views))
            query.emplace_back(vista, QStringLiteral("SELECT * FROM [%1]").arg(vista));
        for (const auto& [query_, testo] : query) {
            const Esito locale = Esegui(Sqlite(nome), testo);
            if (locale.errore.isValid())
                rifiutate << QStringLiteral("%1 on SQLite %2: %3").arg(query_, nome, locale.errore.text());
            if (!CONDIVISI.contains(nome) || ServerProva::Motivo())
                continue;
            const Esito server = Esegui(Server(nome), testo);
            if (server.errore.isValid())
                rifiutate << QStringLiteral("%1 on the server's %2: %3").arg(query_, nome, server.errore.text());
        }
    }
    EXPECT_TRUE(rifiutate.isEmpty()) << rifiutate.join(QLatin1Char('\n')).toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Pluvina"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
