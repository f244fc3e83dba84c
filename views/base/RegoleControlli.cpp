// The base view's control rules: what the form does when the user changes
// the tube, fin, fin pitch, frame, geometry kind, length and height entry,
// duty, gas or air-flow unit, and the heading band.
#include "CPluvinaView.h"

#include "ADORecSet.h"
#include "CAltezzaEdit.h"
#include "CBandaIndicatori.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CGeometriaC.h"
#include "CLiquidiCombo.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CTrackLookButton.h"
#include "CTubiEdit.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "TestiVista.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QString Numero(double valore, int decimali)
{
    return QString::number(valore, 'f', decimali);
}

} // namespace

void CPluvinaView::ImpostaMaterialeTubo()
{
    const int t = static_cast<int>(m_comboTubi->RetrieveCol(5).toDouble());
    if (m_nTipoBatteria == TB_EVAPORATORE && t == 1)
        m_comboCollettori->SelectValue(1);
    else if (t == 17)
        m_comboCollettori->SelectValue(17);
    if (m_nTipoBatteria == TB_CONDENSATORE && t == 1 && m_comboFluido->RetrieveValue() != 9)
        m_comboCollettori->SelectValue(1);
    if (t == 1 || t == 3 || t == 6 || t == 10)
        m_comboCollettori->SelectValue(t);
}

// The frame thickness the tube material needs: at least 2 mm, or 3 mm when
// the three-millimetre condition of the trigger holds.
static void RegolaSpessoreTelaio(CDAOCombo* telaio, geom& g, int t, bool tremm)
{
    const double f = telaio->RetrieveCol(4).toDouble();
    const int fm = static_cast<int>(telaio->RetrieveCol(1).toDouble());
    const bool materiale = t == 3 || t == 6 || t == 7 || t == 17;
    if (!materiale || !(f < 2.0 || (f < 3.0 && (t == 6 || t == 7))))
        return;
    telaio->Find(QStringLiteral("TIPOMATER = %1 AND SPESSORE >= %2").arg(fm).arg(tremm ? 3 : 2));
    g.telaio.id = static_cast<int>(telaio->RetrieveValue());
}

void CPluvinaView::OnSelchangeTubo()
{
    const int t = static_cast<int>(m_comboTubi->RetrieveCol(5).toDouble());
    g_idMaterialeTubi = t;
    ImpostaMaterialeTubo();
    const long geometria = m_comboGeometria->RetrieveValue();
    double s = m_comboAlette->RetrieveCol(2).toDouble();
    int m = static_cast<int>(m_comboAlette->RetrieveCol(4).toDouble());
    if (geometria == 105 && m != t && m_comboAlette->currentIndex() >= 0)
        m_comboAlette->Find(QStringLiteral("IDMATER = %1 AND SPESSORE = %2 ").arg(t).arg(Numero(s, 2)));
    s = m_comboAlette->RetrieveCol(2).toDouble();
    m = static_cast<int>(m_comboAlette->RetrieveCol(4).toDouble());
    const auto alettaAlmeno = [&](int materiale, const char* spessore) {
        m_comboAlette->Find(QStringLiteral("IDMATER = %1 AND SPESSORE >= %2").arg(materiale).arg(QLatin1String(spessore)));
    };
    switch (t) {
    case 17:
        m_comboTelaio->SelectValue(25);
        if (s < 0.2 && m == 2)
            alettaAlmeno(2, "0.2");
        break;
    case 1:
        m_comboTelaio->SelectValue(11);
        if (s > 0.1 && m == 2)
            alettaAlmeno(2, "0.105");
        break;
    case 3:
        m_comboTelaio->SelectValue(16);
        if (s < 0.2 && m == 2)
            alettaAlmeno(2, "0.2");
        break;
    case 6: m_comboTelaio->SelectValue(11); break;
    case 10:
        if (s < 0.2 && m_comboAlette->currentIndex() >= 0)
            alettaAlmeno(m, "0.2");
        break;
    default: break;
    }
    const int materialeAletta = static_cast<int>(m_comboAlette->RetrieveCol(4).toDouble());
    RegolaSpessoreTelaio(m_comboTelaio, *m_pGeom, t, t == 7 || (t == 6 && materialeAletta == 6));
    ControllaStagnatura();
}

void CPluvinaView::OnSelchangeTelaio()
{
    const int t = static_cast<int>(m_comboTubi->RetrieveCol(5).toDouble());
    const int materialeAletta = static_cast<int>(m_comboAlette->RetrieveCol(4).toDouble());
    RegolaSpessoreTelaio(m_comboTelaio, *m_pGeom, t,
                         (t == 6 || t == 7) && (materialeAletta == 6 || materialeAletta == 7));
    ControllaStagnatura();
}

void CPluvinaView::OnSelchangeAletta()
{
    CPluvinaDoc& doc = *m_pDoc;
    if (g_nDitta != DITTA_LUMO)
        doc.m_pressioneMax = -1.0;
    double s = m_comboAlette->RetrieveCol(2).toDouble();
    const int m = static_cast<int>(m_comboAlette->RetrieveCol(4).toDouble());
    const double p = m_comboPassoAlette->RetrieveCol(1).toDouble();
    const long geometria = m_comboGeometria->RetrieveValue();
    g_idMaterialeAlette = m;
    m_pGeom->passoAletta = m_pGeom->tuboLiscio ? 0.0 : p;
    const int t = static_cast<int>(m_comboTubi->RetrieveCol(5).toDouble());
    if (geometria == 105 && m != t)
        m_comboAlette->Find(QStringLiteral("IDMATER = %1 AND SPESSORE = %2 ").arg(t).arg(Numero(s, 2)));
    if (g_nDitta == DITTA_JOV) {
        m_comboGeometria->CaricaPassiAlette();
        m_comboGeometria->LimitaPassiAlette();
    }
    s = m_comboAlette->RetrieveCol(2).toDouble();
    long avviso = 0;
    if (geometria == 13 || geometria == 27) {
        if (s <= 0.11 && p > 4.0) {
            m_comboPassoAlette->SelectColValue(1, 4.0);
            avviso = 80010;
        }
        if (p == 4.0 && (s >= 0.2 || m == 4))
            avviso = 80010;
    } else if ((geometria == 1 || geometria == 8) && p >= 8.0) {
        avviso = 80000;
    }
    if (g_nDitta == DITTA_JOV)
        RegolaSpessoreTelaio(m_comboTelaio, *m_pGeom, t, t == 7 || (t == 6 && m == 6));
    if (m_comboPassoAlette->currentIndex() < 0 && m_comboPassoAlette->count() > 0)
        m_comboPassoAlette->setCurrentIndex(0);
    m_lblAvviso->setText(avviso ? TestoVista(avviso) : QString());
    ControllaStagnatura();
}

void CPluvinaView::OnSelchangePassoAlette()
{
    ControllaPassoAlette();
    m_pDoc->m_nIdCaricato = -1;
}

void CPluvinaView::ControllaPassoAlette()
{
    if (m_comboAlette->count() == 0 || m_comboPassoAlette->currentIndex() < 0)
        return;
    const double p = m_comboPassoAlette->RetrieveCol(1).toDouble();
    double s = m_comboAlette->RetrieveCol(2).toDouble();
    int m = static_cast<int>(m_comboAlette->RetrieveCol(4).toDouble());
    const long geometria = m_comboGeometria->RetrieveValue();
    long avviso = 0;
    if (geometria == 13 || geometria == 14 || geometria == 27) {
        if (s <= 0.11 && p > 4.0) {
            m_comboAlette->Find(QStringLiteral("IDMATER = %1 AND SPESSORE >= 0.2").arg(m));
            avviso = 80010;
            s = m_comboAlette->RetrieveCol(2).toDouble();
            m = static_cast<int>(m_comboAlette->RetrieveCol(4).toDouble());
        }
        if (p == 4.0 && (s >= 0.2 || m == 4))
            avviso = 80010;
    } else if ((geometria == 1 || geometria == 8) && p >= 8.0) {
        avviso = 80000;
    }
    m_lblAvviso->setText(avviso ? TestoVista(avviso) : QString());
    if ((geometria == 1 || geometria == 8) && m == 2) {
        if (p > 5.0 && s < 0.2) {
            m_comboAlette->Find(QStringLiteral("IDMATER = 2 AND SPESSORE = 0.20"));
            m_bAlettaForzata = true;
        } else if (m_bAlettaForzata) {
            m_comboAlette->SelectValue(m_comboGeometria->RetrieveCol(QStringLiteral("ALETTASTD")).toLongLong());
            m_bAlettaForzata = false;
        }
    }
    if (geometria == 83 || (geometria == 84 && m == 2)) {
        if (p > 4.2) {
            m_comboAlette->SelectValue(63);
            m_bAlettaForzata = true;
        } else if (m_bAlettaForzata) {
            m_comboAlette->SelectValue(62);
            m_bAlettaForzata = false;
        }
    }
}

long CPluvinaView::OnAggiornaPassoAlette()
{
    OnSelchangeTubo();
    ControllaPassoAlette();
    m_comboGeometria->LimitaPassiAlette();
    if (m_comboPassoAlette->currentIndex() < 0 && m_comboPassoAlette->count() > 0)
        m_comboPassoAlette->setCurrentIndex(0);
    return -1;
}

// The fin kind moves on from the one this screen shows: plain fins -> bare
// tube -> spiral fins -> plain fins.
void CPluvinaView::OnTipoAletta()
{
    geom& g = *m_pGeom;
    const bool liscio = m_comboGeometria->IsTuboLiscio();
    g.tuboLiscio = !liscio && !m_comboGeometria->IsSpiroidale();
    g.spiroidale = liscio;
    MostraTipoAletta();
    m_comboGeometria->Ricarica(false);
    if (m_comboGeometria->count() > 0) {
        m_comboGeometria->setCurrentIndex(0);
        m_comboGeometria->CaricaComboDipendenti();
        OnAggiornaPassoAlette();
    }
}

void CPluvinaView::OnSelchangeAltezza()
{
    const int scelta = m_tipoLunghezza->currentIndex();
    if (scelta == 1 && m_tipoDato->currentIndex() == 3) {
        m_tipoLunghezza->setCurrentIndex(0);
        return;
    }
    const bool alternativa = scelta == 1;
    MostraAltezzaAlternativa(alternativa);
    m_tipoAltezza->setCurrentIndex(alternativa ? 1 : 0);
    m_tipoAltezza->setEnabled(alternativa);
}

// The height given overall (no tube count) or through the tubes.
void CPluvinaView::MostraAltezzaAlternativa(bool alternativa)
{
    m_editTubi->setVisible(!alternativa);
    TrovaControllo<QWidget>(this, 1056)->setVisible(!alternativa);
    TrovaControllo<QLabel>(this, 1014)->setText(TestoVista(alternativa ? 10054 : 10055));
    m_editAltezza->SetMantieniTesto(alternativa);
    if (!alternativa)
        m_editTubi->AggiornaAltezza();
}

void CPluvinaView::OnSelchangeTipoAltezza()
{
    const int scelta = m_tipoAltezza->currentIndex();
    if (scelta == 1 && m_tipoDato->currentIndex() == 3) {
        m_tipoAltezza->setCurrentIndex(0);
        return;
    }
    MostraAltezzaAlternativa(scelta == 1);
}

void CPluvinaView::LegaSelettore(CSelEdit* selettore, CEditHNum* campo, double& valore)
{
    m_selettoriValore.push_back({selettore, campo, &valore, selettore->currentIndex()});
    connect(selettore, &QComboBox::activated, this, [this, selettore](int indice) { CambiaSignificato(selettore, indice); });
}

void CPluvinaView::CambiaSignificato(CSelEdit* selettore, int indice)
{
    for (SelettoreValore& s : m_selettoriValore) {
        if (s.selettore != selettore)
            continue;
        if (s.significato != indice) {
            *s.valore = 0.0;
            const QSignalBlocker blocco(s.campo);
            s.campo->clear();
        }
        selettore->setCurrentIndex(indice);
        s.significato = indice;
    }
}

void CPluvinaView::OnSelchangeTipoCalcolo()
{
    TrovaControllo<QWidget>(this, 1561)->setVisible(m_tipoDato->currentIndex() == 2);
}

// Leaving the duty kind on rows: the single-phase screen's tube side then
// gives the circuits.
void CPluvinaView::OnKillfocusTipoCalcolo()
{
    if (m_nTipoBatteria == TB_MONOFASE && m_tipoDato->currentIndex() == 3)
        CambiaSignificato(m_tipoDatoLiquido, 1);
    // The °C sign belongs beside an outlet temperature only.
    OnSelchangeTipoCalcolo();
}

void CPluvinaView::OnSelchangeGas()
{
    const int gas = m_comboGas->currentIndex();
    const bool composizione = gas == 2 || gas == 4;
    m_btnComposizione->setVisible(composizione);
    m_editNomeGas->setVisible(composizione);
    if (gas == 2)
        m_btnComposizione->setText(TestoVista(248110, "Composition"));
    else if (gas == 4)
        m_btnComposizione->setText(TestoVista(70430, "Properties"));
    const bool vapore = gas == 3;
    if (vapore) {
        m_umidita = 0.0;
        const QSignalBlocker blocco(m_numUmidita);
        m_numUmidita->SetValore(0.0);
    }
    m_numUmidita->setVisible(!vapore);
    m_tipoUmidita->setVisible(!vapore);
}

void CPluvinaView::OnSelchangeUnitaPortata()
{
    const int unita = m_unitaPortataAria->currentIndex();
    const bool massa = unita == 2 || unita == 3;
    m_riferimentoPortataAria->setVisible(!massa);
    if (massa)
        m_pDim->variato = false;
    TrovaControllo<QLabel>(this, 1026)->setText(TestoVista(massa ? 20390 : unita == 4 ? 10075 : 10070));
}

void CPluvinaView::OnSelchangeRiferimentoPortata()
{
    m_pDim->variato = m_riferimentoPortataAria->currentIndex() == 3;
}

void CPluvinaView::OnModificaDati()
{
    if (g_nDitta != DITTA_LUMO)
        m_pDoc->m_nIdCaricato = -2;
}

void CPluvinaView::DisegnaIndicatori()
{
    if (m_banda)
        m_banda->Aggiorna();
}

bool CPluvinaView::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == m_tipoDato && evento->type() == QEvent::FocusOut)
        OnKillfocusTipoCalcolo();
    return QWidget::eventFilter(oggetto, evento);
}
