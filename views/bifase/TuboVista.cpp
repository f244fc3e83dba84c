#include "TuboVista.h"

#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CPluvinaDoc.h"
#include "CPluvinaView.h"
#include "Numeri.h"
#include "NumeriUtente.h"
#include "TestiVista.h"

TuboProgetto TuboDellaVista(const CPluvinaView& vista)
{
    TuboProgetto t;
    const geom& g = vista.GetDocument()->m_geom;
    t.famiglia = vista.m_comboGeometria->RetrieveCol(QStringLiteral("TIPO")).toString().toStdString();
    t.passoTubi = vista.m_comboGeometria->RetrieveCol(QStringLiteral("ALTEZZA")).toDouble();
    t.materiale = vista.m_comboTubi->RetrieveCol(5).toInt();
    t.parete = vista.m_comboTubi->RetrieveCol(3).toDouble();
    t.diametroCollettore = g.collettoreOut.diametroEsterno;
    t.pareteCollettore = g.collettoreOut.spessore;
    return t;
}

SelezionaParete SelettoreParete(CPluvinaView& vista)
{
    CDAOCombo* tubi = vista.m_comboTubi;
    const int materiale = tubi->RetrieveCol(5).toInt();
    return [tubi, materiale](double parete) {
        tubi->Find(QStringLiteral("IDMATER = %1 AND SPES = %2").arg(materiale).arg(parete, 0, 'f', 2));
        return tubi->RetrieveCol(3).toDouble();
    };
}

std::optional<double> PressioneProgettoVista(CPluvinaView& vista, const RegolaPressione& regola)
{
    const CPluvinaView::ScelteListe prima = CPluvinaView::Scelte({vista.m_comboTubi});
    const std::optional<double> ps = regola(TuboDellaVista(vista), SelettoreParete(vista));
    if (ps)
        vista.AvvisaCambi(prima, TestoVista(TV_PER_PRESSIONE, "a design pressure of %1 bar needs it")
                                     .arg(TestoNumero(RoundTo(*ps, 1))));
    else
        vista.RicordaCambi(prima);
    return ps;
}
