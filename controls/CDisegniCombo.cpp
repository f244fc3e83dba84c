#include "CDisegniCombo.h"

#include "CPluvinaApp.h"

QString CDisegniCombo::GetDescVal(const QVariant& valore, int riga, const QString&)
{
    const QString memorizzato = Records().Valore(riga, ColonnaTesto()).toString();
    if (g_nDitta == DITTA_LUMO)
        return memorizzato;
    const QString nome = g_language.GetText(valore.toLongLong() + 200000);
    return nome.trimmed().isEmpty() ? memorizzato : nome;
}
