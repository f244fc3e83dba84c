#pragma once
#include "Archivi.h"
#include "CAltezzaEdit.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CTubiEdit.h"
#include "IdControllo.h"
#include "Messaggi.h"


// A window that records the private messages it receives.
class CFinestraMessaggi : public QWidget {
public:
    QList<std::pair<int, WPARAM>> ricevuti;

protected:
    bool event(QEvent* e) override
    {
        if (const int n = CMessaggio::NumeroDi(e)) {
            ricevuti << std::pair{n, static_cast<CMessaggio*>(e)->wParam()};
            return true;
        }
        return QWidget::event(e);
    }
};

// The geometry combo of a coil screen with its dependent controls, bound to
// the copies of the template databases (the ids are those of the coil
// screens: geometry 1010, tubes 1050, fins 1070, headers 1071, frame 1072,
// fin pitch 1013, tubes per row 1017, height 1051).
class Geometrie : public Archivi {
protected:
    void SetUp() override
    {
        Archivi::SetUp();
        const auto crea = [this](auto* controllo, int id) {
            ImpostaIdControllo(controllo, id);
            return controllo;
        };
        m_geometria = crea(new CGeometriaC(&m_finestra), 1010);
        m_tubi = crea(new CDAOCombo(&m_finestra), 1050);
        m_alette = crea(new CDAOCombo(&m_finestra), 1070);
        m_collettori = crea(new CDAOCombo(&m_finestra), 1071);
        m_telaio = crea(new CDAOCombo(&m_finestra), 1072);
        m_passi = crea(new CDAOCombo(&m_finestra), 1013);
        m_tubiEdit = crea(new CTubiEdit(&m_finestra), 1017);
        m_altezza = crea(new CAltezzaEdit(&m_finestra), 1051);
        m_tubiEdit->SetAltezza(m_altezza);
        m_altezza->SetTubi(m_tubiEdit);
        m_telaio->SetColumns(&m_batterie, 0, 3);
        ASSERT_TRUE(m_telaio->Open(QStringLiteral("TELAIO: SPESSORE E MATERIALE"), CDAOCombo::SORGENTE_QUERY, g_nDitta));
        m_telaio->Load();
        m_geometria->SetIdNotifica(7);
    }

    void Collega(bool carica = false)
    {
        m_geometria->Init(&m_batterie, m_passi, m_tubi, m_alette, m_tubiEdit, m_telaio, m_collettori, carica);
    }

    // The values a list holds, in order.
    static QList<long> Valori(const CDAOCombo& combo)
    {
        QList<long> valori;
        for (int i = 0; i < combo.count(); ++i)
            valori << static_cast<long>(combo.itemData(i).toLongLong());
        return valori;
    }

    CFinestraMessaggi m_finestra;
    CGeometriaC* m_geometria = nullptr;
    CDAOCombo *m_tubi = nullptr, *m_alette = nullptr, *m_collettori = nullptr, *m_telaio = nullptr,
              *m_passi = nullptr;
    CTubiEdit* m_tubiEdit = nullptr;
    CAltezzaEdit* m_altezza = nullptr;
};
