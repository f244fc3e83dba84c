#include "CostruzioneCombo.h"

#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CMaker.h"
#include "DatiCalcolo.h"
#include "geom.h"

double ColonnaCombo(const CDAOCombo* combo, int colonna)
{
    return combo->RetrieveCol(colonna).toDouble();
}

double ColonnaCombo(const CDAOCombo* combo, const char* nome)
{
    return combo->RetrieveCol(QLatin1String(nome)).toDouble();
}

void CopiaCostruzione(const CombiCostruzione& combi, geom& g, CMaker& maker)
{
    g.tipoGeometria = combi.geometria->RetrieveCol(QStringLiteral("TIPO")).toString().toStdString();
    g.idGeometria = static_cast<int>(combi.geometria->RetrieveValue());
    g.larghezza = ColonnaCombo(combi.geometria, "LARGHEZZA");
    g.passoTubi = combi.geometria->RetrieveCol(QStringLiteral("ALTEZZA")).toInt();
    g.disp2 = combi.geometria->RetrieveCol(QStringLiteral("DISP")).toInt() == 2;
    g.idCoeff = combi.geometria->RetrieveCol(QStringLiteral("IDCOEFF")).toInt();
    g.tuboLiscio = combi.geometria->RetrieveCol(QStringLiteral("ALETTASTD")).toInt() == 0;
    tuboGeom& t = g.tubo;
    t.id = static_cast<int>(combi.tubi->RetrieveValue());
    t.codice = combi.tubi->RetrieveCol(4).toString().toStdString();
    t.valore1 = ColonnaCombo(combi.tubi, 7);
    t.tipoMateriale = static_cast<int>(ColonnaCombo(combi.tubi, 5));
    t.materiale = combi.tubi->RetrieveCol(6).toString().toStdString();
    t.idTestoMateriale = 51000 + 10 * t.tipoMateriale;
    t.valore2 = ColonnaCombo(combi.tubi, 8);
    t.spessore = ColonnaCombo(combi.tubi, 3);
    t.diametroEsterno = ColonnaCombo(combi.tubi, 2);
    t.diametroInterno = t.diametroEsterno - 2.0 * t.spessore;
    t.fouling = g_foulingTubi;
    t.descrizione = combi.tubi->RetrieveDesc().toStdString();
    t.tMin = ColonnaCombo(combi.tubi, "TMIN");
    t.tMax = ColonnaCombo(combi.tubi, "TMAX");
    t.costoKgMt = ColonnaCombo(combi.tubi, "costokgmt");
    alettaGeom& a = g.aletta;
    if (g.tuboLiscio) {
        a = alettaGeom{};
        a.id = -1;
        a.tipoMateriale = -1;
        a.tMin = a.tMax = -99.0;
    } else {
        a.id = static_cast<int>(combi.alette->RetrieveValue());
        a.codice = combi.alette->RetrieveCol(5).toString().toStdString();
        a.valore1 = ColonnaCombo(combi.alette, 6);
        a.tipoMateriale = static_cast<int>(ColonnaCombo(combi.alette, 4));
        a.materiale = combi.alette->RetrieveCol(3).toString().toStdString();
        a.idTestoMateriale = 51000 + 10 * a.tipoMateriale;
        a.valore2 = ColonnaCombo(combi.alette, 7);
        a.spessore = ColonnaCombo(combi.alette, 2);
        a.valore3 = ColonnaCombo(combi.alette, 8);
        a.descrizione = combi.alette->RetrieveDesc().toStdString();
        a.valore4 = static_cast<int>(ColonnaCombo(combi.alette, 9));
        a.costoKg = ColonnaCombo(combi.alette, "costokg");
        a.tMin = ColonnaCombo(combi.alette, "TMIN");
        a.tMax = ColonnaCombo(combi.alette, "TMAX");
    }
    a.fouling = g_foulingGas;
    telaioGeom& f = g.telaio;
    f.id = static_cast<int>(combi.telaio->RetrieveValue());
    f.codice = combi.telaio->RetrieveCol(3).toString().toStdString();
    f.materiale = combi.telaio->RetrieveCol(2).toString().toStdString();
    f.tipoMateriale = static_cast<int>(ColonnaCombo(combi.telaio, 1));
    f.valore2 = ColonnaCombo(combi.telaio, 6);
    f.spessore = ColonnaCombo(combi.telaio, 4);
    f.descrizione = combi.telaio->RetrieveDesc().toStdString();
    f.costoKg = ColonnaCombo(combi.telaio, "costokg");
    g.flag2390 = false;
    const int materialeCollettore = static_cast<int>(combi.collettori->RetrieveValue());
    for (collettore* h : {&g.collettoreIn, &g.collettoreOut}) {
        h->codice = combi.collettori->RetrieveCol(1).toString().toStdString();
        h->descrizione = combi.collettori->RetrieveDesc().toStdString();
        h->materiale = materialeCollettore;
        h->valore = ColonnaCombo(combi.collettori, 4);
        h->valore88 = -1.0;
        if (g_collettoriAutomatici)
            h->dimensione = -1;
    }
    for (attacco* c : {&g.attaccoIn, &g.attaccoOut}) {
        c->descrizione = combi.collettori->RetrieveDesc().toStdString();
        c->materiale = materialeCollettore;
        c->valore = ColonnaCombo(combi.collettori, 4);
        if (g_collettoriAutomatici)
            c->diametro = -1;
    }
    maker.SetMaterialeCollettore(g.collettoreIn, g.attaccoIn, g, true);
    maker.SetMaterialeCollettore(g.collettoreOut, g.attaccoOut, g, true);
}
