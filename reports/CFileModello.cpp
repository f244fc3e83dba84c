#include "CFileModello.h"

#include "CParametriGriglia.h"
#include "NomiStile.h"
#include "TestiReport.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

using namespace NomiStile;

constexpr const char* BORDI[] = {"bordo-sopra", "bordo-sotto", "bordo-sinistra", "bordo-destra"};
constexpr const Nomi<AllineamentoVerticale, 3>& VERTICALI = ALLINEAMENTI_VERTICALI;

// ------------------------------------------------------------ faults

// A fault of the file: its line and the reason for the user.
struct Difetto {
    int riga;
    QString motivo;
};

QString Motivo(long id, const char* predefinito)
{
    return TestoControllo(id, predefinito);
}

// ------------------------------------------------------------ words of a line

// One word of a line: a bare word ("grassetto"), a word with a value
// ("punti=9", "font=\"Times New Roman\"") or a quoted text ("\"/v101 kW\"").
struct Parola {
    QString chiave;
    QString valore;
    bool conValore = false;
    bool testo = false; // a quoted text on its own
};

class Riga {
public:
    Riga(const QString& testo, int numero) : m_numero(numero) { Dividi(testo); }

    int Numero() const { return m_numero; }
    const std::vector<Parola>& Parole() const { return m_parole; }

    [[noreturn]] void Errore(const QString& motivo) const { throw Difetto{m_numero, motivo}; }
    [[noreturn]] void ErroreNumero(const QString& testo) const
    {
        Errore(Motivo(TR_MODELLO_NUMERO, "\"%1\" is not a valid number").arg(testo));
    }

    int Intero(const QString& testo, int minimo, int massimo) const
    {
        bool ok = false;
        const int n = testo.toInt(&ok);
        if (!ok)
            ErroreNumero(testo);
        if (n < minimo || n > massimo)
            Errore(Motivo(TR_MODELLO_FUORI, "\"%1\" is outside the grid or the allowed range").arg(testo));
        return n;
    }

    double Reale(const QString& testo) const
    {
        bool ok = false;
        const double x = testo.toDouble(&ok);
        if (!ok || !std::isfinite(x))
            ErroreNumero(testo);
        return x;
    }

    // "5" or "3-7".
    std::pair<int, int> Intervallo(const QString& testo, int massimo) const
    {
        const qsizetype trattino = testo.indexOf(QLatin1Char('-'), 1);
        if (trattino < 0) {
            const int n = Intero(testo, 0, massimo);
            return {n, n};
        }
        const int da = Intero(testo.left(trattino), 0, massimo);
        const int a = Intero(testo.mid(trattino + 1), 0, massimo);
        if (a < da)
            Errore(Motivo(TR_MODELLO_FUORI, "\"%1\" is outside the grid or the allowed range").arg(testo));
        return {da, a};
    }

    bool Vero(const Parola& p) const
    {
        if (!p.conValore || p.valore == QLatin1String("1") || p.valore == QLatin1String("si"))
            return true;
        if (p.valore == QLatin1String("0") || p.valore == QLatin1String("no"))
            return false;
        ErroreNumero(p.valore);
    }

    QColor Colore(const QString& testo) const
    {
        const QColor c = QColor::fromString(testo);
        if (!testo.startsWith(QLatin1Char('#')) || !c.isValid())
            ErroreNumero(testo);
        return c;
    }

    template <typename E, std::size_t N>
    E Scelta(const Nomi<E, N>& nomi, const QString& testo) const
    {
        for (const auto& [v, n] : nomi)
            if (testo == QLatin1String(n))
                return v;
        Errore(Motivo(TR_MODELLO_ATTRIBUTO, "unknown attribute or value \"%1\"").arg(testo));
    }

private:
    void Dividi(const QString& testo)
    {
        const qsizetype n = testo.size();
        qsizetype i = 0;
        while (i < n) {
            while (i < n && testo[i].isSpace())
                ++i;
            if (i >= n)
                break;
            Parola p;
            QString corrente;
            bool virgolette = false;
            const bool inizioVirgolette = testo[i] == QLatin1Char('"');
            while (i < n && (virgolette || !testo[i].isSpace())) {
                const QChar c = testo[i];
                if (virgolette) {
                    if (c == QLatin1Char('\\') && i + 1 < n) {
                        const QChar e = testo[++i];
                        if (e == QLatin1Char('n'))
                            corrente += QLatin1Char('\n');
                        else if (e == QLatin1Char('t'))
                            corrente += QLatin1Char('\t');
                        else if (e == QLatin1Char('"') || e == QLatin1Char('\\'))
                            corrente += e;
                        else
                            corrente += QLatin1Char('\\') + QString(e);
                    } else if (c == QLatin1Char('"')) {
                        virgolette = false;
                    } else {
                        corrente += c;
                    }
                } else if (c == QLatin1Char('"')) {
                    virgolette = true;
                } else if (c == QLatin1Char('=') && !p.conValore && !inizioVirgolette) {
                    p.chiave = corrente;
                    p.conValore = true;
                    corrente.clear();
                } else {
                    corrente += c;
                }
                ++i;
            }
            if (virgolette)
                Errore(Motivo(TR_MODELLO_VIRGOLETTE, "a quoted text is not closed"));
            if (inizioVirgolette) {
                p.testo = true;
                p.valore = corrente;
            } else if (p.conValore) {
                p.valore = corrente;
            } else {
                p.chiave = corrente;
            }
            m_parole.push_back(std::move(p));
        }
    }

    int m_numero;
    std::vector<Parola> m_parole;
};

// ------------------------------------------------------------ styles

CBordo LeggiBordo(const Riga& riga, const QString& testo)
{
    const QStringList parti = testo.split(QLatin1Char(':'));
    if (parti.size() > 3)
        riga.ErroreNumero(testo);
    CBordo b;
    b.tratto = riga.Scelta(TRATTI, parti[0]);
    if (parti.size() > 1)
        b.spessore = riga.Intero(parti[1], 0, 100);
    if (parti.size() > 2)
        b.colore = riga.Colore(parti[2]);
    return b;
}

QString ScriviBordo(const CBordo& b)
{
    return QStringLiteral("%1:%2:%3")
        .arg(QLatin1String(NomeDi(TRATTI, b.tratto)))
        .arg(b.spessore)
        .arg(b.colore.name(QColor::HexRgb));
}

// Takes one style attribute into `s`; false when the word is not one.
bool LeggiAttributo(const Riga& riga, const Parola& p, CStileCella& s)
{
    const QString& k = p.chiave;
    auto valore = [&]() -> const QString& {
        if (!p.conValore || p.valore.isEmpty())
            riga.Errore(Motivo(TR_MODELLO_MANCA, "a value is missing after \"%1\"").arg(k));
        return p.valore;
    };
    if (k == QLatin1String("font"))
        s.m_font = valore();
    else if (k == QLatin1String("punti"))
        s.m_dimensione = riga.Reale(valore());
    else if (k == QLatin1String("peso"))
        s.m_peso = riga.Intero(valore(), 100, 900);
    else if (k == QLatin1String("grassetto"))
        s.m_peso = riga.Vero(p) ? 700 : 400;
    else if (k == QLatin1String("corsivo"))
        s.m_corsivo = riga.Vero(p);
    else if (k == QLatin1String("sottolineato"))
        s.m_sottolineato = riga.Vero(p);
    else if (k == QLatin1String("colore"))
        s.m_colore = riga.Colore(valore());
    else if (k == QLatin1String("sfondo"))
        s.m_sfondo = riga.Colore(valore());
    else if (k == QLatin1String("allinea"))
        s.m_allineamento = riga.Scelta(ALLINEAMENTI, valore());
    else if (k == QLatin1String("verticale"))
        s.m_allineamentoVerticale = riga.Scelta(VERTICALI, valore());
    else if (k == QLatin1String("acapo"))
        s.m_aCapo = riga.Vero(p);
    else if (k == QLatin1String("bordi"))
        s.m_bordi.fill(LeggiBordo(riga, valore()));
    else if (k == QLatin1String("tipo"))
        s.m_tipoValore = riga.Scelta(TIPI_VALORE, valore());
    else if (k == QLatin1String("formato"))
        s.m_formato = riga.Scelta(FORMATI, valore());
    else if (k == QLatin1String("decimali"))
        s.m_decimali = riga.Intero(valore(), 0, 15);
    else if (k == QLatin1String("sola-lettura"))
        s.m_solaLettura = riga.Vero(p);
    else if (k == QLatin1String("controllo"))
        s.m_controllo = riga.Scelta(CONTROLLI, valore());
    else if (k == QLatin1String("scelte"))
        s.m_scelte = p.valore;
    else if (k == QLatin1String("colonna-chiave"))
        s.m_colonnaChiave = riga.Intero(valore(), 0, 100);
    else if (k == QLatin1String("colonna-testo"))
        s.m_colonnaTesto = riga.Intero(valore(), 0, 100);
    else if (k == QLatin1String("tutte-colonne"))
        s.m_tutteColonne = riga.Vero(p);
    else if (k == QLatin1String("icona"))
        s.m_icona = p.valore;
    else {
        for (int lato = 0; lato < 4; ++lato)
            if (k == QLatin1String(BORDI[lato])) {
                s.m_bordi[static_cast<std::size_t>(lato)] = LeggiBordo(riga, valore());
                return true;
            }
        return false;
    }
    return true;
}

QString Virgolette(const QString& testo)
{
    QString r;
    r.reserve(testo.size() + 2);
    r += QLatin1Char('"');
    for (const QChar c : testo) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            r += QLatin1Char('\\'), r += c;
        else if (c == QLatin1Char('\n'))
            r += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            r += QLatin1String("\\t");
        else
            r += c;
    }
    r += QLatin1Char('"');
    return r;
}

QString Flag(const char* nome, const std::optional<bool>& v)
{
    return QStringLiteral(" %1=%2").arg(QLatin1String(nome)).arg(*v ? 1 : 0);
}

QString ScriviAttributi(const CStileCella& s)
{
    QString r;
    if (s.m_font)
        r += QStringLiteral(" font=") + Virgolette(*s.m_font);
    if (s.m_dimensione)
        r += QStringLiteral(" punti=") + QString::number(*s.m_dimensione, 'g', 17);
    if (s.m_peso)
        r += QStringLiteral(" peso=%1").arg(*s.m_peso);
    if (s.m_corsivo)
        r += Flag("corsivo", s.m_corsivo);
    if (s.m_sottolineato)
        r += Flag("sottolineato", s.m_sottolineato);
    if (s.m_colore)
        r += QStringLiteral(" colore=") + s.m_colore->name(QColor::HexRgb);
    if (s.m_sfondo)
        r += QStringLiteral(" sfondo=") + s.m_sfondo->name(QColor::HexRgb);
    if (s.m_allineamento)
        r += QStringLiteral(" allinea=") + QLatin1String(NomeDi(ALLINEAMENTI, *s.m_allineamento));
    if (s.m_allineamentoVerticale)
        r += QStringLiteral(" verticale=") + QLatin1String(NomeDi(VERTICALI, *s.m_allineamentoVerticale));
    if (s.m_aCapo)
        r += Flag("acapo", s.m_aCapo);
    for (int lato = 0; lato < 4; ++lato)
        if (const auto& b = s.m_bordi[static_cast<std::size_t>(lato)])
            r += QStringLiteral(" %1=%2").arg(QLatin1String(BORDI[lato]), ScriviBordo(*b));
    if (s.m_tipoValore)
        r += QStringLiteral(" tipo=") + QLatin1String(NomeDi(TIPI_VALORE, *s.m_tipoValore));
    if (s.m_formato)
        r += QStringLiteral(" formato=") + QLatin1String(NomeDi(FORMATI, *s.m_formato));
    if (s.m_decimali)
        r += QStringLiteral(" decimali=%1").arg(*s.m_decimali);
    if (s.m_solaLettura)
        r += Flag("sola-lettura", s.m_solaLettura);
    if (s.m_controllo)
        r += QStringLiteral(" controllo=") + QLatin1String(NomeDi(CONTROLLI, *s.m_controllo));
    if (s.m_scelte)
        r += QStringLiteral(" scelte=") + Virgolette(*s.m_scelte);
    if (s.m_colonnaChiave)
        r += QStringLiteral(" colonna-chiave=%1").arg(*s.m_colonnaChiave);
    if (s.m_colonnaTesto)
        r += QStringLiteral(" colonna-testo=%1").arg(*s.m_colonnaTesto);
    if (s.m_tutteColonne)
        r += Flag("tutte-colonne", s.m_tutteColonne);
    if (s.m_icona)
        r += QStringLiteral(" icona=") + Virgolette(*s.m_icona);
    return r;
}

// ------------------------------------------------------------ reading

struct Proprieta {
    const char* nome;
    bool CProprietaStampa::*membro;
};
constexpr Proprieta PROPRIETA[] = {
    {"linee-orizzontali", &CProprietaStampa::lineeOrizzontali},
    {"linee-verticali", &CProprietaStampa::lineeVerticali},
    {"cornice", &CProprietaStampa::cornice},
    {"intestazioni-colonne", &CProprietaStampa::intestazioniColonne},
    {"intestazioni-righe", &CProprietaStampa::intestazioniRighe},
    {"centra-orizzontale", &CProprietaStampa::centraOrizzontale},
    {"centra-verticale", &CProprietaStampa::centraVerticale},
    {"bianco-nero", &CProprietaStampa::biancoNero},
};

class Lettore {
public:
    CDatiGriglia m_dati;
    CProprietaStampa m_stampa;

    void Leggi(const QString& testo)
    {
        const QStringList righe = testo.split(QLatin1Char('\n'));
        bool intestazione = false;
        for (qsizetype i = 0; i < righe.size(); ++i) {
            QString linea = righe[i];
            if (linea.endsWith(QLatin1Char('\r')))
                linea.chop(1);
            const QString pulita = linea.trimmed();
            if (pulita.isEmpty() || pulita.startsWith(QLatin1Char('#')))
                continue;
            const Riga riga(linea, static_cast<int>(i + 1));
            if (!intestazione) {
                Intestazione(riga);
                intestazione = true;
                continue;
            }
            Istruzione(riga);
        }
        if (!intestazione)
            throw Difetto{0, Motivo(TR_MODELLO_VUOTO, "the file is empty")};
        if (!m_griglia)
            throw Difetto{0, Motivo(TR_MODELLO_SENZA_GRIGLIA, "the grid size (\"griglia\") must come before the cells")};
    }

private:
    void Intestazione(const Riga& riga)
    {
        const auto& p = riga.Parole();
        if (p.size() != 2 || p[0].testo || p[0].chiave != QLatin1String(CFileModello::INTESTAZIONE) || p[1].testo)
            riga.Errore(Motivo(TR_MODELLO_NON_MODELLO, "not a report template (the first line must be \"%1 %2\")")
                            .arg(QLatin1String(CFileModello::INTESTAZIONE))
                            .arg(CFileModello::VERSIONE));
        bool ok = false;
        const int versione = p[1].chiave.toInt(&ok);
        if (!ok || versione < 1)
            riga.ErroreNumero(p[1].chiave);
        if (versione > CFileModello::VERSIONE)
            riga.Errore(
                Motivo(TR_MODELLO_VERSIONE, "written by a newer version of the program (format %1)").arg(versione));
    }

    void Istruzione(const Riga& riga)
    {
        const auto& p = riga.Parole();
        if (p[0].testo || p[0].conValore)
            riga.Errore(Motivo(TR_MODELLO_PAROLA, "unknown keyword \"%1\"").arg(p[0].valore));
        const QString& k = p[0].chiave;
        if (k == QLatin1String("carta"))
            Carta(riga);
        else if (k == QLatin1String("stampa"))
            Stampa(riga);
        else if (k == QLatin1String("griglia"))
            Griglia(riga);
        else if (k == QLatin1String("stile"))
            StileNominato(riga);
        else if (k == QLatin1String("standard"))
            m_dati.m_standard.Unisci(StileDi(riga, 1));
        else {
            if (!m_griglia)
                riga.Errore(
                    Motivo(TR_MODELLO_SENZA_GRIGLIA, "the grid size (\"griglia\") must come before the cells"));
            if (k == QLatin1String("colonna"))
                Dimensioni(riga, m_dati.NumeroColonne(), "larghezza", &CColonnaGriglia::larghezza,
                           &CDatiGriglia::Colonna);
            else if (k == QLatin1String("riga"))
                Dimensioni(riga, m_dati.NumeroRighe(), "altezza", &CRigaGriglia::altezza, &CDatiGriglia::Riga);
            else if (k == QLatin1String("cella"))
                Cella(riga);
            else if (k == QLatin1String("area"))
                Area(riga);
            else if (k == QLatin1String("copri"))
                Copri(riga);
            else
                riga.Errore(Motivo(TR_MODELLO_PAROLA, "unknown keyword \"%1\"").arg(k));
        }
    }

    static void Almeno(const Riga& riga, std::size_t parole)
    {
        if (riga.Parole().size() < parole || std::any_of(riga.Parole().begin() + 1,
                                                         riga.Parole().begin() + static_cast<long>(parole),
                                                         [](const Parola& p) { return p.testo || p.conValore; }))
            riga.Errore(Motivo(TR_MODELLO_MANCA, "a value is missing after \"%1\"").arg(riga.Parole()[0].chiave));
    }

    void Carta(const Riga& riga)
    {
        Almeno(riga, 2);
        const auto& p = riga.Parole();
        static const char* const FORMATI_CARTA[] = {"A3", "A4", "A5", "Letter", "Legal"};
        if (std::none_of(std::begin(FORMATI_CARTA), std::end(FORMATI_CARTA),
                         [&](const char* f) { return p[1].chiave == QLatin1String(f); }))
            riga.Errore(Motivo(TR_MODELLO_ATTRIBUTO, "unknown attribute or value \"%1\"").arg(p[1].chiave));
        m_stampa.formatoCarta = p[1].chiave;
        if (p.size() > 3)
            riga.Errore(Motivo(TR_MODELLO_ATTRIBUTO, "unknown attribute or value \"%1\"").arg(p[3].chiave));
        if (p.size() == 3) {
            if (p[2].chiave == QLatin1String("orizzontale"))
                m_stampa.orizzontale = true;
            else if (p[2].chiave == QLatin1String("verticale"))
                m_stampa.orizzontale = false;
            else
                riga.Errore(Motivo(TR_MODELLO_ATTRIBUTO, "unknown attribute or value \"%1\"").arg(p[2].chiave));
        }
    }

    void Stampa(const Riga& riga)
    {
        for (std::size_t i = 1; i < riga.Parole().size(); ++i) {
            const Parola& p = riga.Parole()[i];
            if (p.chiave == QLatin1String("margini")) {
                const QStringList m = p.valore.split(QLatin1Char(','));
                if (m.size() != 4)
                    riga.ErroreNumero(p.valore);
                m_stampa.margineSinistro = riga.Reale(m[0]);
                m_stampa.margineSuperiore = riga.Reale(m[1]);
                m_stampa.margineDestro = riga.Reale(m[2]);
                m_stampa.margineInferiore = riga.Reale(m[3]);
                continue;
            }
            if (p.chiave == QLatin1String("zoom")) {
                m_stampa.zoom = riga.Intero(p.valore, 10, 400);
                continue;
            }
            const auto it = std::find_if(std::begin(PROPRIETA), std::end(PROPRIETA),
                                         [&](const Proprieta& x) { return p.chiave == QLatin1String(x.nome); });
            if (it == std::end(PROPRIETA) || p.testo)
                riga.Errore(Motivo(TR_MODELLO_ATTRIBUTO, "unknown attribute or value \"%1\"")
                                .arg(p.testo ? p.valore : p.chiave));
            m_stampa.*(it->membro) = riga.Vero(p);
        }
    }

    void Griglia(const Riga& riga)
    {
        if (m_griglia)
            riga.Errore(Motivo(TR_MODELLO_GRIGLIA_DOPPIA, "the grid size is given twice"));
        int righe = -1;
        int colonne = -1;
        for (std::size_t i = 1; i < riga.Parole().size(); ++i) {
            const Parola& p = riga.Parole()[i];
            if (p.chiave == QLatin1String("righe"))
                righe = riga.Intero(p.valore, 0, CFileModello::MAX_RIGHE);
            else if (p.chiave == QLatin1String("colonne"))
                colonne = riga.Intero(p.valore, 0, CFileModello::MAX_COLONNE);
            else if (p.chiave == QLatin1String("larghezza"))
                m_dati.m_larghezzaPredefinita = riga.Intero(p.valore, 0, 32767);
            else if (p.chiave == QLatin1String("altezza"))
                m_dati.m_altezzaPredefinita = riga.Intero(p.valore, 0, 32767);
            else
                riga.Errore(Motivo(TR_MODELLO_ATTRIBUTO, "unknown attribute or value \"%1\"")
                                .arg(p.testo ? p.valore : p.chiave));
        }
        if (righe < 0 || colonne < 0)
            riga.Errore(Motivo(TR_MODELLO_MANCA, "a value is missing after \"%1\"").arg(QStringLiteral("griglia")));
        if (static_cast<long long>(righe) * colonne > CFileModello::MAX_CELLE)
            riga.Errore(Motivo(TR_MODELLO_TROPPO_GRANDE, "the grid is too large"));
        m_dati.SetNumeroRighe(righe);
        m_dati.SetNumeroColonne(colonne);
        m_griglia = true;
    }

    // The style of the words from `da` on: a named style ("stile=nome") and
    // attributes over it. The words that are not attributes are left to
    // `altre`, which refuses them unless it knows them.
    CStileCella StileDi(const Riga& riga, std::size_t da,
                        const std::function<bool(const Parola&)>& altre = {}) const
    {
        CStileCella s;
        for (std::size_t i = da; i < riga.Parole().size(); ++i) {
            const Parola& p = riga.Parole()[i];
            if (p.chiave == QLatin1String("stile") && p.conValore) {
                const auto it = m_stili.find(p.valore);
                if (it == m_stili.end())
                    riga.Errore(Motivo(TR_MODELLO_STILE_IGNOTO, "no style named \"%1\"").arg(p.valore));
                s.Unisci(it->second);
                continue;
            }
            if (!p.testo && LeggiAttributo(riga, p, s))
                continue;
            if (!altre || !altre(p))
                riga.Errore(Motivo(TR_MODELLO_ATTRIBUTO, "unknown attribute or value \"%1\"")
                                .arg(p.testo ? p.valore : p.chiave));
        }
        return s;
    }

    void StileNominato(const Riga& riga)
    {
        Almeno(riga, 2);
        const QString& nome = riga.Parole()[1].chiave;
        if (m_stili.count(nome))
            riga.Errore(Motivo(TR_MODELLO_STILE_DOPPIO, "the style \"%1\" is defined twice").arg(nome));
        m_stili[nome] = StileDi(riga, 2);
    }

    // "colonna" and "riga": a range, its size, hidden, and a style.
    template <typename Elemento>
    void Dimensioni(const Riga& riga, int massimo, const char* misura, int Elemento::*membro,
                    Elemento& (CDatiGriglia::*elemento)(int))
    {
        Almeno(riga, 2);
        const auto [da, a] = riga.Intervallo(riga.Parole()[1].chiave, massimo);
        std::optional<int> dimensione;
        bool nascosta = false;
        const CStileCella stile = StileDi(riga, 2, [&](const Parola& p) {
            if (p.chiave == QLatin1String(misura) && p.conValore)
                dimensione = riga.Intero(p.valore, 0, 32767);
            else if (p.chiave == QLatin1String("nascosta"))
                nascosta = riga.Vero(p);
            else
                return false;
            return true;
        });
        for (int i = da; i <= a; ++i) {
            Elemento& e = (m_dati.*elemento)(i);
            if (dimensione)
                e.*membro = *dimensione;
            e.nascosta = e.nascosta || nascosta;
            if (!stile.Vuoto()) {
                CStileCella s = m_dati.Stile(e.stile);
                s.Unisci(stile);
                e.stile = m_dati.Interna(s);
            }
        }
    }

    void StileCelle(int r1, int c1, int r2, int c2, const CStileCella& stile)
    {
        if (stile.Vuoto())
            return;
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c) {
                CCellaGriglia& cella = m_dati.Cella(r, c);
                CStileCella s = m_dati.Stile(cella.stile);
                s.Unisci(stile);
                cella.stile = m_dati.Interna(s);
            }
    }

    void Cella(const Riga& riga)
    {
        Almeno(riga, 3);
        const int r = riga.Intero(riga.Parole()[1].chiave, 0, m_dati.NumeroRighe());
        const int c = riga.Intero(riga.Parole()[2].chiave, 0, m_dati.NumeroColonne());
        std::optional<CValoreCella> valore;
        const CStileCella stile = StileDi(riga, 3, [&](const Parola& p) {
            if (!p.testo && !(p.chiave == QLatin1String("numero") && p.conValore))
                return false;
            if (valore)
                riga.Errore(Motivo(TR_MODELLO_DUE_VALORI, "the cell is given two values"));
            valore = p.testo ? CValoreCella(p.valore) : CValoreCella(riga.Reale(p.valore));
            return true;
        });
        StileCelle(r, c, r, c, stile);
        if (valore)
            m_dati.Cella(r, c).valore = valore->EUnTesto() && valore->TestoSeTesto()->isEmpty() ? CValoreCella()
                                                                                               : *valore;
    }

    void Area(const Riga& riga)
    {
        Almeno(riga, 5);
        const auto& p = riga.Parole();
        const int r1 = riga.Intero(p[1].chiave, 0, m_dati.NumeroRighe());
        const int c1 = riga.Intero(p[2].chiave, 0, m_dati.NumeroColonne());
        const int r2 = riga.Intero(p[3].chiave, r1, m_dati.NumeroRighe());
        const int c2 = riga.Intero(p[4].chiave, c1, m_dati.NumeroColonne());
        StileCelle(r1, c1, r2, c2, StileDi(riga, 5));
    }

    void Copri(const Riga& riga)
    {
        Almeno(riga, 5);
        const auto& p = riga.Parole();
        if (p.size() > 5)
            riga.Errore(Motivo(TR_MODELLO_ATTRIBUTO, "unknown attribute or value \"%1\"")
                            .arg(p[5].testo ? p[5].valore : p[5].chiave));
        const CIntervalloCelle nuova = CIntervalloCelle::Celle(
            riga.Intero(p[1].chiave, 1, m_dati.NumeroRighe()), riga.Intero(p[2].chiave, 1, m_dati.NumeroColonne()),
            riga.Intero(p[3].chiave, 1, m_dati.NumeroRighe()), riga.Intero(p[4].chiave, 1, m_dati.NumeroColonne()));
        const bool sovrapposta = std::any_of(m_dati.Coperture().begin(), m_dati.Coperture().end(),
                                             [&](const CIntervalloCelle& c) { return c.Interseca(nuova); });
        if (!nuova.Valido() || nuova.UnaCella() || sovrapposta)
            riga.Errore(
                Motivo(TR_MODELLO_COPERTURA, "the covered range is empty, a single cell or overlaps another one"));
        m_dati.Copri(nuova);
    }

    bool m_griglia = false;
    std::map<QString, CStileCella> m_stili;
};

// ------------------------------------------------------------ writing

// Consecutive items with the same line are written as one range.
void ScriviIntervalli(QString& out, const char* parola, int primo, int ultimo,
                      const std::function<QString(int)>& descrizione)
{
    int i = primo;
    while (i <= ultimo) {
        const QString d = descrizione(i);
        int j = i;
        while (j + 1 <= ultimo && descrizione(j + 1) == d)
            ++j;
        if (!d.isEmpty()) {
            out += QLatin1String(parola) + QLatin1Char(' ') + QString::number(i);
            if (j > i)
                out += QLatin1Char('-') + QString::number(j);
            out += d + QLatin1Char('\n');
        }
        i = j + 1;
    }
}

QString TestoNumeroEsatto(double x)
{
    return QString::number(x, 'g', 17);
}

} // namespace

// ------------------------------------------------------------ interface

CFileModello::Esito CFileModello::Leggi(const QByteArray& contenuto, const QString& nome, CParametriGriglia& griglia)
{
    Esito esito;
    auto rifiuta = [&](int riga, const QString& motivo) {
        esito.ok = false;
        esito.riga = riga;
        esito.motivo = motivo;
        esito.messaggio = riga > 0 ? Motivo(TR_MODELLO_RIGA, "%1, line %2: %3").arg(nome).arg(riga).arg(motivo)
                                   : QStringLiteral("%1: %2").arg(nome, motivo);
        return esito;
    };
    if (contenuto.size() > MAX_BYTE)
        return rifiuta(0, Motivo(TR_MODELLO_TROPPO_GRANDE, "the grid is too large"));
    QStringDecoder decodifica(QStringDecoder::Utf8);
    const QString testo = decodifica(contenuto);
    if (decodifica.hasError())
        return rifiuta(0, Motivo(TR_MODELLO_UTF8, "the file is not UTF-8 text"));
    Lettore lettore;
    try {
        lettore.Leggi(testo);
    } catch (const Difetto& d) {
        return rifiuta(d.riga, d.motivo);
    }
    griglia.SetDati(std::move(lettore.m_dati));
    griglia.Stampa() = lettore.m_stampa;
    return esito;
}

CFileModello::Esito CFileModello::Carica(CParametriGriglia& griglia, const QString& file)
{
    QFile f(file);
    const QString nome = QFileInfo(file).fileName();
    if (!f.open(QIODevice::ReadOnly)) {
        Esito e;
        e.ok = false;
        e.motivo = f.errorString();
        e.messaggio = Motivo(TR_FILE_NON_LEGGIBILE, "Cannot read %1: %2").arg(file, f.errorString());
        return e;
    }
    if (f.size() > MAX_BYTE) {
        Esito e;
        e.ok = false;
        e.motivo = Motivo(TR_MODELLO_TROPPO_GRANDE, "the grid is too large");
        e.messaggio = QStringLiteral("%1: %2").arg(nome, e.motivo);
        return e;
    }
    return Leggi(f.readAll(), nome, griglia);
}

QByteArray CFileModello::Scrivi(const CParametriGriglia& griglia)
{
    const CDatiGriglia& d = griglia.Dati();
    const CProprietaStampa& s = griglia.Stampa();
    QString out;
    out += QStringLiteral("%1 %2\n").arg(QLatin1String(INTESTAZIONE)).arg(VERSIONE);
    out += QStringLiteral("carta %1 %2\n")
               .arg(s.formatoCarta, s.orizzontale ? QStringLiteral("orizzontale") : QStringLiteral("verticale"));
    out += QStringLiteral("stampa margini=%1,%2,%3,%4 zoom=%5")
               .arg(TestoNumeroEsatto(s.margineSinistro), TestoNumeroEsatto(s.margineSuperiore),
                    TestoNumeroEsatto(s.margineDestro), TestoNumeroEsatto(s.margineInferiore))
               .arg(s.zoom);
    for (const Proprieta& p : PROPRIETA)
        out += QStringLiteral(" %1=%2").arg(QLatin1String(p.nome)).arg(s.*(p.membro) ? 1 : 0);
    out += QLatin1Char('\n');
    out += QStringLiteral("griglia righe=%1 colonne=%2 larghezza=%3 altezza=%4\n")
               .arg(d.NumeroRighe())
               .arg(d.NumeroColonne())
               .arg(d.m_larghezzaPredefinita)
               .arg(d.m_altezzaPredefinita);
    const QString standard = ScriviAttributi(CStileCella::Standard().Differenza(d.m_standard));
    if (!standard.isEmpty())
        out += QStringLiteral("standard") + standard + QLatin1Char('\n');

    // Every style in use once, named by its order of first use.
    std::unordered_map<std::uint32_t, QString> nomi;
    auto nomeStile = [&](std::uint32_t indice) -> QString {
        if (indice == 0 || d.Stile(indice).Vuoto())
            return {};
        auto [it, nuovo] = nomi.try_emplace(indice);
        if (nuovo) {
            it->second = QStringLiteral("s%1").arg(nomi.size());
            out += QStringLiteral("stile %1%2\n").arg(it->second, ScriviAttributi(d.Stile(indice)));
        }
        return QStringLiteral(" stile=") + it->second;
    };
    std::vector<QString> stiliColonne(static_cast<std::size_t>(d.NumeroColonne() + 1));
    for (int c = 0; c <= d.NumeroColonne(); ++c)
        stiliColonne[static_cast<std::size_t>(c)] = nomeStile(d.Colonna(c).stile);
    std::vector<QString> stiliRighe(static_cast<std::size_t>(d.NumeroRighe() + 1));
    for (int r = 0; r <= d.NumeroRighe(); ++r)
        stiliRighe[static_cast<std::size_t>(r)] = nomeStile(d.Riga(r).stile);
    QString celle;
    for (int r = 0; r <= d.NumeroRighe(); ++r)
        for (int c = 0; c <= d.NumeroColonne(); ++c) {
            const CCellaGriglia& cella = d.Cella(r, c);
            const QString stile = nomeStile(cella.stile);
            if (stile.isEmpty() && cella.valore.Vuoto())
                continue;
            celle += QStringLiteral("cella %1 %2").arg(r).arg(c) + stile;
            if (const QString* t = cella.valore.TestoSeTesto())
                celle += QLatin1Char(' ') + Virgolette(*t);
            else if (const double* x = cella.valore.NumeroSeNumero())
                celle += QStringLiteral(" numero=") + TestoNumeroEsatto(*x);
            celle += QLatin1Char('\n');
        }

    ScriviIntervalli(out, "colonna", 0, d.NumeroColonne(), [&](int c) {
        const CColonnaGriglia& col = d.Colonna(c);
        QString r;
        if (col.larghezza >= 0)
            r += QStringLiteral(" larghezza=%1").arg(col.larghezza);
        if (col.nascosta)
            r += QStringLiteral(" nascosta");
        return r + stiliColonne[static_cast<std::size_t>(c)];
    });
    ScriviIntervalli(out, "riga", 0, d.NumeroRighe(), [&](int i) {
        const CRigaGriglia& rg = d.Riga(i);
        QString r;
        if (rg.altezza >= 0)
            r += QStringLiteral(" altezza=%1").arg(rg.altezza);
        if (rg.nascosta)
            r += QStringLiteral(" nascosta");
        return r + stiliRighe[static_cast<std::size_t>(i)];
    });
    out += celle;
    for (const CIntervalloCelle& c : d.Coperture())
        out += QStringLiteral("copri %1 %2 %3 %4\n")
                   .arg(c.primaRiga)
                   .arg(c.primaColonna)
                   .arg(c.ultimaRiga)
                   .arg(c.ultimaColonna);
    return out.toUtf8();
}

CFileModello::Esito CFileModello::Salva(const CParametriGriglia& griglia, const QString& file)
{
    QSaveFile f(file);
    Esito e;
    if (!f.open(QIODevice::WriteOnly) || f.write(Scrivi(griglia)) < 0 || !f.commit()) {
        e.ok = false;
        e.motivo = f.errorString();
        e.messaggio = Motivo(TR_FILE_NON_SCRIVIBILE, "Cannot write %1: %2").arg(file, f.errorString());
    }
    return e;
}
