#include "CampiMono.h"

#include "CEditHNum.h"
#include "IdControllo.h"
#include "Interazione.h"

namespace {

template <typename T>
bool Leggi(CEditHNum* campo, T& valore)
{
    if (campo->text().trimmed().isEmpty()) {
        valore = 0;
        return true;
    }
    QString motivo;
    if (campo->Leggi(valore, &motivo))
        return true;
    MessageBox(motivo, {}, MB_OK | MB_ICONWARNING, campo->window());
    campo->setFocus();
    return false;
}

} // namespace

CEditHNum* NuovoCampoNumero(QWidget* genitore, int id, bool solaLettura)
{
    auto* campo = new CEditHNum(genitore);
    campo->SetDouble();
    ImpostaIdControllo(campo, id);
    if (solaLettura) {
        campo->setReadOnly(true);
        campo->SetStatic();
        campo->setFocusPolicy(Qt::NoFocus);
    }
    return campo;
}

bool LeggiCampo(CEditHNum* campo, double& valore)
{
    return Leggi(campo, valore);
}

bool LeggiCampo(CEditHNum* campo, int& valore)
{
    return Leggi(campo, valore);
}
