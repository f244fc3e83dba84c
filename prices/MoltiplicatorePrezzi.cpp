#include "MoltiplicatorePrezzi.h"

#include "CEditHNum.h"
#include "CPluvinaApp.h"
#include "LimitiMoltiplicatore.h"
#include "Interazione.h"
#include "TestiPrezzi.h"

#include <QLocale>

namespace {

// Caption of the options tab that holds the edition's default multiplier.
QString SchedaOpzioni()
{
    switch (g_nDitta) {
    case DITTA_FENDRIX: return QStringLiteral("FEN.DRIX");
    case DITTA_LUMO: return QStringLiteral("LUMO");
    default: return QStringLiteral("JOV");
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
        MessageBox(TestoPrezzi(MOLTIPLICATORE_MANCANTE).arg(SchedaOpzioni()), {}, MB_OK | MB_ICONWARNING, finestra);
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
