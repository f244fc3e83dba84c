// Reading the SQL texts SQLite keeps: comparing definitions and finding the
// columns of a table.
#include "CTestoSql.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace CTestoSql;

TEST(TestoSql, DefinitionsCompareEqualWhateverTheirSpacingCommentsQuotingAndCase)
{
    struct Caso {
        const char* a;
        const char* b;
        bool uguali;
    };
    const Caso casi[] = {
        {"CREATE INDEX X ON T (A, B)", "create index x on t(a,b)", true},
        {"CREATE INDEX X ON [T] (\"A\", `B`) -- why", "CREATE INDEX X ON T (A,\n  B)", true},
        {"CREATE INDEX X ON T (A, B)", "CREATE INDEX X ON T (B, A)", false},
        {"CREATE UNIQUE INDEX X ON T (A)", "CREATE INDEX X ON T (A)", false},
        {"CREATE VIEW V AS SELECT 'Ab' AS C", "CREATE VIEW V AS SELECT 'ab' AS C", false},
        {"CREATE VIEW V AS SELECT 'it''s' /* note */ AS C", "CREATE VIEW V AS SELECT 'it''s' AS C", true},
        {"CREATE VIEW V AS SELECT A FROM [MY TABLE]", "CREATE VIEW V AS SELECT A FROM \"my table\"", true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Normalizza(QString::fromUtf8(c.a)) == Normalizza(QString::fromUtf8(c.b)), c.uguali)
            << c.a << " / " << c.b;
}

TEST(TestoSql, ColumnsOfATableAsWrittenWithoutTheTableConstraints)
{
    const QString sql = QStringLiteral(
        "CREATE TABLE [ELENCO PROSPETTI] (\n"
        "  IDPROSPETTO INTEGER PRIMARY KEY AUTOINCREMENT, -- the key, (with a comma)\n"
        "  [DESC] INTEGER,                 /* text id, of the name */\n"
        "  NOME TEXT DEFAULT 'a,b' COLLATE NOCASE,\n"
        "  PREZZO NUMERIC(10, 2) NOT NULL DEFAULT 0,\n"
        "  \"TIPO \"\"X\"\"\" INTEGER,\n"
        "  UNIQUE (NOME, PREZZO),\n"
        "  CONSTRAINT c CHECK (PREZZO >= 0),\n"
        "  FOREIGN KEY (TIPO) REFERENCES T (ID)\n"
        ")");
    const auto colonne = Colonne(sql);
    ASSERT_EQ(colonne.size(), 5u);
    const QStringList nomi{"IDPROSPETTO", "DESC", "NOME", "PREZZO", "TIPO \"X\""};
    const QStringList definizioni{"IDPROSPETTO INTEGER PRIMARY KEY AUTOINCREMENT", "[DESC] INTEGER",
                                  "NOME TEXT DEFAULT 'a,b' COLLATE NOCASE", "PREZZO NUMERIC(10, 2) NOT NULL DEFAULT 0",
                                  "\"TIPO \"\"X\"\"\" INTEGER"};
    for (std::size_t i = 0; i < colonne.size(); ++i) {
        EXPECT_EQ(colonne[i].nome, nomi[static_cast<qsizetype>(i)]);
        EXPECT_EQ(colonne[i].definizione, definizioni[static_cast<qsizetype>(i)]);
    }
    EXPECT_FALSE(Aggiungibile(colonne[0].definizione));
    EXPECT_TRUE(Aggiungibile(colonne[2].definizione));
    EXPECT_FALSE(Aggiungibile(QStringLiteral("CODICE TEXT UNIQUE")));
    EXPECT_EQ(Citato(QStringLiteral("a \"b\"")), QStringLiteral("\"a \"\"b\"\"\""));
}
