#include "CLiquidiCombo.h"

#include "ADORecSet.h"
#include "CPluvinaApp.h"
#include "Messaggi.h"

CLiquidiCombo::CLiquidiCombo(QWidget* genitore) : CDAOCombo(genitore)
{
    connect(this, &QComboBox::activated, this, &CLiquidiCombo::OnSelchange);
}

bool CLiquidiCombo::ApriLingua(const QString& tabella, ADOConn* connessione)
{
    return m_lingua.Open(tabella, connessione);
}

QString CLiquidiCombo::ScelteGriglia(ADOConn* connessione, const CLanguage* lingua)
{
    const CLanguage& testi = lingua ? *lingua : g_language;
    QString scelte;
    ADORecSet rs(connessione);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT TIPOLIQ, NOME FROM LIQUID ORDER BY TIPOLIQ"), {}, adLockReadOnly))
        return scelte;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const int codice = rs.GetFieldValue(0).toInt();
        QString nome = testi.GetText(TestoFluido(codice)).trimmed();
        if (nome.isEmpty())
            nome = rs.GetFieldValue(1).toString().trimmed();
        scelte += QStringLiteral("%1\t%2\n").arg(codice).arg(nome);
    }
    return scelte;
}

void CLiquidiCombo::OnSelchange()
{
    if (!m_bNotifica)
        return;
    SendMessage(Destinatario(), WM_LIQUIDO_CAMBIATO, 0, 0);
    SendMessage(Destinatario(), WM_LIQUIDO_AGGIORNA, 0, 0);
}

// The list's own language table, when it was given one, has already renamed
// the records; otherwise the working language names the fluid. A fluid the
// language does not name keeps its stored name.
QString CLiquidiCombo::GetDescVal(const QVariant& valore, int, const QString& testo)
{
    if (m_lingua.IsOpen())
        return testo;
    const QString nome = g_language.GetText(TestoFluido(valore.toLongLong()));
    return nome.trimmed().isEmpty() ? testo : nome;
}

void CLiquidiCombo::UpdateDescLang(int colonnaTesto, int colonnaId, CRigheLista& records)
{
    if (!m_lingua.IsOpen())
        return;
    for (int r = 0; r < records.Righe(); ++r) {
        const QString nome = m_lingua.GetText(TestoFluido(records.Valore(r, colonnaId).toLongLong())).trimmed();
        if (!nome.isEmpty())
            records.Imposta(r, colonnaTesto, nome);
    }
}
