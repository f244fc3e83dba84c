// The base view's construction options and drawing choice: the customer's
// options and standard drawing, the drawing list of the option, and the
// accessory check boxes, each kept in step with its setting and taken back
// when the drawing library refuses the drawing with it.
#include "CPluvinaView.h"

#include "ADORecSet.h"
#include "CDAOCombo.h"
#include "CDisegniCombo.h"
#include "CRiquadroDisegno.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CMaker.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CTrackLookButton.h"
#include "DatiCalcolo.h"
#include "CLanguage.h"
#include "IdControllo.h"
#include "Messaggi.h"
#include "ServiziVista.h"
#include "TestiControlli.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace {

// Fields of the drawing list's rows.
enum CampoDisegno : int { F_IDIMG = 0, F_DESCR = 1, F_SEPARATORE = 2, F_BOXCOLL = 3, F_CANALE = 4, F_BORDOALTO1 = 5,
                          F_BACPIANA = 6, F_BACINCL = 7 };

ADOConn* ConnDisegni()
{
    ADOConn* conn = theApp().m_pConnDiscfg;
    return conn && conn->Ripristina() ? conn : nullptr;
}

// A box and its setting changed together: they never disagree.
void Imposta(QCheckBox* casella, int& impostazione, bool acceso)
{
    impostazione = acceso ? 1 : 0;
    const QSignalBlocker blocco(casella);
    casella->setChecked(acceso);
}

} // namespace

QVariant CPluvinaView::CampoDisegno(int campo) const
{
    const int riga = m_comboDisegni->RecordCorrente();
    return riga >= 0 ? m_comboDisegni->Records().Valore(riga, campo) : QVariant();
}

bool CPluvinaView::ConSeparatore() const
{
    return m_checkSeparato->isChecked() && CampoDisegno(F_SEPARATORE).toInt() != 1;
}

std::optional<long> CPluvinaView::CercaDisegno(const QString& condizione, const QVariantList& valori) const
{
    ADOConn* conn = ConnDisegni();
    if (!conn)
        return std::nullopt;
    ADORecSet rs(conn);
    QVariantList parametri{static_cast<qlonglong>(m_comboOpzione->RetrieveValue()), m_pDoc->m_nCategoria};
    parametri += valori;
    const QString sql = QStringLiteral(
        "SELECT A.IDIMG FROM ([ARCHIVIO DISEGNI] AS A INNER JOIN [OPZIONI PER DISEGNO] AS OD ON A.IDIMG = OD.IDIMG) "
        "LEFT JOIN [OPZIONI COSTRUTTIVE PER DISEGNO] AS OC ON A.IDIMG = OC.IDIMG "
        "WHERE OD.IDOPZIONE = ?1 AND A.IDCATEGORIA = ?2 AND %1 ORDER BY A.[ORDER], A.IDIMG").arg(condizione);
    if (!rs.OpenSql(adOpenStatic, sql, parametri, adLockReadOnly) || rs.IsEOF())
        return std::nullopt;
    return rs.GetFieldValue(0).toLongLong();
}

std::optional<long> CPluvinaView::DisegnoStandardOpzione(long opzione) const
{
    ADOConn* conn = ConnDisegni();
    if (!conn)
        return std::nullopt;
    ADORecSet rs(conn);
    if (!rs.OpenSql(adOpenStatic,
                    QStringLiteral("SELECT A.IDIMG FROM OPZIONI AS O INNER JOIN ([ARCHIVIO DISEGNI] AS A INNER JOIN "
                                   "[OPZIONI PER DISEGNO] AS OD ON A.IDIMG = OD.IDIMG) ON O.IDOPZIONE = OD.IDOPZIONE "
                                   "WHERE O.IDOPZIONE = ?1 AND A.IDCATEGORIA = ?2 AND A.STANDARD <> 0 "
                                   "ORDER BY A.[ORDER], A.IDIMG"),
                    {static_cast<qlonglong>(opzione), m_pDoc->m_nCategoria}, adLockReadOnly)
        || rs.IsEOF())
        return std::nullopt;
    return rs.GetFieldValue(0).toLongLong();
}

bool CPluvinaView::CaricaDisegno()
{
    CDisegnoBatteria* disegno = Disegno();
    return !disegno || disegno->LoadDrawing(m_pDoc->m_nIdDisegno, true, m_pGeom, 2);
}

void CPluvinaView::PassaPeso()
{
    if (CDisegnoBatteria* disegno = Disegno())
        disegno->SetPeso(m_pDoc->m_maker.CalcolaPeso(m_pDoc->m_geom));
}

void CPluvinaView::RidisegnaDisegno()
{
    m_disegno->update();
}

void CPluvinaView::CaricaOpzioni()
{
    CPluvinaDoc& doc = *m_pDoc;
    int cliente = doc.m_nIdCliente;
    if (cliente == -1)
        cliente = g_nDitta == DITTA_LUMO ? 10 : 3;
    if (cliente == 3 || cliente == 10) {
        m_btnModello->hide();
    } else {
        m_btnModello->LoadBitmaps(255, 255, 255);
        m_btnModello->SetBitmapOnly(true);
    }
    if (ADOConn* conn = theApp().m_pConnBatterie; conn && conn->IsOpen()) {
        ADORecSet rs(conn);
        // The customer's row of the running edition when it has one.
        if (rs.OpenSql(adOpenStatic,
                       QStringLiteral("SELECT * FROM CLIENTI WHERE IDCLIENTE = ?1 ORDER BY (DITTA = ?2) DESC, DITTA"),
                       {cliente, g_nDitta}, adLockReadOnly)
            && !rs.IsEOF()) {
            for (int i = 0; i < 4; ++i)
                doc.m_valoriCliente[static_cast<std::size_t>(i)] = rs.GetFieldValue(2 + i).toDouble();
            doc.m_nCategoria = rs.GetFieldValue(7).toInt();
            doc.m_nOpzione = rs.GetFieldValue(8).toInt();
            doc.m_nOpzione2 = rs.GetFieldValue(9).toInt();
            doc.m_nOpzione3 = rs.GetFieldValue(10).toInt();
            m_lblCliente->setProperty("idCliente", cliente);
            m_lblCliente->setProperty("nomeMemorizzato", rs.GetFieldValue(1).toString());
            ScriviCliente();
            m_lblCliente->show();
        }
    }
    if (doc.m_nCategoria == 0 || doc.m_nIdCliente == 3 || doc.m_nIdCliente == 10 || doc.m_nIdCliente == -1) {
        doc.m_nCategoria = m_nTipoBatteria;
        if (g_nDitta == DITTA_LUMO) {
            doc.m_nOpzione = doc.m_nOpzione2 = 1;
        } else {
            doc.m_nOpzione = 9;
            doc.m_nOpzione2 = m_comboFluido->RetrieveValue() == 9 ? 4 : 3;
        }
        doc.m_nOpzione3 = 2;
        doc.m_nIdModello = -1;
        doc.m_strModelloCliente.clear();
    }
    if (ConnDisegni()) {
        const int opzione = m_nTipoBatteria == TB_MONOFASE      ? doc.m_nOpzione
                            : m_nTipoBatteria == TB_CONDENSATORE ? doc.m_nOpzione2
                                                                 : doc.m_nOpzione3;
        if (const auto img = DisegnoStandardOpzione(opzione))
            doc.m_nIdDisegno = static_cast<int>(*img);
    }
}

void CPluvinaView::ScriviCliente()
{
    const QVariant cliente = m_lblCliente->property("idCliente");
    if (!cliente.isValid())
        return;
    const QString nome = g_language.GetText(TC_BASE_CLIENTE + cliente.toLongLong());
    m_lblCliente->SetText(nome.trimmed().isEmpty() ? m_lblCliente->property("nomeMemorizzato").toString() : nome);
}

void CPluvinaView::PreparaDietro(const std::function<void()>& prepara)
{
    CPluvinaDoc& doc = *m_pDoc;
    const int disegno = doc.m_nIdDisegno;
    const int categoria = doc.m_nCategoria;
    prepara();
    doc.m_nIdDisegno = disegno;
    doc.m_nCategoria = categoria;
    // The drawing is the document's too: back to the front screen's.
    if (CDisegnoBatteria* d = Disegno()) {
        d->SetDrawingType(categoria, &doc.m_geom, disegno, doc.m_nIdCaricato);
        CaricaDisegno();
    }
}

void CPluvinaView::CaricaDisegni()
{
    ADOConn* conn = ConnDisegni();
    if (!conn)
        return;
    m_comboDisegni->SetColumns(conn, 0, 1);
    // Both values are ids read from the lists, never text typed by the user.
    const QString sql = QStringLiteral(
        "SELECT A.IDIMG, A.DESCR, A.SEPARATORE, A.BOXCOLL, A.CANALE, A.BORDOALTO1, A.BACPIANA, A.BACINCL "
        "FROM ([OPZIONI PER DISEGNO] AS OD INNER JOIN OPZIONI AS O ON OD.IDOPZIONE = O.IDOPZIONE) "
        "INNER JOIN [ARCHIVIO DISEGNI] AS A ON OD.IDIMG = A.IDIMG "
        "WHERE OD.IDOPZIONE = %1 AND A.IDCATEGORIA = %2 ORDER BY A.[ORDER], A.IDIMG")
                            .arg(m_comboOpzione->RetrieveValue())
                            .arg(m_pDoc->m_nCategoria);
    if (m_comboDisegni->Open(sql, CDAOCombo::SORGENTE_SQL))
        m_comboDisegni->Load();
    if (const auto img = DisegnoStandardOpzione(m_comboOpzione->RetrieveValue()))
        m_comboDisegni->SelectValue(*img);
}

void CPluvinaView::OnSelchangeOpzione()
{
    CaricaDisegni();
}

void CPluvinaView::OnSelchangeDisegno()
{
    CPluvinaDoc& doc = *m_pDoc;
    CDisegnoBatteria* disegno = Disegno();
    if (m_comboDisegni->currentIndex() >= 0)
        doc.m_nIdDisegno = static_cast<int>(m_comboDisegni->RetrieveValue());

    // A drawing that has no room for an accessory locks it off.
    struct Blocco {
        int campo;
        QCheckBox* casella;
        int* impostazione;
    };
    const Blocco blocchi[] = {{F_BOXCOLL, m_checkBox, &g_boxCollettori},       {F_CANALE, m_checkDaCanale, &g_daCanale},
                              {F_BORDOALTO1, m_checkBordoAlto, &g_bordoAlto},   {F_BACPIANA, m_checkBacinellaPiana, &g_bacinellaPiana},
                              {F_BACINCL, m_checkBacinellaInclinata, &g_bacinellaInclinata},
                              {F_SEPARATORE, m_checkSeparato, &g_separato}};
    for (const Blocco& b : blocchi) {
        if (CampoDisegno(b.campo).toInt() == 1) {
            Imposta(b.casella, *b.impostazione, false);
            b.casella->setEnabled(false);
            if (b.campo == F_SEPARATORE)
                g_tipoSeparatore = 0;
            if (b.campo == F_BOXCOLL) {
                m_checkBordoAlto->setEnabled(true);
                m_checkPiastre->setEnabled(true);
            }
        } else {
            b.casella->setEnabled(true);
        }
    }
    if (!disegno)
        return;
    disegno->SetDrawingType(doc.m_nCategoria, &doc.m_geom, doc.m_nIdDisegno, doc.m_nIdCaricato);
    CaricaDisegno();
    // The working position is the chosen drawing's, read once it is loaded:
    // the drawing object is the document's, and before then it holds the
    // drawing another screen loaded last.
    doc.m_nPosLavoro = disegno->PosizioneLavoro();
    if (m_pGeom->collettoreOut.dimensione != -1 && m_pGeom->ranghi > 0)
        disegno->CreaElencoQuote(&doc);
    RidisegnaDisegno();
    ScambiaOpzioni(false);
}

int CPluvinaView::ScegliDisegnoDoppioCollettore()
{
    if (m_nTipoBatteria == TB_MONOFASE && m_pGeom->collettoreIn.numero == 2) {
        if (const auto img = CercaDisegno(QStringLiteral("A.EDDOPPIOCOLL <> 0"))) {
            m_comboDisegni->SelectValue(*img);
            OnSelchangeDisegno();
        }
    }
    return 0;
}

void CPluvinaView::MostraOpzioniCostruttive(bool mostra)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_checkPiastre, m_checkBacinellaPiana, m_checkBacinellaInclinata,
                                                      m_checkBordoAlto, m_checkBox, m_disegno, m_checkBacinellaIntermedia,
                                                      m_checkSeparato, m_checkDaCanale})
        w->setVisible(mostra);
}

// The option handlers exchange the boxes with their settings only: a number
// being typed elsewhere on the form is neither read nor overwritten.
void CPluvinaView::OnPiastreEsterne()
{
    ScambiaOpzioni(true);
    g_piastreEsterne = m_checkPiastre->isChecked() ? 1 : 0;
    if (!CaricaDisegno()) {
        Imposta(m_checkPiastre, g_piastreEsterne, false);
        CaricaDisegno();
    }
    ScambiaOpzioni(false);
    RidisegnaDisegno();
}

void CPluvinaView::OnBacinellaIntermedia()
{
    g_bacinellaIntermedia = m_checkBacinellaIntermedia->isChecked() ? 1 : 0;
    if (!CaricaDisegno()) {
        Imposta(m_checkBacinellaIntermedia, g_bacinellaIntermedia, false);
        CaricaDisegno();
    }
    RidisegnaDisegno();
}

// The two drip trays exclude each other.
void CPluvinaView::OnBacinellaPiana()
{
    g_bacinellaPiana = m_checkBacinellaPiana->isChecked() ? 1 : 0;
    if (g_bacinellaPiana)
        Imposta(m_checkBacinellaInclinata, g_bacinellaInclinata, false);
    g_bacinellaInclinata = m_checkBacinellaInclinata->isChecked() ? 1 : 0;
    if (g_bacinellaInclinata)
        Imposta(m_checkBacinellaPiana, g_bacinellaPiana, false);
    const int precedente = g_codiceBacinella == 0 ? 16 : g_codiceBacinella;
    if (!g_bacinellaPiana && !g_bacinellaInclinata)
        g_codiceBacinella = 16;
    else
        g_codiceBacinella = static_cast<int16_t>(1000 + precedente % 1000);
    PassaPeso();
    if (!CaricaDisegno()) {
        Imposta(m_checkBacinellaPiana, g_bacinellaPiana, false);
        Imposta(m_checkBacinellaInclinata, g_bacinellaInclinata, false);
        g_codiceBacinella = 16;
        CaricaDisegno();
    }
    RidisegnaDisegno();
}

void CPluvinaView::OnBacinellaInclinata()
{
    Imposta(m_checkBacinellaPiana, g_bacinellaPiana, false);
    OnBacinellaPiana();
}

void CPluvinaView::OnBordoAlto()
{
    ScambiaOpzioni(true);
    const bool acceso = m_checkBordoAlto->isChecked();
    const bool separatore = ConSeparatore();
    std::optional<long> img;
    if (acceso)
        img = separatore ? CercaDisegno(QStringLiteral("A.BORDOALTO <> 0 AND OC.SEPARATORE <> 0 AND A.IDIMG = ?3"),
                                        {m_pDoc->m_nIdDisegno})
                         : CercaDisegno(QStringLiteral("A.BORDOALTO <> 0 AND A.IDIMG = ?3"), {m_pDoc->m_nIdDisegno});
    else
        img = separatore ? CercaDisegno(QStringLiteral("A.STANDARD <> 0 AND OC.SEPARATORE <> 0"))
                         : CercaDisegno(QStringLiteral("A.STANDARD <> 0"));
    g_bordoAlto = acceso ? 1 : 0;
    if (img) {
        m_comboDisegni->SelectValue(*img);
        OnSelchangeDisegno();
    } else {
        // No drawing for the choice: the high edge is off, box and setting alike.
        Imposta(m_checkBordoAlto, g_bordoAlto, false);
    }
    RidisegnaDisegno();
}

void CPluvinaView::OnBoxCollettori()
{
    g_boxCollettori = m_checkBox->isChecked() ? 1 : 0;
    if (!g_daCanale) {
        if (g_boxCollettori) {
            Imposta(m_checkPiastre, g_piastreEsterne, true);
            m_checkPiastre->setEnabled(false);
        } else {
            m_checkPiastre->setEnabled(true);
        }
        if (g_bacinellaInclinata) {
            Imposta(m_checkBacinellaInclinata, g_bacinellaInclinata, false);
            m_checkBacinellaInclinata->setEnabled(false);
            OnBacinellaPiana();
            g_bacinellaInclinata = 0;
        } else {
            m_checkBacinellaInclinata->setEnabled(true);
            OnBacinellaPiana();
        }
        if (g_bordoAlto) {
            Imposta(m_checkBordoAlto, g_bordoAlto, false);
            m_checkBordoAlto->setEnabled(false);
        } else {
            m_checkBordoAlto->setEnabled(true);
        }
        OnBordoAlto();
    }
    if (g_separato) {
        Imposta(m_checkSeparato, g_separato, false);
        g_tipoSeparatore = 0;
        m_checkSeparato->setEnabled(false);
    } else {
        m_checkSeparato->setEnabled(true);
    }
    OnSeparato();
    if (g_boxCollettori)
        m_checkBordoAlto->setEnabled(false);
    if (!CaricaDisegno()) {
        Imposta(m_checkBox, g_boxCollettori, false);
        CaricaDisegno();
    }
    RidisegnaDisegno();
}

void CPluvinaView::OnSeparato()
{
    ScambiaOpzioni(true);
    g_separato = m_checkSeparato->isChecked() ? 1 : 0;
    if (!g_separato) {
        g_tipoSeparatore = 0;
    } else {
        g_tipoSeparatore = 3;
        g_varianteSeparatore = 0;
    }
    SendMessage(window(), WM_PROPRIETA_CALCOLO, 0, 1);
    const auto rifiutato = [&] {
        if (CaricaDisegno())
            return;
        g_tipoSeparatore = 0;
        Imposta(m_checkSeparato, g_separato, false);
        CaricaDisegno();
    };
    if (CampoDisegno(F_SEPARATORE).toInt() == 1) {
        rifiutato();
    } else {
        const bool separatore = m_checkSeparato->isChecked();
        std::optional<long> img;
        if (m_checkBordoAlto->isChecked())
            img = separatore ? CercaDisegno(QStringLiteral("A.BORDOALTO <> 0 AND OC.SEPARATORE <> 0"))
                             : CercaDisegno(QStringLiteral("A.BORDOALTO <> 0"));
        else
            img = separatore ? CercaDisegno(QStringLiteral("A.STANDARD <> 0 AND OC.SEPARATORE <> 0"))
                             : CercaDisegno(QStringLiteral("A.STANDARD <> 0"));
        if (img && *img != m_comboDisegni->RetrieveValue()) {
            m_comboDisegni->SelectValue(*img);
            OnSelchangeDisegno();
        } else if (img) {
            rifiutato();
        }
    }
    RidisegnaDisegno();
}

void CPluvinaView::OnDaCanale()
{
    g_daCanale = m_checkDaCanale->isChecked() ? 1 : 0;
    const auto blocca = [&] {
        Imposta(m_checkPiastre, g_piastreEsterne, true);
        m_checkPiastre->setEnabled(false);
        Imposta(m_checkBacinellaInclinata, g_bacinellaInclinata, false);
        m_checkBacinellaInclinata->setEnabled(false);
        Imposta(m_checkBordoAlto, g_bordoAlto, false);
        m_checkBordoAlto->setEnabled(false);
    };
    if (g_daCanale) {
        blocca();
        const std::optional<long> img = ConSeparatore() ? CercaDisegno(QStringLiteral("A.STANDARD <> 0 AND OC.SEPARATORE <> 0"))
                                                        : CercaDisegno(QStringLiteral("A.STANDARD <> 0"));
        if (img) {
            m_comboDisegni->SelectValue(*img);
            OnSelchangeDisegno();
        }
        // The drawing change may have unlocked them.
        blocca();
    } else {
        if (g_boxCollettori) {
            OnBoxCollettori();
        } else {
            m_checkBordoAlto->setEnabled(true);
            m_checkPiastre->setEnabled(true);
        }
        m_checkBacinellaInclinata->setEnabled(true);
    }
    CaricaDisegno();
    PassaPeso();
    RidisegnaDisegno();
}
