// The construction rules of the heat-recovery screen's lists: what a choice
// of tube, fin, fin pitch or geometry makes the other lists of that side
// select.
#include <QComboBox>

#include "ADORecSet.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CPluvinaApp.h"
#include "CRecoveryView.h"
#include "Numeri.h"

namespace {

// What a tube material brings with it: the frame and header selected and
// whether the fin must then be at least 0.2 mm thick.
struct RegolaTubo {
    int materiale;
    int telaio;
    int collettore;
    enum { SEMPRE, SE_ALLUMINIO, MAI } aletta;
};
constexpr RegolaTubo kRegoleTubo[] = {
    {17, 25, 17, RegolaTubo::SEMPRE},       {3, 16, 3, RegolaTubo::SE_ALLUMINIO}, {10, 11, 10, RegolaTubo::SEMPRE},
    {6, 11, 6, RegolaTubo::MAI},            {1, 11, 1, RegolaTubo::MAI},
};
constexpr int kAlluminio = 2;
constexpr double kAlettaMinima = 0.2; // mm
constexpr long kGeometriaMaterialeUnico = 105; // tube and fin of one material

// Columns of the lists.
constexpr int kTuboColonnaParete = 3, kTuboColonnaMateriale = 5;
constexpr int kAlettaColonnaSpessore = 2, kAlettaColonnaMateriale = 4;
constexpr int kTelaioColonnaMateriale = 1, kTelaioColonnaSpessore = 4;

QString Numero(double v) { return QString::number(v, 'f', 2); }

ADOConn* Batterie()
{
    CPluvinaApp& app = theApp();
    return app.m_pConnBatterie ? app.m_pConnBatterie : &app.m_connBatterie;
}

double PassoDi(const CDAOCombo& passi) { return passi.RetrieveCol(QStringLiteral("PASSOALETTA")).toDouble(); }

} // namespace

void CRecoveryView::RegolaAletta(Lato& l)
{
    if (l.aletta->currentIndex() < 0 || l.aletta->RetrieveCol(kAlettaColonnaSpessore).toDouble() >= kAlettaMinima) return;
    l.aletta->Find(QStringLiteral("IDMATER = %1 AND SPESSORE >= %2")
                       .arg(l.aletta->RetrieveCol(kAlettaColonnaMateriale).toInt())
                       .arg(Numero(kAlettaMinima)));
}

void CRecoveryView::OnSelchangeTubo(bool ripresa)
{
    Lato& l = LatoDi(ripresa);
    if (l.tubo->currentIndex() < 0) return;
    const int materiale = l.tubo->RetrieveCol(kTuboColonnaMateriale).toInt();
    const int materialeAletta = l.aletta->RetrieveCol(kAlettaColonnaMateriale).toInt();
    for (const RegolaTubo& r : kRegoleTubo) {
        if (r.materiale != materiale) continue;
        l.telaio->SelectValue(r.telaio);
        l.collettore->SelectValue(r.collettore);
        if (r.aletta == RegolaTubo::SEMPRE || (r.aletta == RegolaTubo::SE_ALLUMINIO && materialeAletta == kAlluminio))
            RegolaAletta(l);
    }
    if (l.tubo->RetrieveCol(kTuboColonnaParete).toDouble() >= 1.0 && (materiale == 3 || materiale == 6 || materiale == 17))
        RegolaAletta(l);
    // Steel and stainless tubes want a frame sheet of 2 mm at least, 3 mm for carbon and galvanised steel.
    if ((materiale == 3 || materiale == 6 || materiale == 7 || materiale == 17) && l.telaio->currentIndex() >= 0) {
        const double minimo = materiale == 6 || materiale == 7 ? 3.0 : 2.0;
        if (l.telaio->RetrieveCol(kTelaioColonnaSpessore).toDouble() < minimo) {
            const bool tre = materiale == 7 || (materiale == 6 && l.aletta->RetrieveCol(kAlettaColonnaMateriale).toInt() == 6);
            l.telaio->Find(QStringLiteral("TIPOMATER = %1 AND SPESSORE >= %2")
                               .arg(l.telaio->RetrieveCol(kTelaioColonnaMateriale).toInt())
                               .arg(tre ? 3 : 2));
        }
    }
}

void CRecoveryView::OnSelchangePassoAlette(bool ripresa)
{
    Lato& l = LatoDi(ripresa);
    if (l.passo->currentIndex() < 0 || l.aletta->currentIndex() < 0) return;
    const long geometria = l.geometria->RetrieveValue();
    const int materiale = l.aletta->RetrieveCol(kAlettaColonnaMateriale).toInt();
    ADORecSet rs(Batterie());
    if (!rs.OpenSql(adOpenForwardOnly,
                    QStringLiteral("SELECT SPESSORE, PAMAX FROM [PASSI ALETTE MASSIMI PER GEOMETRIA] WHERE IDGEOM = ?1 "
                                   "AND IDMATER = ?2 AND PAMAX >= ?3 ORDER BY SPESSORE"),
                    {static_cast<qlonglong>(geometria), materiale, RoundTo(PassoDi(*l.passo), 2)}, adLockReadOnly))
        return;
    if (!rs.IsEOF()) {
        // The pitch needs a thicker fin than the one chosen.
        if (l.aletta->RetrieveCol(kAlettaColonnaSpessore).toDouble() < rs.GetFieldValue(0).toDouble())
            l.aletta->Find(QStringLiteral("IDMATER = %1 AND SPESSORE >= %2").arg(materiale).arg(Numero(kAlettaMinima)));
        return;
    }
    // No fin of that material takes the pitch: the thickest fin and the widest pitch it takes.
    rs.Close();
    if (!rs.OpenSql(adOpenForwardOnly,
                    QStringLiteral("SELECT MAX(SPESSORE) AS MAXSPESS, MAX(PAMAX) AS MAXPA FROM "
                                   "[PASSI ALETTE MASSIMI PER GEOMETRIA] WHERE IDGEOM = ?1 AND IDMATER = ?2"),
                    {static_cast<qlonglong>(geometria), materiale}, adLockReadOnly)
        || rs.IsEOF() || rs.GetFieldValue(0).isNull())
        return;
    l.aletta->Find(QStringLiteral("IDMATER = %1 AND SPESSORE = %2 ").arg(materiale).arg(Numero(rs.GetFieldValue(0).toDouble())));
    l.passo->Find(QStringLiteral("PASSOALETTA = %1").arg(Numero(rs.GetFieldValue(1).toDouble())));
}

void CRecoveryView::LimitaPassi(Lato& l)
{
    if (l.aletta->currentIndex() < 0) return;
    ADORecSet rs(Batterie());
    if (!rs.OpenSql(adOpenForwardOnly,
                    QStringLiteral("SELECT PAMAX,PAMIN FROM [PASSI ALETTE MASSIMI PER GEOMETRIA] WHERE IDGEOM = ?1 AND "
                                   "IDMATER = ?2 AND SPESSORE = ?3"),
                    {static_cast<qlonglong>(l.geometria->RetrieveValue()), l.aletta->RetrieveCol(kAlettaColonnaMateriale).toInt(),
                     RoundTo(l.aletta->RetrieveCol(kAlettaColonnaSpessore).toDouble(), 2)},
                    adLockReadOnly)
        || rs.IsEOF())
        return;
    const double massimo = rs.GetFieldValue(0).toDouble(), minimo = rs.GetFieldValue(1).toDouble();
    const double scelto = l.passo->currentIndex() >= 0 ? PassoDi(*l.passo) : -1.0;
    for (int i = l.passo->count() - 1; i >= 0; --i) {
        const int riga = l.passo->RigaElemento(i);
        const double passo = riga >= 0 ? l.passo->Records().Valore(riga, QStringLiteral("PASSOALETTA")).toDouble() : 0.0;
        if (passo > massimo + 1e-9 || passo < minimo - 1e-9) l.passo->removeItem(i);
    }
    if (!(scelto > 0.0 && l.passo->SelectValue(scelto))) l.passo->setCurrentIndex(l.passo->count() > 0 ? 0 : -1);
}

void CRecoveryView::OnSelchangeAletta(bool ripresa)
{
    Lato& l = LatoDi(ripresa);
    if (l.aletta->currentIndex() < 0) return;
    if (l.geometria->RetrieveValue() == kGeometriaMaterialeUnico && l.tubo->currentIndex() >= 0) {
        const int materialeTubo = l.tubo->RetrieveCol(kTuboColonnaMateriale).toInt();
        if (materialeTubo != l.aletta->RetrieveCol(kAlettaColonnaMateriale).toInt())
            l.aletta->Find(QStringLiteral("IDMATER = %1 AND SPESSORE = %2")
                               .arg(materialeTubo)
                               .arg(Numero(l.aletta->RetrieveCol(kAlettaColonnaSpessore).toDouble())));
    }
    const double scelto = l.passo->currentIndex() >= 0 ? PassoDi(*l.passo) : -1.0;
    l.geometria->CaricaPassiAlette();
    if (scelto > 0.0) l.passo->SelectValue(scelto);
    LimitaPassi(l);
}

void CRecoveryView::OnSelchangeGeometria(bool ripresa)
{
    Lato& l = LatoDi(ripresa);
    LimitaPassi(l);
    if (l.passo->currentIndex() < 0 && l.passo->count() > 0) l.passo->setCurrentIndex(0);
    OnSelchangeAletta(ripresa);
}
