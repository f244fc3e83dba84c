// One of several programs writing into one database at once: each
// transaction reads before it writes, the pattern that defeats a lock taken
// only at the first write. Exits with the number of failed operations.
//   scrittore_concorrente FILE WRITER TRANSACTIONS ROWS   (writer)
//   scrittore_concorrente FILE -1 READS 0                 (reader)
#include "ADOConn.h"
#include "ADORecSet.h"
#include "Interazione.h"

#include <QCoreApplication>
#include <algorithm>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 5)
        return 255;
    int messaggi = 0;
    CSostituisciMessaggi conta([&messaggi](const MessaggioMostrato&) {
        ++messaggi;
        return IDOK;
    });
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int scrittore = std::atoi(argv[2]);
    const int volte = std::atoi(argv[3]);
    const int righe = std::atoi(argv[4]);
    ADOConn conn;
    if (!conn.Open(file))
        return 254;
    int falliti = 0;
    for (int t = 0; t < volte; ++t) {
        if (scrittore < 0) {
            ADORecSet rs(&conn);
            falliti += rs.Open(adOpenStatic, QStringLiteral("SELECT count(*) FROM RIGHE"), adLockReadOnly, adCmdText) ? 0 : 1;
            continue;
        }
        if (conn.BeginTrans() != 0) {
            ++falliti;
            continue;
        }
        ADORecSet rs(&conn);
        rs.Open(adOpenStatic, QStringLiteral("SELECT max(N) FROM RIGHE WHERE SCRITTORE = ?1").replace(
                                  QStringLiteral("?1"), QString::number(scrittore)),
                adLockReadOnly, adCmdText);
        const int ultimo = rs.GetFieldValue(0).isNull() ? 0 : rs.GetFieldValue(0).toInt();
        bool riuscito = true;
        for (int r = 1; r <= righe && riuscito; ++r)
            riuscito = conn.Execute(QStringLiteral("INSERT INTO RIGHE (SCRITTORE, N) VALUES (?1, ?2)"),
                                    {scrittore, ultimo + r});
        if (!riuscito) {
            ++falliti;
            conn.RollbackTrans();
        } else if (conn.CommitTrans() != 0) {
            ++falliti;
        }
    }
    return std::min(falliti + messaggi, 250);
}
