// What the tests of the drawing adapters share: the user's answer to the
// library's picker and a look into a dimension list.
#pragma once
#include "CSceltaDisegno.h"
#include "CVarselJOV.h"
#include "Interazione.h"

#include <QListWidget>
#include <algorithm>
#include <vector>

// Answers the library's picker with drawing `id` (or cancels it, for -1).
inline CSostituisciModali ScegliDisegno(int id)
{
    return CSostituisciModali([id](QDialog& dialogo) {
        if (id < 0)
            return static_cast<int>(QDialog::Rejected);
        QListWidget* elenco = dynamic_cast<CSceltaDisegno&>(dialogo).Elenco();
        for (int i = 0; i < elenco->count(); ++i)
            if (elenco->item(i)->data(Qt::UserRole).toInt() == id)
                elenco->setCurrentRow(i);
        return static_cast<int>(QDialog::Accepted);
    });
}

inline bool HaValore(const std::vector<valoreQuota>& elenco, double valore)
{
    return std::any_of(elenco.begin(), elenco.end(), [valore](const valoreQuota& q) { return q.valore == valore; });
}
