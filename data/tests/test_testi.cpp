// Checks of the language database template: text tables, language list,
// currencies and the texts whose ids the program forms by rule.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <map>
#include <string>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr auto kConnection = "test_testi_nimblang";

class LanguageDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(kConnection));
        db.setDatabaseName(QStringLiteral(PLUVINA_TEMPLATE_DIR "/nimblang.db"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    }

    static void TearDownTestSuite()
    {
        QSqlDatabase::database(QString::fromLatin1(kConnection)).close();
        QSqlDatabase::removeDatabase(QString::fromLatin1(kConnection));
    }

    static QSqlDatabase db() { return QSqlDatabase::database(QString::fromLatin1(kConnection)); }

    static QSqlQuery run(const QString& sql)
    {
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q;
    }

    // Languages in list order, as the language lists read them (by position).
    static QStringList languages()
    {
        QStringList names;
        auto q = run(QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI ORDER BY IDLANG"));
        while (q.next())
            names << q.value(1).toString();
        return names;
    }

    static QStringList columns(const QString& table)
    {
        QStringList names;
        auto q = run(QStringLiteral("PRAGMA table_info([%1])").arg(table));
        while (q.next())
            names << q.value(1).toString();
        return names;
    }

    // The ids of `wanted` that `table` lacks, as one readable line.
    static std::string missing(const std::vector<int>& wanted, const std::map<int, QString>& table)
    {
        std::string list;
        int count = 0;
        for (int id : wanted)
            if (!table.count(id) && ++count <= 30)
                list += (list.empty() ? "" : " ") + std::to_string(id);
        if (count > 30)
            list += " ... (" + std::to_string(count) + " in all)";
        return list;
    }

    static std::map<int, QString> texts(const QString& language)
    {
        std::map<int, QString> result;
        auto q = run(QStringLiteral("SELECT * FROM [%1]").arg(language));
        while (q.next())
            result[q.value(1).toInt()] = q.value(2).toString();
        return result;
    }
};

TEST_F(LanguageDatabase, LanguageListNamesExactlyTheTextTables)
{
    const QStringList listed = languages();
    EXPECT_EQ(listed.value(0), QStringLiteral("Italiano")) << "the Italian table is the master list";
    EXPECT_TRUE(listed.contains(QStringLiteral("English")));

    const QStringList textColumns{QStringLiteral("IDGRUPPO"), QStringLiteral("IDDESCR"), QStringLiteral("DESCR")};
    std::set<std::string> textTables;
    auto q = run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (q.next()) {
        const QString table = q.value(0).toString();
        if (columns(table) == textColumns)
            textTables.insert(table.toStdString());
    }
    std::set<std::string> listedTables;
    for (const QString& name : listed)
        listedTables.insert(name.toStdString());
    EXPECT_EQ(listedTables, textTables);
    EXPECT_EQ(columns(QStringLiteral("LINGUAGGI")).join(u' ').toStdString(), "IDLANG DESCR");
}

TEST_F(LanguageDatabase, EveryIdHasATextInEveryLanguage)
{
    const QStringList listed = languages();
    const auto master = texts(listed.value(0));
    ASSERT_FALSE(master.empty());
    std::vector<int> masterIds;
    for (const auto& entry : master)
        masterIds.push_back(entry.first);
    for (const QString& language : listed) {
        const auto table = texts(language);
        EXPECT_EQ(missing(masterIds, table), "") << "ids missing in " << language.toStdString();
        std::vector<int> ids;
        for (const auto& [id, text] : table) {
            ids.push_back(id);
            EXPECT_FALSE(text.trimmed().isEmpty()) << "id " << id << " empty in " << language.toStdString();
        }
        EXPECT_EQ(missing(ids, master), "") << "ids of " << language.toStdString() << " not in the master list";
    }
}

TEST_F(LanguageDatabase, TextsFitTheBindingBuffer)
{
    // The text service reads DESCR into a buffer of 19999 wide characters.
    for (const QString& language : languages())
        for (const auto& [id, text] : texts(language))
            EXPECT_LE(text.size(), 19999) << "id " << id << " of " << language.toStdString();
}

TEST_F(LanguageDatabase, CaptionsKeepTheFormsWording)
{
    const std::vector<std::pair<int, QString>> captions{
        {40060, QStringLiteral("Ranghi")},
        {40070, QStringLiteral("Circuiti")},
        {70550, QStringLiteral("Errore numero")},
        {70560, QStringLiteral("Descrizione")},
        {70570, QStringLiteral("Suggerimenti")},
        {20530, QStringLiteral("Liquido")},
        {20540, QStringLiteral("Densità")},
        {20570, QStringLiteral("Viscosità")},
        {20600, QStringLiteral("Conducibilità")},
        {20630, QStringLiteral("Calore specifico")},
        {70510, QStringLiteral("Archivio liquidi")},
        {70520, QStringLiteral("Doppio click per selezionare")},
        {48000, QStringLiteral("Calcolo miscele di aria")},
        {30270, QStringLiteral("Selezionare un componente")},
        {70350, QStringLiteral("Pressione di lavoro gas")},
        {72280, QStringLiteral("Calcolo perdite di carico acqua a temp. media")},
        {10490, QStringLiteral("Correnti crociate")},
        {40410, QStringLiteral("3 pieghe")},
        {43180, QStringLiteral("Stagnatura completa")},
        {74320, QStringLiteral("Nuovo calcolo in progetto corrente")},
        {74480, QStringLiteral("All'attenzione")},
        {170900, QStringLiteral("Modifica alla revisione corrente")},
    };
    const auto italian = texts(QStringLiteral("Italiano"));
    for (const auto& [id, caption] : captions) {
        const auto it = italian.find(id);
        ASSERT_NE(it, italian.end()) << "id " << id;
        EXPECT_EQ(it->second.toStdString(), caption.toStdString()) << "id " << id;
    }
}

TEST_F(LanguageDatabase, OnlyFormatTextsCarryConversions)
{
    // These texts are used as printf formats with the arguments shown; a
    // missing or different conversion would read the wrong argument.
    const std::map<int, QStringList> formats{
        {41080, {QStringLiteral("%d"), QStringLiteral("%d")}},
        {41090, {QStringLiteral("%d")}},
        {41095, {QStringLiteral("%d")}},
        {30945, {QStringLiteral("%s"), QStringLiteral("%d")}},
    };
    const QRegularExpression conversion(QStringLiteral("%[-+ #0]*\\d*(?:\\.\\d+)?l?[diouxXeEfgGcsp%]"));
    for (const QString& language : languages()) {
        const auto table = texts(language);
        for (const auto& [id, text] : table) {
            QStringList found;
            for (auto it = conversion.globalMatch(text); it.hasNext();)
                found << it.next().captured();
            const auto expected = formats.find(id);
            const QStringList wanted = expected == formats.end() ? QStringList{} : expected->second;
            EXPECT_EQ(found.join(u' ').toStdString(), wanted.join(u' ').toStdString())
                << "id " << id << " of " << language.toStdString() << ": " << text.toStdString();
        }
        for (const auto& [id, args] : formats)
            EXPECT_TRUE(table.count(id)) << "format text " << id << " missing in " << language.toStdString();
    }
}

TEST_F(LanguageDatabase, NamesFormedByRuleAreAllPresent)
{
    std::vector<int> ids;
    const auto series = [&ids](int base, std::initializer_list<int> values) {
        for (int v : values)
            ids.push_back(base + 10 * v);
    };
    // Fluid names: every code the liquid and refrigerant factories build,
    // the two user liquids 3 and 32, and steam 9.
    series(50000, {1,  2,  3,  4,  5,  9,  10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                   29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                   51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 72, 78, 79, 80,
                   81, 82, 83});
    // Material names of the tube, fin, frame, header and flange choices.
    series(51000, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 17, 18, 22, 23, 24});
    // Gas names, in steps of 10 from 52010.
    for (int id = 52010; id <= 52250; id += 10)
        ids.push_back(id);
    // Glycol kinds 0 to 7.
    ids.insert(ids.end(), {30120, 30135, 30130, 30145, 30146, 30147, 30148, 30149});
    series(71010, {0, 1, 2});          // calculation type
    series(10460, {1, 2, 3});          // flow arrangement
    series(10500, {1, 2});             // connection side
    series(10260, {0, 1, 2, 3, 4});    // liquid-flow unit
    series(80000, {3, 4, 5, 6});       // droplet separator type
    series(80070, {0, 1, 2, 3, 4});    // separator material
    series(80210, {0, 1});             // casing type
    series(74440, {0, 1, 2});          // pressure-equipment category
    series(78000, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});  // heat-recovery result columns
    ids.insert(ids.end(), {80020, 74465, 74466, 74467});  // no separator; categories III, IV, none

    for (const QString& language : languages())
        EXPECT_EQ(missing(ids, texts(language)), "") << "ids missing in " << language.toStdString();
}

// Every text id the program asks for by number, in a call or among the text
// ids of a Testi*.h header, has its text in every language. A header's base
// (a constant whose comment starts with "+", or named ..._BASE_...) forms
// ids by rule and is checked above.
TEST_F(LanguageDatabase, EveryIdTheProgramAsksForHasItsTexts)
{
    const QRegularExpression chiamata(QStringLiteral(
        R"(\b(?:TestoVista|TestoControllo|TestoPrezzi|TestoMultiCalc|TestoLingua|TestoCalcolo|TestoStampa|)"
        R"(TestoInfoStampa|TestoProgetto|GetText|Testo)\s*\(\s*(\d{3,7})\s*[,)])"));
    const QRegularExpression costante(QStringLiteral(R"(\b([A-Z][A-Z0-9_]+)\s*=\s*(\d{3,7})\s*[,;]\s*(//.*)?$)"),
                                      QRegularExpression::MultilineOption);
    std::map<int, std::string> chieste;  // id -> where the program asks for it
    const QDir radice(QStringLiteral(PLUVINA_SOURCE_DIR));
    QDirIterator it(radice.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = radice.relativeFilePath(it.next());
        const QString cartella = file.section(QLatin1Char('/'), 0, 0);
        if (file.contains(QStringLiteral("/tests/")) || cartella.startsWith(QStringLiteral("build"))
            || cartella == QStringLiteral("dravik") || cartella == QStringLiteral("data")
            || cartella == QStringLiteral("bench") || cartella.startsWith(QLatin1Char('.')))
            continue;
        QFile f(it.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QString testo = QString::fromUtf8(f.readAll());
        for (auto m = chiamata.globalMatch(testo); m.hasNext();)
            chieste.emplace(m.next().captured(1).toInt(), file.toStdString());
        if (!it.fileName().startsWith(QStringLiteral("Testi")) || !file.endsWith(QStringLiteral(".h")))
            continue;
        for (auto m = costante.globalMatch(testo); m.hasNext();) {
            const auto c = m.next();
            if (c.captured(1).contains(QStringLiteral("BASE")) || c.captured(3).mid(2).trimmed().startsWith(u'+'))
                continue;
            chieste.emplace(c.captured(2).toInt(), file.toStdString() + " " + c.captured(1).toStdString());
        }
    }
    ASSERT_GT(chieste.size(), 100u) << "the sources were not found under " PLUVINA_SOURCE_DIR;
    for (const QString& language : languages()) {
        const auto table = texts(language);
        for (const auto& [id, dove] : chieste)
            EXPECT_TRUE(table.count(id)) << "id " << id << " (" << dove << ") missing in " << language.toStdString();
    }
}

// A text that leads the user to a menu names it as that language's menus do.
TEST_F(LanguageDatabase, MenuPathsInTheirOwnLanguage)
{
    const std::pair<QString, QString> altraLingua[] = {{QStringLiteral("English"), QStringLiteral("Strumenti >")},
                                                      {QStringLiteral("Italiano"), QStringLiteral("Tools >")}};
    for (const auto& [language, menu] : altraLingua)
        for (const auto& [id, text] : texts(language))
            EXPECT_FALSE(text.contains(menu)) << "id " << id << " of " << language.toStdString() << ": "
                                              << text.toStdString();
}

TEST_F(LanguageDatabase, CurrenciesReadByPositionWithUsableRates)
{
    EXPECT_EQ(columns(QStringLiteral("VALUTE")).join(u' ').toStdString(), "IDVALUTA VALUTA CAMBIO");
    std::set<QString> names;
    auto q = run(QStringLiteral("SELECT * FROM VALUTE"));
    while (q.next()) {
        names.insert(q.value(1).toString());
        // A zero rate would divide every price by zero on the LUMO page.
        EXPECT_GT(q.value(2).toDouble(), 0.0) << q.value(1).toString().toStdString();
    }
    EXPECT_TRUE(names.count(QStringLiteral("€"))) << "the default currency text";

    QSqlQuery update(db());
    EXPECT_TRUE(update.prepare(QStringLiteral("update valute set cambio = 1.250 where idvaluta = 2")))
        << update.lastError().text().toStdString();
}

}  // namespace
