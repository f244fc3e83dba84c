#include "CTestoSql.h"

#include <QStringList>

namespace CTestoSql {
namespace {

enum class Tipo { Parola, Nome, Testo, Simbolo, Commento };

struct CToken {
    Tipo tipo;
    QString testo;   // a name without its quotes; otherwise as written
    qsizetype inizio;
    qsizetype fine;  // one past the last character
};

qsizetype FineDelimitata(const QString& s, qsizetype i, QChar chiusura)
{
    // A doubled closing character stands for itself ('it''s', "a""b").
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        if (s[j] != chiusura)
            continue;
        if (chiusura != QLatin1Char(']') && j + 1 < s.size() && s[j + 1] == chiusura) {
            ++j;
            continue;
        }
        return j + 1;
    }
    return s.size();
}

std::vector<CToken> Tokens(const QString& s)
{
    std::vector<CToken> tokens;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < s.size() && s[i + 1] == QLatin1Char('-')) {
            const qsizetype a = s.indexOf(QLatin1Char('\n'), i);
            const qsizetype fine = a < 0 ? s.size() : a;
            tokens.push_back({Tipo::Commento, {}, i, fine});
            i = fine;
        } else if (c == QLatin1Char('/') && i + 1 < s.size() && s[i + 1] == QLatin1Char('*')) {
            const qsizetype a = s.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype fine = a < 0 ? s.size() : a + 2;
            tokens.push_back({Tipo::Commento, {}, i, fine});
            i = fine;
        } else if (c == QLatin1Char('\'')) {
            const qsizetype fine = FineDelimitata(s, i, c);
            tokens.push_back({Tipo::Testo, s.mid(i, fine - i), i, fine});
            i = fine;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar chiusura = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const qsizetype fine = FineDelimitata(s, i, chiusura);
            QString nome = s.mid(i + 1, fine - i - 2);
            if (chiusura != QLatin1Char(']'))
                nome.replace(QString(2, chiusura), QString(chiusura));
            tokens.push_back({Tipo::Nome, nome, i, fine});
            i = fine;
        } else if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$')) {
            qsizetype fine = i + 1;
            while (fine < s.size() && (s[fine].isLetterOrNumber() || s[fine] == QLatin1Char('_')
                                       || s[fine] == QLatin1Char('$') || s[fine] == QLatin1Char('.')))
                ++fine;
            tokens.push_back({Tipo::Parola, s.mid(i, fine - i), i, fine});
            i = fine;
        } else {
            tokens.push_back({Tipo::Simbolo, QString(c), i, i + 1});
            ++i;
        }
    }
    return tokens;
}

bool ParolaChiave(const CToken& t, const char* parola)
{
    return t.tipo == Tipo::Parola && t.testo.compare(QLatin1String(parola), Qt::CaseInsensitive) == 0;
}

} // namespace

QString Normalizza(const QString& sql)
{
    QString esito;
    bool simboloPrima = true;
    for (const CToken& t : Tokens(sql)) {
        if (t.tipo == Tipo::Commento)
            continue;
        const bool simbolo = t.tipo == Tipo::Simbolo;
        if (!esito.isEmpty() && !simbolo && !simboloPrima)
            esito += QLatin1Char(' ');
        switch (t.tipo) {
        case Tipo::Testo: esito += t.testo; break;
        case Tipo::Nome: esito += t.testo.toLower(); break;
        default: esito += t.testo.toLower(); break;
        }
        simboloPrima = simbolo;
    }
    return esito;
}

std::vector<CColonna> Colonne(const QString& creaTabella)
{
    std::vector<CColonna> colonne;
    std::vector<CToken> pezzo;
    int profondita = 0;
    const auto chiudiPezzo = [&] {
        std::vector<CToken> significativi;
        for (const CToken& t : pezzo)
            if (t.tipo != Tipo::Commento)
                significativi.push_back(t);
        pezzo.clear();
        if (significativi.empty())
            return;
        const CToken& primo = significativi.front();
        for (const char* vincolo : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"})
            if (ParolaChiave(primo, vincolo))
                return;
        const qsizetype fine = significativi.back().fine;
        colonne.push_back({primo.testo, creaTabella.mid(primo.inizio, fine - primo.inizio)});
    };
    for (const CToken& t : Tokens(creaTabella)) {
        if (t.tipo == Tipo::Simbolo && t.testo == QLatin1String("(")) {
            if (++profondita == 1)
                continue;
        } else if (t.tipo == Tipo::Simbolo && t.testo == QLatin1String(")")) {
            if (--profondita == 0) {
                chiudiPezzo();
                break;
            }
        } else if (profondita == 1 && t.tipo == Tipo::Simbolo && t.testo == QLatin1String(",")) {
            chiudiPezzo();
            continue;
        }
        if (profondita >= 1)
            pezzo.push_back(t);
    }
    return colonne;
}

bool Aggiungibile(const QString& definizione)
{
    for (const CToken& t : Tokens(definizione))
        if (ParolaChiave(t, "PRIMARY") || ParolaChiave(t, "UNIQUE"))
            return false;
    return true;
}

QString Citato(const QString& nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace CTestoSql
