// A stored single-phase calculation reopened with Ctrl+O shows and rates the
// construction it was stored with.
#include "CLoadCalcolo.h"
#include "CLoadData.h"
#include "CMonoView.h"
#include "CMultiCalcViewGen.h"
#include "CParametriGriglia.h"
#include "CasiBatteria.h"
#include "PercorsoProprio.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

class PercorsoInoxRiaperta : public PercorsoProprio {
protected:
    void SetUp() override
    {
        PercorsoProprio::SetUp();
        Rispondi("QPrintDialog", [](QDialog& d) { d.reject(); });
        // Ctrl+O's window: the calculation m_carica clicked in the project that lists it, OK.
        Rispondi("CLoadData", [this](QDialog& d) {
            auto* dati = qobject_cast<CLoadData*>(&d);
            ASSERT_NE(dati, nullptr);
            for (int p = 1; p <= dati->m_gridElenco->Righe(); ++p) {
                CUtente::ClicCella(dati->m_gridElenco, p, 1);
                CLoadCalcolo* dettaglio = dati->m_gridDettaglio;
                for (int r = 1; r <= dettaglio->Righe(); ++r)
                    if (static_cast<qint64>(dettaglio->Parametri()->Numero(r, 1)) == m_carica) {
                        CUtente::ClicCella(dettaglio, r, 1);
                        CUtente::Premi(&d, QStringLiteral("OK"));
                        return;
                    }
            }
            ADD_FAILURE() << "calculation " << m_carica << " is not listed";
            d.reject();
        });
    }

    // The stored coil: fin, frame, rows, circuits, headers and price, as its
    // data record and its row hold them.
    QString Batteria(qint64 id) const
    {
        const QStringList r =
            RigheArchivio(Lavoro(), QStringLiteral("SELECT DATICALCOLO FROM RISULTATI WHERE IDCALCOLI = %1").arg(id));
        if (r.isEmpty())
            return {};
        const QJsonObject dati = QJsonDocument::fromJson(r.front().toUtf8()).object();
        const QJsonObject g = dati.value(QStringLiteral("geom")).toObject();
        const auto descrizione = [&g](const char* parte) {
            return g.value(QLatin1String(parte)).toObject().value(QStringLiteral("descrizione")).toString();
        };
        return QStringLiteral("%1 | %2 | %3 | %4 | %5")
            .arg(descrizione("aletta"), descrizione("telaio"), g.value(QStringLiteral("codiceBatteria")).toString())
            .arg(dati.value(QStringLiteral("prezzo")).toDouble())
            .arg(RigheArchivio(Lavoro(), QStringLiteral("SELECT TIPOTELAIO FROM CALCOLI WHERE IDCALCOLI = %1").arg(id))
                     .join(QLatin1Char(',')));
    }

    qint64 m_carica = -1;
};

} // namespace

// A stainless-steel tube picked on the single-phase screen takes the 0.2 mm
// fin the construction rules give it, and an AISI 304 frame is picked over
// the AISI 316 one the tube's rules give; the coil rated and printed is
// stored. Another air flow typed, the calculation reopened with Ctrl+O shows
// its 0.2 mm fin and its AISI 304 frame, and printed again as it is stores
// the same coil over itself: same fin, frame, rows, circuits, headers and
// price. In JOV and FENDRIX.
TEST_F(PercorsoInoxRiaperta, UnaBatteriaInoxRiapertaTieneLeSueAletteEIlSuoTelaio)
{
    for (const int ditta : {DITTA_JOV, DITTA_FENDRIX}) {
        SCOPED_TRACE(ditta);
        CartellaNuova();
        QString stampata, ristampata, aletteStampate, aletteRiaperte, telaioRiaperto;
        QStringList calcoli;
        Avvia(ditta, [&](CUtente& u) {
            if (ditta == DITTA_FENDRIX) {
                ASSERT_NO_FATAL_FAILURE(AcquaFendrix(u));
            } else {
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                AcquaRefrigerata(u);
            }
            auto* mono = qobject_cast<CMonoView*>(u.Schermata());
            ASSERT_NE(mono, nullptr);
            ASSERT_TRUE(CUtente::Scegli(mono->m_comboTubi, QStringLiteral("15,88X1mm Acciaio inox AISI 316")));
            aletteStampate = mono->m_comboAlette->currentText();
            ASSERT_TRUE(CUtente::Scegli(mono->m_comboTelaio, QStringLiteral("2mm Acciaio inox AISI 304")));
            m_stampa = Stampa(QStringLiteral("Inox Srl"), QStringLiteral("RIF-INOX"));
            u.Tasto(Qt::Key_F3);
            CUtente::Attendi();
            m_carica = Ultimo(Lavoro(), "CALCOLI");
            ASSERT_GT(m_carica, 0) << "nothing stored";
            stampata = Batteria(m_carica);

            CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("4000"));
            m_rispostaMessaggi = IDYES;
            u.Tasto(Qt::Key_O, Qt::ControlModifier);
            CUtente::Attendi();
            aletteRiaperte = mono->m_comboAlette->currentText();
            telaioRiaperto = mono->m_comboTelaio->currentText();
            m_stampa = StampaInPdf;
            u.Tasto(Qt::Key_F3);
            CUtente::Attendi();
            m_rispostaMessaggi = IDOK;
            calcoli = RigheArchivio(Lavoro(), QStringLiteral("SELECT IDCALCOLI FROM CALCOLI"));
            ristampata = Batteria(m_carica);
        });
        ASSERT_TRUE(aletteStampate.startsWith(QStringLiteral("0,2mm"))) << aletteStampate.toStdString();
        EXPECT_EQ(aletteRiaperte.toStdString(), aletteStampate.toStdString());
        EXPECT_EQ(telaioRiaperto.toStdString(), "2mm Acciaio inox AISI 304");
        EXPECT_EQ(calcoli, QStringList{QString::number(m_carica)});
        EXPECT_EQ(ristampata.toStdString(), stampata.toStdString());
    }
}

// A steam system started from a stainless coil takes its 0,2 mm fin, which
// is built from 2,1 mm pitch up: the 2 mm typed in the row becomes 2,1 mm,
// shown in the row and rated, so that the condenser rated and stored is one
// its fin can be built with (its coil screen offers no other pitch).
TEST_F(PercorsoInoxRiaperta, IlSistemaAVaporePrendeUnPassoCheLAlettaAmmette)
{
    CartellaNuova();
    double passoRiga = 0.0;
    QString aletta;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        ASSERT_TRUE(CUtente::Scegli(mono->m_comboTubi, QStringLiteral("15,88X1mm Acciaio inox AISI 316")));
        aletta = mono->m_comboAlette->currentText();
        CMultiCalcViewGen* v = SistemaVaporeCalcolato(u);
        ASSERT_NE(v, nullptr);
        passoRiga = v->m_gridDati->Parametri()->Numero(2, CMultiCalcViewGen::CD_PASSO);
        Fotografa(u.Frame(), QStringLiteral("vapore-passo-aletta-inox"));
    });
    ASSERT_TRUE(aletta.startsWith(QStringLiteral("0,2mm"))) << aletta.toStdString();
    EXPECT_DOUBLE_EQ(passoRiga, 2.1);
}
