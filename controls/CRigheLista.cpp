#include "CRigheLista.h"

#include "ADORecSet.h"

void CRigheLista::Leggi(ADORecSet& records)
{
    Svuota();
    const int colonne = records.GetFieldCount();
    for (int c = 0; c < colonne; ++c) {
        m_nomi << records.GetFieldName(c);
        m_indici.insert(m_nomi.back().toLower(), c);
    }
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        std::vector<QVariant> riga(static_cast<std::size_t>(colonne));
        for (int c = 0; c < colonne; ++c)
            riga[static_cast<std::size_t>(c)] = records.GetFieldValue(c);
        m_righe.push_back(std::move(riga));
    }
}

void CRigheLista::Svuota()
{
    m_nomi.clear();
    m_indici.clear();
    m_righe.clear();
}

int CRigheLista::Colonna(const QString& nome) const
{
    return m_indici.value(nome.toLower(), -1);
}

QVariant CRigheLista::Valore(int riga, int colonna) const
{
    if (riga < 0 || riga >= Righe() || colonna < 0 || colonna >= Colonne())
        return {};
    return m_righe[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
}

void CRigheLista::Imposta(int riga, int colonna, const QVariant& valore)
{
    if (riga < 0 || riga >= Righe() || colonna < 0 || colonna >= Colonne())
        return;
    m_righe[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)] = valore;
}
