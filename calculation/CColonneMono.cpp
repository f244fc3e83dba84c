#include "CColonneMono.h"

#include "CControlloValori.h"
#include "CLettoreRiga.h"
#include "CRigaScrittura.h"
#include "CPluvinaDoc.h"
#include "DatiCalcolo.h"

#include <cmath>

namespace {

bool LiquidoUtente(int idLiquido)
{
    return idLiquido == 3 || idLiquido == 32;
}

} // namespace

QString CColonneMono::Controlla() const
{
    return CControlloValori()
        .Finito("UMIDITA", umidita)
        .Finito("PORTATAARIA", portataAria)
        .Finito("TLIQUIDO", tLiquido)
        .Finito("DATOLIQUIDO2", datoLiquido2)
        .Corto("MODOLIQUIDO", modoLiquido)
        .Finito("DATOLIQUIDO", datoLiquido)
        .Corto("TIPODATORICHIESTO", tipoDatoRichiesto + 1)
        .Intervallo("PERCGLICOLE", percGlicole, 0.0, 100.0)
        .Corto("TIPOGLICOLE", tipoGlicole)
        .Errore();
}

void CColonneMono::SalvaCalcolo(CRigaScrittura& riga, const CPluvinaDoc& doc) const
{
    riga.SetFieldValue(8, umidita);
    riga.SetFieldValue(10, portataAria);
    riga.SetFieldValue(19, tipoGlicole);
    riga.SetFieldValue(18, static_cast<int>(std::trunc(percGlicole)));
    riga.SetFieldValue(QStringLiteral("NPASSAGGI"), g_nPassaggi);
    riga.SetFieldValue(15, datoLiquido);
    riga.SetFieldValue(16, tipoDatoRichiesto + 1);
    riga.SetFieldValue(12, tLiquido);
    riga.SetFieldValue(13, datoLiquido2);
    riga.SetFieldValue(14, modoLiquido);
    riga.SetFieldValue(QStringLiteral("ARI"), static_cast<int>(g_tipoCertificazione));
    if (LiquidoUtente(doc.m_dim.liquido.id)) {
        const liq& l = doc.m_altroLiquido;
        riga.SetFieldValue(31, l.densita());
        riga.SetFieldValue(29, l.conducibilita());
        riga.SetFieldValue(30, l.viscosita());
        riga.SetFieldValue(32, l.caloreSpecifico());
        if (!l.nome.empty())
            riga.SetFieldValue(33, QString::fromStdString(l.nome));
    }
}

void CColonneMono::CaricaCalcolo(CLettoreRiga& riga, CPluvinaDoc& doc)
{
    umidita = riga.Double(8, umidita);
    portataAria = riga.Double(10, portataAria);
    tLiquido = riga.Double(12, tLiquido);
    datoLiquido2 = riga.Double(13, datoLiquido2);
    modoLiquido = riga.Intero(14, modoLiquido);
    datoLiquido = riga.Double(15, datoLiquido);
    tipoDatoRichiesto = riga.Intero(16, tipoDatoRichiesto + 1) - 1;
    percGlicole = riga.Intero(18, static_cast<int>(percGlicole));
    tipoGlicole = riga.Intero(19, tipoGlicole);
    g_nPassaggi = std::max(1, riga.Intero(QStringLiteral("NPASSAGGI"), g_nPassaggi));
    g_tipoCertificazione = static_cast<int16_t>(riga.Intero(QStringLiteral("ARI"), g_tipoCertificazione));

    const int fluido = riga.Intero(23, doc.m_dim.liquido.id);
    if (LiquidoUtente(fluido)) {
        liq& l = doc.m_altroLiquido;
        l.id = fluido;
        l.nome = riga.Testo(33, QString::fromStdString(l.nome)).left(100).toStdString();
        l.coefficienti[liq::CONDUCIBILITA] = riga.Double(29, l.conducibilita());
        l.coefficienti[liq::VISCOSITA] = riga.Double(30, l.viscosita());
        l.coefficienti[liq::DENSITA] = riga.Double(31, l.densita());
        l.coefficienti[liq::CP] = riga.Double(32, l.caloreSpecifico());
    }
}
