#include "DialettoSql.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <optional>
#include <vector>

namespace {

enum class Tipo { Spazio, Testo, Nome, NomeQuotato, Altro };

struct Token {
    Tipo tipo;
    QString testo;
    bool Parola(const char* parola) const
    {
        return tipo == Tipo::Nome && testo.compare(QLatin1String(parola), Qt::CaseInsensitive) == 0;
    }
    bool Segno(char c) const { return tipo == Tipo::Altro && testo.size() == 1 && testo[0] == QLatin1Char(c); }
};

using Tokens = std::vector<Token>;

bool IniziaNome(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool ParteNome(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Splits a text into names, quoted texts, blanks (and comments) and the rest.
Tokens Dividi(const QString& sql)
{
    Tokens t;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        qsizetype fine = i + 1;
        Tipo tipo = Tipo::Altro;
        if (c.isSpace()) {
            while (fine < n && sql[fine].isSpace())
                ++fine;
            tipo = Tipo::Spazio;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (fine < n && sql[fine] != QLatin1Char('\n'))
                ++fine;
            tipo = Tipo::Spazio;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype chiusura = sql.indexOf(QStringLiteral("*/"), i + 2);
            fine = chiusura < 0 ? n : chiusura + 2;
            tipo = Tipo::Spazio;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
            const QChar chiude = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            while (fine < n) {
                if (sql[fine] == chiude) {
                    // '' and "" stand for the quote itself.
                    if (chiude != QLatin1Char(']') && fine + 1 < n && sql[fine + 1] == chiude) {
                        fine += 2;
                        continue;
                    }
                    ++fine;
                    break;
                }
                ++fine;
            }
            tipo = c == QLatin1Char('\'') ? Tipo::Testo : Tipo::NomeQuotato;
        } else if (IniziaNome(c)) {
            while (fine < n && ParteNome(sql[fine]))
                ++fine;
            tipo = Tipo::Nome;
        } else if (c.isDigit()) {
            while (fine < n && (sql[fine].isLetterOrNumber() || sql[fine] == QLatin1Char('.')))
                ++fine;
        }
        t.push_back({tipo, sql.mid(i, fine - i)});
        i = fine;
    }
    return t;
}

// The next token that is not a blank, from `i` on (t.size() when none).
std::size_t Prossimo(const Tokens& t, std::size_t i, std::size_t fine)
{
    while (i < fine && t[i].tipo == Tipo::Spazio)
        ++i;
    return i;
}

std::size_t Precedente(const Tokens& t, std::size_t i)
{
    while (i > 0) {
        --i;
        if (t[i].tipo != Tipo::Spazio)
            return i;
    }
    return t.size();
}

struct Argomenti {
    std::vector<std::pair<std::size_t, std::size_t>> intervalli; // [from, to) of each argument
    std::size_t chiusura = 0;                                    // index of the closing parenthesis
};

// The arguments of the call whose "(" is at `aperta`; nothing when it does
// not close.
std::optional<Argomenti> LeggiArgomenti(const Tokens& t, std::size_t aperta, std::size_t fine)
{
    Argomenti a;
    int profondita = 0;
    std::size_t inizio = aperta + 1;
    for (std::size_t i = aperta; i < fine; ++i) {
        if (t[i].Segno('(')) {
            ++profondita;
        } else if (t[i].Segno(')')) {
            if (--profondita == 0) {
                a.intervalli.emplace_back(inizio, i);
                a.chiusura = i;
                return a;
            }
        } else if (profondita == 1 && t[i].Segno(',')) {
            a.intervalli.emplace_back(inizio, i);
            inizio = i + 1;
        }
    }
    return std::nullopt;
}

QString NomeServer(const QString& quotato)
{
    QString nome = quotato.mid(1, quotato.size() - 2);
    if (quotato.startsWith(QLatin1Char('"')))
        nome.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    nome = nome.toLower();
    nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

// strftime() formats that have a to_char() equivalent.
QString FormatoData(QString formato)
{
    static const std::pair<const char*, const char*> codici[] = {
        {"%Y", "YYYY"}, {"%m", "MM"}, {"%d", "DD"}, {"%H", "HH24"}, {"%M", "MI"}, {"%S", "SS"}, {"%j", "DDD"},
    };
    for (const auto& [sqlite, postgres] : codici)
        formato.replace(QLatin1String(sqlite), QLatin1String(postgres));
    return formato;
}

class Traduttore {
public:
    explicit Traduttore(const Tokens& t) : m_t(t) {}

    QString Traduci(std::size_t da, std::size_t a)
    {
        QString out;
        for (std::size_t i = da; i < a; ++i)
            i = Token(i, a, out);
        return out;
    }

    bool InserisciOIgnora() const { return m_ignora; }

private:
    QString Argomento(const Argomenti& arg, std::size_t k)
    {
        return Traduci(arg.intervalli[k].first, arg.intervalli[k].second).trimmed();
    }

    bool Ora(const Argomenti& arg, std::size_t k) const
    {
        const std::size_t i = Prossimo(m_t, arg.intervalli[k].first, arg.intervalli[k].second);
        return i < arg.intervalli[k].second && m_t[i].tipo == Tipo::Testo
            && m_t[i].testo.compare(QLatin1String("'now'"), Qt::CaseInsensitive) == 0;
    }

    // Rewrites a call of the SQLite function at `i`; returns the index of its
    // closing parenthesis, or nothing when it is left as it stands.
    std::optional<std::size_t> Funzione(std::size_t i, std::size_t a, QString& out)
    {
        const std::size_t aperta = Prossimo(m_t, i + 1, a);
        if (aperta >= a || !m_t[aperta].Segno('('))
            return std::nullopt;
        const auto arg = LeggiArgomenti(m_t, aperta, a);
        if (!arg)
            return std::nullopt;
        const QString nome = m_t[i].testo.toLower();
        const std::size_t n = arg->intervalli.size();
        QStringList testi;
        for (std::size_t k = 0; k < n; ++k)
            testi << Argomento(*arg, k);
        if (nome == QLatin1String("iif") && n == 3) {
            out += QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END").arg(testi[0], testi[1], testi[2]);
        } else if ((nome == QLatin1String("max") || nome == QLatin1String("min")) && n > 1) {
            out += (nome == QLatin1String("max") ? QStringLiteral("GREATEST(") : QStringLiteral("LEAST("))
                 + testi.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else if (nome == QLatin1String("last_insert_rowid") && (n == 0 || (n == 1 && testi[0].trimmed().isEmpty()))) {
            // The session's last autonumber: the sequence the insert drew from.
            out += QStringLiteral("lastval()");
        } else if (nome == QLatin1String("ifnull")) {
            out += QStringLiteral("coalesce(") + testi.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else if (nome == QLatin1String("instr") && n == 2) {
            out += QStringLiteral("strpos(%1, %2)").arg(testi[0], testi[1]);
        } else if (nome == QLatin1String("group_concat") && (n == 1 || n == 2)) {
            out += QStringLiteral("string_agg(CAST(%1 AS TEXT), %2)")
                       .arg(testi[0], n == 2 ? testi[1] : QStringLiteral("','"));
        } else if (nome == QLatin1String("strftime") && n == 2 && m_t[Prossimo(m_t, arg->intervalli[0].first, a)].tipo == Tipo::Testo) {
            const QString quando = Ora(*arg, 1) ? QStringLiteral("LOCALTIMESTAMP")
                                                : QStringLiteral("CAST(%1 AS TIMESTAMP)").arg(testi[1]);
            out += QStringLiteral("to_char(%1, %2)").arg(quando, FormatoData(testi[0]));
        } else if ((nome == QLatin1String("date") || nome == QLatin1String("datetime")) && n == 1) {
            const bool giorno = nome == QLatin1String("date");
            const QString quando = Ora(*arg, 0) ? QStringLiteral("LOCALTIMESTAMP")
                                                : QStringLiteral("CAST(%1 AS TIMESTAMP)").arg(testi[0]);
            out += QStringLiteral("to_char(%1, '%2')")
                       .arg(quando, giorno ? QStringLiteral("YYYY-MM-DD") : QStringLiteral("YYYY-MM-DD HH24:MI:SS"));
        } else {
            return std::nullopt;
        }
        return arg->chiusura;
    }

    std::size_t Token(std::size_t i, std::size_t a, QString& out)
    {
        const auto& tok = m_t[i];
        if (tok.tipo == Tipo::NomeQuotato) {
            out += NomeServer(tok.testo);
            return i;
        }
        if (tok.tipo == Tipo::Spazio) {
            out += tok.testo.startsWith(QLatin1String("--")) || tok.testo.startsWith(QLatin1String("/*"))
                     ? QStringLiteral(" ")
                     : tok.testo;
            return i;
        }
        if (tok.tipo != Tipo::Nome) {
            out += tok.testo;
            return i;
        }
        // A name after a dot is a column, never a function or keyword.
        const std::size_t prima = Precedente(m_t, i);
        if (prima < m_t.size() && m_t[prima].Segno('.')) {
            out += tok.testo;
            return i;
        }
        if (const auto chiusura = Funzione(i, a, out))
            return *chiusura;
        const std::size_t dopo = Prossimo(m_t, i + 1, a);
        auto parola = [&](std::size_t j, const char* p) { return j < a && m_t[j].Parola(p); };
        if (tok.Parola("LIKE")) {
            out += QStringLiteral("ILIKE");
        } else if (tok.Parola("REAL")) {
            out += QStringLiteral("DOUBLE PRECISION");
        } else if (tok.Parola("BLOB")) {
            out += QStringLiteral("BYTEA");
        } else if (tok.Parola("AUTOINCREMENT")) {
            // Nothing: the column became an identity at its PRIMARY KEY.
        } else if (tok.Parola("COLLATE") && parola(dopo, "NOCASE")) {
            return dopo;
        } else if (tok.Parola("INTEGER") && parola(dopo, "PRIMARY") && m_creaTabella) {
            // A single INTEGER PRIMARY KEY numbers new rows itself in SQLite.
            out += QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY");
        } else if (tok.Parola("INSERT") && parola(dopo, "OR")) {
            const std::size_t modo = Prossimo(m_t, dopo + 1, a);
            out += tok.testo;
            if (parola(modo, "IGNORE")) {
                m_ignora = true;
                return modo;
            }
        } else if (tok.Parola("IS")) {
            // SQLite's "a IS b" compares two values with NULL equal to NULL.
            std::size_t j = dopo;
            const bool non = parola(j, "NOT");
            if (non)
                j = Prossimo(m_t, j + 1, a);
            if (j < a && !parola(j, "NULL") && !parola(j, "TRUE") && !parola(j, "FALSE") && !parola(j, "DISTINCT")
                && !parola(j, "UNKNOWN")) {
                out += non ? QStringLiteral("IS DISTINCT FROM ") : QStringLiteral("IS NOT DISTINCT FROM ");
                return j - 1;
            }
            out += tok.testo;
        } else {
            out += tok.testo;
        }
        return i;
    }

public:
    bool m_creaTabella = false;

private:
    const Tokens& m_t;
    bool m_ignora = false;
};

QString TraduciTokens(const Tokens& t)
{
    Traduttore tr(t);
    const std::size_t primo = Prossimo(t, 0, t.size());
    const std::size_t secondo = Prossimo(t, primo + 1, t.size());
    tr.m_creaTabella = primo < t.size() && t[primo].Parola("CREATE") && secondo < t.size() && t[secondo].Parola("TABLE");
    QString out = tr.Traduci(0, t.size()).trimmed();
    if (tr.InserisciOIgnora()) {
        if (out.endsWith(QLatin1Char(';')))
            out.chop(1);
        out += QStringLiteral(" ON CONFLICT DO NOTHING");
    }
    return out;
}

// "CREATE TRIGGER name AFTER INSERT ON table BEGIN ... END": the body runs
// for each row in a trigger function of the same name.
std::optional<QStringList> Trigger(const QString& istruzione)
{
    static const QRegularExpression forma(
        QStringLiteral("^\\s*CREATE\\s+TRIGGER\\s+(\\S+)\\s+((?:BEFORE|AFTER)\\s+.*?)\\s+ON\\s+(\\S+)\\s+"
                       "(?:FOR\\s+EACH\\s+ROW\\s+)?BEGIN\\b(.*)\\bEND\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = forma.match(istruzione);
    if (!m.hasMatch())
        return std::nullopt;
    const QString nome = TraduciTokens(Dividi(m.captured(1)));
    const QString funzione = nome.endsWith(QLatin1Char('"')) ? nome.left(nome.size() - 1) + QStringLiteral("_fn\"")
                                                            : nome + QStringLiteral("_fn");
    QString corpo;
    for (const QString& s : DialettoSql::DividiScript(m.captured(4)))
        corpo += QStringLiteral("  ") + DialettoSql::PerPostgres(s) + QStringLiteral(";\n");
    return QStringList{
        QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $corpo$\nBEGIN\n%2  RETURN NULL;\nEND\n$corpo$")
            .arg(funzione, corpo),
        QStringLiteral("CREATE TRIGGER %1 %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %4()")
            .arg(nome, m.captured(2), TraduciTokens(Dividi(m.captured(3))), funzione)};
}

} // namespace

namespace DialettoSql {

QString PerPostgres(const QString& sql)
{
    // The same few texts run again and again: translate each once.
    static QMutex mutex;
    static QHash<QString, QString> tradotti;
    QMutexLocker blocco(&mutex);
    if (const auto it = tradotti.constFind(sql); it != tradotti.constEnd())
        return *it;
    QString out = TraduciTokens(Dividi(sql));
    if (tradotti.size() > 4000)
        tradotti.clear();
    tradotti.insert(sql, out);
    return out;
}

QStringList DividiScript(const QString& script)
{
    const Tokens t = Dividi(script);
    QStringList istruzioni;
    QString corrente;
    bool trigger = false, significativo = false;
    std::size_t parole = 0;
    const Token* ultima = nullptr;
    const Token* penultima = nullptr;
    for (const Token& tok : t) {
        if (tok.tipo != Tipo::Spazio) {
            if (tok.tipo == Tipo::Nome && parole < 2) {
                trigger = parole == 1 && tok.Parola("TRIGGER") && penultima == nullptr && ultima && ultima->Parola("CREATE");
                ++parole;
            }
        }
        const bool fine = tok.Segno(';') && (!trigger || (ultima && ultima->Parola("END")));
        if (fine) {
            if (significativo)
                istruzioni << corrente.trimmed();
            corrente.clear();
            trigger = significativo = false;
            parole = 0;
            ultima = penultima = nullptr;
            continue;
        }
        // Comments before a statement are no part of it.
        if (tok.tipo == Tipo::Spazio && !significativo)
            continue;
        corrente += tok.testo;
        if (tok.tipo != Tipo::Spazio) {
            significativo = true;
            penultima = ultima;
            ultima = &tok;
        }
    }
    if (significativo)
        istruzioni << corrente.trimmed();
    return istruzioni;
}

QStringList ScriptPerPostgres(const QString& script)
{
    QStringList out;
    for (const QString& istruzione : DividiScript(script)) {
        if (const auto trigger = Trigger(istruzione))
            out << *trigger;
        else
            out << PerPostgres(istruzione);
    }
    return out;
}

} // namespace DialettoSql
