#include "CStampaListiniGrid.h"

#include "NomiStampa.h"
#include "CDlgStampaListini.h"
#include "CListino.h"
#include "CLumoDlgStampa.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "DatiCalcolo.h"
#include "LinguaQt.h"
#include "Messaggi.h"
#include "Numeri.h"
#include "NumeriLingua.h"
#include "TestiOfferta.h"
#include "infoPrezzo.h"

#include <QDate>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>

namespace {

using CL = CListino::Colonna;

QString TestoImporto(double valore)
{
    infoPrezzo p;
    p.prezzo = valore;
    QString testo;
    return p.FormatPrezzo(testo, false);
}

} // namespace

CStampaListiniGrid::CStampaListiniGrid(CAmbienteReport ambiente) : CStampaTesti(std::move(ambiente))
{
    m_nTestoDocumento = TD_LISTINO;
}

CStampaListiniGrid::~CStampaListiniGrid() = default;

void CStampaListiniGrid::GetNomeReport(QString& percorso)
{
    percorso = QDir(CartellaDitta()).filePath(QStringLiteral("listini.ogl"));
}

void CStampaListiniGrid::CreaDialogoStampa()
{
    if (g_nDitta == DITTA_LUMO) {
        auto dlg = std::make_unique<CLumoDlgStampa>(m_pDoc, m_ambiente);
        dlg->m_nTipoReport = 1;
        dlg->m_bSalvataggio = false;
        dlg->m_bUsaElenco = false;
        ImpostaDialogo(std::move(dlg));
    } else {
        auto dlg = std::make_unique<CDlgStampaListini>(m_pDoc, m_ambiente);
        dlg->m_bUsaElenco = false;
        ImpostaDialogo(std::move(dlg));
    }
    if (m_intestazione)
        m_pDlg->ApriCon(m_intestazione, m_intestazione->condizioni);
    m_nRiga = 0;
}

std::optional<IntestazioneOfferta> CStampaListiniGrid::IntestazioneAccettata() const
{
    if (!m_pDlg || m_pDlg->result() != QDialog::Accepted)
        return std::nullopt;
    return m_pDlg->IntestazioneScelta();
}

void CStampaListiniGrid::OnPrint(QPainter& dc, CPrintInfo& info)
{
    CStampaTesti::OnPrint(dc, info);
    // In tenths of a millimetre on an A4 sheet fitted into the printable
    // area, so the footer keeps its place whatever the device.
    dc.save();
    const QRectF pagina = info.m_rectDraw;
    const double scala = std::min(pagina.width() / 2100.0, pagina.height() / 2900.0);
    dc.translate(pagina.topLeft());
    dc.scale(scala, scala);
    dc.setPen(QPen(QColor(0x1f, 0x38, 0x64), 2.0));
    dc.drawLine(QPointF(90.0, 2760.0), QPointF(1930.0, 2760.0));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(28); // 8 points
    dc.setFont(font);
    dc.setPen(QColor(0, 0, 0));
    const QRectF riga(90.0, 2770.0, 1840.0, 60.0);
    const QString ditta = g_nDitta == DITTA_LUMO      ? QStringLiteral("LUMO")
                          : g_nDitta == DITTA_FENDRIX ? QStringLiteral("FEN.DRIX")
                                                      : QStringLiteral("JOV");
    dc.drawText(riga, Qt::AlignLeft | Qt::AlignTop, ditta);
    dc.drawText(riga, Qt::AlignRight | Qt::AlignTop, Profilo("Settings", "version"));
    dc.restore();
}

QString CStampaListiniGrid::Etichetta(int codice)
{
    return codice > 10000 ? TestoLingua(codice) : QString();
}

QString CStampaListiniGrid::Cella(int colonna) const
{
    if (!m_pGriglia || static_cast<int>(m_nRiga) > m_pGriglia->Righe())
        return {};
    return m_pGriglia->Griglia().Testo(static_cast<int>(m_nRiga), colonna);
}

double CStampaListiniGrid::NumeroCella(int colonna) const
{
    if (!m_pGriglia || static_cast<int>(m_nRiga) > m_pGriglia->Righe())
        return 0.0;
    return m_pGriglia->Griglia().Numero(static_cast<int>(m_nRiga), colonna);
}

QString CStampaListiniGrid::CampoDialogo(int codice) const
{
    const auto* dlg = dynamic_cast<const CDlgStampaListini*>(m_pDlg);
    if (!dlg)
        return {};
    switch (codice) {
    case 1: return dlg->m_strCliente;
    case 2: return dlg->m_strAttenzione;
    case 3: return dlg->m_strRiferimento;
    case 4: return dlg->m_strConsegna;
    case 5: return dlg->m_strImballo;
    case 6: return dlg->m_strMerceResa;
    case 7: return dlg->m_strPagamento;
    case 8: return dlg->m_strValidita;
    case 9: return dlg->m_strGaranzia;
    case 10: return dlg->m_strNote;
    case 11: return dlg->m_strOfferta;
    // "Offer no." only before a number: without one the caption would stand alone.
    case 12:
        return dlg->m_strOfferta.trimmed().isEmpty() ? QString() : TestoLingua(dlg->m_nTipoOfferta == 0 ? 77250 : 77260);
    default: return {};
    }
}

QString CStampaListiniGrid::Valore(int codice)
{
    const bool riga = m_pGriglia && static_cast<int>(m_nRiga) <= m_pGriglia->Righe();
    switch (codice) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12:
        return CampoDialogo(codice);
    case 61:
        return DataDocumento(QDate::currentDate());
    case 114:
    case 3546:
        return m_pGriglia ? m_pGriglia->Griglia().Testo(0, CL::PREZZO) : QString();
    case 130:
        return Profilo("OPTIONS", "USERFULLNAME");
    case 5000:
        ++m_nRiga;
        return Cella(CL::QUANTITA);
    case 5001:
        return Cella(CL::DESCRIZIONE);
    case 5002:
        return NumeroNellaLingua(Cella(CL::PESO));
    case 5003: {
        // A price in the money format; a failed one as the grid says it.
        double prezzo = 0.0;
        return m_pGriglia && m_pGriglia->Prezzo(static_cast<int>(m_nRiga), prezzo) ? TestoImporto(prezzo)
                                                                                  : Cella(CL::PREZZO);
    }
    case 5004:
        return riga ? Importo() : QString();
    case 5005:
        return riga ? Costruzione() : QString();
    case 5006:
        return riga ? Accessori() : QString();
    case 5007:
        return riga ? TestoLingua(251000) + QLatin1Char(' ') + Cella(CL::RIFERIMENTO) : QString();
    case 5008:
        return QString::number(m_nQuantitaTotale);
    case 5009:
        return TestoImporto(m_importoTotale);
    case 5010:
        return Cella(CL::RANGHI);
    case 5018:
        return riga ? CircuitiOFlange() : QString();
    case 5028:
        return riga ? testiOfferta::Imballo(static_cast<int>(NumeroCella(CL::IMBALLO)),
                                            [this](long id) { return TestoLingua(id); })
                    : QString();
    default:
        return {};
    }
}

// The line amount, the printed unit price times the quantity, to the cent. A
// line without a price has no amount and stays out of the totals.
QString CStampaListiniGrid::Importo()
{
    double prezzo = 0.0;
    if (!m_pGriglia || !m_pGriglia->Prezzo(static_cast<int>(m_nRiga), prezzo))
        return {};
    const int quantita = static_cast<int>(NumeroCella(CL::QUANTITA));
    const double importo = RoundTo(quantita * RoundTo(prezzo, 2), 2);
    m_nQuantitaTotale += quantita;
    m_importoTotale += importo;
    return TestoImporto(importo);
}

CPrnGridView::IdentitaStampa CStampaListiniGrid::Identita() const
{
    const auto* dlg = dynamic_cast<const CDlgStampaListini*>(m_pDlg);
    IdentitaStampa i = CStampaTesti::Identita();
    i.cliente = dlg ? dlg->m_strCliente : QString();
    i.idCalcolo = 0;
    return i;
}

QString CStampaListiniGrid::Costruzione() const
{
    const auto mm = [this](int colonna) { return NumeroNellaLingua(Cella(colonna)) + QStringLiteral(" mm"); };
    // A frame whose name already gives its thickness ("Zn 1.5") says it once.
    // The materials as the line stored them, in the working language of the day.
    const QString telaio = MaterialeInLingua(Cella(CL::TESTO_TELAIO));
    const QString spessoreTelaio = telaio.endsWith(QLatin1Char(' ') + Cella(CL::SPES_TELAIO))
                                       ? ConSeparatoreDecimale(telaio) + QStringLiteral(" mm")
                                       : ConSeparatoreDecimale(telaio) + QLatin1Char(' ') + mm(CL::SPES_TELAIO);
    return TestoLingua(77190) + QLatin1Char(' ') + Cella(CL::TESTO_TUBO) + QLatin1Char(' ')
           + NumeroNellaLingua(Cella(CL::DEXT_TUBO))
           + QLatin1Char('x') + mm(CL::SPES_TUBO) + QLatin1Char('/') + TestoLingua(77200) + QLatin1Char(' ')
           + Cella(CL::TESTO_ALETTA) + QLatin1Char(' ') + mm(CL::SPES_ALETTA) + QLatin1Char('/') + TestoLingua(77210)
           + QLatin1Char(' ') + spessoreTelaio + QLatin1Char('/')
           + TestoLingua(g_nDitta == DITTA_LUMO ? 77220 : 77225) + QLatin1Char(' ')
           + MaterialeInLingua(Cella(CL::TESTO_COLL));
}

QString CStampaListiniGrid::Accessori() const
{
    const testiOfferta::Testo testo = [this](long id) { return TestoLingua(id); };
    const int bacinella = static_cast<int>(NumeroCella(CL::BACINELLA));
    QString d;
    if (NumeroCella(CL::BAC_INTERMEDIA) > 0) {
        QString e;
        if (bacinella < 1)
            e = TestoLingua(43100) + QLatin1Char(' ') + Cella(CL::TESTO_TELAIO) + QLatin1Char(' ');
        else if (const auto b = testiOfferta::LeggiBacinella(m_ambiente.connBatterie, bacinella))
            e = TestoLingua(43100) + QLatin1Char(' ') + b->sigla + QLatin1Char(' ');
        d += QLatin1Char(' ') + e;
    }
    for (int tipo : {1, 2})
        if (const QString t = testiOfferta::BacinellaDiFondo(m_ambiente.connBatterie, bacinella, tipo, testo); !t.isEmpty())
            d += QLatin1Char('-') + t;
    if (NumeroCella(CL::CASSA) != 0)
        d += QLatin1Char('-') + TestoLingua(43020) + QLatin1Char(' ')
             + TestoLingua(NumeroCella(CL::TIPO_CASSA) != 0 ? 80220 : 80210);
    if (const int separatore = static_cast<int>(NumeroCella(CL::SEPARATORE)); separatore != 0)
        d += QLatin1Char('-')
             + testiOfferta::Separatore(separatore, static_cast<int>(NumeroCella(CL::MAT_SEPARATORE)), testo);
    if (NumeroCella(CL::STAGNATURA) > 0)
        d += QLatin1Char('-') + TestoLingua(43180);
    if (NumeroCella(CL::DECAP) > 0)
        d += QLatin1Char('-') + TestoLingua(43230);
    const QString v = d.mid(1);
    return v.isEmpty() ? QStringLiteral(" ") : v;
}

QString CStampaListiniGrid::CircuitiOFlange() const
{
    static constexpr std::array<long, 6> CONFIGURAZIONI{55010, 55020, 55030, 55040, 55050, 55070};
    const QString codice = Cella(CL::CODICE);
    const bool condensatore = codice.contains(QStringLiteral("COND"));
    const bool evaporatore = !condensatore && codice.contains(QStringLiteral("ED"));
    if (condensatore || evaporatore) {
        const int configurazione = static_cast<int>(NumeroCella(CL::CONFIG_GAS));
        QString d = configurazione >= 0 && configurazione <= 5
                        ? TestoLingua(CONFIGURAZIONI[static_cast<std::size_t>(configurazione)])
                        : QString();
        d += QLatin1Char(' ');
        if (evaporatore) {
            const int distributori = std::min(6, static_cast<int>(NumeroCella(CL::DISTRIBUTORI)));
            for (int k = 1; k <= distributori; ++k) {
                const int posizione = static_cast<int>(
                    NumeroCella(k <= 5 ? CL::DIAMETRO_DISTR + k - 1 : CL::DIAMETRO_DISTR_6));
                const int diametro = posizione == 0 ? 5 : posizione == 1 ? 6 : posizione == 2 ? 8 : posizione + 5;
                d += QStringLiteral("%1C ø%2 + ").arg(Cella(CL::CIRCUITI_DISTR + k - 1)).arg(diametro);
            }
            if (distributori > 0)
                d.chop(3);
        }
        return d;
    }
    QString v;
    if (NumeroCella(CL::FLANGE) > 0) {
        const testiOfferta::Testo testo = [this](long id) { return TestoLingua(id); };
        v += QStringLiteral("%1 %2").arg(testiOfferta::NormaFlangia(static_cast<int>(NumeroCella(CL::CAT_FLANGIA)), testo),
                                         testiOfferta::MaterialeFlangia(static_cast<int>(NumeroCella(CL::MAT_FLANGIA))));
    }
    if (NumeroCella(CL::CONTROFLANGE) > 0)
        v += QLatin1Char('-') + TestoLingua(43050);
    return v;
}
