#include "CTempiLavorazione.h"

#include "ADORecSet.h"

#include <cmath>

CTempiLavorazione::CTempiLavorazione(ADOConn* prezzi)
{
    if (!prezzi)
        return;
    ADORecSet rs(prezzi);
    if (!rs.Open(adOpenStatic, QStringLiteral("SELECT * FROM [TEMPI LAVORAZIONI E AMMORTAMENTI] ORDER BY IDTEMPI"),
                 adLockReadOnly, adCmdText))
        return;
    const int colonne = std::min(rs.GetFieldCount() - 1, 15);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        riga r{};
        for (int k = 1; k <= colonne; ++k)
            r[static_cast<std::size_t>(k)] = rs.GetFieldValue(k).toDouble();
        m_righe[rs.GetFieldValue(0).toInt()] = r;
    }
}

const CTempiLavorazione::riga* CTempiLavorazione::Riga(int id) const
{
    const auto it = m_righe.find(id);
    return it == m_righe.end() ? nullptr : &it->second;
}

double CTempiLavorazione::Ammortamento(const riga& r)
{
    return std::pow(1.0 + r[6] / 100.0, r[8]) * r[7] / (r[9] * r[8] * r[10]) / 3600.0;
}
