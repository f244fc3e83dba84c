// A random day of a user in each edition: every screen visited, coils rated
// and printed with every save choice, calculations opened from the project
// pane and with Ctrl+O, price lists, batches and the selection screens
// printed, the program restarted; after each step the store and the
// printed document agree with what each calculation must hold.
#include "CamminoCasuale.h"
#include "CPluvinaApp.h"

struct Edizione {
    const char* nome;
    int ditta;
    quint32 seme;
};

void PrintTo(const Edizione& e, std::ostream* os)
{
    *os << e.nome;
}

class Cammino : public PercorsoCammino, public ::testing::WithParamInterface<Edizione> {};

// The seed and length come from PLUVINA_CAMMINO_SEME and PLUVINA_CAMMINO_PASSI
// when set (the bench's long runs), else the edition's own.
TEST_P(Cammino, UnaGiornataACasoConcordaColModello)
{
    const Edizione e = GetParam();
    const quint32 seme = qEnvironmentVariableIsSet("PLUVINA_CAMMINO_SEME")
                             ? static_cast<quint32>(qEnvironmentVariable("PLUVINA_CAMMINO_SEME").toULong())
                             : e.seme;
    const int passi = qEnvironmentVariableIntValue("PLUVINA_CAMMINO_PASSI") > 0
                          ? qEnvironmentVariableIntValue("PLUVINA_CAMMINO_PASSI")
                          : 34;
    CamminaESegnala(e.ditta, seme, passi);
}

INSTANTIATE_TEST_SUITE_P(Edizioni, Cammino,
                         ::testing::Values(Edizione{"JOV", DITTA_JOV, 1}, Edizione{"LUMO", DITTA_LUMO, 2},
                                           Edizione{"FENDRIX", DITTA_FENDRIX, 3}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Every case and construction entry the walk types rates on its screen in
// the edition, so that a walk that finds no result has found a fault, not a
// case the engines refuse.
TEST_P(Cammino, OgniCasoDelCamminoSiCalcola)
{
    std::vector<cammino::Passo> passi;
    for (int bobina = 0; bobina < cammino::BOBINE; ++bobina)
        for (int variante = 0; variante < cammino::VARIANTI; ++variante) {
            cammino::Passo p;
            p.azione = cammino::Azione::Calcola;
            p.bobina = bobina;
            p.variante = variante;
            p.numero = static_cast<int>(passi.size()) + 1;
            passi.push_back(p);
        }
    // And each construction entry the walk picks, on each screen, after the entry before it.
    for (int bobina = 0; bobina < cammino::BOBINE; ++bobina)
        for (int costruzione = 1; costruzione < cammino::COSTRUZIONI; ++costruzione) {
            cammino::Passo p;
            p.azione = cammino::Azione::Calcola;
            p.bobina = bobina;
            p.variante = costruzione % cammino::VARIANTI;
            p.costruzione = costruzione;
            p.numero = static_cast<int>(passi.size()) + 1;
            passi.push_back(p);
        }
    const Esito esito = Cammina(GetParam().ditta, passi);
    ASSERT_FALSE(esito.Fallito()) << passi[static_cast<std::size_t>(esito.passo)].Descrizione(GetParam().ditta).toStdString()
                                  << ": " << esito.differenze.front().tipo.toStdString() << "\n"
                                  << esito.differenze.front().dettaglio.toStdString() << "\n"
                                  << esito.messaggi.join(QLatin1Char('\n')).toStdString();
}

// Walks that once differed from the model, cut to the steps that showed it:
// each keeps the class of fault it found closed.
class CamminoRidotto : public PercorsoCammino {
protected:
    // `costruzioni` false: the walk as seeds named it before coils were typed with other construction entries.
    void CamminaPassi(int ditta, quint32 seme, int lunghezza, const std::vector<int>& numeri, bool costruzioni = false)
    {
        const std::vector<cammino::Passo> tutti = cammino::GeneraCammino(seme, ditta, lunghezza, costruzioni);
        std::vector<cammino::Passo> passi;
        for (const int n : numeri)
            passi.push_back(tutti.at(static_cast<std::size_t>(n - 1)));
        const Esito esito = Cammina(ditta, passi);
        ASSERT_FALSE(esito.Fallito()) << passi[static_cast<std::size_t>(esito.passo)].Descrizione(ditta).toStdString() << ": "
                                      << esito.differenze.front().tipo.toStdString() << "\n"
                                      << esito.differenze.front().dettaglio.toStdString();
    }
};

// An optimisation row stored, opened on Mono with Ctrl+O, the batch opened on
// it, then printed from Mono unchanged: the window proposes saving in place,
// not a copy of the stored calculation.
TEST_F(CamminoRidotto, UnCalcoloRiapertoDopoIlLavoroDeiCalcoliMultipliNonSiCopia)
{
    CamminaPassi(DITTA_LUMO, 6325, 20, {10, 11, 17, 18, 20});
}

// A dry cooler row stored, opened on Mono and saved there in place under
// another customer: the dry cooler's reprint stores its row anew instead of
// printing the number of the calculation Mono rewrote.
TEST_F(CamminoRidotto, UnDryCoolerRistampatoDopoCheMonoNeHaRiscrittoIlCalcoloLoMemorizzaDiNuovo)
{
    CamminaPassi(DITTA_LUMO, 6524, 38, {20, 34, 35, 38});
}

// An evaporator rated and stored at 6500 m³/h, its air flow then changed to
// 6000 and Stampa Tutti cancelled, rated again: the flow search passes a
// state whose sweeps stall between wet and dry tubes, and still finds the
// refrigerant flow beyond it instead of refusing the coil's four rows.
TEST_F(CamminoRidotto, UnEvaporatoreAUnaPortataVicinaSiCalcolaAncoraSuiSuoiRanghi)
{
    CamminaPassi(DITTA_FENDRIX, 7519, 8, {3, 5, 8});
}

// A steam system's row stored, opened on Cond from the tree and saved there
// in place, the system printed again: the store's count of saves shows the
// rewrite, and the reprint may store its row anew.
TEST_F(CamminoRidotto, UnSistemaVaporeRistampatoDopoUnSalvataggioAlPostoDellaSuaRiga)
{
    CamminaPassi(DITTA_LUMO, 6601, 32, {5, 6, 28, 30, 32});
}

// A batch printed, then run again after another calculation was opened on
// Mono: its rows are rated with the batch's own construction options, not
// that calculation's, and a row printed before is not stored again.
TEST_F(CamminoRidotto, CalcoliMultipliRicalcolatiConLeLoroOpzioni)
{
    CamminaPassi(DITTA_FENDRIX, 7715, 45, {36, 38, 41, 42, 43, 44, 45});
}

// The optimisation brought to the front after Mono's coil changed shows
// Mono's coil as it is now.
TEST_F(CamminoRidotto, LOttimizzazioneRiprendeLaBatteriaDelMonofase)
{
    CamminaPassi(DITTA_LUMO, 6637, 16, {1, 2, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16});
}

// The batch made on the single-phase coil and printed, a stored calculation
// of another fin pitch opened from the project pane and taken into row 2
// while another row stays selected; a coil rated, and back on the batch
// "Sostituire la riga 2?" answered No: the selection and the construction
// lists stay on that row, not moved to row 2's pitch.
TEST_F(CamminoRidotto, UnNoAllaRigaDueLasciaLaCostruzioneDellaRigaScelta)
{
    CamminaPassi(DITTA_JOV, 5500, 48, {19, 20, 24, 26, 33, 38, 40, 41, 47, 48});
}

// A batch row printed and stored, that calculation opened on Mono with
// Ctrl+O and saved there in place under another customer, the row printed
// again by the batch's Stampa Tutti: its number would now name Mono's
// calculation, so the row is stored anew.
TEST_F(CamminoRidotto, UnaRigaDeiCalcoliMultipliRistampataDopoCheMonoNeHaRiscrittoIlCalcoloLaMemorizzaDiNuovo)
{
    CamminaPassi(DITTA_FENDRIX, 7912, 60, {3, 4, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27});
}

// A condenser opened with Ctrl+O whose stored construction has a thicker
// tube wall, rated again: the empty steam-condensate system, brought to the
// front, takes that coil (the wall is the calculation's own).
TEST_F(CamminoRidotto, IlSistemaAVaporeVuotoSegueLaBatteriaDavanti)
{
    CamminaPassi(DITTA_JOV, 5927, 22, {4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
}

// A condenser printed as its data sheet, printed again as it is as an offer
// and that print cancelled at the printer choice: Stampa Tutti prints it as
// its data sheet, the sheet kept with it before the cancelled print.
TEST_F(CamminoRidotto, UnaRistampaAnnullataNonCambiaLaStampaDiStampaTutti)
{
    CamminaPassi(DITTA_FENDRIX, 8131, 37, {29, 30, 34, 37});
}

// A condenser stored with its offer, printed again unchanged as a data sheet
// and its print cancelled in the printer's choice: the cancel takes back the
// sheet the save kept with it, so Stampa Tutti prints the offer as before.
TEST_F(CamminoRidotto, UnaStampaAnnullataDiUnCalcoloInvariatoLasciaLaStampaCheAveva)
{
    CamminaPassi(DITTA_JOV, 6421, 23, {9, 16, 17, 18, 19, 20, 23});
}

// An evaporator rated and printed as a new calculation; after a restart the
// same coil typed again and printed with the choice proposed: the program
// cannot know it is stored already, and stores it as the user asks.
TEST_F(CamminoRidotto, LaStessaBatteriaDigitataDopoUnRiavvioSiMemorizzaDiNuovo)
{
    CamminaPassi(DITTA_JOV, 6610, 20, {1, 2, 3, 4, 7, 8, 9, 10, 16, 17, 18, 19, 20});
}

// Batch rows printed with Stampa Tutti; the single-phase coil then printed
// and its print window cancelled; back on the batch by its tab, rated again
// and printed: the row unchanged prints under the calculation it was stored
// as, though the single-phase screen's record now holds its liquid's
// properties and headers sized by that print.
TEST_F(CamminoRidotto, UnaRigaRistampataDopoUnaStampaAnnullataDelMonofaseNonSiCopia)
{
    CamminaPassi(DITTA_JOV, 6703, 26, {17, 19, 21, 25, 26});
}

// Mono printed with a copper fin, then optimised and printed: every candidate
// but the cheapest costs over 110 % of it and is hidden, so the one shown is
// printed and stored as its own calculation.
TEST_F(CamminoRidotto, LOttimizzazioneConAlettaDiRameStampaLUnicaCandidataMostrata)
{
    CamminaPassi(DITTA_JOV, 8113, 36, {31, 32, 36}, true);
}

// A steam system printed, then a condenser printed into a new project and
// cancelled, then the steam system printed again as it was: the condenser's
// accessories, now in front, are not the system's own, and the same sheet
// names the calculation stored at the first print.
TEST_F(CamminoRidotto, IlSistemaAVaporeRistampatoDopoUnCondensatoreNonSiCopia)
{
    CamminaPassi(DITTA_FENDRIX, 10736, 21, {14, 20, 21}, true);
}
