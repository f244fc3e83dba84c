#include "CMyBCGPPropList.h"

#include "ADOConn.h"
#include "CMainFrame.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "DatiCalcolo.h"
#include "Messaggi.h"
#include "Pressione.h"
#include "TestiUi.h"

#include <QSqlQuery>
#include <span>

namespace {

struct Opzione {
    long testo;
    int valore;
};

// Flange standards; the category is the index + 1.
constexpr long FLANGE[] = {74536, 74544, 74542, 74543, 74541, 74546, 74545, 74535};
constexpr Opzione MATERIALI_FLANGIA[] = {{51060, 6}, {51030, 3}, {51170, 17}, {51010, 1}};
// Frames: the code of the last three digits of the tray code, and the frame material.
struct Telaio {
    long testo;
    int codice;
    int materiale;
};
constexpr Telaio TELAI[] = {{51070, 11, 7}, {51030, 16, 3}, {51170, 25, 17}, {51020, 15, 2}};
// Frame materials of the coil database's frames.
constexpr Opzione MATERIALI_TELAIO[] = {{51020, 2}, {51030, 3}, {51070, 7}, {51170, 17}};
// Separator kinds: none, and kind 3 named like every kind t by text 80000 + 10 t.
constexpr int SEPARATORI[] = {0, 3};
constexpr long VARIANTI_SEPARATORE[] = {80070, 80080, 80090, 80100, 80110};
constexpr long SCATOLE[] = {80210, 80220};
constexpr long LATI_ATTACCHI[] = {10510, 10520};
constexpr long CORRENTI[] = {10470, 10480};
constexpr long TIPI_CALCOLO[] = {71010, 71020, 71030};
constexpr long CERTIFICAZIONI[] = {165880, 165890, 165900}; // none, AHRI, EUROVENT
// Choosing a certification makes the calculation certified.
constexpr int TIPO_CALCOLO_CERTIFICATO = 2;

constexpr long TESTO_SEPARATORE_NESSUNO = 80020;
constexpr int CODICE_TELAIO_NESSUNO = 16;

QString TestoLingua(long id)
{
    return g_language.GetText(id);
}

QStringList Testi(std::span<const long> ids)
{
    QStringList testi;
    for (const long id : ids)
        testi.append(TestoLingua(id));
    return testi;
}

QString TestoSeparatore(int tipo)
{
    return TestoLingua(tipo == 0 ? TESTO_SEPARATORE_NESSUNO : 80000 + 10 * tipo);
}

long TestoDi(std::span<const Opzione> opzioni, int valore)
{
    for (const Opzione& o : opzioni) {
        if (o.valore == valore)
            return o.testo;
    }
    return 0;
}

} // namespace

CMyBCGPPropList::CMyBCGPPropList(CMainFrame* frame, QWidget* genitore) : CGrigliaProprieta(genitore), m_frame(frame)
{
    connect(this, &CGrigliaProprieta::ValoreModificato, this, [this] {
        AggiornaOpzioni(true);
        RidisegnaVista();
    });
    connect(this, &CGrigliaProprieta::SceltaFatta, this, [this](QTreeWidgetItem* voce, int indice) {
        ApplicaScelta(voce, indice);
        RidisegnaVista();
    });
}

QTreeWidgetItem* CMyBCGPPropList::Elenco(QTreeWidgetItem* gruppo, long testo, Genere genere, const QStringList& scelte,
                                         int scelta)
{
    QTreeWidgetItem* voce = AggiungiElenco(gruppo, TestoLingua(testo), TestoLingua(testo), scelte, scelta);
    m_generi.insert(voce, genere);
    return voce;
}

void CMyBCGPPropList::CreaProprieta()
{
    Svuota();
    m_generi.clear();
    const bool lumo = g_nDitta == DITTA_LUMO;

    QTreeWidgetItem* generale = AggiungiGruppo(TestoLingua(TESTO_GENERALE));
    m_pressione = AggiungiNumero(generale, TestoLingua(70350), TestoLingua(70350), 3, g_pressioneGas);
    QStringList unita;
    for (const char* u : TESTI_UNITA_PRESSIONE)
        unita.append(QString::fromUtf8(u));
    m_unita = AggiungiElenco(generale, TestoLingua(222141), TestoLingua(222141), unita, 0);
    m_generi.insert(m_unita, UNITA_PRESSIONE);
    m_sicurezzaSuperficie = AggiungiIntero(generale, TestoLingua(20550), TestoLingua(20550), 0, true, -20, 80);
    m_sicurezzaPotenza = AggiungiIntero(generale, TestoLingua(20580), TestoLingua(20580), static_cast<int>(g_sicurezzaPotenza),
                                        true, -10, 80);
    m_foulingTubi = AggiungiNumero(generale, TestoLingua(70360), TestoLingua(70360), 5, 0.0);
    m_foulingGas = AggiungiNumero(generale, TestoLingua(70370), TestoLingua(70370), 5, 0.0);

    QTreeWidgetItem* costruzione = AggiungiGruppo(TestoLingua(42000));
    m_flangia = Elenco(costruzione, 43040, FLANGIA, Testi(FLANGE), 0);
    QStringList materiali;
    for (const Opzione& o : MATERIALI_FLANGIA)
        materiali.append(TestoLingua(o.testo));
    m_materialeFlangia = Elenco(costruzione, 70850, MATERIALE_FLANGIA, materiali, 0);
    m_controflange = AggiungiSiNo(costruzione, TestoLingua(43050), TestoLingua(43050), g_flangeDoppie);
    QStringList telai;
    for (const Telaio& t : TELAI)
        telai.append(TestoLingua(t.testo));
    m_telaio = Elenco(costruzione, 43110, TELAIO, telai, 0);
    QStringList separatori;
    for (const int tipo : SEPARATORI)
        separatori.append(TestoSeparatore(tipo));
    m_separatore = Elenco(costruzione, 80120, SEPARATORE, separatori, 0);
    m_varianteSeparatore = Elenco(costruzione, 80130, VARIANTE_SEPARATORE, Testi(VARIANTI_SEPARATORE), 0);
    m_stagnatura = AggiungiSiNo(costruzione, TestoLingua(43180), TestoLingua(43180), g_stagnatura != 0);
    m_box = Elenco(costruzione, 80200, BOX, Testi(SCATOLE), 0);

    QTreeWidgetItem* avanzate = AggiungiGruppo(TestoLingua(TESTO_AVANZATE));
    m_passoAuto = AggiungiSiNo(avanzate, TestoLingua(40460), TestoLingua(40460), g_passoAletteAuto);
    m_latoAttacchi = Elenco(avanzate, 10500, LATO_ATTACCHI, Testi(LATI_ATTACCHI), 0);
    m_tipoCorrenti = Elenco(avanzate, 10460, TIPO_CORRENTI, Testi(CORRENTI), 0);
    m_ari = m_spessTelaio = m_opzioneMono = m_certificazione = m_tipoCalcolo = nullptr;
    if (!lumo) {
        m_ari = AggiungiSiNo(avanzate, TestoLingua(165850), TestoLingua(165850), g_coeffARI != 0);
        m_ari->setHidden(true);
        m_spessTelaio = AggiungiSiNo(avanzate, TestoLingua(10550), TestoLingua(10550), true);
        m_opzioneMono = AggiungiSiNo(avanzate, TestoLingua(165860), TestoLingua(165865), false);
        m_certificazione =
            AggiungiElenco(avanzate, TestoLingua(165870), TestoLingua(165870), Testi(CERTIFICAZIONI), 0);
        m_generi.insert(m_certificazione, CERTIFICAZIONE);
    }
    m_tubiNonFissati = AggiungiSiNo(avanzate, TestoLingua(70380), TestoLingua(70380), false);
    m_parametro1 = AggiungiIntero(avanzate, TestoLingua(22060), TestoLingua(22060), g_parametroMono1, true, 1, 2);
    m_parametro2 = AggiungiIntero(avanzate, TestoLingua(74720), TestoLingua(74720), g_parametroMono2);
    if (!lumo)
        m_tipoCalcolo = Elenco(avanzate, 71000, TIPO_CALCOLO, Testi(TIPI_CALCOLO), theApp().TipoCalcolo());
    expandAll();
    Mostra();
}

void CMyBCGPPropList::AggiornaOpzioni(bool salva)
{
    if (NumeroGruppi() == 0)
        return;
    SulleImpostazioniDavanti([this, salva] {
        if (salva)
            Salva();
        else
            Mostra();
    });
}

void CMyBCGPPropList::SulleImpostazioniDavanti(const std::function<void()>& comando)
{
    if (m_frame)
        m_frame->ConImpostazioniDavanti(comando);
    else
        comando();
}

void CMyBCGPPropList::Mostra()
{
    ImpostaNumero(m_pressione, PressioneDaBar(g_pressioneGas, g_unitaPressioneGas));
    ImpostaScelta(m_unita, g_unitaPressioneGas - 1);
    ImpostaIntero(m_sicurezzaSuperficie, g_sicurezzaSuperficie);
    ImpostaIntero(m_sicurezzaPotenza, static_cast<int>(g_sicurezzaPotenza));
    ImpostaNumero(m_foulingTubi, g_foulingTubi);
    ImpostaNumero(m_foulingGas, g_foulingGas);

    // Every edition shows its construction options as they are, so that a
    // later store does not bring back values a reset has cleared.
    ImpostaScelta(m_flangia, g_categoriaFlangia >= 1 && g_categoriaFlangia <= static_cast<int>(std::size(FLANGE))
                                 ? g_categoriaFlangia - 1
                                 : 0);
    if (const long testo = TestoDi(MATERIALI_FLANGIA, g_materialeFlangia))
        ImpostaTesto(m_materialeFlangia, TestoLingua(testo));
    ImpostaSiNo(m_controflange, g_flangeDoppie);
    MostraTelaio();
    ImpostaTesto(m_separatore, TestoSeparatore(g_tipoSeparatore));
    ImpostaTesto(m_varianteSeparatore, TestoLingua(80070 + 10 * g_varianteSeparatore));
    ImpostaSiNo(m_stagnatura, g_stagnatura != 0);
    if (g_boxCollettori != 0)
        ImpostaTesto(m_box, TestoLingua(80210 + 10 * g_tipoBox));

    ImpostaSiNo(m_passoAuto, g_passoAletteAuto);
    ImpostaTesto(m_latoAttacchi, TestoLingua(10500 + 10 * g_latoAttacchi));
    ImpostaTesto(m_tipoCorrenti, TestoLingua(10460 + 10 * g_tipoCorrenti));
    if (m_ari)
        ImpostaSiNo(m_ari, g_coeffARI != 0);
    if (m_spessTelaio)
        ImpostaSiNo(m_spessTelaio, g_spessTelaio != 0);
    if (m_opzioneMono)
        ImpostaSiNo(m_opzioneMono, g_opzioneMono);
    if (m_certificazione && g_tipoCertificazione >= 0 && g_tipoCertificazione < static_cast<int>(std::size(CERTIFICAZIONI)))
        ImpostaScelta(m_certificazione, g_tipoCertificazione);
    ImpostaSiNo(m_tubiNonFissati, g_tubiNonFissati);
    ImpostaIntero(m_parametro1, g_parametroMono1);
    ImpostaIntero(m_parametro2, g_parametroMono2);
    if (m_tipoCalcolo)
        ImpostaTesto(m_tipoCalcolo, TestoLingua(71010 + 10 * theApp().TipoCalcolo()));
}

void CMyBCGPPropList::MostraTelaio()
{
    int codice = g_codiceBacinella % 1000;
    if (codice == 0)
        codice = CODICE_TELAIO_NESSUNO;
    if (g_codiceBacinella >= 2000 && g_codiceBacinella <= 2999) {
        // A frame of the coil database: its material names it.
        ADOConn* batterie = theApp().m_pConnBatterie;
        if (!batterie)
            return;
        QSqlQuery q(batterie->GetConnection());
        q.prepare(QStringLiteral("SELECT TIPOMATER FROM TELAIO WHERE TIPOTELAIO = ?"));
        q.addBindValue(codice);
        if (!q.exec() || !q.next())
            return;
        g_tipoMaterialeTelaio = static_cast<int16_t>(q.value(0).toInt());
        if (const long testo = TestoDi(MATERIALI_TELAIO, g_tipoMaterialeTelaio))
            ImpostaTesto(m_telaio, TestoLingua(testo));
        return;
    }
    for (const Telaio& t : TELAI) {
        if (t.codice == codice)
            ImpostaTesto(m_telaio, TestoLingua(t.testo));
    }
}

void CMyBCGPPropList::Salva()
{
    g_pressioneGas = PressioneInBar(Numero(m_pressione), g_unitaPressioneGas);
    g_sicurezzaSuperficie = Intero(m_sicurezzaSuperficie);
    g_sicurezzaPotenza = Intero(m_sicurezzaPotenza);
    g_foulingTubi = Numero(m_foulingTubi);
    g_foulingGas = Numero(m_foulingGas);
    g_flangeDoppie = SiNo(m_controflange);
    g_stagnatura = SiNo(m_stagnatura) ? 1 : 0;
    if (m_ari)
        g_coeffARI = SiNo(m_ari) ? 1 : 0;
    if (m_spessTelaio)
        g_spessTelaio = SiNo(m_spessTelaio) ? 1 : 0;
    if (m_opzioneMono)
        g_opzioneMono = SiNo(m_opzioneMono);
    g_tubiNonFissati = SiNo(m_tubiNonFissati);
    g_parametroMono1 = Intero(m_parametro1);
    g_parametroMono2 = Intero(m_parametro2);
    g_passoAletteAuto = SiNo(m_passoAuto);
}

void CMyBCGPPropList::ApplicaScelta(QTreeWidgetItem* voce, int indice)
{
    if (indice < 0 || !m_generi.contains(voce))
        return;
    SulleImpostazioniDavanti([this, voce, indice] { Applica(m_generi.value(voce), indice); });
}

void CMyBCGPPropList::Applica(Genere genere, int indice)
{
    switch (genere) {
    case UNITA_PRESSIONE:
        ImpostaNumero(m_pressione, PressioneDaBar(g_pressioneGas, indice + 1));
        g_unitaPressioneGas = indice + 1;
        break;
    case TIPO_CORRENTI: g_tipoCorrenti = indice + 1; break;
    case LATO_ATTACCHI: g_latoAttacchi = indice + 1; break;
    case FLANGIA:
        g_flange = indice != 0;
        g_categoriaFlangia = indice + 1;
        if (indice < 6) {
            g_materialeFlangia = 6;
            SendMessage(m_frame, WM_PROPRIETA_CALCOLO, 0, 1);
        }
        if (m_frame && m_frame->Documento())
            m_frame->Documento()->m_pressioneMax = 0.0;
        break;
    case MATERIALE_FLANGIA:
        if (indice < 3) {
            g_materialeFlangia = MATERIALI_FLANGIA[indice].valore;
        } else if (g_categoriaFlangia > 6) {
            g_materialeFlangia = 1;
        } else {
            // Copper flanges exist only in the higher categories: steel stays.
            g_materialeFlangia = 6;
            SendMessage(m_frame, WM_PROPRIETA_CALCOLO, 0, 1);
        }
        break;
    case TELAIO:
        g_codiceBacinella = static_cast<int16_t>(g_codiceBacinella / 1000 * 1000 + TELAI[indice].codice);
        g_tipoMaterialeTelaio = static_cast<int16_t>(TELAI[indice].materiale);
        break;
    case CERTIFICAZIONE:
        g_tipoCertificazione = static_cast<int16_t>(indice);
        if (indice > 0) {
            theApp().ScriviTipoCalcolo(TIPO_CALCOLO_CERTIFICATO);
            if (m_tipoCalcolo)
                ImpostaTesto(m_tipoCalcolo, TestoLingua(71010 + 10 * TIPO_CALCOLO_CERTIFICATO));
        }
        break;
    case BOX: g_tipoBox = static_cast<int16_t>(indice); break;
    case TIPO_CALCOLO: theApp().ScriviTipoCalcolo(indice); break;
    case SEPARATORE: g_tipoSeparatore = SEPARATORI[indice == 0 ? 0 : 1]; break;
    case VARIANTE_SEPARATORE: g_varianteSeparatore = static_cast<int16_t>(indice); break;
    }
}

void CMyBCGPPropList::RidisegnaVista()
{
    if (!m_frame)
        return;
    if (QWidget* vista = m_frame->VistaAttiva())
        vista->update();
}

bool CMyBCGPPropList::event(QEvent* evento)
{
    if (CMessaggio::NumeroDi(evento) == WM_AGGIORNA_OPZIONI) {
        auto* m = static_cast<CMessaggio*>(evento);
        AggiornaOpzioni(m->wParam() == 1);
        RidisegnaVista();
        m->SetRisultato(1);
        return true;
    }
    return CGrigliaProprieta::event(evento);
}
