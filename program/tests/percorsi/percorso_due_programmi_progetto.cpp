// Two programs on one calculation file, the other one changing a project row
// while this one's print is open: a print cancelled at the printer's choice
// takes back only its own save, never the other program's change.
#include "CMonoView.h"
#include "GiornataDue.h"

namespace {

// The project row of stored single-phase calculation `id`: its customer and reference.
QString ProgettoDelCalcolo(const QString& lavoro, int id)
{
    return RigheArchivio(lavoro,
                         QStringLiteral("SELECT P.IDPROGETTO, P.CLIENTE, P.RIFERIMENTO FROM PROGETTI P JOIN [CALCOLI PER PROGETTO] L "
                                        "ON L.IDPROGETTO = P.IDPROGETTO WHERE L.IDCALC = %1 AND L.TIPO = 1")
                             .arg(id))
        .value(0);
}

} // namespace

// A prints a chilled-water coil as a new project, changes its air flow and
// prints it saving the changes in place; while A chooses the printer,
// another program on the same file renames that project (its customer and
// reference). A cancels at the printer's choice: the calculation is as A
// first stored it, and the project keeps the other program's names.
TEST_F(GiornataDue, UnaStampaAnnullataLasciaIlProgettoCambiatoDaUnAltroProgramma)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        m_archivi->Rileggi();
        const int id = PrimoProgetto(u, QStringLiteral("K931"), QStringLiteral("1 A stampa un nuovo progetto"));
        const QString portata = QStringLiteral("SELECT PORTATAARIA FROM CALCOLI WHERE IDCALCOLI = %1").arg(id);
        const QString memorizzata = Valore(portata);
        const QString progetto = ProgettoDelCalcolo(Lavoro(), id);
        const QString numero = progetto.section(QLatin1Char('|'), 0, 0);
        ASSERT_FALSE(numero.isEmpty());
        const QString rinominato = numero + QStringLiteral("|Cliente del collega|Rif del collega");
        ASSERT_NE(progetto, rinominato);

        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("5600"));
        m_salva = MODIFICHE;
        m_etichetta.clear();
        m_annulla = Annulla::Stampante;
        bool rinominatoPrima = false;
        Rispondi("QPrintDialog", [&](QDialog& d) {
            // The other program's write, on its own connection to the file.
            Righe(QStringLiteral("UPDATE PROGETTI SET CLIENTE = 'Cliente del collega', RIFERIMENTO = 'Rif del collega' "
                                 "WHERE IDPROGETTO = %1")
                      .arg(numero));
            rinominatoPrima = ProgettoDelCalcolo(Lavoro(), id) == rinominato;
            d.reject();
        });
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        m_annulla = Annulla::No;
        Controlla(QStringLiteral("2 A annulla nella scelta della stampante mentre un altro programma rinomina il progetto"));
        ASSERT_TRUE(rinominatoPrima) << "the print did not reach the printer's choice, or the project was not renamed";
        EXPECT_EQ(Valore(portata), memorizzata) << "A's cancelled save was not taken back";
        EXPECT_EQ(ProgettoDelCalcolo(Lavoro(), id).toStdString(), rinominato.toStdString())
            << "the other program's change to the project was written over";
    });
    EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
}
