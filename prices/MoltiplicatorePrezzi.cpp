#include "MoltiplicatorePrezzi.h"

#include "CEditHNum.h"
#include "CPluvinaApp.h"
#include "CPrezzatore.h"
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
    if (!campo.Leggi(m) || m <= 0.0) {
        MessageBox(TestoPrezzi(MOLTIPLICATORE_MANCANTE).arg(SchedaOpzioni()), {}, MB_OK | MB_ICONWARNING, finestra);
        campo.setFocus();
        return std::nullopt;
    }
    if (m < CPrezzatore::MOLTIPLICATORE_MINIMO) {
        const QLocale locale;
        MessageBox(TestoPrezzi(MOLTIPLICATORE_ALZATO)
                       .arg(locale.toString(m, 'f', 2), locale.toString(CPrezzatore::MOLTIPLICATORE_MINIMO, 'f', 2)),
                   {}, MB_OK | MB_ICONINFORMATION, finestra);
        campo.SetValore(CPrezzatore::MOLTIPLICATORE_MINIMO);
        m = CPrezzatore::MOLTIPLICATORE_MINIMO;
    }
    return m;
}
