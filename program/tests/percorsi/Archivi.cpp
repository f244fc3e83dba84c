#include "Archivi.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

QStringList RigheArchivio(const QString& lavoro, const QString& sql, const char* archivio)
{
    QStringList righe;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("archivio-percorso"));
        db.setDatabaseName(QDir(lavoro).filePath(QStringLiteral("ARCHIVI/") + QLatin1String(archivio)));
        if (!db.open()) {
            ADD_FAILURE() << "cannot open " << archivio;
        } else {
            QSqlQuery q(db);
            if (!q.exec(sql))
                ADD_FAILURE() << sql.toStdString();
            while (q.next()) {
                QStringList valori;
                for (int i = 0; i < q.record().count(); ++i)
                    valori << q.value(i).toString();
                righe << valori.join(QLatin1Char('|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("archivio-percorso"));
    return righe;
}
