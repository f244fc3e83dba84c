#include "CStampaPrezziJov.h"

#include "NomiStampa.h"
#include "CDlgStampaGen.h"
#include "CPluvinaApp.h"
#include "DatiCalcolo.h"
#include "LinguaQt.h"
#include "NumeriLingua.h"
#include "TestiOfferta.h"
#include "geom.h"
#include "infoPrezzo.h"

#include <QDateTime>
#include <QDir>

namespace {

// Lengths above this (mm) take the thicker intermediate tray.
constexpr int LUNGHEZZA_BACINELLA_SPESSA = 2980;

} // namespace

CStampaPrezziJov::CStampaPrezziJov(CAmbienteReport ambiente) : CStampaTesti(std::move(ambiente))
{
    m_strTitolo = QStringLiteral("Zoza JOV Report");
    m_nTestoDocumento = TD_PREZZO;
}

CStampaPrezziJov::~CStampaPrezziJov() = default;

void CStampaPrezziJov::GetNomeReport(QString& percorso)
{
    percorso = QDir(Profilo("Path", "ReportPath", QStringLiteral("./report/"))).filePath(QStringLiteral("jov/priceb.ogl"));
}

QString CStampaPrezziJov::CartellaImmagini() const
{
    return CartellaDitta();
}

void CStampaPrezziJov::CreaDialogoStampa()
{
    auto dlg = std::make_unique<CDlgStampaGen>(m_pDoc, m_ambiente);
    dlg->m_bSenzaAnteprima = true;
    dlg->m_bSalvataggio = false;
    dlg->m_bUsaElenco = false;
    ImpostaDialogo(std::move(dlg));
}

CPrnGridView::IdentitaStampa CStampaPrezziJov::Identita() const
{
    const auto* dlg = dynamic_cast<const CDlgStampaGen*>(m_pDlg);
    IdentitaStampa i = CStampaTesti::Identita();
    i.cliente = dlg ? dlg->m_strCliente : QString();
    i.idCalcolo = m_nCalcoloPrezzato;
    return i;
}

QString CStampaPrezziJov::Materiale(int materiale) const
{
    return TestoLingua(51000 + 10L * materiale);
}

QString CStampaPrezziJov::Collettori(int numero, int materiale, const std::string& misura) const
{
    return QString::asprintf("%d %s %s", numero, qUtf8Printable(Materiale(materiale)), misura.c_str());
}

QString CStampaPrezziJov::Attacchi(const attacco& a, const collettore& h) const
{
    // Connections the rules gave no size text of their own have the header's size.
    return Collettori(a.numero, a.materiale, a.testo.empty() ? h.testoDimensione : a.testo);
}

bool CStampaPrezziJov::AttacchiPropri(const geom& g)
{
    const auto proprio = [](const attacco& a, const collettore& h) {
        return a.numero != 0 && !a.testo.empty() && (a.testo != h.testoDimensione || a.numero != h.numero);
    };
    return proprio(g.attaccoIn, g.collettoreIn) || proprio(g.attaccoOut, g.collettoreOut);
}

QString CStampaPrezziJov::Accessorio(int codice)
{
    const testiOfferta::Testo testo = [this](long id) { return TestoLingua(id); };
    switch (codice) {
    case 71:
        if (!g_attacchiFlangiati)
            return {};
        return QStringLiteral("-%1 %2 %3")
            .arg(TestoLingua(43040), testiOfferta::NormaFlangia(g_categoriaFlangia, testo),
                 testiOfferta::MaterialeFlangia(g_materialeFlangia));
    case 72:
        return g_controflange ? QStringLiteral("-") + TestoLingua(70640) : QString();
    case 73: {
        if (!g_bacinellaIntermedia)
            return {};
        // The tray follows the priced coil's finned length.
        const double spessore = m_pGeom && m_pGeom->lunghezza > LUNGHEZZA_BACINELLA_SPESSA ? 2.0 : 1.5;
        QString materiale;
        if (g_bacinella > 0)
            if (const auto b = testiOfferta::LeggiBacinella(m_ambiente.connBatterie, g_bacinella))
                materiale = b->sigla;
        if (materiale.isEmpty() && m_pGeom)
            materiale = Materiale(m_pGeom->telaio.tipoMateriale);
        return QStringLiteral("-%1 %2 %3 mm").arg(TestoLingua(43100), materiale, NumeroFisso(spessore, 1));
    }
    case 74:
    case 75: {
        const QString t = testiOfferta::BacinellaDiFondo(m_ambiente.connBatterie, g_bacinella, codice - 73, testo);
        return t.isEmpty() ? t : QStringLiteral("-") + t;
    }
    case 76: {
        const QString t = testiOfferta::Imballo(g_imballo, testo);
        return t.isEmpty() ? t : QStringLiteral("-") + t;
    }
    case 77:
        return g_tipoSeparatore != 0
                   ? QStringLiteral("-") + testiOfferta::Separatore(g_tipoSeparatore, g_materialeSeparatore, testo)
                   : QString();
    default:
        return QStringLiteral(" ");
    }
}

QString CStampaPrezziJov::Valore(int codice)
{
    switch (codice) {
    case 51:
        return m_pPrezzo ? NumeroFisso(m_pPrezzo->moltiplicatore, 2) : QString();
    case 52: {
        if (!m_pPrezzo)
            return {};
        infoPrezzo copia = *m_pPrezzo;
        QString testo;
        return copia.FormatPrezzo(testo, true);
    }
    case 56:
        return m_pPrezzo ? NumeroFisso(m_pPrezzo->cambio, 2) : QString();
    case 57:
        return m_pPrezzo ? m_pPrezzo->valuta : QString();
    case 60:
        return DataOraDocumento(QDateTime::currentDateTime());
    case 61:
        return g_strUserName;
    case 71:
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
        return Accessorio(codice);
    case 78:
        return g_bNotaPrezzo1 ? TestoLingua(70670) : QString();
    case 79:
        return g_bNotaPrezzo2 ? TestoLingua(70680) : QString();
    case 81:
        return g_materialeCollettore != -1 ? QStringLiteral("%1 %2").arg(TestoLingua(40470), Materiale(g_materialeCollettore))
                                           : QString();
    case 82:
        return g_bCircuito1Passaggio ? TestoLingua(248220) : g_bCircuito2Passaggi ? TestoLingua(248230) : QString();
    case 83:
        return g_nOpzioneSpeciale != -1
                   ? QStringLiteral("%1: %2").arg(TestoLingua(40470), QString::fromStdString(g_strOpzioneSpeciale))
                   : QString();
    case 111:
        return g_tipoAG == 1 ? QStringLiteral("AGH-H") : QStringLiteral("Standard/AG-L");
    case 522:
        return m_pPrezzo && !m_pPrezzo->InEuro() ? QStringLiteral("€") : QString();
    case 521: {
        // The euro price: the price in the chosen currency times its rate;
        // a price in euro is not printed twice.
        if (!m_pPrezzo || m_pPrezzo->InEuro())
            return {};
        infoPrezzo euro;
        euro.prezzo = m_pPrezzo->prezzo * (m_pPrezzo->cambio > 0.0 ? m_pPrezzo->cambio : 1.0);
        QString testo;
        return euro.FormatPrezzo(testo, true);
    }
    default:
        return QStringLiteral(" ");
    }
}

QString CStampaPrezziJov::Etichetta(int codice)
{
    const auto* dlg = dynamic_cast<const CDlgStampaGen*>(m_pDlg);
    if (!m_pGeom)
        return QStringLiteral(" ");
    const geom& g = *m_pGeom;
    switch (codice) {
    case 1:
        return QStringLiteral("%1 x %2 mm %3")
            .arg(NumeroFisso(g.tubo.diametroEsterno, 2), NumeroFisso(g.tubo.spessore, 2), Materiale(g.tubo.tipoMateriale));
    case 2:
        return QStringLiteral("%1 mm %2").arg(NumeroFisso(g.aletta.spessore, 2), Materiale(g.aletta.tipoMateriale));
    case 3:
        return QStringLiteral("%1 mm %2").arg(NumeroFisso(g.telaio.spessore, 2), Materiale(g.telaio.tipoMateriale));
    case 4:
        return g.collettoreIn.numero == 0 ? QString()
                                          : QStringLiteral("N°") + Collettori(g.collettoreIn.numero, g.collettoreIn.materiale,
                                                                              g.collettoreIn.testoDimensione);
    case 5:
        return QStringLiteral("N°")
               + Collettori(g.collettoreOut.numero, g.collettoreOut.materiale, g.collettoreOut.testoDimensione);
    case 6:
        return g_attacchiFlangiati && g.attaccoIn.numero != 0
                   ? Attacchi(g.attaccoIn, g.collettoreIn)
                   : QStringLiteral(" ");
    case 7:
        return g_attacchiFlangiati && g.attaccoOut.numero != 0
                   ? Attacchi(g.attaccoOut, g.collettoreOut)
                   : QStringLiteral(" ");
    case 8: {
        const int m = g.tubo.tipoMateriale;
        return m == 3 || m == 17 || m == 22 ? QStringLiteral("mt") : QStringLiteral("KG");
    }
    case 9:
        return QString::fromStdString(g.codiceBatteria);
    case 22:
        return dlg ? dlg->m_strCliente : QString();
    case 23:
        return dlg ? dlg->m_strRiferimento : QString();
    case 24:
        return dlg ? dlg->m_strPosizione : QString();
    case 30: return TestoLingua(10150);
    case 31: return TestoLingua(10140);
    case 32: return TestoLingua(70410);
    case 33: return TestoLingua(70290);
    case 37: return TestoLingua(70120);
    case 38: return TestoLingua(70540);
    case 39: return TestoLingua(70110);
    case 40: return TestoLingua(70700);
    case 51: return TestoLingua(20010);
    case 52: return TestoLingua(20030);
    case 53: return TestoLingua(20190);
    case 54: return TestoLingua(20260);
    // The connections have a line of their own only where one differs from
    // its header: otherwise the headers above say it all.
    case 411:
        return g.attaccoIn.numero != 0 && AttacchiPropri(g) ? Attacchi(g.attaccoIn, g.collettoreIn) : QString();
    case 511:
        return AttacchiPropri(g) ? Attacchi(g.attaccoOut, g.collettoreOut) : QString();
    default:
        return QStringLiteral(" ");
    }
}
