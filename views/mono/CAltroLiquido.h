#pragma once
#include <QDialog>
#include <memory>

#include "CGrigliaWnd.h"

class ADOConn;
class ADORecSet;
class CEditH;
class CEditHNum;
class QGroupBox;
class QLabel;

// The archive list of the user-liquid dialog: a double click on a row picks it.
class CLiquidiGrid : public CGrigliaWnd {
    Q_OBJECT
public:
    using CGrigliaWnd::CGrigliaWnd;

signals:
    void rigaScelta(int riga);

protected:
    bool OnDoppioClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti) override;
};

// A liquid the fluid libraries do not know, given by its density,
// viscosity, conductivity and specific heat at one temperature: typed in SI
// units or in technical units (each row fills the other when its field is
// left), or picked from the archive of user liquids ([ALTRI LIQUIDI] of the
// calculation database), to which the typed liquid can be added. Callers
// fill the name and the SI row (viscosity in mPa s) before showing it and
// read the name and the getters (SI units) after OK.
class CAltroLiquido : public QDialog {
    Q_OBJECT
public:
    enum : int {
        ID_DENSITA = 1017, ID_VISCOSITA = 1018, ID_CONDUCIBILITA = 1019, ID_CALSPEC = 1020,
        ID_DENSITA2 = 1021, ID_VISCOSITA_CP = 1022, ID_CONDUCIBILITA_KCAL = 1023, ID_CALSPEC_KCAL = 1024,
        ID_NOME = 1025, ID_TEMPERATURA = 1051, ID_ARCHIVIO = 1182, ID_AGGIUNGI = 1144, ID_SUGGERIMENTO = 1254,
    };

    // `calcoli`: the calculation database with the archive (the program's when null).
    explicit CAltroLiquido(QWidget* genitore = nullptr, ADOConn* calcoli = nullptr);
    ~CAltroLiquido() override;

    double GetDensita() const;       // kg/m3
    double GetViscosita() const;     // Pa s
    double GetConducibilita() const; // W/m K
    double GetCalSpec() const;       // J/kg K

    // Button "Aggiungi ad archivio": stores the typed liquid (name and the
    // four SI values needed) and shows the archive again.
    void OnAggiungiArchivio();
    // A row of the archive into both rows, the temperature and the name.
    void OnDoppioClick(int riga);

    QString m_strNome;
    double m_temperatura = 0.0;       // °C
    double m_densita = 0.0;           // kg/m3
    double m_viscosita = 0.0;         // mPa s
    double m_conducibilita = 0.0;     // W/m K
    double m_calSpec = 0.0;           // J/kg K
    double m_densita2 = 0.0;          // kg/m3
    double m_viscositaCP = 0.0;       // cP
    double m_conducibilitaKcal = 0.0; // kcal/h m K
    double m_calSpecKcal = 0.0;       // kcal/kg K

    CLiquidiGrid* Griglia() const { return m_griglia; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void OnInitDialog();
    bool LeggiForm();
    void ScriviForm();
    // Leaving field `id`: its value into the other row.
    void Converti(int id);
    bool ApriArchivio();
    void ChiudiArchivio();

    ADOConn* m_pConn;
    CLiquidiGrid* m_griglia;
    QGroupBox* m_gruppoArchivio;
    CEditH* m_editNome;
    CEditHNum* m_editTemperatura;
    CEditHNum* m_campi[8]; // 1017 .. 1024
    std::unique_ptr<ADORecSet> m_pArchivio;
    bool m_bIniziato = false;
};
