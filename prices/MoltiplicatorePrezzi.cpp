#include "MoltiplicatorePrezzi.h"

#include "CEditHNum.h"
#include "CPluvinaApp.h"
#include "LimitiMoltiplicatore.h"
#include "Interazione.h"
#include "TestiPrezzi.h"

#include <QLocale>

namespace {

// What the user is told when no multiplier is given: where to type it, and
// the options tab that keeps the edition's default. LUMO's options tab keeps
// none (its price sheet starts from the JOV value), so only the field is named.
QString MoltiplicatoreMancante()
{
    using namespace testiPrezzi;
    switch (g_nDitta) {
    case DITTA_FENDRIX: return TestoPrezzi(MOLTIPLICATORE_MANCANTE).arg(QStringLiteral("FEN.DRIX"));
    case DITTA_LUMO: return TestoPrezzi(MOLTIPLICATORE_SOLO_CAMPO);
    default: return TestoPrezzi(MOLTIPLICATORE_MANCANTE).arg(QStringLiteral("JOV"));
    }
}

} // namespace

std::optional<double> MoltiplicatorePrezzi(CEditHNum& campo, QWidget* finestra)
{
    using namespace testiPrezzi;
    double m = 0.0;
    const bool letto = campo.Leggi(m);
    if (letto && (m < 0.0 || m > MOLTIPLICATORE_MASSIMO)) {
        const QLocale locale;
        MessageBox(TestoPrezzi(MOLTIPLICATORE_FUORI)
                       .arg(campo.text().trimmed(), locale.toString(MOLTIPLICATORE_MINIMO, 'f', 2),
                            locale.toString(MOLTIPLICATORE_MASSIMO, 'f', 2)),
                   {}, MB_OK | MB_ICONWARNING, finestra);
        campo.setFocus();
        return std::nullopt;
    }
    if (!letto || m == 0.0) {
        MessageBox(MoltiplicatoreMancante(), {}, MB_OK | MB_ICONWARNING, finestra);
        campo.setFocus();
        return std::nullopt;
    }
    if (m < MOLTIPLICATORE_MINIMO) {
        const QLocale locale;
        MessageBox(TestoPrezzi(MOLTIPLICATORE_ALZATO)
                       .arg(locale.toString(m, 'f', 2), locale.toString(MOLTIPLICATORE_MINIMO, 'f', 2)),
                   {}, MB_OK | MB_ICONINFORMATION, finestra);
        campo.SetValore(MOLTIPLICATORE_MINIMO);
        m = MOLTIPLICATORE_MINIMO;
    }
    return m;
}
