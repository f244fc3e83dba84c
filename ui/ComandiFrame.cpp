#include "ComandiFrame.h"

#include "CPluvinaApp.h"
#include "TestiControlli.h"
#include "TestiUi.h"

#include <QSet>
#include <vector>

namespace ComandiFrame {
namespace {

constexpr VoceMenu VOCI_FILE[] = {
    {ID_NUOVO, "Nuovo\tCtrl+N"}, {ID_CARICA, "Legge calcolo\tCtrl+O"}, {ID_ARCHIVI, "&Archivi"},
    {ID_IMPOSTA_STAMPANTE, "Imposta s&tampante..."}, {0, nullptr}, {ID_ESCI, "&Esci"},
};
constexpr VoceMenu VOCI_CALCOLO[] = {
    {32772, "&Fluidi monofase"}, {32773, "&Evaporatore"}, {32774, "&Condensatore"},
    {ID_CALCOLI_MULTIPLI, "Calcoli multipli"}, {ID_OTTIMIZZAZIONE, "Modulo ottimizzazione batteria"},
    {ID_RECUPERO, "Recupero di calore"}, {0, nullptr},
    {ID_ESEGUI_CALCOLO, "E&segue calcolo  \tF3"}, {32778, "Risultati ultimo calcolo"}, {0, nullptr},
    {ID_OPZIONI_CALCOLO, "Opzioni di calcolo"}, {ID_ANALISI_RESA, "Analisi resa"},
};
constexpr VoceMenu VOCI_STRUMENTI[] = {
    {ID_PROGRAMMI_UTILITA, "Proprietà "}, {ID_STAMPA_TUTTI, "Stampa Tutti"}, {ID_CALCOLO_PREZZI, "Calcolo Prezzi"},
    {ID_TEST_OFFERTE, "Test di regressione offerte"}, {ID_REGISTRO_DISEGNI, "Registro disegni"}, {0, nullptr}, {ID_OPZIONI, "&Opzioni..."}, {ID_CONFIGURAZIONE_CALCOLO, "Configurazione parametri calcolo"},
    {ID_MANUALE_CONDIZIONI, "Manuale e condizioni di vendita"},
};
constexpr VoceMenu VOCI_MANUALI[] = {{ID_MANUALE, "Manuale"}};
constexpr VoceMenu VOCI_CONDIZIONI[] = {
    {ID_CONDIZIONI_JOV_IT, "JOV Italiano"}, {ID_CONDIZIONI_JOV_EN, "JOV Inglese"},
    {ID_CONDIZIONI_FEN_IT, "FEN.DRIX Italiano"}, {ID_CONDIZIONI_FEN_EN, "FEN.DRIX Inglese"},
};
constexpr VoceMenu VOCI_AIUTO[] = {{ID_INFORMAZIONI, "Infor&mazioni su pluvina..."}};

constexpr long TESTI_FILE[] = {-1, 250, 280, 10, 70260, 230};
constexpr long TESTI_CALCOLO[] = {90, 100, 110, 120, 128, 129, TESTO_RECUPERO, 135, 330, 340, 290};
constexpr long TESTI_STRUMENTI[] = {130, 170, 320, 70580, 189520, 176710, 145, 195, 350, 360, 370};
constexpr long TESTI_MANUALI[] = {132, 134};
constexpr long TESTI_CONDIZIONI[] = {133, 136, 137, 138, 139};
constexpr long TESTI_AIUTO[] = {-1, 70270};

constexpr Menu MENU[] = {
    {"&File", VOCI_FILE, TESTI_FILE},
    {"&Calcolo", VOCI_CALCOLO, TESTI_CALCOLO},
    {"Strumenti", VOCI_STRUMENTI, TESTI_STRUMENTI},
    {"Manuali", VOCI_MANUALI, TESTI_MANUALI},
    {"Condizioni di vendita", VOCI_CONDIZIONI, TESTI_CONDIZIONI},
    {"&?", VOCI_AIUTO, TESTI_AIUTO},
};

constexpr int PULSANTI_PRINCIPALE[] = {ID_NUOVO, ID_CARICA, 0, ID_ESEGUI_CALCOLO, 32778, 0, ID_STAMPA_TUTTI,
                                       ID_CALCOLO_PREZZI, ID_CALCOLO_PED, 0, ID_ESCI, ID_INFORMAZIONI};
constexpr int PULSANTI_MULTI[] = {ID_CARICA, 57603, ID_ESEGUI_CALCOLO, 0, ID_STAMPA_TUTTI, 32873, 32883, 32884};
constexpr int PULSANTI_SELECT[] = {ID_ESEGUI_CALCOLO, 0, ID_OPZIONI_CALCOLO, 0, ID_STAMPA_TUTTI, 32835, 32838};
constexpr int PULSANTI_REPORT[] = {57603, 0,     57607, 0,     32844, 32845, 32846, 32847, 0,     32848,
                                   32849, 32850, 0,     32843, 32851, 32852, 32853, 32854, 32855, 32856};
constexpr int PULSANTI_ANALISI[] = {ID_ESEGUI_CALCOLO, 32832, 0, ID_OPZIONI_CALCOLO, 0, 32834};
constexpr int PULSANTI_DRYCOOLER[] = {57600, 32882, 57603, 0, ID_ESEGUI_CALCOLO, 0, 32879, 57607};
// The heat-recovery screen's New, Open, Calculate and Print.
constexpr int PULSANTI_RECUPERO[] = {ID_NUOVO, ID_CARICA, 0, ID_ESEGUI_CALCOLO, 0, ID_STAMPA_TUTTI};

// Language text 165330 names the main toolbar in the window's bar list.
constexpr BarraStrumenti BARRE[] = {
    {59392, 165330, PULSANTI_PRINCIPALE},
    {122, 128, PULSANTI_MULTI},
    {123, 290, PULSANTI_ANALISI},
    {123, 290, PULSANTI_DRYCOOLER},
    {125, 165910, PULSANTI_REPORT},
    {126, 129, PULSANTI_SELECT},
    {127, TESTO_RECUPERO, PULSANTI_RECUPERO},
};

const Acceleratore ACCELERATORI[] = {
    {Qt::Key_F5, 117},
    {Qt::CTRL | Qt::Key_C, 57634}, {Qt::CTRL | Qt::Key_Insert, 57634},
    {Qt::SHIFT | Qt::Key_Delete, 57635}, {Qt::CTRL | Qt::Key_X, 57635},
    {Qt::CTRL | Qt::Key_V, 57637}, {Qt::SHIFT | Qt::Key_Insert, 57637},
    {Qt::ALT | Qt::Key_Backspace, 57643}, {Qt::CTRL | Qt::Key_Z, 57643},
    {Qt::Key_Return, 32788},
    {Qt::CTRL | Qt::Key_O, ID_CARICA},
    {Qt::CTRL | Qt::Key_P, 57607},
    {Qt::Key_F6, 57680}, {Qt::SHIFT | Qt::Key_F6, 57681},
    {Qt::ALT | Qt::Key_E, ID_ESEGUI_CALCOLO}, {Qt::Key_F3, ID_ESEGUI_CALCOLO},
    {Qt::Key_F4, 32842},
    {Qt::CTRL | Qt::Key_N, ID_NUOVO},
};

constexpr Scorciatoia SCORCIATOIE[] = {
    {0, 128, ID_CALCOLI_MULTIPLI},
    {1, 290, ID_ANALISI_RESA},
    {2, 165800, ID_SISTEMI_VAPORE},
    {3, 129, ID_OTTIMIZZAZIONE},
    {4, 165810, ID_DRYCOOLER},
    {8, 380, ID_LISTINI},
    {2, 390, ID_GRAFICO_FLUIDI},
};

// The About command's tooltip.
constexpr long TESTO_INFORMAZIONI = 246000;

struct TestoComando {
    int id;
    long testo;
};

// The frame's own tooltips.
constexpr TestoComando TOOLTIP[] = {
    {ID_ESEGUI_CALCOLO, 260}, {32772, 100}, {32773, 110}, {32774, 120}, {32778, 330}, {ID_NUOVO, 250},
    {ID_STAMPA_TUTTI, 320}, {ID_OPZIONI_CALCOLO, 340}, {ID_ANALISI_RESA, 290}, {ID_CALCOLO_PREZZI, 70530},
    {ID_CALCOLI_MULTIPLI, 128}, {32820, 125}, {ID_OTTIMIZZAZIONE, 129}, {32838, 325}, {32873, 326},
    {ID_CARICA, 280}, {ID_ESCI, 240},
};

// The frame's own status-bar prompts.
constexpr TestoComando PROMPT[] = {
    {ID_ESEGUI_CALCOLO, 520}, {32778, 530}, {ID_NUOVO, 500}, {ID_CALCOLO_PREZZI, 550}, {ID_CARICA, 510},
    {ID_ESCI, 540},
};

// Names of the toolbar commands the frame has no tooltip for; they stand in
// as tooltip and prompt.
constexpr TestoComando NOMI[] = {
    {57603, 165100}, {57607, 165110}, {32883, 165110}, {32834, 165110}, {32879, 165110}, {57600, 165120},
    {ID_CALCOLO_PED, 165130}, {32884, 165150}, {32832, 165150}, {32882, 165170}, {32843, 165200},
    {32844, 165210}, {32845, 165220}, {32846, 165230}, {32847, 165240}, {32849, 165250}, {32850, 165260},
    {32851, 165270}, {32852, 165280}, {32853, 165290}, {32854, 165300}, {32855, 165310}, {32856, 165320},
};

long Cerca(std::span<const TestoComando> tabella, int id)
{
    for (const TestoComando& t : tabella) {
        if (t.id == id)
            return t.testo;
    }
    return 0;
}

QString Nome(int id)
{
    const long testo = Cerca(NOMI, id);
    return testo ? g_language.GetText(testo) : QString();
}

} // namespace

std::span<const Menu> MenuPrincipale()
{
    return MENU;
}

std::span<const BarraStrumenti> Barre()
{
    return BARRE;
}

std::span<const Acceleratore> Acceleratori()
{
    return ACCELERATORI;
}

std::span<const Scorciatoia> Scorciatoie()
{
    return SCORCIATOIE;
}

QString Didascalia(int id)
{
    for (const Scorciatoia& s : SCORCIATOIE) {
        if (s.id == id)
            return g_language.GetText(s.testo);
    }
    return {};
}

QString Tooltip(int id)
{
    if (id == ID_INFORMAZIONI)
        return g_language.GetText(TESTO_INFORMAZIONI);
    if (id == ID_SISTEMI_VAPORE)
        return {};
    if (const long testo = Cerca(TOOLTIP, id))
        return g_language.GetText(testo);
    return Nome(id);
}

QString Prompt(int id)
{
    if (const long testo = Cerca(PROMPT, id))
        return g_language.GetText(testo);
    return Nome(id);
}

std::span<const int> TuttiIComandi()
{
    static const std::vector<int> tutti = [] {
        std::vector<int> ids;
        QSet<int> visti;
        const auto aggiungi = [&](int id) {
            if (id != 0 && !visti.contains(id)) {
                visti.insert(id);
                ids.push_back(id);
            }
        };
        for (const Menu& m : MENU)
            for (const VoceMenu& v : m.voci)
                aggiungi(v.id);
        for (const BarraStrumenti& b : BARRE)
            for (const int id : b.pulsanti)
                aggiungi(id);
        for (const Acceleratore& a : ACCELERATORI)
            aggiungi(a.id);
        for (const Scorciatoia& s : SCORCIATOIE)
            aggiungi(s.id);
        return ids;
    }();
    return tutti;
}

} // namespace ComandiFrame
