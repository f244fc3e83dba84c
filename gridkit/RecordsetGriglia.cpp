#include "RecordsetGriglia.h"

#include "ADORecSet.h"
#include "CParametriGriglia.h"

#include <QMetaType>

int CaricaRecordset(CParametriGriglia& griglia, ADORecSet& recordset)
{
    const bool bloccata = griglia.AggiornamentiBloccati();
    griglia.BloccaAggiornamenti(true);
    const int campi = recordset.GetFieldCount();
    griglia.SetNumeroRighe(0);
    griglia.SetNumeroColonne(campi);
    for (int c = 0; c < campi; ++c)
        griglia.SetTesto(0, c + 1, recordset.GetFieldName(c));
    int righe = 0;
    for (; recordset.IsOpen() && !recordset.IsEOF(); recordset.MoveNext()) {
        griglia.SetNumeroRighe(++righe);
        for (int c = 0; c < campi; ++c) {
            const QVariant v = recordset.GetFieldValue(c);
            if (v.isNull())
                continue;
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Double:
                griglia.SetNumero(righe, c + 1, v.toDouble());
                break;
            default:
                griglia.SetTesto(righe, c + 1, v.toString());
                break;
            }
        }
    }
    griglia.BloccaAggiornamenti(bloccata);
    return righe;
}
