#include "CCriterio.h"

#include "TestiServer.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

struct CCriterio::Nodo {
    enum Tipo { E, O, CONFRONTO } tipo = CONFRONTO;
    std::unique_ptr<Nodo> sinistro, destro;
    QString campo;
    QString operatore; // "=", "<>", "<", ">", "<=", ">=", "LIKE", "IS NULL", "IS NOT NULL"
    QVariant valore;
};

namespace {

class CParser {
public:
    explicit CParser(const QString& testo) : m_t(testo) {}

    std::unique_ptr<CCriterio::Nodo> Analizza(QString& errore)
    {
        auto radice = Disgiunzione();
        Spazi();
        if (radice && m_i < m_t.size())
            m_errore = TestoServer(TS_CRITERIO_TESTO_INATTESO).arg(m_i + 1);
        errore = m_errore;
        return m_errore.isEmpty() ? std::move(radice) : nullptr;
    }

private:
    void Spazi()
    {
        while (m_i < m_t.size() && m_t[m_i].isSpace())
            ++m_i;
    }

    bool ParolaChiave(const char* parola)
    {
        Spazi();
        const QString p = QString::fromLatin1(parola);
        if (m_t.mid(m_i, p.size()).compare(p, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype fine = m_i + p.size();
        if (fine < m_t.size() && (m_t[fine].isLetterOrNumber() || m_t[fine] == QLatin1Char('_')))
            return false;
        m_i = fine;
        return true;
    }

    std::unique_ptr<CCriterio::Nodo> Unisci(CCriterio::Nodo::Tipo tipo, std::unique_ptr<CCriterio::Nodo> a,
                                            std::unique_ptr<CCriterio::Nodo> b)
    {
        auto n = std::make_unique<CCriterio::Nodo>();
        n->tipo = tipo;
        n->sinistro = std::move(a);
        n->destro = std::move(b);
        return n;
    }

    std::unique_ptr<CCriterio::Nodo> Disgiunzione()
    {
        auto a = Congiunzione();
        while (a && ParolaChiave("OR")) {
            auto b = Congiunzione();
            if (!b)
                return nullptr;
            a = Unisci(CCriterio::Nodo::O, std::move(a), std::move(b));
        }
        return a;
    }

    std::unique_ptr<CCriterio::Nodo> Congiunzione()
    {
        auto a = Termine();
        while (a && ParolaChiave("AND")) {
            auto b = Termine();
            if (!b)
                return nullptr;
            a = Unisci(CCriterio::Nodo::E, std::move(a), std::move(b));
        }
        return a;
    }

    std::unique_ptr<CCriterio::Nodo> Termine()
    {
        Spazi();
        if (m_i < m_t.size() && m_t[m_i] == QLatin1Char('(')) {
            ++m_i;
            auto interno = Disgiunzione();
            Spazi();
            if (!interno || m_i >= m_t.size() || m_t[m_i] != QLatin1Char(')'))
                return Errore(TestoServer(TS_CRITERIO_MANCA_PARENTESI));
            ++m_i;
            return interno;
        }
        return Confronto();
    }

    std::unique_ptr<CCriterio::Nodo> Errore(const QString& testo)
    {
        if (m_errore.isEmpty())
            m_errore = testo;
        return nullptr;
    }

    std::unique_ptr<CCriterio::Nodo> Confronto()
    {
        auto n = std::make_unique<CCriterio::Nodo>();
        n->campo = NomeCampo();
        if (n->campo.isEmpty())
            return Errore(TestoServer(TS_CRITERIO_MANCA_CAMPO).arg(m_i + 1));
        if (ParolaChiave("IS")) {
            const bool negato = ParolaChiave("NOT");
            if (!ParolaChiave("NULL"))
                return Errore(TestoServer(TS_CRITERIO_MANCA_NULL));
            n->operatore = negato ? QStringLiteral("IS NOT NULL") : QStringLiteral("IS NULL");
            return n;
        }
        if (ParolaChiave("LIKE")) {
            n->operatore = QStringLiteral("LIKE");
        } else {
            Spazi();
            static const char* const operatori[] = {"<>", "<=", ">=", "=", "<", ">"};
            for (const char* op : operatori) {
                const QString o = QString::fromLatin1(op);
                if (m_t.mid(m_i, o.size()) == o) {
                    n->operatore = o;
                    m_i += o.size();
                    break;
                }
            }
            if (n->operatore.isEmpty())
                return Errore(TestoServer(TS_CRITERIO_MANCA_CONFRONTO).arg(n->campo));
        }
        if (!Valore(n->valore))
            return Errore(TestoServer(TS_CRITERIO_MANCA_VALORE).arg(n->campo, n->operatore));
        return n;
    }

    QString NomeCampo()
    {
        Spazi();
        if (m_i < m_t.size() && m_t[m_i] == QLatin1Char('[')) {
            const qsizetype fine = m_t.indexOf(QLatin1Char(']'), m_i);
            if (fine < 0)
                return {};
            const QString nome = m_t.mid(m_i + 1, fine - m_i - 1);
            m_i = fine + 1;
            return nome;
        }
        const qsizetype inizio = m_i;
        while (m_i < m_t.size() && (m_t[m_i].isLetterOrNumber() || m_t[m_i] == QLatin1Char('_')
                                    || m_t[m_i] == QLatin1Char('.')))
            ++m_i;
        return m_t.mid(inizio, m_i - inizio);
    }

    bool Valore(QVariant& valore)
    {
        Spazi();
        if (m_i >= m_t.size())
            return false;
        const QChar c = m_t[m_i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString testo;
            for (++m_i; m_i < m_t.size(); ++m_i) {
                if (m_t[m_i] == c) {
                    if (m_i + 1 < m_t.size() && m_t[m_i + 1] == c) {
                        testo += c;
                        ++m_i;
                        continue;
                    }
                    ++m_i;
                    valore = testo;
                    return true;
                }
                testo += m_t[m_i];
            }
            return false;
        }
        if (c == QLatin1Char('#')) {
            const qsizetype fine = m_t.indexOf(QLatin1Char('#'), m_i + 1);
            if (fine < 0)
                return false;
            const QString testo = m_t.mid(m_i + 1, fine - m_i - 1).trimmed();
            m_i = fine + 1;
            QDateTime dt = QDateTime::fromString(testo, Qt::ISODate);
            if (!dt.isValid())
                dt = QDateTime(QDate::fromString(testo, QStringLiteral("M/d/yyyy")), QTime(0, 0));
            valore = dt.isValid() ? QVariant(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant(testo);
            return true;
        }
        if (ParolaChiave("NULL")) {
            valore = QVariant();
            return true;
        }
        if (ParolaChiave("TRUE")) {
            valore = 1;
            return true;
        }
        if (ParolaChiave("FALSE")) {
            valore = 0;
            return true;
        }
        static const QRegularExpression numero(QStringLiteral("[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
        const auto m = numero.match(m_t, m_i, QRegularExpression::NormalMatch,
                                    QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return false;
        valore = m.captured(0).toDouble();
        m_i += m.capturedLength(0);
        return true;
    }

    QString m_t;
    qsizetype m_i = 0;
    QString m_errore;
};

bool Numero(const QVariant& v, double& d)
{
    if (!v.isValid() || v.isNull())
        return false;
    bool ok = false;
    d = v.toDouble(&ok);
    return ok;
}

QRegularExpression ModelloLike(const QString& modello)
{
    QString re;
    for (const QChar c : modello) {
        if (c == QLatin1Char('*') || c == QLatin1Char('%'))
            re += QStringLiteral(".*");
        else if (c == QLatin1Char('?') || c == QLatin1Char('_'))
            re += QLatin1Char('.');
        else
            re += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(re),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

bool Confronta(const CCriterio::Nodo& n, const QVariant& campo)
{
    const bool nullo = !campo.isValid() || campo.isNull();
    if (n.operatore == QLatin1String("IS NULL"))
        return nullo;
    if (n.operatore == QLatin1String("IS NOT NULL"))
        return !nullo;
    if (nullo || !n.valore.isValid())
        return false;
    if (n.operatore == QLatin1String("LIKE"))
        return ModelloLike(n.valore.toString()).match(campo.toString()).hasMatch();
    int ordine = 0;
    double a = 0, b = 0;
    if (n.valore.typeId() != QMetaType::QString && Numero(campo, a) && Numero(n.valore, b))
        ordine = a < b ? -1 : (a > b ? 1 : 0);
    else
        ordine = campo.toString().compare(n.valore.toString(), Qt::CaseInsensitive);
    if (n.operatore == QLatin1String("="))
        return ordine == 0;
    if (n.operatore == QLatin1String("<>"))
        return ordine != 0;
    if (n.operatore == QLatin1String("<"))
        return ordine < 0;
    if (n.operatore == QLatin1String(">"))
        return ordine > 0;
    if (n.operatore == QLatin1String("<="))
        return ordine <= 0;
    return ordine >= 0;
}

bool ValutaNodo(const CCriterio::Nodo& n, const CCriterio::LettoreCampo& campo)
{
    switch (n.tipo) {
    case CCriterio::Nodo::E: return ValutaNodo(*n.sinistro, campo) && ValutaNodo(*n.destro, campo);
    case CCriterio::Nodo::O: return ValutaNodo(*n.sinistro, campo) || ValutaNodo(*n.destro, campo);
    case CCriterio::Nodo::CONFRONTO: break;
    }
    return Confronta(n, campo(n.campo));
}

} // namespace

CCriterio::CCriterio(const QString& testo)
{
    CParser parser(testo);
    m_radice = parser.Analizza(m_errore);
    if (!m_radice && m_errore.isEmpty())
        m_errore = TestoServer(TS_CRITERIO_VUOTO);
}

CCriterio::~CCriterio() = default;
CCriterio::CCriterio(CCriterio&&) noexcept = default;
CCriterio& CCriterio::operator=(CCriterio&&) noexcept = default;

bool CCriterio::Soddisfatto(const LettoreCampo& campo) const
{
    return m_radice && ValutaNodo(*m_radice, campo);
}
