#include "CLettoreRiga.h"

#include "ADORecSet.h"

#include <cmath>

CLettoreRiga::CLettoreRiga(ADORecSet& riga)
{
    const int n = riga.GetFieldCount();
    m_valori.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        m_nomi << riga.GetFieldName(i);
        m_indici.insert(m_nomi.back().toLower(), i);
        m_valori.push_back(riga.IsEOF() ? QVariant() : riga.GetFieldValue(i));
    }
}

bool CLettoreRiga::Presente(const QString& nome) const
{
    return m_indici.contains(nome.toLower());
}

bool CLettoreRiga::Presente(int posizione) const
{
    return posizione >= 0 && posizione < static_cast<int>(m_valori.size());
}

bool CLettoreRiga::Null(const QString& nome) const
{
    return !Presente(nome) || m_valori[static_cast<std::size_t>(m_indici.value(nome.toLower()))].isNull();
}

void CLettoreRiga::Manca(const QString& campo)
{
    if (!m_mancanti.contains(campo))
        m_mancanti << campo;
}

const QVariant* CLettoreRiga::Valore(int posizione)
{
    if (Presente(posizione))
        return &m_valori[static_cast<std::size_t>(posizione)];
    Manca(QStringLiteral("#%1").arg(posizione));
    return nullptr;
}

const QVariant* CLettoreRiga::Valore(const QString& nome)
{
    const auto it = m_indici.constFind(nome.toLower());
    if (it != m_indici.constEnd())
        return &m_valori[static_cast<std::size_t>(*it)];
    Manca(nome);
    return nullptr;
}

std::optional<double> CLettoreRiga::Numero(const QVariant* v, const QString& campo)
{
    if (!v)
        return std::nullopt;
    if (v->isNull())
        return 0.0;
    bool ok = false;
    const double x = v->toDouble(&ok);
    if (ok && std::isfinite(x))
        return x;
    Manca(campo);
    return std::nullopt;
}

double CLettoreRiga::Double(int posizione, double seManca)
{
    const auto x = Numero(Valore(posizione), QStringLiteral("#%1").arg(posizione));
    return x ? *x : seManca;
}

double CLettoreRiga::Double(const QString& nome, double seManca)
{
    const auto x = Numero(Valore(nome), nome);
    return x ? *x : seManca;
}

// Whole-number columns read as numbers cut toward zero, as the stored
// doubles of the older rows are.
int CLettoreRiga::Intero(int posizione, int seManca)
{
    const auto x = Numero(Valore(posizione), QStringLiteral("#%1").arg(posizione));
    return x && std::fabs(*x) < 2147483648.0 ? static_cast<int>(std::trunc(*x)) : seManca;
}

int CLettoreRiga::Intero(const QString& nome, int seManca)
{
    const auto x = Numero(Valore(nome), nome);
    return x && std::fabs(*x) < 2147483648.0 ? static_cast<int>(std::trunc(*x)) : seManca;
}

QString CLettoreRiga::Testo(int posizione, const QString& seManca)
{
    const QVariant* v = Valore(posizione);
    return v ? v->toString() : seManca;
}

QString CLettoreRiga::Testo(const QString& nome, const QString& seManca)
{
    const QVariant* v = Valore(nome);
    return v ? v->toString() : seManca;
}
