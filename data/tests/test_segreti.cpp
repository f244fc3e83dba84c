// No template database, seed file or Data Link file carries a password, key
// or other secret: credentials are settings of an installation. A text that
// only speaks of a password (the box that asks for one) is no credential.
#include "TemplateDb.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A name that says it holds a secret.
const QRegularExpression& Segreto()
{
    static const QRegularExpression re(
        QStringLiteral("(password|passwd|pwd\\s*=|secret|api[_ ]?key|jet oledb:database)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A text that gives one: a password set to a value, a key.
const QRegularExpression& Credenziale()
{
    static const QRegularExpression re(
        QStringLiteral("((password|passwd|pwd)\\s*[=:]|secret|api[_ ]?key|jet oledb:database)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

TEST(Segreti, NoSeedOrDataLinkFileHoldsACredential)
{
    QDirIterator it(QStringLiteral(PLUVINA_SOURCE_DIR "/data/db"), {QStringLiteral("*.sql"), QStringLiteral("*.udl")},
                    QDir::Files, QDirIterator::Subdirectories);
    int file = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const auto testo = QString::fromUtf8(f.readAll());
        EXPECT_FALSE(Credenziale().match(testo).hasMatch()) << f.fileName().toStdString();
        ++file;
    }
    EXPECT_GT(file, 0);
}

TEST(Segreti, NoTemplateStoresACredential)
{
    for (const auto& nome : QDir(QStringLiteral(PLUVINA_TEMPLATE_DIR)).entryList({QStringLiteral("*.db")})) {
        TemplateDb t(nome.chopped(3));
        ASSERT_TRUE(t.aperto());
        for (const auto& tabella : t.tabelle()) {
            auto q = t.esegui(QStringLiteral("SELECT * FROM [%1]").arg(tabella));
            while (q.next()) {
                for (int c = 0; c < q.record().count(); ++c) {
                    if (q.value(c).typeId() != QMetaType::QString)
                        continue;
                    EXPECT_FALSE(Credenziale().match(q.value(c).toString()).hasMatch())
                        << nome.toStdString() << " " << tabella.toStdString() << ": "
                        << q.value(c).toString().toStdString();
                }
            }
            auto nomi = t.esegui(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabella});
            while (nomi.next())
                EXPECT_FALSE(Segreto().match(nomi.value(0).toString()).hasMatch())
                    << tabella.toStdString() << "." << nomi.value(0).toString().toStdString();
        }
    }
}
