#include "GeometriaDaListe.h"

#include "CDAOCombo.h"
#include "CMaker.h"
#include "DatiCalcolo.h"
#include "geom.h"

double Colonna(const CDAOCombo* combo, int colonna)
{
    return combo->RetrieveCol(colonna).toDouble();
}

double Colonna(const CDAOCombo* combo, const char* nome)
{
    return combo->RetrieveCol(QLatin1String(nome)).toDouble();
}

void GeometriaDaListe(geom& g, const ListeGeometria& liste, CMaker& maker)
{
    const auto& [geometria, tubi, alette, telaio, collettori] = liste;
    g.tipoGeometria = geometria->RetrieveCol(QStringLiteral("TIPO")).toString().toStdString();
    g.idGeometria = static_cast<int>(geometria->RetrieveValue());
    g.larghezza = Colonna(geometria, "LARGHEZZA");
    g.passoTubi = geometria->RetrieveCol(QStringLiteral("ALTEZZA")).toInt();
    g.disp2 = geometria->RetrieveCol(QStringLiteral("DISP")).toInt() == 2;
    g.idCoeff = geometria->RetrieveCol(QStringLiteral("IDCOEFF")).toInt();
    g.tuboLiscio = geometria->RetrieveCol(QStringLiteral("ALETTASTD")).toInt() == 0;
    tuboGeom& t = g.tubo;
    t.id = static_cast<int>(tubi->RetrieveValue());
    t.codice = tubi->RetrieveCol(4).toString().toStdString();
    t.valore1 = Colonna(tubi, 7);
    t.tipoMateriale = static_cast<int>(Colonna(tubi, 5));
    t.materiale = tubi->RetrieveCol(6).toString().toStdString();
    t.idTestoMateriale = 51000 + 10 * t.tipoMateriale;
    t.valore2 = Colonna(tubi, 8);
    t.spessore = Colonna(tubi, 3);
    t.diametroEsterno = Colonna(tubi, 2);
    t.diametroInterno = t.diametroEsterno - 2.0 * t.spessore;
    t.fouling = g_foulingTubi;
    t.descrizione = tubi->RetrieveDesc().toStdString();
    t.tMin = Colonna(tubi, "TMIN");
    t.tMax = Colonna(tubi, "TMAX");
    t.costoKgMt = Colonna(tubi, "costokgmt");
    alettaGeom& a = g.aletta;
    if (g.tuboLiscio) {
        a = alettaGeom{};
        a.id = -1;
        a.tipoMateriale = -1;
        a.tMin = a.tMax = -99.0;
    } else {
        a.id = static_cast<int>(alette->RetrieveValue());
        a.codice = alette->RetrieveCol(5).toString().toStdString();
        a.valore1 = Colonna(alette, 6);
        a.tipoMateriale = static_cast<int>(Colonna(alette, 4));
        a.materiale = alette->RetrieveCol(3).toString().toStdString();
        a.idTestoMateriale = 51000 + 10 * a.tipoMateriale;
        a.valore2 = Colonna(alette, 7);
        a.spessore = Colonna(alette, 2);
        a.valore3 = Colonna(alette, 8);
        a.descrizione = alette->RetrieveDesc().toStdString();
        a.valore4 = static_cast<int>(Colonna(alette, 9));
        a.costoKg = Colonna(alette, "costokg");
        a.tMin = Colonna(alette, "TMIN");
        a.tMax = Colonna(alette, "TMAX");
    }
    a.fouling = g_foulingGas;
    telaioGeom& f = g.telaio;
    f.id = static_cast<int>(telaio->RetrieveValue());
    f.codice = telaio->RetrieveCol(3).toString().toStdString();
    f.materiale = telaio->RetrieveCol(2).toString().toStdString();
    f.tipoMateriale = static_cast<int>(Colonna(telaio, 1));
    f.valore2 = Colonna(telaio, 6);
    f.spessore = Colonna(telaio, 4);
    f.descrizione = telaio->RetrieveDesc().toStdString();
    f.costoKg = Colonna(telaio, "costokg");
    g.flag2390 = false;
    const int materialeCollettore = static_cast<int>(collettori->RetrieveValue());
    for (collettore* h : {&g.collettoreIn, &g.collettoreOut}) {
        h->codice = collettori->RetrieveCol(1).toString().toStdString();
        h->descrizione = collettori->RetrieveDesc().toStdString();
        h->materiale = materialeCollettore;
        h->valore = Colonna(collettori, 4);
        h->valore88 = -1.0;
        if (g_collettoriAutomatici)
            h->dimensione = -1;
    }
    for (attacco* c : {&g.attaccoIn, &g.attaccoOut}) {
        c->descrizione = collettori->RetrieveDesc().toStdString();
        c->materiale = materialeCollettore;
        c->valore = Colonna(collettori, 4);
        if (g_collettoriAutomatici)
            c->diametro = -1;
    }
    maker.SetMaterialeCollettore(g.collettoreIn, g.attaccoIn, g, true);
    maker.SetMaterialeCollettore(g.collettoreOut, g.attaccoOut, g, true);
}
